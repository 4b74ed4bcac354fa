/*
 * Draws the card offers, keeps them in the player's record and sells from them. Current fills an
 * empty record, CanBuy checks an offer against that record, and Buy repeats the check before it
 * changes anything, then saves.
 */
#include "features/village/model/CardOffers.h"

#include "data/Const.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "factory/model/ManagerModel.h"
#include "framework/services/Mgr.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "save/PlayerInfo.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

bool CanBeOffered(const ManagerModel& manager) {
    using enum eManagerType;
    const eManagerType type = manager.GetManagerType();
    return manager.IsUnlocked() && type != Selling && type != Supermarket && type != Village;
}

ModelList<ManagerSellModel> Draw() {
    const auto managers = AllWhere(DataStatic::player->GetAllManager(), CanBeOffered);
    ModelList<ManagerSellModel> offers;
    // Slots count from 1. Managers are drawn with replacement, so one can fill several slots, and
    // with none to draw from the list stays empty and Current tries again on its next call.
    for (int slot = 1; slot <= ManagerSellModel::kOffers && !managers.empty(); ++slot) {
        const auto& manager = managers.at(Random::Range(0, static_cast<int>(managers.size())));
        offers.push_back(std::make_shared<ManagerSellModel>(
            ManagerSellModel{slot, manager->GetId(), ManagerSellModel::kCardsPerOffer}));
    }
    return offers;
}

}  // namespace

ModelList<ManagerSellModel> CardOffers::Current() {
    if (DataStatic::player->GetManagerSellModels().empty()) DataStatic::player->ResetManagerSellModels(Draw());
    return DataStatic::player->GetManagerSellModels();
}

bool CardOffers::CanBuy(const std::shared_ptr<ManagerSellModel>& offer) {
    // Pointers are compared, so an offer from an earlier draw fails even if its manager is the
    // same.
    const bool isStored = std::ranges::count(DataStatic::player->GetManagerSellModels(), offer) > 0;
    return isStored && offer->Roaming > 0 && DataStatic::player->GetVillageCoin() >= kCardPrice;
}

void CardOffers::Buy(const std::shared_ptr<ManagerSellModel>& offer) {
    if (!CanBuy(offer)) return;
    PlayerModel& player = *DataStatic::player;
    const auto manager = player.GetManagerById(offer->Id);
    player.SellManagerModelByOrder(offer->Order);
    manager->SetUnusedCardNum(NumberUtils::SaturatedAdd(manager->GetUnusedCardNum(), 1));
    // Lives to the end of the function, so the coins are taken while the source is set to
    // VillageCards.
    const Ledger::SourceScope source(Ledger::Source::VillageCards);
    player.AddProp(PropModel::New(Const::VillageCoin, -kCardPrice), false);
    player.Save();
    Mgr::analyMgr->Event(Format(Const::IAP_G, "Vshop", "card"));
}
