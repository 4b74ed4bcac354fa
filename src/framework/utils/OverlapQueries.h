#pragma once

#include "engine/scene/Component.h"

// Questions about the scene's colliders. A component is listed once for each collider of its object that is touched.
inline namespace CFramework {

/// The point moved to just above the ground of that layer; unchanged where there is none.
Vec3 GetGroundPos(Vec3 point, Layer layer);

std::vector<Ref<SceneObject>> ObjectsInSphere(Vec3 centre, float diameter);
/// Those that stand in the strip of that width from `start` to `end`.
std::vector<Ref<SceneObject>> ObjectsInRect(Vec3 start, Vec3 end, float width);
/// Those that stand in the fan that opens from `start` toward `end` by that many degrees.
std::vector<Ref<SceneObject>> ObjectsInTriangle(Vec3 start, Vec3 end, float angle);

template <class T>
std::vector<Ref<T>> ComponentsOf(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<T>> found;
    for (const auto& object : objects) {
        if (const Ref<T> component = object->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
std::vector<Ref<T>> CheckInSphere(Vec3 centre, float diameter) {
    return ComponentsOf<T>(ObjectsInSphere(centre, diameter));
}

template <class T>
std::vector<Ref<T>> CheckInRect(Vec3 start, Vec3 end, float width) {
    return ComponentsOf<T>(ObjectsInRect(start, end, width));
}

template <class T>
std::vector<Ref<T>> CheckInTriangle(Vec3 start, Vec3 end, float angle) {
    return ComponentsOf<T>(ObjectsInTriangle(start, end, angle));
}

}  // namespace CFramework
