/*
 * Replaces the shipped main missions with four small ones, then reports progress as the game would
 * and checks what is offered, counted, announced and paid. A report raises a mission's value, a
 * reached mission is claimed by id, by its panel row or by a general claim, and the player's gems
 * show the payment. The daily missions keep their shipped rows, so their targets come from the
 * real tables. The missions live in a shared manager, and the tests call InitMission again after a
 * restart or a change of place to rebuild them.
 */
#include "data/DicStatic.h"
#include "factory/model/MachineModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/MissionManager.h"
#include "progression/model/RotationActivityManager.h"
#include "progression/panels/MissionPanel.h"
#include "save/PlayerInfo.h"
#include "support/game/EventSpy.h"
#include "support/game/NewGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum eMissionType;
using Counted = eMissionChildType;

// Ids below the first daily id are erased from the shipped table and four rows added in the order
// 3, 12, 5, 9. The tests expect the offer to read 3, 5, 9, so it is ordered by id, not by place in
// the table, and 12 waits for a free place.
class MissionTest : public NewGame {
protected:
    MissionTest() {
        std::erase_if(DicStatic::m_missions, [](const auto& row) { return row->Id < MissionModel::kFirstDailyId; });
        AddRow(3, UnLock, Counted::Map, 1, 1);
        AddRow(12, complete, Counted::Prop, 9, 2);
        // Takes a report of whichever prop, while mission 12 asks for prop 9, so a report of prop
        // 9 fits both and shows whether a waiting mission counts too.
        AddRow(5, complete, Counted::Prop, MissionModel::kAnyParam, 2);
        AddRow(9, UpGrade, Counted::Machine, 0, 10);
        // Both tables must hold the new rows before InitMission builds the missions from them.
        DicStatic::m_missionItems = DicStatic::m_missions;
        Missions().InitMission();
    }

    static void AddRow(int id, eMissionType type, Counted counted, int param, int target) {
        // The target is passed as text, and the reward "3_7" pays 7 gems, which the gem totals
        // below rely on.
        DicStatic::m_missions.push_back(
            std::make_shared<MissionData>(MissionData{id, id, std::to_string(target), "3_7", "", static_cast<int>(type),
                                                      static_cast<int>(counted), param, 0, 1}));
    }

    static MissionManager& Missions() { return MissionManager::Inst(); }

    /// A first mission of one order, paying `reward`, reached, and its row on the mission panel.
    static std::shared_ptr<MissionItem> ReachedRowPaying(const char* reward) {
        DicStatic::m_missions.push_back(std::make_shared<MissionData>(
            MissionData{1, 1, "1", reward, "", static_cast<int>(complete), static_cast<int>(Counted::Order), 1, 0, 1}));
        DicStatic::m_missionItems = DicStatic::m_missions;
        Missions().InitMission();
        Missions().AddMissionCurrentValueByType(complete, Counted::Order, 1);
        // Id 1 sorts before the fixture's missions, so its row is the first in the list.
        return Mgr::uiMgr->Add<MissionPanel>()->m_panel->MissionList_Right->GetItem<MissionItem>(0);
    }

    static std::vector<int> Ids(const MissionList& missions) {
        std::vector<int> ids;
        for (const auto& mission : missions) ids.push_back(mission->Id());
        return ids;
    }

    // Looks the mission up afresh at each call, so a test does not hold on to a model from before
    // a restart or a claim.
    static std::shared_ptr<MissionModel> OnOffer(int id) {
        return FirstWith(Missions().GetTopTreeMissions(), &MissionModel::Id, id);
    }

    static std::shared_ptr<MissionModel> UpgradesToday() {
        // Throws when today's missions lack the upgrade mission, which fails the test at once.
        return Missions().GetMissionModelByType(Daily, Counted::MachineUpCount_Daily, -1).at(0);
    }

    static void UpgradeMachines(int times) {
        while (times-- > 0) DataStatic::playerRecord->RecordUpgradeMachine_Daily();
    }
};

TEST_F(MissionTest, ThreeAreOnOfferAndOnlyTheyCountOrPay) {
    EXPECT_THAT(Ids(Missions().GetTopTreeMissions()), ElementsAre(3, 5, 9));
    for (int i = 0; i < 2; ++i) Missions().AddMissionCurrentValueByType(complete, Counted::Prop, 9);
    EXPECT_TRUE(OnOffer(5)->IsReached());

    // Mission 12 is not on offer and the second claim of 5 comes too late, so one reward arrives:
    // 20 gems at the start plus 7 makes 27.
    for (const int id : {12, 5, 5}) Missions().ComplereMissionByMissionId(id);
    EXPECT_EQ(Player().GetGem(), 27);

    Restart();
    Missions().InitMission();
    EXPECT_THAT(Ids(Missions().GetTopTreeMissions()), ElementsAre(3, 9, 12));
    // Mission 12 has moved up into the place of 5 with nothing counted, although both reports of
    // prop 9 fitted it while it waited.
    EXPECT_EQ(OnOffer(12)->CurrentValue(), 0);
}

