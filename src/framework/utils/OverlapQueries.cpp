#include "framework/utils/OverlapQueries.h"

#include "engine/motion/Physics.h"
#include "framework/math/Planar.h"

inline namespace CFramework {

Vec3 GetGroundPos(Vec3 point, Layer layer) {
    constexpr float kReach = 10000;
    constexpr float kClearance = 0.03f;
    const auto hit = Physics::Raycast({point + kUp * kReach, -kUp}, 2 * kReach, MaskOf(layer));
    return hit ? Vec3(point.x, hit->point.y + kClearance, point.z) : point;
}

std::vector<Ref<SceneObject>> ObjectsInSphere(Vec3 centre, float diameter) {
    std::vector<Ref<SceneObject>> objects;
    for (const Physics::Hit& hit : Physics::SphereCastAll({centre}, diameter / 2, 0)) objects.push_back(hit.object);
    return objects;
}

std::vector<Ref<SceneObject>> ObjectsInRect(Vec3 start, Vec3 end, float width) {
    const float length = glm::distance(start, end);
    const Quat toStrip = glm::inverse(LookRotation(end - start));
    auto objects = ObjectsInSphere((start + end) / 2.0f, 2 * std::hypot(width / 2, length));
    std::erase_if(objects, [&](const Ref<SceneObject>& object) {
        const Vec3 place = toStrip * (object->Position() - start);
        return place.z < 0 || place.z > length || std::abs(place.x) > width / 2;
    });
    std::ranges::reverse(objects);
    return objects;
}

std::vector<Ref<SceneObject>> ObjectsInTriangle(Vec3 start, Vec3 end, float angle) {
    const Vec3 left = start + FromEuler({0, -angle / 2, 0}) * (end - start);
    const Vec3 right = start + FromEuler({0, angle / 2, 0}) * (end - start);
    auto objects = ObjectsInSphere(start, 2 * glm::distance(start, end));
    std::erase_if(objects, [&](const Ref<SceneObject>& object) {
        return !IsINTriangle(object->Position(), left, end, start) &&
               !IsINTriangle(object->Position(), right, end, start);
    });
    return objects;
}

}  // namespace CFramework
