#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "framework/math/Planar.h"

class Animator;

// Small operations on scene objects. Those that ask the colliders are in OverlapQueries.h.
inline namespace CFramework {

// Facing and moving

/// Turns about the vertical axis only.
void LookAtXZ(SceneObject& object, Vec3 target);
/// Makes the share `t` of that turn.
void LookAtXZLerp(SceneObject& object, Vec3 target, float t);
void LookAtLerp(SceneObject& object, Vec3 target, float t);
/// One frame's step toward the target, which may pass it.
void MoveToPerFrame(SceneObject& object, Vec3 target, float speed);

// Pose

enum class VectorType { LocalPos, Pos, LocalAngle, Angle, LocalScale };

void SetX(SceneObject& object, float value, VectorType of = VectorType::Pos);
void SetY(SceneObject& object, float value, VectorType of = VectorType::Pos);
void SetZ(SceneObject& object, float value, VectorType of = VectorType::Pos);
inline void SetLocalX(SceneObject& object, float value) { SetX(object, value, VectorType::LocalPos); }
inline void SetLocalY(SceneObject& object, float value) { SetY(object, value, VectorType::LocalPos); }
inline void SetLocalZ(SceneObject& object, float value) { SetZ(object, value, VectorType::LocalPos); }
/// Back to its parent's origin, unturned and unscaled.
void Reset(SceneObject& object);
inline void ResetTransformView(SceneObject& object) { Reset(object); }

// Hierarchy

/// Breadth first from the root. Children are queued before `action` sees their parent, so it may detach them.
void IterateGameObject(SceneObject& root, const std::function<void(SceneObject&)>& action);
/// The same walk with each object's `GetPath`.
void IterateGameObject(SceneObject& root, const std::function<void(SceneObject&, const std::string& path)>& action);
/// "A/B" for B under A under the root; the whole path for an object outside it.
std::string GetPath(const SceneObject& root, const SceneObject& object);
inline std::string GetPathToRoot(const SceneObject& object) { return object.Path(); }

/// The object itself, or else its first descendant of that name, depth first.
Ref<SceneObject> FindRecursive(const SceneObject& object, std::string_view name);
inline std::vector<Ref<SceneObject>> GetChilds(const SceneObject& object) { return object.Children(); }
/// Every descendant of that name, depth first.
std::vector<Ref<SceneObject>> GetChilds(const SceneObject& object, std::string_view name);

Ref<SceneObject> CreateGameObject(SceneObject& parent, std::string name);
void DeleteAllChildren(SceneObject& object);
void SetAllLayer(SceneObject& object, Layer layer);

// Components

/// Lets a change of state that is due happen first, then blends into `state` from its start.
void ForceCrossFade(Animator& animator, std::string_view state);

template <class T>
Ref<T> GetMissingComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

/// On the object itself or else on the nearest ancestor.
template <class T>
Ref<T> GetComFromParent(const SceneObject& object) {
    return object.GetComponentInParent<T>();
}

/// On the nearest ancestor, never on the object itself.
template <class T>
Ref<T> GetParentComponent(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetComponentInParent<T>() : nullptr;
}

}  // namespace CFramework
