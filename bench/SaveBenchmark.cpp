// The game saves the player at every warehouse change, so one save must stay well inside a frame:
// 2 ms at most, late in the game. A start reads and checks the whole save, against its last good copy too.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "data/StaticProtoDataManager.h"
#include "engine/core/BigInt.h"
#include "engine/core/Paths.h"
#include "framework/save/SaveManager.h"
#include "framework/services/Mgr.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SqlitePreferences.h"
#include "save/GameSaveManager.h"
#include "save/PlayerInfo.h"

namespace {

constexpr int kOrdersPerChapter = 10;

std::shared_ptr<PropInfo> Fortune() { return PropInfo::GetNew(Const::Money, BigInt::Pow(7, 60)); }

/// Every list as long as play makes it, every amount large and every fraction long.
std::shared_ptr<PlayerInfo> LateGame() {
    auto player = NewRecord<PlayerInfo>();
    for (const auto& chapter : player->chapters) {
        chapter->isUnlocked = true;
        chapter->money = chapter->maxIncome = chapter->sumIncome = Fortune()->BigPropNum;
        for (const auto& machine : chapter->machines) machine->lv = machine->speedLv = 300;
        for (const auto& field : chapter->quellanFields) std::ranges::fill(field->percent, 1.0f / 3);
        for (int i = 0; i < kOrdersPerChapter; ++i) {
            const auto order = chapter->currentOrders.emplace_back(NewRecord<OrderInfo>());
            order->TargetProp = PropInfo::GetNew(Const::Packed, 96);
            order->RewardValueProps = {Fortune(), PropInfo::GetNew(Const::Star, 40)};
        }
    }
    for (const auto& row : DicStatic::m_missions)
        player->currentMissions.push_back(MissionInfo::GetNewMissionInfo(row->MissionID, 1000));
    for (const auto& workshop : {player->workShopInfo, player->SpcWorkShopInfo})
        workshop->WSItems.assign(DicStatic::m_WorkShopItemData.size(), NewRecord<WorkShopItemInfo>());
    return player;
}

void SaveLateGamePlayer(benchmark::State& state) {
    // Beside the program, not in a temporary folder that may live in memory.
    const auto folder = Paths::Program().parent_path() / fmt::format("bench-save-{}", getpid());
    platform::Provide<platform::Preferences>(std::make_unique<platform::SqlitePreferences>(folder));
    StaticProtoDataManager tables;
    tables.Init();
    DicStatic::Init(*tables.GetData());
    SaveManager saves(tables);

    const auto player = LateGame();
    for (auto _ : state) {
        ++player->gem;  // An unchanged entry would not be written.
        saves.Save(player);
    }
    state.counters["json_bytes"] = static_cast<double>(ToJson(*player).size());

    platform::Withdraw<platform::Preferences>();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveLateGamePlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

void CheckLateSaveAtStart(benchmark::State& state) {
    const auto folder = Paths::Program().parent_path() / fmt::format("bench-start-{}", getpid());
    platform::Provide<platform::Device>(std::make_unique<platform::DesktopDevice>());
    StaticProtoDataManager tables;
    tables.Init();
    Mgr::protoMgr = &tables;
    DicStatic::Init(*tables.GetData());
    const auto reopen = [&] {
        platform::Withdraw<platform::Preferences>();
        platform::Provide<platform::Preferences>(std::make_unique<platform::SqlitePreferences>(folder));
    };
    reopen();
    {
        GameSaveManager saves(tables);
        saves.Init();
        saves.Save(LateGame());
        saves.KeepGoodCopy();
    }
    DicStatic::Init(DataSources());  // The boot checks the save before it reads the tables.

    for (auto _ : state) {
        reopen();
        GameSaveManager saves(tables);
        saves.Init();
        if (saves.Outcome() != platform::StartOutcome()) state.SkipWithError("the save was mended");
        saves.KeepGoodCopy();
    }

    platform::Withdraw<platform::Preferences>();
    std::filesystem::remove_all(folder);
}
BENCHMARK(CheckLateSaveAtStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
