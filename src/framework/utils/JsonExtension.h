#pragma once

#include <nlohmann/json.hpp>
#include <optional>

// Apart from AppUtils.h, because the JSON header is slow to compile.
inline namespace CFramework {
namespace AppUtils {

/// Nothing for an empty text or a null. Throws when the text is malformed or holds something other than a `T`.
template <class T = nlohmann::json::object_t>
std::optional<T> String2Json(std::string_view text) {
    const nlohmann::json value = text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    return value.is_null() ? std::nullopt : std::optional<T>(value.get<T>());
}

}  // namespace AppUtils
}  // namespace CFramework
