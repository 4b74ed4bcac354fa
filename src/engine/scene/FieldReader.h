#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"

class Template;

/// Where in a new tree the fields that are being read belong. References are paths from `object`
/// ("Child/Leaf", "../Sibling", "." for itself) or, after a leading "/", from the tree's root.
struct ReadContext {
    SceneObject* object = nullptr;
    SceneObject* root = nullptr;
    /// A fragment that is checked on its own may refer to what is not there.
    bool allowDangling = false;

    SceneObject* Resolve(const Value& path) const;
    /// As Resolve, but a "*" in a step matches any run of characters: "Slots/*", "Line*/Cut".
    std::vector<SceneObject*> ResolveAll(const Value& path) const;
};

// ReadField(value, field, context) fills one field from a template. A type of your own joins in by
// listing its fields, or by an overload of ReadField beside it.

void ReadField(const Value& value, bool& field, const ReadContext&);
void ReadField(const Value& value, std::string& field, const ReadContext&);
void ReadField(const Value& value, Vec2& field, const ReadContext&);
void ReadField(const Value& value, Vec3& field, const ReadContext&);
void ReadField(const Value& value, Vec4& field, const ReadContext&);
/// From Euler angles.
void ReadField(const Value& value, Quat& field, const ReadContext&);
void ReadField(const Value& value, Color& field, const ReadContext&);
/// From [x, y, width, height].
void ReadField(const Value& value, Rect& field, const ReadContext&);
/// From the template's name.
void ReadField(const Value& value, const Template*& field, const ReadContext&);
/// The value itself, unread. It lives as long as the process and is the same for every instance of
/// the template, so its address can key a cache.
void ReadField(const Value& value, const Value*& field, const ReadContext&);

namespace fields {

int ReadEnum(const Value& value, const EnumTable& table);
[[noreturn]] void FailUnknownField(const Value& entry, const std::type_info& type);
[[noreturn]] void FailNoComponent(const Value& path, const SceneObject& object, const std::type_info& type);

template <class T>
Ref<T> RefTo(SceneObject* object, const Value& path) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        if (!object) return nullptr;
        T* component = object->ComponentPointer<T>();
        if (!component) FailNoComponent(path, *object, typeid(T));
        return component;
    }
}

}  // namespace fields

template <class T>
requires std::is_arithmetic_v<T>
void ReadField(const Value& value, T& field, const ReadContext&) {
    if constexpr (std::is_integral_v<T>) {
        field = static_cast<T>(value.Integer());
    } else {
        field = static_cast<T>(value.Number());
    }
}

template <NamedEnum E>
void ReadField(const Value& value, E& field, const ReadContext&) {
    field = static_cast<E>(fields::ReadEnum(value, EnumTableOf(field)));
}

template <class T>
void ReadField(const Value& value, Ref<T>& field, const ReadContext& context) {
    field = fields::RefTo<T>(context.Resolve(value), value);
}

template <class T>
void ReadField(const Value& value, std::vector<Ref<T>>& field, const ReadContext& context) {
    field.clear();
    const auto addMatches = [&](const Value& path) {
        for (SceneObject* object : context.ResolveAll(path)) field.push_back(fields::RefTo<T>(object, path));
    };
    if (value.IsScalar()) return addMatches(value);
    for (const Value& path : value.Items()) addMatches(path);
}

template <class T>
void ReadField(const Value& value, std::vector<T>& field, const ReadContext& context) {
    field.clear();
    for (const Value& item : value.Items()) ReadField(item, field.emplace_back(), context);
}

template <class T, size_t N>
void ReadField(const Value& value, std::array<T, N>& field, const ReadContext& context) {
    if (value.Items().size() != N) value.Fail("expected " + std::to_string(N) + " entries");
    for (size_t i = 0; i < N; ++i) ReadField(value.Items()[i], field[i], context);
}

template <class T, class Compare>
void ReadField(const Value& value, std::map<std::string, T, Compare>& field, const ReadContext& context) {
    for (const Value& item : value.Items()) ReadField(item, field[item.Key()], context);
}

template <class T>
void ReadField(const Value& value, std::optional<T>& field, const ReadContext& context) {
    field.reset();
    // From a value made first: clang 14 takes a nested struct with member initialisers for one that has no default.
    if (!value.IsNull()) ReadField(value, field.emplace(T{}), context);
}

/// Fills the one field that `entry`'s key names.
template <class T>
void ReadNamedField(const Value& entry, [[maybe_unused]] T& object, [[maybe_unused]] const ReadContext& context) {
    bool known = false;
    if constexpr (HasFields<T>) {
        VisitFields(object, [&](std::string_view name, auto& field) {
            if (known || name != entry.Key()) return;
            known = true;
            ReadField(entry, field, context);
        });
    }
    if (!known) fields::FailUnknownField(entry, typeid(T));
}

template <HasFields T>
void ReadField(const Value& value, T& field, const ReadContext& context) {
    for (const Value& entry : value.Items()) ReadNamedField(entry, field, context);
}
