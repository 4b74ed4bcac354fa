#pragma once

#include <memory>
#include <mutex>

#include "engine/scene/Scene.h"

inline namespace CFramework {

/// A `T` on a new top-level object that survives scene changes.
template <class T>
Ref<T> CreateKept(std::string name) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->KeepAcrossScenes();
    return object->AddComponent<T>();
}

/// The base of a component that exists once: the one in the loaded scene, or else one made on first use and kept.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Inst() {
        const std::scoped_lock lock(lock_);
        if (!inst_) {
            inst_ = Scene::FindFirst<T>();
            if (!inst_) inst_ = CreateKept<T>(FullTypeName(typeid(T)));
            static_cast<MonoSingleton&>(*inst_).OnInit();
        }
        return *inst_;
    }

private:
    /// When the instance is first obtained.
    virtual void OnInit() {}

    static inline Ref<T> inst_;
    static inline std::recursive_mutex lock_;
};

/// The base of a plain object that exists once, from its first use on.
template <class T>
class Singleton : public Object {
public:
    static T& Inst() {
        const std::scoped_lock lock(lock_);
        if (!inst_) {
            inst_ = std::make_unique<T>();
            static_cast<Singleton&>(*inst_).OnInit();
        }
        return *inst_;
    }

private:
    /// May already use `Inst`.
    virtual void OnInit() {}

    static inline std::unique_ptr<T> inst_;
    static inline std::recursive_mutex lock_;
};

}  // namespace CFramework
