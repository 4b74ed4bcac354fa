#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/UiTypes.h"

/// The rectangle of a widget: tied to fractions of its parent's rectangle, with its pivot at the
/// object's position. The object's local position stays the truth, so it may be set or tweened
/// directly; the anchored position is that position seen from the anchors.
///
/// Every object between a widget and its canvas gets one, which fills its parent.
class RectTransform final : public Component {
public:
    /// The object's own, added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// In the object's own space: the pivot is at the origin.
    Rect Area() const { return Rect::FromCorners(-Size() * Pivot(), Size() * (1.0f - Pivot())); }
    Vec2 Size() const { return anchorSpan_ + sizeDelta_; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { SetSizeDelta(size - anchorSpan_); }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchorPoint_; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 AnchorMin() const { return anchor_.value_or(Anchors{}).min; }
    Vec2 AnchorMax() const { return anchor_.value_or(Anchors{}).max; }
    /// Keeps the anchored position and the size delta, as SetPivot does.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_.value_or(Alignment{}).point; }
    void SetPivot(Vec2 pivot);

    /// The bottom left corner from the lower anchor, and the top right one from the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);
    void FillParent();

    QUELLAN_FIELDS(anchor_, pivot_, dock_, size_, inset_, sizeDelta_, anchorPoint_, anchorSpan_);

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnParentChanged(SceneObject::Keep keep) override;

    Rect ParentArea() const;
    /// Moves with the anchors to where they lie in `parentArea`.
    void Fit(const Rect& parentArea);
    void AnnounceArea();

    std::optional<Anchors> anchor_;
    std::optional<Alignment> pivot_;
    Vec2 sizeDelta_;
    /// Where the anchors lay in the parent at the last fit.
    Vec2 anchorPoint_;
    Vec2 anchorSpan_;

    // What a template may say instead; OnLoaded turns them into the above.
    std::optional<Alignment> dock_;
    std::optional<Vec2> size_;
    std::optional<Edges> inset_;
};
