// Short cuts for the order board and the supermarket.

#include "../Play.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/orders/model/OrderManager.h"
#include "features/supermarket/model/SlotOutcome.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "features/supermarket/panels/SlotMachinePanel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/ui/widgets/UIRollerAnimManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

namespace {

// The symbol on the line is the child whose local y is nearest 0: of children at -120, 5 and 130
// it is the one at 5. The reel must have at least one child.
int SymbolOnLine(const SceneObject& reel) {
    const auto offLine = [](const Ref<SceneObject>& symbol) { return std::abs(symbol->LocalPosition().y); };
    return std::ranges::min(reel.Children(), {}, offLine)->GetComponent<SlotRewardItemCom>()->rewardId;
}

}  // namespace

PLAYTEST_COMMAND(Warehouse, "warehouse") {
    // Read before the call, since the order in which arguments are evaluated is open and the good
    // comes before the amount in the script.
    const int good = words.Integer();
    DataStatic::player->AddWarehouseProp(good, words.Integer());
    play.Step();
}

PLAYTEST_COMMAND(NewOffers, "new-offers") {
    OrderManager::Ins().RefreshManualOrder();
    play.Step();
}

PLAYTEST_COMMAND(AutoOrders, "auto-orders") {
    // Sets the flag on the model first, then triggers the event, so that listeners find the new
    // state.
    DataStatic::player->GetManagerByManagerType(eManagerType::Warehouse, 1)->SetAutoOrder(true);
    EvtDispatcher::Trigger(Events::UpdateAutoOrderStage);
    play.Step();
}

PLAYTEST_COMMAND(BuildersOrders, "builders-orders") {
    ConstructionManager& yard = ConstructionManager::Inst();
    // Repeats both steps until the yard reports itself unlocked; one that already is stays
    // untouched.
    while (!yard.IsUnlocked()) {
        yard.UnlockVillage();
        yard.CompleteUnlockStage();
    }
    play.Step();
}

PLAYTEST_COMMAND(SupermarketBuilt, "supermarket-built") {
    DataStatic::player->SMModel()->Unlocked();
    play.Step();
}

// Checks that the three symbols on the line stand for the reward the player is owed. The slot
// machine panel must be open, as the reels are read from its view.
PLAYTEST_COMMAND(ReelsAgree, "reels-agree") {
    const SlotMachinePanelCom& view = *Mgr::uiMgr->Get<SlotMachinePanel>()->m_panel;
    const std::array shown{SymbolOnLine(*view.rewardList_left), SymbolOnLine(*view.rewardList_center),
                           SymbolOnLine(*view.rewardList_right)};
    // Matches all three symbols in order, left to right.
    const auto outcome = std::ranges::find(SlotOutcome::All(), shown, &SlotOutcome::symbols);
    const PropModel owed(DataStatic::player->GetSlotRewardInfo());
    // The test for no match comes first, as the later ones read the outcome found. Both the prop
    // and its amount must agree.
    if (outcome == SlotOutcome::All().end() || outcome->Reward()->GetPropId() != owed.GetPropId() ||
        outcome->Reward()->GetPropNum() != owed.GetPropNum()) {
        throw StepFailure(Format("the reels show {0} {1} {2} for {3} of prop {4}", shown[0], shown[1], shown[2],
                                 owed.GetPropNum().ToString(), owed.GetPropId()));
    }
    play.Step();
}
