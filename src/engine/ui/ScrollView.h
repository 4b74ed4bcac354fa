#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

/// Lets the player drag or wheel `content` about inside the content's parent, the viewport. It coasts
/// after a flick and springs back from past its ends, on real time. Code may move the content too.
class ScrollView final : public Component, public DragHandler {
public:
    Ref<RectTransform> Content() const { return content_; }
    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Lays the content out first, so it may follow straight on filling the list.
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    /// Moves no further than it takes to show all of `widget`.
    void ScrollIntoView(const SceneObject& widget);
    void StopMovement() { velocity_ = wheelTravel_ = {}; }
    /// False when there is nothing to scroll.
    bool TurnWheel(float notches);

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// With the normalised position, on each frame in which that has changed.
    Signal<Vec2> onValueChanged;

    QUELLAN_FIELDS(content_, horizontal_, vertical_, elastic_);

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    /// The local positions that the content may rest at.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal_, vertical_}; }
    Vec2 ContentPosition() const { return content_->Owner().LocalPosition(); }
    void MoveContentTo(Vec2 position);
    Vec2 InViewport(Vec2 screenPoint) const;
    void Coast(float seconds);

    Ref<RectTransform> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool elastic_ = true;

    /// From the pointer to the content, while dragged.
    std::optional<Vec2> grip_;
    Vec2 velocity_;
    Vec2 wheelTravel_;
    Vec2 lastPosition_;
    Vec2 reported_{0, 1};
};
