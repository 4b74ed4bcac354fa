#include "framework/save/SaveManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/Preferences.h"

namespace {

platform::Preferences& Store() { return platform::Get<platform::Preferences>(); }

std::string UnusedKey(const std::string& key) {
    for (int number = 1;; ++number)
        if (std::string aside = fmt::format("{}.damaged-{}", key, number); !Store().Has(aside)) return aside;
}

/// Why the stored text cannot be read, or nothing when it can.
std::optional<std::string> FaultOf(const std::string& stored, void (*parse)(std::string_view)) {
    try {
        parse(PlayerPrefsHelper::Decode(stored));
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

const std::shared_ptr<SettingInfo>& SaveManager::Settings() {
    if (!settings_) settings_ = Load<SettingInfo>();
    return settings_;
}

SaveManager::Recovery SaveManager::Recover(const std::string& key, void (*parse)(std::string_view)) {
    const auto stored = Store().Get(key);
    if (stored) {
        const auto fault = FaultOf(*stored, parse);
        if (!fault) return Recovery::NotNeeded;
        const std::string aside = UnusedKey(key);
        Log::Error(fmt::format("The save entry {} cannot be read and was set aside as {}: {}", key, aside, *fault));
        Store().Set(aside, *stored);
        Store().Delete(key);
    }

    // Play never removes an entry, so one that only the copy has was lost to damage too.
    if (const auto copy = Store().GetFromGoodCopy(key); copy && !FaultOf(*copy, parse)) {
        Store().Set(key, *copy);
        Log::Warning(fmt::format("{} was restored from the last good copy", key));
        return Recovery::Restored;
    }
    if (!stored) return Recovery::NotNeeded;
    Log::Warning(fmt::format("{} has no good copy, so it starts from the defaults", key));
    return Recovery::Lost;
}
