// The shop's short cuts.

#include "../Condition.h"
#include "platform/desktop/PretendStore.h"
#include "player/DataStatic.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/GiftBagPopPanel.h"
#include "shop/panels/RecommendedPanel.h"

// Takes a number: 0 lets purchases succeed again and anything else makes them fail.
PLAYTEST_COMMAND(StoreFails, "store-fails") {
    dynamic_cast<platform::PretendStore&>(platform::Get<platform::Store>()).failPurchases = words.Number() != 0;
}

PLAYTEST_COMMAND(Offer, "offer") {
    // The offer is looked up by its shop id, and an unknown id ends the step with a failure.
    const ShopItemPtr offer = DataStatic::shop->GetShopGiftItemInfoByShopId(words.Word());
    if (!offer) throw StepFailure("there is no such offer");
    // The type of the offer decides which panel presents it.
    offer->Type() == ShopItemType::VipNoAD ? GiftBagPopPanel::OpenUI(offer) : RecommendedPanel::OpenByShopInfo(offer);
}
