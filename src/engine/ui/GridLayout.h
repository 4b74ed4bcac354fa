#pragma once

#include "engine/ui/Layout.h"

/// Places children in equal cells, row by row (or with `byColumns`, column by column) from `startCorner`.
/// With neither `columns` nor `rows` given, a line holds as many as fit.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cell_; }
    void SetCellSize(Vec2 size);
    void SetColumns(int columns);

    QUELLAN_DERIVED_FIELDS(LayoutGroup, cell_, columns_, rows_, byColumns_, startCorner_);

protected:
    /// A child's place along its line. Asked for each child in turn on every pass.
    virtual int PlaceInLine(int index, int /*count*/, int perLine) { return index % perLine; }

private:
    void SizeItems(const ItemList& items) const override;
    Vec2 Measure(const ItemList& items) const override;
    void Arrange(const ItemList& items) override;
    int LineAxis() const { return byColumns_ ? 1 : 0; }
    /// How many columns and rows `count` children take.
    glm::ivec2 Extent(int count) const;

    Vec2 cell_{100, 100};
    int columns_ = 0;
    int rows_ = 0;
    bool byColumns_ = false;
    Alignment startCorner_{{0, 1}};
};