// The mission node redraws on each of these, so a report that changed a mission must be heard, and one that added
// to nothing is not.
TEST_F(MissionTest, EachMissionAReportReachesIsAnnounced) {
    const struct {
        std::function<void()> report;
        size_t announcements;
    } cases[] = {
        {[] { Missions().AddMissionCurrentValueByType(complete, Counted::Prop, 9); }, 2},
        {[] { Missions().AddMissionCurrentValueByType(complete, Counted::Order, 1); }, 0},
        {[] { Missions().UpdateMissionCurrentValueByType(UpGrade, Counted::Machine, 0, 4); }, 2},
        {[] { Missions().UpdateMissionCurrentValueByType(UnLock, Counted::Vechicle, 1, 2); }, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A new spy for each case starts its count at zero, while the missions carry their
        // progress on from case to case.
        const EventSpy announced(Events::UpdateMission);
        cases[i].report();
        EXPECT_EQ(announced.heard.size(), cases[i].announcements) << "case " << i;
    }
    EXPECT_EQ(OnOffer(5)->CurrentValue(), 1);
    // The update sets the value to 4 instead of adding a step, and the saved record checked next
    // must hold the same number.
    EXPECT_EQ(OnOffer(9)->CurrentValue(), 4);
    EXPECT_EQ(FirstWith(Player().GetNowMissionInfos(), &MissionInfo::MissionId, 9)->Value, 4);
}

TEST_F(MissionTest, OneWithoutARewardIsShownAndClaimed) {
    const auto row = ReachedRowPaying("0");
    EXPECT_FALSE(row->m_panel->Reward->IsActiveSelf());
    row->OnClickItem();
    // With mission 1 claimed, the three lowest ids left fill the offer again.
    EXPECT_THAT(Ids(Missions().GetTopTreeMissions()), ElementsAre(3, 5, 9));
}

// The workshop's loupe adds a tenth to gems: the row read "x100" and 110 arrived.
TEST_F(MissionTest, ARowShowsWhatItsRewardPaysWithTheWorkshopsBonus) {
    constexpr int kLoupe = 16;
    WorkshopManager::Inst().AddItem(kLoupe);
    const auto row = ReachedRowPaying("3_100");
    const int before = Player().GetGem();
    EXPECT_EQ(row->m_panel->RewardNumTxt->GetText(), "x110");
    row->OnClickItem();
    EXPECT_EQ(Player().GetGem(), before + 110);
}

TEST_F(MissionTest, ProgressCatchesUpWithTheFactoryAndNeverFalls) {
    // No report is sent here: the mission reads the machine's level itself, and level 6 of 10
    // gives 60 percent.
    Player().GetMachineById(0)->SetIncomLv(6);
    EXPECT_EQ(OnOffer(9)->Percent(), 60);
    Player().GetChapterModelByIndex(1)->SetUnlock(true);
    // Opening the next chapter must not pull the value down to what that chapter's machines have
    // reached.
    EXPECT_EQ(OnOffer(9)->Percent(), 60);
    EXPECT_TRUE(OnOffer(3)->IsReached());

    // One more prop on top of the largest int would turn the value negative, and the mission would
    // no longer count as reached.
    OnOffer(5)->SetCurrentValue(std::numeric_limits<int>::max());
    Missions().AddMissionCurrentValueByType(complete, Counted::Prop, 9);
    EXPECT_TRUE(OnOffer(5)->IsReached());
}

TEST_F(MissionTest, AnActivityOrTheVillageAdvancesNothing) {
    const auto activity = Player().GetChapterModelByIndex(RotationActivityManager::Inst().GetRelevanceChapterId());
    activity->SetUnlock(true);
    Missions().InitMission();
    Missions().AddMissionCurrentValueByType(complete, Counted::Prop, 9);
    EXPECT_THAT(Ids(Missions().GetTopTreeMissions()), ElementsAre(5, 9));

    Player().GetVillageChapterById(0)->SetUnlock(true);
    Missions().InitMission();
    EXPECT_THAT(Missions().GetTopTreeMissions(), IsEmpty());

    activity->SetUnlock(false);
    Player().GetVillageChapterById(0)->SetUnlock(false);
    // The prop reported during the activity was not kept for later either.
    EXPECT_EQ(OnOffer(5)->CurrentValue(), 0);
    EXPECT_FALSE(OnOffer(3)->IsReached()) << "their high order is not a factory reached";
}

TEST_F(MissionTest, ADailyMissionPaysThreeLevelsOnceEach) {
    UpgradeMachines(120);
    // The targets are 50, 100 and 200, so 120 upgrades pay the first two levels and the third
    // claim finds nothing reached. The two payments raise 20 gems to 30.
    for (int i = 0; i < 3; ++i) Missions().ComplereMission();
    EXPECT_EQ(Player().GetGem(), 30);
    EXPECT_EQ(UpgradesToday()->MaxValue(), 200);

    // These bring the day's count to 200, the last target. The first claim pays 10 gems and the
    // second nothing, as no level is left.
    UpgradeMachines(80);
    for (int i = 0; i < 2; ++i) Missions().ComplereMission();
    EXPECT_EQ(Player().GetGem(), 40);
    EXPECT_TRUE(UpgradesToday()->IsGet());
}

TEST_F(MissionTest, TodaysThreeStayUntilMidnight) {
    const auto today = Ids(Missions().GetDailyissions());
    // The upgrade mission 1001 comes first, and the other two follow in rising order without a
    // repeat.
    EXPECT_THAT(today, ElementsAre(1001, testing::Gt(1001), testing::Gt(today.at(1))));
    UpgradeMachines(50);
    Missions().ComplereMission();

    Away(14 * 3600);
    Restart();
    Missions().InitMission();
    Missions().StartNewDayIfDue();
    EXPECT_EQ(Ids(Missions().GetDailyissions()), today);
    // The claim at 50 moved the mission on to its target of 100 and kept the count, hence 50
    // percent, and the restart must not lose that.
    EXPECT_EQ(UpgradesToday()->Percent(), 50);

    // The hour that crosses midnight: 14 hours after 9:00 it was still 23:00 of the same day. The
    // count and the level both start again.
    Away(3600);
    Missions().StartNewDayIfDue();
    EXPECT_EQ(UpgradesToday()->CurrentValue(), 0);
    EXPECT_EQ(UpgradesToday()->MaxValue(), 50);
}

}  // namespace
