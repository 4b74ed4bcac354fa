#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

inline namespace CFramework {

/// The shower of icons that flies to a counter when a currency grows.
namespace ResourceAnimEffCom {

/// Copies of `icon` scatter from `start` and gather at `end`, both in UI space, on real time. The callback comes as
/// they arrive, even when there is no icon.
void CreateResourceEffect(Action callback, const Ref<SceneObject>& icon, Vec3 start, Vec3 end, int coinNum);

}  // namespace ResourceAnimEffCom

}  // namespace CFramework
