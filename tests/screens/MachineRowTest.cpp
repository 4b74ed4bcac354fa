/*
 * Builds a single machine row straight from its template and checks that a row can be affordable
 * and still refuse its button.
 */
#include "data/ConstInt.h"
#include "engine/scene/Template.h"
#include "factory/model/MachineModel.h"
#include "screens/machines/MachineItem.h"
#include "screens/managers/DetailsPanel.h"
#include "support/game/NewGame.h"

namespace {

using MachineRow = NewGame;

TEST_F(MachineRow, OnALineWithoutAManagerAnEvolutionWaitsAndLeadsNowhere) {
    Player().SetCurrentMoney(BigInt::Pow(10, 60), false);
    const auto machine = Player().GetMachineById(0);
    // One level below the last evolution, so the next step is the evolution itself.
    machine->SetSpeedLv(ConstInt::EvoLveLv.back() - 1);
    const auto row = EmbedRow<MachineItem>(Template::Get("MachineItem").Instantiate(Mgr::uiMgr->GetUIRoot()));
    row->UpdateView(1, {OperationType::Speed, machine, nullptr});

    EXPECT_TRUE(row->IsAffordable());
    EXPECT_FALSE(row->m_panel->Btn->IsInteractable());
    EXPECT_TRUE(row->m_panel->ErrorText->Owner().IsActive());
    // Calls the disabled button's own handler, which must open no details.
    row->m_panel->Btn->onClickDisModel();
    EXPECT_FALSE(Mgr::uiMgr->Get<DetailsPanel>());
}

}  // namespace
