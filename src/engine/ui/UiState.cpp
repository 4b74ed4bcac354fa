/*
 * Places widgets in UI space, through worldToUi where it is set.
 */
#include "engine/ui/UiState.h"

#include "engine/scene/SceneObject.h"

Mat4 UiState::ToUi(const SceneObject& object) const {
    return worldToUi ? *worldToUi * object.WorldMatrix() : object.WorldMatrix();
}

Rect UiState::BoundsOf(const SceneObject& object, const Rect& area) const {
    const Mat4 toUi = ToUi(object);
    const Vec2 center = toUi * Vec4(area.Center(), 0, 1);
    // Absolute axes keep turned boxes whole: 40 by 20 turned 90 degrees gives half = (10, 20).
    const Vec2 half = (glm::abs(Vec2(toUi[0]) * area.width) + glm::abs(Vec2(toUi[1]) * area.height)) / 2.0f;
    return Rect::FromCorners(center - half, center + half);
}
