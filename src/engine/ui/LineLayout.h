#pragma once

#include "engine/ui/Layout.h"

/// Places children one after another at their own sizes. When they are too long for it, the labels
/// among them that size themselves give up the difference and shrink.
class LineLayout : public LayoutGroup {
public:
    QUELLAN_DERIVED_FIELDS(LayoutGroup, stretch_, equal_, reverse_);

protected:
    explicit LineLayout(int axis) : axis_(axis) {}

private:
    void SizeItems(const ItemList& items) const override;
    Vec2 Measure(const ItemList& items) const override;
    void Arrange(const ItemList& items) override;
    void SqueezeLabels(const ItemList& items, float excess) const;
    void ShareSpareRoom(const ItemList& items, float spare) const;

    const int axis_;
    /// Makes every child as broad as the line.
    bool stretch_ = false;
    /// Divides the line's length equally among the children.
    bool equal_ = false;
    bool reverse_ = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};
