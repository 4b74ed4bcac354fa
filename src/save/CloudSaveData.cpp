#include "save/CloudSaveData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"
#include "save/GameSaveManager.h"
#include "save/PlayerInfo.h"
#include "save/PlayerRecordInfo.h"
#include "save/ShopInfo.h"
#include "save/TutorialInfo.h"

namespace {

CloudSaveData Live() {
    return {DataStatic::GetPlayerInfo(), DataStatic::GetTutorialInfo(), DataStatic::GetRecordInfo(),
            DataStatic::GetShopInfo()};
}

void MakeLive(const CloudSaveData& data) {
    DataStatic::SetPlayerInfo(data.playerInfo);
    DataStatic::SetTutorialInfo(data.tutorialInfo);
    DataStatic::SetRecordInfo(data.playerRecordInfo);
    DataStatic::SetShopInfo(data.shopInfo);
    // Together, or a kill could leave restored progress beside a new game's shop record.
    Mgr::saveMgr->Save(data.playerInfo, data.tutorialInfo, data.playerRecordInfo, data.shopInfo);
}

}  // namespace

std::filesystem::path CloudSaveData::StagingFile() { return Paths::Data() / "tmp_save.sav"; }

void CloudSaveData::Save() { WriteFile(StagingFile(), ToJson(Live())); }

void CloudSaveData::Load(std::string_view body) {
    if (body.empty()) return;  // Never written.
    const auto loaded = FromJson<CloudSaveData>(body);
    // Held to what a save on the disk is held to: a record emptied or cut would pass for a new game's.
    const auto stored = nlohmann::json::parse(body);
    VisitFields(*loaded, [&](std::string_view name, const auto& record) {
        if (!record) throw std::runtime_error(std::string(name) + " is missing");
        using Record = typename std::remove_cvref_t<decltype(record)>::element_type;
        try {
            FillFromWholeJson<Record>(stored.at(name).dump());
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{} is not whole: {}", name, error.what()));
        }
    });
    // A new game's record is stored before its chapters are made; a copy is only ever made of a game in play.
    if (loaded->playerInfo->chapters.empty()) throw std::runtime_error("playerInfo has no chapters");

    const CloudSaveData before = Live();
    try {
        MakeLive(*loaded);
    } catch (...) {
        MakeLive(before);  // A model refused its record.
        throw;
    }
    // The player chose this game, which may be behind the copy of the one it replaced: the next start must not take
    // it for damage.
    SaveTransaction::ShowToReaders();
    Mgr::saveMgr->NoteCloudCopyTaken();
    Mgr::saveMgr->KeepGoodCopy();
}
