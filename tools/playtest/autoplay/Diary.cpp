#include "Diary.h"

#include <fmt/format.h>

#include "../Play.h"
#include "../Sight.h"
#include "engine/core/Clock.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/ChristmasMissionManager.h"
#include "progression/model/GuideManager.h"

namespace {

constexpr double kSecondsPerDay = 86400;

std::vector<std::string> Milestones() {
    const PlayerModel& player = *DataStatic::player;
    std::vector<std::string> reached;
    const auto note = [&](bool holds, std::string what) {
        if (holds) reached.push_back(std::move(what));
    };
    note(GuideManager::isPass(GuideId::FirstManager), "first manager");
    for (const auto& chapter : player.GetAllChapter()) {
        note(player.IsCurrentChapter(chapter->GetId()), fmt::format("in chapter {}", chapter->GetId()));
        for (const auto& machine : chapter->machines) {
            note(machine->IsUnlocked(), fmt::format("  machine {} of chapter {}", machine->GetId(), chapter->GetId()));
        }
    }
    note(GuideManager::isPass(GuideId::SupermarketCollect), "supermarket");
    note(GuideManager::isPass(GuideId::TakeFreeBox), "workshop");
    note(ConstructionManager::Inst().IsUnlocked(), "yard");
    for (const auto& house : player.GetVillageHouses()) note(house->IsOpen(), fmt::format("house {}", house->GetId()));
    for (const auto& goal : ChristmasMissionManager::Inst().GetAllChristmasMissionModel()) {
        note(goal->State() == eChristmasMissionState::isGet, fmt::format("  festival goal {}", goal->Id() + 1));
    }
    return reached;
}

}  // namespace

void Diary::Update() {
    if (Sight::TopPanel() != "MainPanel") return;
    const std::vector<std::string> before = std::exchange(reached_, Milestones());
    if (!std::exchange(isOpen_, true)) return;
    for (const std::string& what : reached_) {
        if (std::ranges::count(before, what) > 0) continue;
        fmt::print("day {:2}, minute {:5.1f} of play, {:>7} a minute, longest wait {:3.0f} s: {}\n",
                   static_cast<int>((Clock::Now() - play_.options.start) / kSecondsPerDay) + 1,
                   play_.progress.playedSeconds / 60, StringUtils::GetNumStr(DataStatic::player->GetSumIncome()),
                   play_.progress.longestWait, what);
        std::fflush(stdout);
    }
}
