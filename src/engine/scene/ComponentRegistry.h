#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/FieldReader.h"

/// Makes a component known to templates and clones under its class name. It goes in the
/// component's .cpp, where every type that its fields refer to must be complete.
#define QUELLAN_COMPONENT(Type) \
    [[maybe_unused]] static const bool k##Type##Registered = ComponentRegistry::Add<Type>(#Type)

/// From each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

namespace fields {

/// Points the references in a copied field at the copies of their targets.
template <class T>
void Retarget([[maybe_unused]] T& field, [[maybe_unused]] const CloneMap& copies) {
    if constexpr (requires { field.Get()->GetLife(); }) {
        const auto copy = copies.find(field.Get());
        if (copy != copies.end()) field = static_cast<decltype(field.Get())>(copy->second);
    } else if constexpr (HasFields<T>) {
        VisitFields(field, [&](std::string_view, auto& inner) { Retarget(inner, copies); });
    } else if constexpr (requires { field.second; }) {
        Retarget(field.second, copies);
    } else if constexpr (requires {
                             field.has_value();
                             *field;
                         }) {
        if (field) Retarget(*field, copies);
    } else if constexpr (requires {
                             field.begin();
                             requires std::is_class_v<typename T::value_type>;
                         }) {
        for (auto& element : field) Retarget(element, copies);
    }
}

}  // namespace fields

/// What the engine can do with a kind of component without knowing its class.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    void (*readField)(Component& component, const Value& entry, const ReadContext& context);
    void (*copyFields)(const Component& from, Component& to, const CloneMap& copies);
};

/// Every kind of component, by name and by class.
class ComponentRegistry {
public:
    template <class T>
    static bool Add(const char* name) {
        return Add(name, typeid(T), {Create<T>, Read<T>, Copy<T>});
    }

    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(const std::type_info& type);

private:
    static bool Add(const char* name, const std::type_info& type, ComponentType operations);

    template <class T>
    static std::unique_ptr<Component> Create() {
        return std::unique_ptr<Component>(new T());
    }

    template <class T>
    static void Read(Component& component, const Value& entry, const ReadContext& context) {
        ReadNamedField(entry, static_cast<T&>(component), context);
    }

    template <class T>
    static void Copy([[maybe_unused]] const Component& from, [[maybe_unused]] Component& to,
                     [[maybe_unused]] const CloneMap& copies) {
        if constexpr (HasFields<T>) {
            std::vector<const void*> originals;
            VisitFields(static_cast<const T&>(from),
                        [&](std::string_view, const auto& field) { originals.push_back(&field); });
            auto original = originals.begin();
            VisitFields(static_cast<T&>(to), [&]<class Field>(std::string_view, Field& field) {
                field = *static_cast<const Field*>(*original++);
                fields::Retarget(field, copies);
            });
        }
    }
};
