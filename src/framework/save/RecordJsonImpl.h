/// The definitions behind RecordJson.h. Include it only to instantiate them.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Enum.h"
#include "framework/save/BaseSaveInfo.h"
#include "framework/save/RecordJson.h"

inline namespace CFramework {
namespace record_json {

using nlohmann::json;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Appends straight to the text: the game saves at every warehouse change, too often to build a tree.
template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        Write(out, static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        // JSON has no infinity or NaN, and one of them must not make the whole save unreadable.
        char digits[32];
        out.append(digits, std::to_chars(digits, std::end(digits), std::isfinite(value) ? value : T{}).ptr);
    } else if constexpr (std::same_as<T, std::string>) {
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(value, isPlain))
            ((out += '"') += value) += '"';
        else
            out += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    } else if constexpr (Shared<T>) {
        if (value)
            Write(out, *value);
        else
            out += "null";
    } else if constexpr (List<T>) {
        out += '[';
        for (const typename T::value_type& element : value) {
            if (out.back() != '[') out += ',';
            Write(out, element);
        }
        out += ']';
    } else {
        out += '{';
        VisitFields(value, [&](std::string_view name, const auto& field) {
            if (out.back() != '{') out += ',';
            ((out += '"') += name) += "\":";
            Write(out, field);
        });
        out += '}';
    }
}

inline void Require(bool fits, std::string_view name) {
    if (!fits) throw std::runtime_error(fmt::format("\"{}\" holds the wrong kind of value", name));
}

template <class T>
void Read(const json& in, std::string_view name, T& value) {
    if constexpr (std::same_as<T, bool>) {
        Require(in.is_boolean(), name);
        value = in.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        Read(in, name, number);
        // A value that no version of the game has named would be taken as a stage or a kind beyond all others.
        if constexpr (NamedEnum<T>)
            Require(std::ranges::any_of(EnumTableOf(T{}).Entries(),
                                        [&](const auto& entry) { return entry.value == number; }),
                    name);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        Require(in.is_number_unsigned() ? std::in_range<T>(in.get<std::uint64_t>())
                                        : in.is_number_integer() && std::in_range<T>(in.get<std::int64_t>()),
                name);
        value = in.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        Require(in.is_number(), name);
        constexpr double kLargest = std::numeric_limits<T>::max();
        value = static_cast<T>(std::clamp(in.get<double>(), -kLargest, kLargest));
    } else if constexpr (std::same_as<T, std::string>) {
        Require(in.is_string(), name);
        value = in.get<std::string>();
    } else if constexpr (Shared<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(in, name, *value);
    } else if constexpr (List<T>) {
        Require(in.is_array(), name);
        value.clear();
        for (const json& member : in) {
            if (member.is_null()) continue;
            typename T::value_type element{};
            Read(member, name, element);
            value.push_back(std::move(element));
        }
    } else {
        Require(in.is_object(), name);
        VisitFields(value, [&](std::string_view fieldName, auto& field) {
            if (const auto member = in.find(fieldName); member != in.end() && !member->is_null())
                Read(*member, fieldName, field);
        });
    }
}

/// Throws unless `in` is what the game writes for a value like `model`. The game writes every field, and null only
/// for a nested record that is missing; one that the constructor makes is never missing.
/// Whether a record may lack a member because saves from before it was added lack it. A record lists such members
/// in `kAddedLater`; each must read as absent the way the record was before it came.
template <class T>
bool AddedLater(std::string_view field) {
    if constexpr (requires { T::kAddedLater; })
        return std::ranges::find(T::kAddedLater, field) != std::ranges::end(T::kAddedLater);
    else
        return false;
}

template <class T>
void RequireWhole(const json& in, std::string_view name, const T& model) {
    if constexpr (std::same_as<T, bool>) {
        Require(in.is_boolean(), name);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        Require(in.is_number_integer(), name);
    } else if constexpr (std::is_floating_point_v<T>) {
        Require(in.is_number(), name);
    } else if constexpr (std::same_as<T, std::string>) {
        Require(in.is_string(), name);
    } else if constexpr (Shared<T>) {
        if (in.is_null()) {
            if (model) throw std::runtime_error(fmt::format("\"{}\" is null", name));
        } else if (model) {
            RequireWhole(in, name, *model);
        } else {
            RequireWhole(in, name, typename T::element_type{});
        }
    } else if constexpr (List<T>) {
        Require(in.is_array(), name);
        typename T::value_type element{};
        if constexpr (Shared<typename T::value_type>)
            element = std::make_shared<typename T::value_type::element_type>();
        for (const json& member : in) RequireWhole(member, name, element);
    } else {
        Require(in.is_object(), name);
        VisitFields(model, [&](std::string_view fieldName, const auto& field) {
            const auto member = in.find(fieldName);
            if (member == in.end()) {
                if (AddedLater<T>(fieldName)) return;
                throw std::runtime_error(fmt::format("\"{}\" lacks \"{}\"", name, fieldName));
            }
            RequireWhole(*member, fieldName, field);
        });
    }
}

/// Rewrites `stored` so that reading it over the new-game values gives the merged record. A member that it lacks
/// keeps the new-game value, but for one added later, which reads as the record did before it came: a number, a flag
/// or a text that the constructor gives takes the constructor's value.
template <class Record>
void PrepareToFill(json& stored, const json& constructed, const BaseSaveInfo& record) {
    for (const auto& [name, value] : constructed.items()) {
        const bool neverAbsent = value.is_string() ? record.ConstructsText(name) : value.is_primitive();
        if (!stored.contains(name)) {
            if (neverAbsent && AddedLater<Record>(name)) stored[name] = value;
        } else if (value.is_array() && stored[name] == json::array()) {
            stored.erase(name);
        }
    }
}

}  // namespace record_json

template <class Record>
std::string ToJson(const Record& record) {
    std::string text;
    record_json::Write(text, record);
    return text;
}

template <class Record>
std::shared_ptr<Record> FromJson(std::string_view text) {
    std::shared_ptr<Record> record;
    record_json::Read(nlohmann::json::parse(text), "the text", record);
    return record;
}

namespace record_json {

template <class Record>
std::shared_ptr<Record> Fill(json stored) {
    Require(stored.is_object(), Record::kEntry);
    auto record = NewRecord<Record>();
    PrepareToFill<Record>(stored, json::parse(ToJson(Record())), *record);
    Read(stored, Record::kEntry, *record);
    record->Validate();
    return record;
}

}  // namespace record_json

template <class Record>
std::shared_ptr<Record> FillFromJson(std::string_view text) {
    return record_json::Fill<Record>(nlohmann::json::parse(text));
}

template <class Record>
std::shared_ptr<Record> FillFromWholeJson(std::string_view text) {
    auto stored = nlohmann::json::parse(text);
    record_json::RequireWhole(stored, Record::kEntry, Record());
    auto record = record_json::Fill<Record>(std::move(stored));
    record->ValidateRows();
    return record;
}

}  // namespace CFramework

#define QUELLAN_JSON(Record)                                \
    template std::string CFramework::ToJson(const Record&); \
    template std::shared_ptr<Record> CFramework::FromJson<Record>(std::string_view)

#define QUELLAN_SAVE_ENTRY(Record)                                                       \
    QUELLAN_JSON(Record);                                                                \
    template std::shared_ptr<Record> CFramework::FillFromJson<Record>(std::string_view); \
    template std::shared_ptr<Record> CFramework::FillFromWholeJson<Record>(std::string_view)
