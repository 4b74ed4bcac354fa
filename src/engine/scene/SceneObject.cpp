/*
 * Implements the nodes of the scene tree: ownership, active state, notifications and poses. A
 * parent's child list, or the scene's root list when there is no parent, owns each object, while
 * parent_ points back without owning. RefreshActive spreads a change of activity down the subtree
 * before it lets components react. Poses are stored locally; the setters mark the world matrices
 * of the subtree stale, and RefreshWorld rebuilds one from the parent's. Destruction is only
 * queued here and carried out by Scene.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"

namespace {

/// Divides axis by axis; an axis that is squashed flat gives 0 instead of infinity.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int i = 0; i < 3; ++i) v[i] = scale[i] == 0 ? 0 : v[i] / scale[i];
    return v;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = CreateDormant(std::move(name), parent.Get());
    object.RefreshActive();
    if (parent) parent->NotifyChildrenChanged();
    return &object;
}

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent) {
    SceneObject& object = *ChildrenOf(parent).emplace_back(new SceneObject(std::move(name)));
    object.parent_ = parent;
    return object;
}

Ref<SceneObject> SceneObject::Clone(const Ref<SceneObject>& parent) const {
    return TreeBuilder::Clone(*this, parent.Get());
}

void SceneObject::Destroy() {
    if (!std::exchange(destroyPending_, true)) Scene::DestroyLater(this);
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    RefreshActive();
    if (parent_) parent_->NotifyChildrenChanged();
}

void SceneObject::RefreshActive() {
    // Every flag is right before any hook runs, because a hook may rearrange the tree.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // An object is active only if its own flag is set and its parent is active. Where the result
    // does not change, nothing below can change either, so the walk stops: hiding a parent leaves
    // a child that was already hidden, and its components, untouched.
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActive(affected);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::ChildrenOf(SceneObject* parent) {
    return parent ? parent->children_ : Scene::RootList();
}

// Hands ownership to the caller, so the object dies unless the result is stored. Its children stay
// with it, and its world matrix is not marked stale here.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = ChildrenOf(parent_);
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    SceneObject* const oldParent = parent_;
    SceneObject* const newParent = parent.Get();
    if (newParent == oldParent) return;
    // Without this test the object would move into a child list of its own subtree, which would
    // then own itself, cut off from the world.
    if (newParent && newParent->IsInside(*this)) {
        throw std::logic_error(fmt::format("cannot put \"{}\" inside itself", Path()));
    }

    // Read before the detach, since world values depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::unique_ptr<SceneObject> self = Detach();
    ChildrenOf(newParent).push_back(std::move(self));
    parent_ = newParent;
    // Needed even when the local pose stays as it is, because a new parent alone changes the world
    // pose.
    MarkWorldStale();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // The setters above convert through the new parent, so parent_ has to be set by now. Scale
        // is divided axis by axis: a world scale of 6 under a parent scaled by 2 becomes a local
        // 3.
        SetLocalScale(newParent ? Unscale(scale, newParent->WorldScale()) : scale);
    }

    NotifyParentChanged(keep);
    RefreshActive();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
    }
    return children_[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = ChildrenOf(parent_);
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = ChildrenOf(parent_);
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    if (from < to) {
        // Moves one entry and shifts those in between: in [A, B, C, D], taking index 0 to 2 gives
        // [B, C, A, D]. The other branch takes index 3 to 1 and gives [A, D, B, C].
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (parent_) parent_->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

SceneObject* SceneObject::Follow(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (step == ".") return Follow(rest);
    if (step == "..") return parent_ ? parent_->Follow(rest) : nullptr;
    // Only the first child of that name is followed: if the rest of the path fails below it, later
    // children of the same name are not tried.
    for (const auto& child : children_) {
        if (child->name_ == step) return child->Follow(rest);
    }
    return nullptr;
}

void SceneObject::ThrowAbsent(std::string_view path, const std::type_info& type) const {
    if (!Follow(path)) throw std::logic_error(fmt::format("\"{}\" has no child \"{}\"", Path(), path));
    throw std::logic_error(fmt::format("\"{}\" of \"{}\" has no {}", path, Path(), TypeName(type)));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // The owner must be set before the refresh, which reads its activity and, on an active object,
    // runs OnCreate at once.
    attached.owner_ = this;
    attached.RefreshRunning();
}

void SceneObject::Notify(void (Component::*hook)()) {
    // The count is fixed and components_ is indexed anew each time, because a hook may attach a
    // component and make the vector reallocate. The newcomer misses this notice.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Guarded([&] { (*components_[i].*hook)(); });
    }
}

void SceneObject::NotifyParentChanged(Keep keep) {
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Guarded([&] { components_[i]->OnParentChanged(keep); });
    }
}

void SceneObject::NotifyChildrenChanged() { Notify(&Component::OnChildrenChanged); }

void SceneObject::SendClick() { Notify(&Component::OnClick); }

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) MarkWorldStale();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(rotation_, rotation) != rotation) MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // Solves parent * local = rotation for the local part. The conjugate is the inverse of a unit
    // quaternion, and normalizing keeps rounding errors from adding up.
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

void SceneObject::LookAt(Vec3 target) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

// Undoes the ancestors' transforms from the root down, then its own translation, rotation and
// scale in that order. For an unrotated root at x = 1 with scale 2, world x = 5 gives (5 - 1) / 2
// = 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

void SceneObject::MarkWorldStale() {
    // Whatever is below a stale object is stale already.
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    // Scaling the columns of the rotation applies scale before rotation; the position goes into
    // the last column.
    const Mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                     Vec4(position_, 1));
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldStale_ = false;
    ++poseVersion_;
}
