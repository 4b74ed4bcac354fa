// Short cuts for the workshop.

#include "../Play.h"
#include "features/workshop/model/WorkShopModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

PLAYTEST_COMMAND(WorkshopBuilt, "workshop-built") {
    WorkshopManager::Inst().UnlockWorkShop();
    play.Step();
}

// Draws new offers until the item with this id is offered with a discount other than 1. An offer
// whose discount is 1 does not count, and the drawing goes on.
PLAYTEST_COMMAND(WorkshopBargain, "workshop-bargain") {
    constexpr int kMostDraws = 2000;
    const int id = words.Integer();
    // The limit turns an id that never comes up into a failed step instead of an endless loop.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        WorkshopManager::Inst().RefreshWSItems();
        const WorkItemPtr offer = DataStatic::player->WSModel()->FindOffer(id);
        if (offer && offer->GetDiscount() != 1) return play.Step();
    }
    throw StepFailure("that item is never on offer");
}
