#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` at namespace scope together with the names of its values.
/// An explicit value must be a whole-number literal.
#define QUELLAN_ENUM(Name, ...)                                  \
    enum class Name : int;                                       \
    [[maybe_unused]] inline const EnumTable& EnumTableOf(Name) { \
        static const EnumTable table(#__VA_ARGS__);              \
        return table;                                            \
    }                                                            \
    enum class Name : int { __VA_ARGS__ }

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    /// The value's name, or its number when it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    /// As ValueOf, but "top-left" also finds `TopLeft`.
    std::optional<int> LooseValueOf(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every value, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}
