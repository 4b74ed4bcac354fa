#include "factory/model/ModelList.h"

#include "engine/core/Log.h"
#include "framework/services/Mgr.h"
#include "save/GameSaveManager.h"

void TellOfRowTheTablesLack(std::string_view kind, int id) {
    const std::string row = fmt::format("{} {}", kind, id);
    // Without the save service, as when the tables are checked on their own, once in the run.
    static std::set<std::string> told;
    const bool isFirst = Mgr::saveMgr ? Mgr::saveMgr->NoteRowTheTablesLack(row) : told.insert(row).second;
    if (isFirst) Log::Error(fmt::format("The saved game has a {} that the tables lack", row));
}

void NoteRowInTheTables(std::string_view kind, int id) {
    // Almost every save has none told of: then nothing is looked for.
    if (!Mgr::saveMgr || Mgr::saveMgr->GetValue(eRecord::RowsTheTablesLack).value_or("").empty()) return;
    Mgr::saveMgr->ForgetRowTheTablesLack(fmt::format("{} {}", kind, id));
}
