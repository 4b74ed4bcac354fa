#include "framework/save/SaveTransaction.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "framework/save/PlayerPrefsHelper.h"
#include "platform/Preferences.h"

namespace {

int openTransactions = 0;
bool isFlushDue = false;
std::map<std::string, std::function<std::string()>> waiting;
bool isSaving = true;
/// Why a waiting record could not be written the last time that they were shown.
std::optional<std::string> unwritable;
bool isUnwritableTold = false;  ///< Logged once while it lasts.
/// The waiting saves failed on such a record: they are tried again with the next save, not with every frame.
bool isHeld = false;

}  // namespace

SaveTransaction::SaveTransaction() { ++openTransactions; }

SaveTransaction::~SaveTransaction() {
    if (--openTransactions > 0 || !std::exchange(isFlushDue, false)) return;
    ShowToReaders();
    if (unwritable) {
        // Nothing of the frame reaches the disk, as when the disk refuses, and the next save tries it all again.
        isSaving = false;
        isHeld = true;
        if (!std::exchange(isUnwritableTold, true))
            Log::Error(fmt::format("The game cannot be saved: {}", *unwritable));
        return;
    }
    isUnwritableTold = false;
    DropWaitingSaves();
    Guarded([] { isSaving = platform::Get<platform::Preferences>().Flush(); });
}

void SaveTransaction::Add(std::string key, std::function<std::string()> json) const {
    waiting[std::move(key)] = std::move(json);
    isFlushDue = true;
    isHeld = false;
}

void SaveTransaction::Flush() {
    const SaveTransaction transaction;
    isFlushDue = true;
}

bool SaveTransaction::HasWaitingSaves() { return !waiting.empty() && !isHeld; }

bool SaveTransaction::IsSaving() { return isSaving; }

void SaveTransaction::ShowToReaders() {
    unwritable.reset();
    for (const auto& [key, json] : waiting) {
        try {
            PlayerPrefsHelper::SetData(key, json());
        } catch (const std::exception& error) {
            if (!unwritable) unwritable = fmt::format("{} cannot be written ({})", key, error.what());
        }
    }
}

void SaveTransaction::DropWaitingSaves() { waiting.clear(); }
