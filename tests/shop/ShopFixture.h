#pragma once

#include "data/DicStatic.h"
#include "platform/desktop/PretendStore.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "shop/model/ShopModel.h"
#include "support/game/NewGame.h"

/// A player past the tutorial, with a store whose sheet answers at once.
class ShopFixture : public NewGame {
protected:
    ShopFixture() {
        GuideManager::Ins().PassGuide();
        Reopen();
    }

    static ShopModel& Shop() { return *DataStatic::shop; }
    static ShopItemPtr Offer(std::string_view shopId) { return Shop().GetShopGiftItemInfoByShopId(shopId); }
    static void SetDate(std::string_view text) { Clock::SimulateCalendar(*DateTime::Parse(text)); }

    /// Restarts, and waits for the store's products and the piggy bank.
    static void Reopen() {
        Restart();
        RunSeconds(0.1f);
    }

    /// Whether the purchase was granted.
    static bool Buy(std::string_view shopId) {
        const auto granted = std::make_shared<bool>(false);
        Shop().BuyProduct(Offer(shopId), Unowned([granted] { *granted = true; }));
        RunSeconds(0.1f);
        return *granted;
    }

    bool confirms = true;
    platform::PretendStore& store = platform::Provide<platform::Store>(std::make_unique<platform::PretendStore>(
        [this](const platform::Product&, const std::function<void(bool)>& closed) { closed(confirms); }));
};
