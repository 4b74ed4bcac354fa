/*
 * Gives each cell its place within a line, mirrored on odd lines when winding; cells must come in
 * index order from 0.
 */
#include "framework/ui/layout/SShapeGridLayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"

inline namespace CFramework {

QUELLAN_COMPONENT(SShapeGridLayoutGroup);

void SShapeGridLayoutGroup::SetIsSShape(bool winding) {
    if (std::exchange(isSShape_, winding) != winding) Layout::MarkDirty(Owner());
}

int SShapeGridLayoutGroup::PlaceInLine(int index, int count, int perLine) {
    if (index == 0) s_direction.clear();
    const int place = index % perLine;
    if (!isSShape_) return place;

    const bool backward = index / perLine % 2 == 1;
    const bool last = index == count - 1;
    const Direction along = backward ? Direction::Backward : Direction::Forward;
    s_direction.push_back(last || place == perLine - 1 ? Direction::Turn : along);
    if (last) callBack();
    // With 3 cells per line, index 3 has place 0 on a backward line and goes to 2, the same place
    // as index 2.
    return backward ? perLine - 1 - place : place;
}

}  // namespace CFramework
