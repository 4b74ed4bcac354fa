/*
 * Keeps a widget's rectangle in step with its parent's by remembering where the anchors last fell.
 * Fit works that out again, and a changed span passes through AnnounceArea to the children's Fit,
 * so a resize travels down the tree until the spans stop changing. AnnounceArea also marks the
 * layout dirty. OnLoaded first turns what a template says into anchors, pivot and size delta.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprites.h"

QUELLAN_COMPONENT(RectTransform);

namespace {

bool IsTopCanvas(const SceneObject& object) {
    const Canvas* canvas = object.ComponentPointer<Canvas>();
    return canvas && canvas->Mode() != CanvasMode::Nested;
}

/// An icon has a size of its own; a nine-sliced or tiled surface takes that of what it is put in.
std::optional<Vec2> IconSize(const SceneObject& object, bool anySprite) {
    const Image* image = object.ComponentPointer<Image>();
    const Sprite* sprite = image ? image->GetSprite() : nullptr;
    if (!sprite || (!anySprite && (sprite->IsSliced() || image->IsTiled()))) return {};
    return sprite->size;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* existing = object.ComponentPointer<RectTransform>()) return *existing;
    RectTransform& added = *object.AddComponent<RectTransform>();
    // OnLoaded asks for the parent's area and so comes back here for the parent, which gives the
    // ancestors their rectangles up to a top canvas.
    added.OnLoaded();
    return added;
}

void RectTransform::OnLoaded() {
    // The order matters: a dock supplies the pivot and a single anchor point, and having an anchor
    // lets even a sliced sprite lend its size. A size without anchors or inset then gets a point
    // anchor, as `size_` is used only on an axis whose anchors meet.
    if (!pivot_) pivot_ = dock_;
    if (!anchor_ && dock_) anchor_ = Anchors{dock_->point, dock_->point};
    if (!size_) size_ = IconSize(Owner(), anchor_.has_value());
    if (!anchor_ && size_ && !inset_) anchor_ = Anchors{Alignment{}.point, Alignment{}.point};

    const Edges inset = inset_.value_or(Edges{});
    const Vec2 lowInset(inset.left, inset.bottom);
    Vec2 position = AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (AnchorMin()[axis] != AnchorMax()[axis]) {
            sizeDelta_[axis] -= inset.Total()[axis];
            // Insets of 10 on the left and 30 on the right take 40 off the size; with the pivot at
            // 0.5 the position moves by 10 - 20 = -10.
            position[axis] += lowInset[axis] - inset.Total()[axis] * Pivot()[axis];
        } else if (size_) {
            sizeDelta_[axis] = (*size_)[axis];
        }
    }
    SetAnchoredPosition(position);
    Fit(ParentArea());
    // Called whatever Fit found, because Fit announces only a changed span and the size delta was
    // written directly above.
    AnnounceArea();
}

void RectTransform::OnCreate() { Fit(ParentArea()); }

void RectTransform::OnParentChanged(SceneObject::Keep keep) {
    const Vec3 position = Owner().LocalPosition();
    const Vec2 size = Size();
    Fit(ParentArea());
    // Fit has kept the anchored position and the size delta. Otherwise the local position and the
    // size from before it are restored, and the anchored values change instead.
    if (keep == SceneObject::Keep::LocalPose) return;
    Owner().SetLocalPosition(position);
    SetSize(size);
}

Rect RectTransform::ParentArea() const {
    SceneObject* parent = Owner().ParentPointer();
    return parent && !IsTopCanvas(Owner()) ? Of(*parent).Area() : Rect{};
}

void RectTransform::Fit(const Rect& parentArea) {
    // Read before the anchor point changes, since it is measured from there: when the point goes
    // from 100 to 150, an anchored position of 20 takes the local one from 120 to 170.
    const Vec2 position = AnchoredPosition();
    const Vec2 span = (AnchorMax() - AnchorMin()) * parentArea.Size();
    const Vec2 point = parentArea.Min() + AnchorMin() * parentArea.Size() + span * Pivot();
    if (std::exchange(anchorPoint_, point) != point) SetAnchoredPosition(position);
    if (std::exchange(anchorSpan_, span) != span) AnnounceArea();
}

void RectTransform::AnnounceArea() {
    for (const auto& child : Owner().ChildList()) {
        RectTransform* rect = child->ComponentPointer<RectTransform>();
        if (rect && !IsTopCanvas(*child)) rect->Fit(Area());
    }
    Layout::MarkDirty(Owner());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition(Vec3(anchorPoint_ + position, Owner().LocalPosition().z));
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // Announcing only real changes keeps layouts that set the same size again from marking
    // themselves dirty.
    if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) AnnounceArea();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == AnchorMin() && max == AnchorMax()) return;
    anchor_ = Anchors{min, max};
    Fit(ParentArea());
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = Alignment{pivot};
    Fit(ParentArea());
    AnnounceArea();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the size delta of the line before, as it solves OffsetMin for the position.
    SetAnchoredPosition(min + sizeDelta_ * Pivot());
}

void RectTransform::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}
