/*
 * Stores one open-or-closed flag in the preferences as the presence of a key, whose value is never
 * read here. Opening and closing flush at once, and a kept copy can be searched for the same key.
 */
#include "save/OldUserQuestion.h"

#include <algorithm>

#include "framework/save/SaveTransaction.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* kKey = "OldUserQuestionOpen";

platform::Preferences& Store() { return platform::Get<platform::Preferences>(); }

}  // namespace

bool OldUserQuestion::IsOpen() { return Store().Has(kKey); }

bool OldUserQuestion::WasOpenIn(platform::SaveCopy copy) {
    return std::ranges::count(Store().GetFromGoodCopies(kKey), copy, &platform::Preferences::CopiedEntry::copy) > 0;
}

void OldUserQuestion::Open() {
    Store().Set(kKey, "1");
    SaveTransaction::Flush();
}

void OldUserQuestion::Close() {
    Store().Delete(kKey);
    SaveTransaction::Flush();
}
