#pragma once

#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"

class RectTransform;

inline namespace CFramework {

/// Content that the player drags, with growing resistance beyond its range, and that then glides to the nearest step.
/// Positions are its own anchored position.
class ScrollLimiterRect : public Component, public DragHandler {
public:
    Ref<RectTransform> ViewPort;
    bool interactable = true;
    /// A release glides to a step.
    bool IsLimit = true;
    /// Steps stay inside the range.
    bool IsClamp = true;
    bool Horizon = true;
    bool Vertical = true;
    int HorizonGap = 300;
    int VerticalGap = 300;
    Ease EasingMethod = Ease::Linear;
    /// Plays an "in" curve as out for the first half of a glide and in for the second.
    bool easeOutIn = false;
    float animTime = 1;
    QUELLAN_FIELDS(ViewPort, interactable, IsLimit, IsClamp, Horizon, Vertical, HorizonGap, VerticalGap, EasingMethod,
                   easeOutIn, animTime);

    /// Runs once, when the glide that is under way ends.
    Action OnComplete;

    void Init();
    /// Measures the range and goes to its start, which is the origin of the steps.
    void UpdateInitPos();
    /// Ends the glide at its target. False when there was none.
    bool ForceComplete();
    float ClampX(float x) const { return std::clamp(x, min_.x, max_.x); }
    float ClampY(float y) const { return std::clamp(y, min_.y, max_.y); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnUpdate() override;

    RectTransform& Content() const;
    /// The content's position with its free axes taken from `wanted`.
    Vec2 AlongFreeAxes(Vec2 wanted) const;
    void GlideTo(Vec2 target);
    bool IsGliding() const { return gliding_; }

    Vec2 min_, max_;

private:
    void OnCreate() override { Init(); }
    void MeasureRange();
    float Eased(float t) const;

    Vec2 origin_;
    Vec2 startPos_, targetPos_;
    float movedTime_ = 0;
    bool gliding_ = false;
};

/// A ScrollLimiterRect of equal items, which code can send to any of them.
class ScrollLimiterList final : public ScrollLimiterRect {
public:
    /// An object of the items' size.
    Ref<SceneObject> Item;
    int defaultSelect = 0;
    QUELLAN_DERIVED_FIELDS(ScrollLimiterRect, Item, defaultSelect);

    /// With the old index and the new, during a glide.
    Callback<int, int> onCenterItemChanged;

    int ItemCount() const { return static_cast<int>(anchoredPositionList_.size()); }
    /// Fill the list first: the first call measures it. Throws when the items do not fit its range.
    void SetItemCount(int count);
    void Select(int index, Action onComplete = {});
    /// The item nearest to the present position; -1 when there is none.
    int GetCenterItem() const;
    /// As last reported.
    int CenterIndex() const { return centerIndex_; }

private:
    void OnCreate() override {}
    void OnUpdate() override;
    void UpdateAnchoredPositionList(int count);

    /// For each item, the position that brings it into view.
    std::vector<Vec2> anchoredPositionList_;
    int centerIndex_ = 0;
    bool initial_ = false;
};

}  // namespace CFramework
