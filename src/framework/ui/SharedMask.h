#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

inline namespace CFramework {

class UIObject;

/// The one dark sheet that dims and blocks the screen under modal panels. It exists while any panel holds it, lies
/// directly under the last one that took it of those that show, and hides while none of them shows.
class SharedMask {
public:
    void Take(UIObject& panel, const Ref<SceneObject>& uiRoot);
    void Release(const UIObject& panel);
    bool IsHeldBy(const UIObject& panel) const;

    /// A panel was shown or hidden.
    void FollowHolder() const;
    /// A panel has begun a close effect of that length.
    void AnticipateClose(const UIObject& panel, float seconds);

private:
    void Create(const Ref<SceneObject>& uiRoot);
    void PlaceUnderHolder() const;
    void FadeTo(float alpha, float seconds) const;

    Ref<SceneObject> sheet_;
    /// A panel lets go before it ends.
    std::vector<UIObject*> holders_;
    /// Fading out with the close of its only holder.
    bool clearing_ = false;
};

}  // namespace CFramework
