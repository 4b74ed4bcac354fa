#include "data/DicStatic.h"
#include "player/PlayerRecordModel.h"
#include "progression/panels/LoginActivityPanel.h"
#include "support/game/NewGame.h"

namespace {

using LoginTest = NewGame;

TEST_F(LoginTest, EachVisitingDayPaysOnceAndTheEighthStartsOver) {
    for (const auto& day : DicStatic::m_LoginActivityData) day->Props = fmt::format("3_{}", day->Index + 1);
    for (const int gems : {1, 2, 3, 4, 5, 6, 7, 1}) {
        const int before = Player().GetGem();
        for (int visit = 0; visit < 2; ++visit) {
            LoginActivityPanel::OpenUI();
            Mgr::uiMgr->ClearAll();
            Restart();
        }
        EXPECT_EQ(Player().GetGem(), before + gems);
        Away(gems * DateTime::kSecondsPerDay);
    }
}

}  // namespace
