#pragma once

#include <vector>

#include "engine/ui/GridLayout.h"

inline namespace CFramework {

/// A grid that can lay its cells out as a winding path, every second line backwards.
class SShapeGridLayoutGroup final : public GridLayout {
public:
    /// Where the path leads from a cell.
    enum class Direction { Turn, Forward, Backward };

    bool IsSShape() const { return isSShape_; }
    void SetIsSShape(bool winding);

    /// One for each cell of a winding grid. The last cell of every line has `Turn`.
    std::vector<Direction> s_direction;
    /// Raised by every layout of a winding grid, once `s_direction` is complete.
    Signal<> callBack;

    QUELLAN_DERIVED_FIELDS(GridLayout, isSShape_);

private:
    int PlaceInLine(int index, int count, int perLine) override;

    bool isSShape_ = false;
};

}  // namespace CFramework
