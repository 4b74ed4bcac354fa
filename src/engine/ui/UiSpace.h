#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

/// Conversions between the three spaces. Screen space is logical pixels from the bottom left. UI space
/// is the world position of anything on a screen canvas: UI units from the middle of the screen, y up.
/// Scene space is the 3D world as the main camera sees it.
namespace UiSpace {

/// Screen pixels to one UI unit.
float PixelsPerUnit();
/// The whole screen in UI units.
Vec2 Size();

Vec3 FromScreen(Vec2 screenPoint);
Vec2 ToScreen(Vec3 uiPoint);
/// The point in `object`'s own space, which is a local position for its children.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
/// Where a point of the 3D scene appears; give it to SetPosition to put a widget over it.
Vec3 FromScene(Vec3 scenePoint);

/// The box around a widget, in screen space.
Rect ScreenRect(const SceneObject& widget);
/// The part of that which the screen and the masks above the widget leave showing; may be empty.
Rect VisibleScreenRect(const SceneObject& widget);
/// The box around a widget, in UI space.
Rect Bounds(const SceneObject& widget);

}  // namespace UiSpace
