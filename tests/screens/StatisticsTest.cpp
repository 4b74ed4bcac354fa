#include "data/Const.h"
#include "data/DicStatic.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "screens/statistics/StatisticsPanel.h"
#include "support/game/NewGame.h"

namespace {

struct Statistics : NewGame {
    /// Builds a line's three machines, each earning `income` a case at one case a second.
    static void BuildLine(int line, float income) {
        for (const auto& machine : Player().GetMachineInLine(line)) {
            DicStatic::GetMachineDataById(machine->GetId())->Income = income;
            DicStatic::GetMachineDataById(machine->GetId())->SecPerCase = 1;
            machine->UnLockMachine();
        }
    }

    /// Which mark each card of the line shows: 'B' best, 'L' least, '-' none.
    static std::string Marks(int line) {
        const auto panel = Mgr::uiMgr->Get<StatisticsPanel>();
        const auto cards = panel->m_panel->MillingLine->Parent()->Find<SceneObject>(Format("Line{0}/Main/top", line));
        std::string marks;
        for (int i = 0; i < cards->ChildCount(); ++i) {
            const auto efficiency = cards->Child(i)->Find<SceneObject>("Efficiency");
            marks += efficiency->Child(0)->IsActiveSelf() ? 'B' : efficiency->Child(1)->IsActiveSelf() ? 'L' : '-';
        }
        return marks;
    }
};

// Summed a second at a time, a slow line's cases lose their fifth decimal: the total read 169.0D/min against one line's
// 169.1D/min.
TEST_F(Statistics, TheFactorysIncomeIsNeverBelowALineOfIt) {
    BuildLine(Const::LINE1_ID, 1.3e12f);
    for (const float seconds : {1.0f, 7.0f, 10.9f, 15.0f, 33.3f}) {
        SCOPED_TRACE(seconds);
        BigInt line;
        for (const auto& machine : Player().GetMachineInLine(Const::LINE1_ID)) {
            DicStatic::GetMachineDataById(machine->GetId())->SecPerCase = seconds;
            line += Player().GetMachineIncomePerminIncludeManagerByMachineId(machine->GetId());
        }
        EXPECT_GE(ShownFactoryIncome(), line);
    }
}

// The marks follow what the cards show, so a manager's line can hold the best card though its machines earn less alone.
TEST_F(Statistics, TheBestAndTheLeastMarksStandOnTheCardsThatShowTheMostAndTheLeast) {
    BuildLine(Const::LINE1_ID, 100);
    BuildLine(Const::LINE2_ID, 120);
    const auto manager = Player().GetManagerByTypeAndLineId(
        Player().GetMachineInLine(Const::LINE1_ID).back()->GetMachineType(), Const::LINE1_ID);
    manager->SetLv(1);
    manager->SetUsedCardNum(1);
    ASSERT_GT(manager->GetCurrentAddPlus(), 1.2f);

    Mgr::uiMgr->Add<StatisticsPanel>();
    EXPECT_EQ(Marks(Const::LINE1_ID), "L-B");
    EXPECT_EQ(Marks(Const::LINE2_ID), "---");
}

}  // namespace
