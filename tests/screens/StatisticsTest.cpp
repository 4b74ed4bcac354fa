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

// The marks judge each machine at its level: a manager raises its card, not its machine's standing.
TEST_F(Statistics, TheBestAndTheLeastMarksFollowTheMachinesOwnIncomeNotTheirManagers) {
    BuildLine(Const::LINE1_ID, 100);
    BuildLine(Const::LINE2_ID, 120);
    const auto manager = Player().GetManagerByTypeAndLineId(
        Player().GetMachineInLine(Const::LINE1_ID).back()->GetMachineType(), Const::LINE1_ID);
    manager->SetLv(1);
    manager->SetUsedCardNum(1);
    ASSERT_GT(manager->GetCurrentAddPlus(), 1.2f);

    Mgr::uiMgr->Add<StatisticsPanel>();
    EXPECT_EQ(Marks(Const::LINE1_ID), "L--");
    EXPECT_EQ(Marks(Const::LINE2_ID), "--B");
}

}  // namespace
