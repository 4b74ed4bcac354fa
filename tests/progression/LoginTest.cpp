/*
 * Opens the login panel across days and restarts, checking how much a visit pays and how the
 * payment is entered in the ledger. Each test first rewrites the day table so that the gift is a
 * known number of gems.
 */
#include "data/DicStatic.h"
#include "factory/model/MachineModel.h"
#include "player/Ledger.h"
#include "player/PlayerRecordModel.h"
#include "progression/panels/LoginActivityPanel.h"
#include "support/game/NewGame.h"

namespace {

using LoginTest = NewGame;

TEST_F(LoginTest, EachVisitingDayPaysOnceAndTheEighthStartsOver) {
    // Day n pays n gems, so the amount received tells which day was paid.
    for (const auto& day : DicStatic::m_LoginActivityData) day->Props = fmt::format("3_{}", day->Index + 1);
    for (const int gems : {1, 2, 3, 4, 5, 6, 7, 1}) {
        const int before = Player().GetGem();
        for (int visit = 0; visit < 2; ++visit) {
            LoginActivityPanel::OpenUI();
            Mgr::uiMgr->ClearAll();
            Restart();
        }
        EXPECT_EQ(Player().GetGem(), before + gems);
        // The gap grows from one day to seven, so missed days must neither restart the count nor
        // use up a gift.
        Away(gems * DateTime::kSecondsPerDay);
    }
}

// The gift is revealed a moment after it is paid. A purchase made meanwhile is the player's own, weighed against the
// income of its own moment: the ledger hears it open.
TEST_F(LoginTest, APurchaseWhileTheGiftIsRevealedIsNotTheGifts) {
    for (const auto& day : DicStatic::m_LoginActivityData) day->Props = "3_5";
    constexpr const char* kOpened = "(opened)";
    std::vector<std::string> heard;
    Ledger::Listen(Unowned([&](const Ledger::Entry& entry) { heard.emplace_back(Ledger::Words(entry.source)); }),
                   Unowned([&] { heard.emplace_back(kOpened); }));
    const auto buyLevel = [&] {
        Player().AddMoney(Player().GetMachineById(0)->GetCurrentLvIncomeCost(), false);
        // Drops whatever the added money wrote, leaving the purchase alone in the list.
        heard.clear();
        Player().UpgradeMachineInCome(0);
        return std::exchange(heard, {});
    };
    LoginActivityPanel::OpenUI();
    EXPECT_THAT(heard, testing::ElementsAre(kOpened, "login"));
    EXPECT_THAT(buyLevel(), testing::ElementsAre(kOpened, "machine level"));
    RunSeconds(1);
    Mgr::uiMgr->ClearAll();
    EXPECT_THAT(buyLevel(), testing::ElementsAre(kOpened, "machine level"));
    // The listeners refer to locals of this test, so they are removed before it returns.
    Ledger::Listen(nullptr);
}

}  // namespace
