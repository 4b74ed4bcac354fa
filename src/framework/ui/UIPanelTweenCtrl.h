#pragma once

#include <span>

#include "engine/scene/SceneObject.h"
#include "framework/ui/UIConfig.h"

inline namespace CFramework {

/// Plays the effects of opening and closing panels, all together and on real time.
namespace UIPanelTweenCtrl {

void PushTweenInHandler(const Ref<SceneObject>& obj, std::span<const eUIEffect> effects, float sec,
                        bool needMainNodeAnim);
/// False when the list holds nothing for a close.
bool PopTweenOutHandler(const Ref<SceneObject>& obj, std::span<const eUIEffect> effects, float sec,
                        bool needMainNodeAnim);

}  // namespace UIPanelTweenCtrl

}  // namespace CFramework
