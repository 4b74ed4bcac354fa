#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

/// Automatic layout. Changes are noted as they happen and settled once, at the end of the frame;
/// a frame without any costs nothing.
namespace Layout {

/// Something that `object`'s own layout or its parent's depends on has changed.
void MarkDirty(SceneObject& object);
/// Lays out `object` and everything shown below it at once.
void RebuildNow(SceneObject& object);
/// Settles every noted change.
void Flush();

}  // namespace Layout

QUELLAN_ENUM(FitMode, None, Width, Height, Both);

/// Sizes its object to its layout group or else its graphic, growing from the pivot.
class ContentFitter final : public Component {
public:
    bool Fits(int axis) const {
        return fit_ == FitMode::Both || fit_ == (axis == 0 ? FitMode::Width : FitMode::Height);
    }
    void SetFit(FitMode fit);
    void Apply();

    QUELLAN_FIELDS(fit_, min_, max_);

private:
    void OnEnable() override { Layout::MarkDirty(Owner()); }

    FitMode fit_ = FitMode::Both;
    Vec2 min_{0, 0};
    Vec2 max_{100000, 100000};
};

/// Tells the layout group above to leave this child alone, or to give it a share of the spare room.
class LayoutElement final : public Component {
public:
    bool ignore = false;
    float grow = 0;

    QUELLAN_FIELDS(ignore, grow);
};

/// The base of components that place their object's shown children.
class LayoutGroup : public Component {
public:
    /// The gap between columns and between rows.
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    const Edges& Padding() const { return padding_; }
    void SetPadding(Edges padding);
    void RebuildNow() { Layout::RebuildNow(Owner()); }

    /// Lays out this object and those children that have layouts of their own.
    void Rebuild();
    /// The room that the children take at their present sizes, with the padding.
    Vec2 PreferredSize() const { return Measure(Items()) + padding_.Total(); }

    QUELLAN_FIELDS(spacing_, padding_, align_);

protected:
    using ItemList = std::vector<RectTransform*>;

    /// The rectangle less the padding.
    Rect Inner() const { return padding_.Inset(RectTransform::Of(Owner()).Area()); }
    Vec2 Align() const { return align_.point; }
    static void Place(RectTransform& item, Vec2 bottomLeft);

private:
    void OnLoaded() override { RectTransform::Of(Owner()); }
    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnChildrenChanged() override { Layout::MarkDirty(Owner()); }

    ItemList Items() const;
    /// Gives the items those of their sizes that the group decides, before they lay themselves out.
    virtual void SizeItems(const ItemList& items) const = 0;
    virtual Vec2 Measure(const ItemList& items) const = 0;
    virtual void Arrange(const ItemList& items) = 0;

    Vec2 spacing_;
    Edges padding_;
    Alignment align_;
};
