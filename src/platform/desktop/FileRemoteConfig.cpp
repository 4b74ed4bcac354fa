/*
 * Keeps remote values in three layers: defaults, fetched and active. Fetch reads the files in
 * order into the fetched layer, Activate copies that layer to the active one, and Value looks in
 * the active layer before the defaults. The defaults also define which keys exist and of what
 * type, so SetDefaults has to come before Fetch. Each completion is posted to the loop.
 */
#include "platform/desktop/FileRemoteConfig.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace platform {
namespace {

using Json = nlohmann::json;

bool FitsInt32(const Json& number) {
    // The comparison is made as a double, so a huge unsigned number does not wrap around. The
    // range is symmetric: 2147483647 and -2147483647 pass, -2147483648 does not.
    return std::abs(number.get<double>()) <= std::numeric_limits<std::int32_t>::max();
}

/// Some texts hold JSON themselves; these may be written in place, without the quotes.
std::optional<RemoteValue> AsText(const Json& value) {
    if (value.is_object()) return value.dump();
    if (!value.is_string()) return std::nullopt;
    const auto text = value.get<std::string>();
    // Text that opens with a brace is taken for JSON and has to parse; any other string passes
    // unchanged.
    if (text.starts_with('{') && !Json::accept(text)) return std::nullopt;
    return text;
}

std::optional<RemoteValue> AsKindOf(const RemoteValue& fallback, const Json& value) {
    if (std::holds_alternative<std::string>(fallback)) return AsText(value);
    if (std::holds_alternative<bool>(fallback) && value.is_boolean()) return value.get<bool>();
    if (std::holds_alternative<double>(fallback) && value.is_number()) return value.get<double>();
    if (std::holds_alternative<std::int64_t>(fallback) && value.is_number_integer() && FitsInt32(value)) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

}  // namespace

void FileRemoteConfig::SetDefaults(const RemoteValues& defaults, Done done) {
    defaults_ = defaults;
    Loop::Post(std::move(done));
}

void FileRemoteConfig::Fetch(Done done) {
    if (!failFetch) {
        for (const auto& file : files_) Read(file);
    }
    Loop::Post(std::move(done));
}

void FileRemoteConfig::Activate(Done done) {
    // Until this copy, Value does not show what was fetched.
    active_ = fetched_;
    Loop::Post(std::move(done));
}

std::optional<std::string> FileRemoteConfig::Value(std::string_view key) const {
    for (const RemoteValues* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return ToText(found->second);
    }
    return std::nullopt;
}

void FileRemoteConfig::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || !std::filesystem::is_regular_file(file)) return;
    const Json values = Json::parse(stream, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error gives a discarded value, which is not an object either,
    // so both cases end here.
    if (!values.is_object()) {
        Log::Error(fmt::format("{}: not a JSON object; the file is ignored", file.string()));
        return;
    }
    for (const auto& [key, value] : values.items()) {
        const auto fallback = defaults_.find(key);
        if (fallback == defaults_.end()) {
            Log::Error(fmt::format("{}: \"{}\" is not a known key; it is ignored", file.string(), key));
        } else if (const auto converted = AsKindOf(fallback->second, value)) {
            fetched_[key] = *converted;
        } else {
            Log::Error(
                fmt::format("{}: {} is not a usable value of \"{}\"; it is ignored", file.string(), value.dump(), key));
        }
    }
}

}  // namespace platform
