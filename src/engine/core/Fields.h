#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

/// Lists a type's fields once, for templates, clones, JSON and the data file. It goes in a public
/// section; the fields may be private. A trailing underscore after a lower-case start (`speed_`) marks a private member
/// and is not part of the name.
#define QUELLAN_FIELDS(...) QUELLAN_FIELD_LIST((void)0, __VA_ARGS__)

/// As QUELLAN_FIELDS, after the fields of `Base`.
#define QUELLAN_DERIVED_FIELDS(Base, ...) QUELLAN_FIELD_LIST(Base::VisitFieldList(visitor), __VA_ARGS__)

#define QUELLAN_FIELD_LIST(visitBase, ...)                          \
    template <class Visitor>                                        \
    void VisitFieldList(Visitor& visitor) {                         \
        visitBase;                                                  \
        static const auto names = fields::SplitNames(#__VA_ARGS__); \
        fields::VisitEach(visitor, names.data(), __VA_ARGS__);      \
    }                                                               \
    using HasFieldList = void

namespace fields {

std::vector<std::string_view> SplitNames(std::string_view list);

template <class Visitor, class... Field>
void VisitEach(Visitor& visitor, const std::string_view* names, Field&... field) {
    (visitor(*names++, field), ...);
}

}  // namespace fields

template <class T>
concept HasFields = requires {
    typename T::HasFieldList;
};

/// Calls `visitor(name, field)` for each listed field, in the order of the list.
template <HasFields T, class Visitor>
void VisitFields(T& object, Visitor&& visitor) {
    if constexpr (std::is_const_v<T>) {
        auto readOnly = [&](std::string_view name, const auto& field) { visitor(name, field); };
        const_cast<std::remove_const_t<T>&>(object).VisitFieldList(readOnly);
    } else {
        object.VisitFieldList(visitor);
    }
}
