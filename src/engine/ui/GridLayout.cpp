/*
 * Sizes children alike and places them in lines of equal cells. Extent decides the columns and
 * rows, and both Measure and Arrange rely on it, so the measured size matches what is laid out.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(GridLayout);

namespace {

/// Lets cells that fit exactly count as fitting, whatever the rounding.
constexpr float kTolerance = 0.001f;

int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void GridLayout::SetCellSize(Vec2 size) {
    cell_ = size;
    Layout::MarkDirty(Owner());
}

void GridLayout::SetColumns(int columns) {
    columns_ = columns;
    Layout::MarkDirty(Owner());
}

void GridLayout::SizeItems(const ItemList& items) const {
    for (RectTransform* item : items) item->SetSize(cell_);
}

// `count` must be at least 1, or the clamp has no valid range; callers deal with empty lists
// first. The last cell has no gap after it, so one spacing is added before dividing: an inner
// width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns, and 7 children then
// take 3 rows.
glm::ivec2 GridLayout::Extent(int count) const {
    const int along = LineAxis();
    const glm::ivec2 fixed(columns_, rows_);
    const float step = cell_[along] + Spacing()[along];
    int perLine = count;
    if (fixed[along] > 0) {
        perLine = fixed[along];
    } else if (fixed[1 - along] > 0) {
        perLine = DivideUp(count, fixed[1 - along]);
    } else if (step > 0) {
        perLine = static_cast<int>((Inner().Size()[along] + Spacing()[along] + kTolerance) / step);
    }
    glm::ivec2 extent;
    extent[along] = std::clamp(perLine, 1, count);
    extent[1 - along] = DivideUp(count, extent[along]);
    return extent;
}

Vec2 GridLayout::Measure(const ItemList& items) const {
    return items.empty() ? Vec2(0)
                         : Vec2(Extent(static_cast<int>(std::ssize(items)))) * (cell_ + Spacing()) - Spacing();
}

void GridLayout::Arrange(const ItemList& items) {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    const int along = LineAxis();
    const glm::ivec2 extent = Extent(count);
    const Vec2 origin = Inner().Min() + (Inner().Size() - Measure(items)) * Align();
    for (int i = 0; i < count; ++i) {
        glm::ivec2 cell;
        cell[along] = PlaceInLine(i, count, extent[along]);
        cell[1 - along] = i / extent[along];
        for (const int axis : {0, 1}) {
            // Cells count up from the minimum corner. With the default start corner, row 0 of 3
            // becomes row 2.
            if (startCorner_.point[axis] > 0.5f) cell[axis] = extent[axis] - 1 - cell[axis];
        }
        Place(*items[i], origin + Vec2(cell) * (cell_ + Spacing()));
    }
}
