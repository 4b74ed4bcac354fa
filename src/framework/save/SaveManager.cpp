/*
 * Carries out the repairs that `Recover` decides on, and keeps the one live settings record. A
 * faulty entry is first moved to a spare key, then replaced by a good copy, rewritten from what
 * could be read, or left missing. Each of these three endings goes through `NoteMended`, so
 * `MendedEntries` lists it.
 */
#include "framework/save/SaveManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/Preferences.h"

namespace {

platform::Preferences& Store() { return platform::Get<platform::Preferences>(); }

}  // namespace

// Counts up from 1 to the first free key, so earlier set-aside entries survive: with `X.damaged-1`
// taken, the next is `X.damaged-2`.
std::string SaveManager::UnusedKey(const std::string& key) {
    for (int number = 1;; ++number)
        if (std::string aside = fmt::format("{}.damaged-{}", key, number); !Store().Has(aside)) return aside;
}

const std::shared_ptr<SettingInfo>& SaveManager::Settings() {
    // If `Load` throws, `settings_` stays null and the next call tries again.
    if (!settings_) settings_ = Load<SettingInfo>();
    return settings_;
}

std::optional<std::string> SaveManager::StoredEntry(const std::string& key) { return Store().Get(key); }

std::vector<platform::Preferences::CopiedEntry> SaveManager::CopiesOf(const std::string& key) {
    return Store().GetFromGoodCopies(key);
}

void SaveManager::SetAside(const std::string& key, const std::string& stored, const std::string& fault) {
    const std::string aside = UnusedKey(key);
    Log::Error(fmt::format("The save entry {} cannot be used and was set aside as {}: {}", key, aside, fault));
    Store().Set(aside, stored);
    Store().Delete(key);
}

void SaveManager::NoteCopyUnusable(const std::string& key, platform::SaveCopy copy, const std::string& fault) {
    const bool isNewest = copy == platform::SaveCopy::Newest;
    Log::Warning(fmt::format("{} cannot be used in the {} good copy: {}", key, isNewest ? "last" : "older", fault));
    if (isNewest) Store().DistrustNewestCopy();
}

platform::StartOutcome SaveManager::Restore(const std::string& key, const platform::Preferences::CopiedEntry& copy) {
    // The value is still in its stored, encoded form, so it goes back as it is.
    // `KeepWhatCanBeRead` has plain JSON and must use `SetData`.
    Store().Set(key, copy.value);
    Log::Warning(fmt::format("{} was restored from the {} good copy", key,
                             copy.copy == platform::SaveCopy::Newest ? "last" : "older"));
    return NoteMended(key, {StartLoss::Restored, copy.copy});
}

platform::StartOutcome SaveManager::KeepWhatCanBeRead(const std::string& key, const std::string& json) {
    PlayerPrefsHelper::SetData(key, json);
    Log::Warning(fmt::format("{} has no good copy, so it keeps what could be read over the defaults", key));
    return NoteMended(key, {StartLoss::PartAfresh});
}

// Writes nothing: `SetAside` has already deleted the key, so the next `Load` finds it missing and
// `InitData` saves a new record.
platform::StartOutcome SaveManager::Forget(const std::string& key, StartLoss loss) {
    Log::Warning(fmt::format("{} has no good copy, so it starts from the defaults", key));
    return NoteMended(key, {loss});
}
