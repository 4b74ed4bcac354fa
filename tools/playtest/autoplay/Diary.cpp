/*
 * Prints a line when the player first reaches a milestone, and adds up the minutes played in each
 * chapter. Update rebuilds the list of milestones that hold right now, and the set in PlayProgress
 * lets through those not printed before. The minutes and the set live in PlayProgress, so they
 * outlast the Diary object.
 */
#include "Diary.h"

#include <fmt/format.h>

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
#include "progression/model/RotationActivityManager.h"

namespace {

constexpr double kSecondsPerDay = 86400;

std::vector<std::string> Milestones() {
    const PlayerModel& player = *DataStatic::player;
    std::vector<std::string> reached;
    // The wording doubles as the key in the set of printed milestones, so a milestone with a
    // changed text is printed again as if it were new.
    const auto note = [&](bool holds, std::string what) {
        if (holds) reached.push_back(std::move(what));
    };
    note(GuideManager::isPass(GuideId::FirstManager), "first manager");
    note(true, fmt::format("chapter {}", player.GetCurrentNormalChapter()->GetId()));
    for (const auto& machine : player.GetAllMachine()) {
        note(machine->IsUnlocked() && !player.GetIsAtActivityChapter(), fmt::format("machine {}", machine->GetId()));
    }
    note(GuideManager::isPass(GuideId::SupermarketCollect), "supermarket");
    note(GuideManager::isPass(GuideId::TakeFreeBox), "workshop");
    note(ConstructionManager::Inst().IsUnlocked(), "yard");
    for (const auto& house : player.GetVillageHouses()) note(house->IsOpen(), fmt::format("house {}", house->GetId()));
    const auto grandPrize = ChristmasMissionManager::Inst().BigMission();
    note(grandPrize && grandPrize->State() == eChristmasMissionState::isGet,
         fmt::format("festival {} won", RotationActivityManager::Inst().GetRelevanceChapterId()));
    return reached;
}

}  // namespace

void Diary::Update() {
    if (Sight::TopPanel() != "MainPanel") return;
    PlayProgress& progress = play_.progress;
    const int chapter = DataStatic::player->GetCurrentNormalChapter()->GetId();
    double& minutesHere = progress.chapterMinutes[std::to_string(chapter)];
    // Time under other panels is not lost: countedUpTo_ stays put meanwhile, and the next update
    // at the HUD credits the whole span to the chapter that is current then. From 120 s to 300 s
    // that is 3 minutes.
    minutesHere += (progress.playedSeconds - std::exchange(countedUpTo_, progress.playedSeconds)) / 60;

    for (const std::string& what : Milestones()) {
        if (!progress.milestones.insert(what).second) continue;
        // Days count from 1: 90000 s after the start is 1.04 days, cut to 1, and prints as day 2.
        fmt::print("day {:2}, minute {:3.0f} ({:3.0f} in chapter {:2}), {:>6} a minute, longest wait {:3.0f} s: {}\n",
                   static_cast<int>((Clock::Now() - play_.options.start) / kSecondsPerDay) + 1,
                   progress.playedSeconds / 60, minutesHere, chapter,
                   StringUtils::GetNumStr(DataStatic::player->GetSumIncome()), progress.longestWait, what);
        std::fflush(stdout);
    }
}
