#include "data/Const.h"
#include "factory/model/MachineModel.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/machines/MachineVechiclesPanel.h"
#include "screens/machines/ShowPanelItem.h"
#include "support/game/NewGame.h"

namespace {

using MachinesMenu = NewGame;

// Built from the menu as from its pop-up, the last line's fryer leaves no line making sliced goods: the warehouse's and
// the supermarket's move on to fried goods, or the supermarket would wait for its order for ever.
TEST_F(MachinesMenu, TheLastLinesFryerTurnsTheStockAndTheSupermarketsOrderToFriedGoods) {
    constexpr int kLastLineFryer = 7;
    GuideManager::Ins().PassGuide();
    Player().GetChapterModelByIndex(3)->UnlockChapter(Chapter().GetChapterInfo());
    for (const int id : {2, 3, 4, 5, 6}) Player().GetMachineById(id)->UnLockMachine();
    Player().GetMachineById(kLastLineFryer - 1)->SetIncomLv(Const::UnlockMachineLv);
    const auto fryer = Player().GetMachineById(kLastLineFryer);
    Player().SetCurrentMoney(fryer->GetUnlockCost(), false);
    Player().AddWarehouseProp(Const::Cutted, 5);
    SupermarketManager& market = SupermarketManager::Inst();
    market.PassBuild();
    market.GetModel()->SetOrderProps({PropModel::New(Const::Cutted, 150)});
    market.AcceptOrder();

    MachineVechiclesPanel::OpenMachineVechiclePanleByForkliftId(-1);
    const UGUIListAdapter& rows = *Mgr::uiMgr->Get<MachineVechiclesPanel>()->m_panel->MachineList;
    for (int i = 0; i < rows.Count() && !fryer->IsUnlocked(); ++i) {
        const auto row = rows.GetItem<ShowPanelItem>(i);
        if (row->m_panel->BuildBtn->Owner().IsActive()) row->m_panel->BuildBtn->onClick();
    }

    ASSERT_TRUE(fryer->IsUnlocked());
    EXPECT_EQ(PropModel::Find(Player().GetWareHouseProps(), Const::Cutted)->GetPropNumToInt(), 0);
    EXPECT_EQ(PropModel::Find(Player().GetWareHouseProps(), Const::Fried)->GetPropNumToInt(), 5);
    EXPECT_EQ(market.GetInStockProps().at(0)->GetPropId(), Const::Fried);
    EXPECT_EQ(market.GetInStockProps().at(0)->GetPropNumToInt(), 150);
}

}  // namespace
