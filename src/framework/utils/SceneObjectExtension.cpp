#include "framework/utils/SceneObjectExtension.h"

#include <queue>

#include "engine/core/Clock.h"
#include "engine/motion/Animator.h"

inline namespace CFramework {
namespace {

void SetCoordinate(SceneObject& object, int axis, float value, VectorType of) {
    const auto changed = [=](Vec3 vector) {
        vector[axis] = value;
        return vector;
    };
    switch (of) {
        case VectorType::LocalPos: return object.SetLocalPosition(changed(object.LocalPosition()));
        case VectorType::Pos: return object.SetPosition(changed(object.Position()));
        case VectorType::LocalAngle: return object.SetLocalEulerAngles(changed(object.LocalEulerAngles()));
        case VectorType::Angle: return object.SetEulerAngles(changed(object.EulerAngles()));
        case VectorType::LocalScale: return object.SetLocalScale(changed(object.LocalScale()));
    }
}

Vec3 AtHeightOf(const SceneObject& object, Vec3 point) { return {point.x, object.Position().y, point.z}; }

}  // namespace

void LookAtXZ(SceneObject& object, Vec3 target) { object.LookAt(AtHeightOf(object, target)); }

void LookAtXZLerp(SceneObject& object, Vec3 target, float t) { LookAtLerp(object, AtHeightOf(object, target), t); }

void LookAtLerp(SceneObject& object, Vec3 target, float t) {
    const Quat before = object.Rotation();
    object.LookAt(target);
    object.SetRotation(Lerp(before, object.Rotation(), t));
}

void MoveToPerFrame(SceneObject& object, Vec3 target, float speed) {
    object.SetPosition(object.Position() + Normalized(target - object.Position()) * speed * Clock::DeltaTime());
}

void SetX(SceneObject& object, float value, VectorType of) { SetCoordinate(object, 0, value, of); }
void SetY(SceneObject& object, float value, VectorType of) { SetCoordinate(object, 1, value, of); }
void SetZ(SceneObject& object, float value, VectorType of) { SetCoordinate(object, 2, value, of); }

void Reset(SceneObject& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(1);
    object.SetLocalEulerAngles(Vec3(0));
}

void IterateGameObject(SceneObject& root, const std::function<void(SceneObject&)>& action) {
    if (!action) return;
    std::queue<Ref<SceneObject>> waiting;
    for (waiting.emplace(&root); !waiting.empty(); waiting.pop()) {
        SceneObject& object = *waiting.front();
        for (const auto& child : object.Children()) waiting.push(child);
        action(object);
    }
}

void IterateGameObject(SceneObject& root, const std::function<void(SceneObject&, const std::string&)>& action) {
    if (action) IterateGameObject(root, [&](SceneObject& object) { action(object, GetPath(root, object)); });
}

std::string GetPath(const SceneObject& root, const SceneObject& object) {
    if (&object == &root) return "";
    const SceneObject* parent = object.ParentPointer();
    return !parent || parent == &root ? object.Name() : GetPath(root, *parent) + "/" + object.Name();
}

Ref<SceneObject> FindRecursive(const SceneObject& object, std::string_view name) {
    Ref<SceneObject> found;
    object.Walk([&](SceneObject& visited) {
        if (!found && visited.Name() == name) found = &visited;
        return !found;
    });
    return found;
}

std::vector<Ref<SceneObject>> GetChilds(const SceneObject& object, std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    object.Walk([&](SceneObject& visited) {
        if (&visited != &object && visited.Name() == name) found.emplace_back(&visited);
        return true;
    });
    return found;
}

Ref<SceneObject> CreateGameObject(SceneObject& parent, std::string name) {
    return SceneObject::Create(std::move(name), &parent);
}

void DeleteAllChildren(SceneObject& object) {
    for (int index = object.ChildCount() - 1; index >= 0; --index) object.Child(index)->Destroy();
}

void ForceCrossFade(Animator& animator, std::string_view state) {
    animator.Refresh();
    animator.Play(state);
}

void SetAllLayer(SceneObject& object, Layer layer) {
    IterateGameObject(object, [layer](SceneObject& visited) { visited.SetLayer(layer); });
}

}  // namespace CFramework
