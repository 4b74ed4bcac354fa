/*
 * Converts points and boxes between screen, UI and scene space, all by way of FromScreen and
 * ToScreen, which are each other's inverse. The box functions build on one another: Bounds gives
 * UI space, ScreenRect turns that into pixels, and VisibleScreenRect cuts it down.
 */
#include "engine/ui/UiSpace.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace UiSpace {

float PixelsPerUnit() { return Canvas::PixelsPerUnit(); }

Vec2 Size() { return Screen::Size() / PixelsPerUnit(); }

Vec3 FromScreen(Vec2 screenPoint) { return Vec3((screenPoint - Screen::Size() / 2.0f) / PixelsPerUnit(), 0); }

Vec2 ToScreen(Vec3 uiPoint) { return Vec2(uiPoint) * PixelsPerUnit() + Screen::Size() / 2.0f; }

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    return object.InverseTransformPoint(FromScreen(screenPoint));
}

// Without a main camera the answer is the middle of the screen.
Vec3 FromScene(Vec3 scenePoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? FromScreen(camera->WorldToScreenPoint(scenePoint)) : Vec3(0);
}

// A fresh UiState has no worldToUi, so the object's world matrix alone decides. Without a
// RectTransform the box shrinks to a point.
Rect Bounds(const SceneObject& widget) {
    const RectTransform* rect = widget.ComponentPointer<RectTransform>();
    return UiState().BoundsOf(widget, rect ? rect->Area() : Rect{});
}

Rect ScreenRect(const SceneObject& widget) {
    const Rect bounds = Bounds(widget);
    return Rect::FromCorners(ToScreen(Vec3(bounds.Min(), 0)), ToScreen(Vec3(bounds.Max(), 0)));
}

Rect VisibleScreenRect(const SceneObject& widget) {
    Rect visible = ScreenRect(widget).Intersection(Rect::FromCorners({0, 0}, Screen::Size()));
    // Starts at the widget itself, so its own mask counts too. Disabled masks cut nothing.
    for (const SceneObject* above = &widget; above; above = above->ParentPointer()) {
        const Mask* mask = above->ComponentPointer<Mask>();
        if (mask && mask->IsEnabled()) visible = visible.Intersection(ScreenRect(*above));
    }
    return visible;
}

}  // namespace UiSpace
