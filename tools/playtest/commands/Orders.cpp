// Short cuts for the order board and the supermarket.

#include "../Play.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/orders/model/OrderManager.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "framework/events/EvtDispatcher.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

PLAYTEST_COMMAND(Warehouse, "warehouse") {
    const int good = words.Integer();
    DataStatic::player->AddWarehouseProp(good, words.Integer());
    play.Step();
}

PLAYTEST_COMMAND(NewOffers, "new-offers") {
    OrderManager::Ins().RefreshManualOrder();
    play.Step();
}

PLAYTEST_COMMAND(AutoOrders, "auto-orders") {
    DataStatic::player->GetManagerByManagerType(eManagerType::Warehouse, 1)->SetAutoOrder(true);
    EvtDispatcher::Trigger(Events::UpdateAutoOrderStage);
    play.Step();
}

PLAYTEST_COMMAND(BuildersOrders, "builders-orders") {
    ConstructionManager& yard = ConstructionManager::Inst();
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
