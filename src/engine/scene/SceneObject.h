#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Component;

/// What cameras and queries filter objects by.
QUELLAN_ENUM(Layer, Default = 0, UI = 5, Game = 8, Ground = 9, Vehicle = 10, Event = 11);

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << static_cast<unsigned>(layer); }

/// A named node of the scene: a pose, children and components. The scene owns it; hold it by Ref.
class SceneObject final : public Object {
public:
    /// What stays as it is when an object changes its parent.
    enum class Keep { WorldPose, LocalPose };

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    /// A new, active, empty object at its parent's origin.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    /// A deep copy with the same local pose, under `parent`. Components copy their listed fields;
    /// references into the copied tree point into the copy.
    Ref<SceneObject> Clone(const Ref<SceneObject>& parent = nullptr) const;
    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return destroyPending_ || (parent_ && parent_->IsDestroyPending()); }
    /// Lets a top-level object survive scene loads.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }
    /// The names from the top-level object down to this one, joined with "/".
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf_; }
    /// True when the object and all its ancestors are active.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent_; }
    /// The parent without the cost of a handle, for walks that change nothing. Null at the top.
    SceneObject* ParentPointer() const { return parent_; }
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, which stays good while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<SceneObject>>& ChildList() const { return children_; }
    int SiblingIndex() const;
    /// An index past the end means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The object at a path such as "Root/Bg/Title", or its component `T`; empty when absent.
    /// Inactive objects are found too; "" is this object and ".." its parent.
    template <class T = SceneObject>
    Ref<T> TryFind(std::string_view path) const {
        SceneObject* found = Follow(path);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return found;
        } else {
            return found ? found->ComponentPointer<T>() : nullptr;
        }
    }
    /// As TryFind, but what is absent is an error that names the path.
    template <class T = SceneObject>
    Ref<T> Find(std::string_view path) const {
        Ref<T> found = TryFind<T>(path);
        if (!found) ThrowAbsent(path, typeid(T));
        return found;
    }

    // Components

    /// On an active object the component's OnCreate runs before this returns.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a `T`, or an empty handle.
    template <class T>
    Ref<T> GetComponent() const {
        return ComponentPointer<T>();
    }
    /// As GetComponent, without the cost of a handle; `T` may also be an interface.
    template <class T>
    T* ComponentPointer() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }
    /// The nearest `T` on this object or above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (T* own = ComponentPointer<T>()) return own;
        return parent_ ? parent_->GetComponentInParent<T>() : nullptr;
    }
    /// Every `T` on this object and below it, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Walk([&](const SceneObject& object) {
            const bool wanted = includeInactive || object.activeSelf_ || &object == this;
            if (wanted) object.CollectComponents(found);
            return wanted;
        });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }

    /// Visits this object and those below it, parents first, leaving out what is below an object
    /// for which `visit` returns false. The visitor must not change the hierarchy.
    template <class Visit>
    void Walk(Visit&& visit) const {
        if (!visit(const_cast<SceneObject&>(*this))) return;
        for (const auto& child : children_) child->Walk(visit);
    }

    /// Tells every component that the player tapped this object.
    void SendClick();

    // Pose, relative to the parent

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Pose, in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a rotated object sits under an unevenly scaled one.
    Vec3 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Points the forward axis at `target`; does nothing when the object stands on it.
    void LookAt(Vec3 target);

    const Mat4& WorldMatrix() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    /// Differs from its last reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const {
        if (worldStale_) RefreshWorld();
        return poseVersion_;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Scene;
    friend class TreeBuilder;

    explicit SceneObject(std::string name);

    /// A new object that runs no hooks until RefreshActive reaches it.
    static SceneObject& CreateDormant(std::string name, SceneObject* parent);
    static std::vector<std::unique_ptr<SceneObject>>& ChildrenOf(SceneObject* parent);

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    SceneObject* Follow(std::string_view path) const;
    [[noreturn]] void ThrowAbsent(std::string_view path, const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void NotifyParentChanged(Keep keep);
    void NotifyChildrenChanged();
    void MarkWorldStale();
    void RefreshWorld() const;

    std::string name_;
    std::string tag_;
    Layer layer_ = Layer::Default;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool worldStale_ = true;

    bool activeSelf_ = true;
    bool active_ = false;
    bool destroyPending_ = false;
    bool keptAcrossScenes_ = false;
};
