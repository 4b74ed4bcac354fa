#include "framework/save/SaveTransaction.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "framework/save/PlayerPrefsHelper.h"
#include "platform/Preferences.h"

namespace {

int openTransactions = 0;
bool isFlushDue = false;
std::map<std::string, std::function<std::string()>> waiting;
bool isSaving = true;

}  // namespace

SaveTransaction::SaveTransaction() { ++openTransactions; }

SaveTransaction::~SaveTransaction() {
    if (--openTransactions > 0 || !std::exchange(isFlushDue, false)) return;
    Guarded([] {
        ShowToReaders();
        isSaving = platform::Get<platform::Preferences>().Flush();
    });
    DropWaitingSaves();
}

void SaveTransaction::Add(std::string key, std::function<std::string()> json) const {
    waiting[std::move(key)] = std::move(json);
    isFlushDue = true;
}

void SaveTransaction::Flush() {
    const SaveTransaction transaction;
    isFlushDue = true;
}

bool SaveTransaction::HasWaitingSaves() { return !waiting.empty(); }

bool SaveTransaction::IsSaving() { return isSaving; }

void SaveTransaction::ShowToReaders() {
    for (const auto& [key, json] : waiting) PlayerPrefsHelper::SetData(key, json());
}

void SaveTransaction::DropWaitingSaves() { waiting.clear(); }
