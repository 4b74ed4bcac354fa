/*
 * Buys offers through the pretend store and checks what is granted, what is recorded and when an
 * offer can be bought again. A real-money purchase is answered only after some frames, so the
 * tests run a tenth of a second before looking. Dates are simulated, and reopening the game makes
 * the shop read its saved purchases again. The last tests cover the daily discount, the arranged
 * window and the prices in gems and coins.
 */
#include <set>

#include "ShopFixture.h"
#include "player/Ledger.h"
#include "player/PlayerRecordModel.h"
#include "shop/model/ShopSales.h"
#include "shop/model/ShopWindow.h"

using ShopTest = ShopFixture;
using testing::ElementsAre;

namespace {

std::vector<std::string> IdsOf(const ShopItemList& offers) {
    std::vector<std::string> ids;
    for (const ShopItemPtr& offer : offers) ids.push_back(offer->ShopId());
    return ids;
}

}  // namespace

TEST_F(ShopTest, EveryOfferForRealMoneyGetsAProductOfItsOwn) {
    DataStatic::SetShopInfo(DataStatic::GetShopInfo());  // as a cloud load does
    RunSeconds(0.1f);
    std::set<std::string> products;
    for (const auto& [type, offers] : Shop().GetItems()) {
        for (const ShopItemPtr& offer : offers) {
            if (offer->CostType() != ShopItemCostType::Iap) continue;
            // Saved purchases are joined with ';' and their fields with '_', so an id containing
            // either could not be read back.
            EXPECT_THAT(offer->ProductId(), testing::MatchesRegex("[^_;]+")) << offer->ShopId();
            // The insertion reports false for an id already in the set, which exposes two offers
            // sharing a product.
            EXPECT_TRUE(products.insert(offer->ProductId()).second) << offer->ShopId();
        }
    }
    EXPECT_EQ(Offer("Gem3")->ProductId(), "trelvik.gem3");
    EXPECT_EQ(Offer("Gem3")->PriceString(), "$4.99");
    EXPECT_EQ(Offer("DailyChestsPackage")->GetCurPriceStr(), "$3.96");
    EXPECT_EQ(Offer("RareChest")->PriceString(), "50");
}

TEST_F(ShopTest, APurchaseThatDoesNotGoThroughBooksAndGrantsNothing) {
    confirms = false;
    EXPECT_FALSE(Buy("Gem2"));
    // Sets both flags: the player now confirms, but the store itself fails the purchase.
    confirms = store.failPurchases = true;
    EXPECT_FALSE(Buy("Gem2"));
    store.failPurchases = false;
    store.failProducts = true;
    // Products are asked for at start, so the game must reopen for their failure to take effect.
    Reopen();
    EXPECT_FALSE(Buy("SuperChestsPackage"));
    EXPECT_FALSE(Shop().Consumed());
    EXPECT_EQ(DataStatic::GetShopInfo()->BuyProduct, "");
}

// What the store's answer grants, once the tap that asked has long ended, is noted as the store's.
TEST_F(ShopTest, WhatAPurchaseForRealMoneyGrantsIsNotedAsTheStores) {
    std::vector<std::tuple<std::string, CurrencyType>> heard;
    Ledger::Listen(Unowned([&](const Ledger::Entry& entry) {
        if (entry.change > 0) heard.emplace_back(Ledger::Words(entry.source), entry.currency);
    }));
    ShopSales::BuyBundle(Offer("Gem2"), Unowned([] {}));
    RunSeconds(0.1f);
    // The listener captures the local list by reference and must be gone before the test ends.
    Ledger::Listen(nullptr);
    EXPECT_THAT(heard, ElementsAre(std::tuple("store", CurrencyType::Gem)));
}

TEST_F(ShopTest, ASoldOutOfferReopensByItsRefreshTime) {
    // The daily package reopens at midnight, the epic one with a new month, the manager never and
    // gems at once. The rows from 18 March to 18 April and from July to the next July show that
    // the same day or month number is not enough to keep an offer closed.
    const struct {
        const char *shopId, *bought, *asked;
        bool canBuy;
    } cases[] = {
        {"DailyChestsPackage", "2027-03-15 00:00:01", "2027-03-15 23:59:00", false},
        {"DailyChestsPackage", "2027-03-16 23:59:00", "2027-03-17 00:00:00", true},
        {"DailyChestsPackage", "2027-03-18 12:00:00", "2027-04-18 12:00:00", true},
        {"EpicChestsPackage", "2027-03-01 09:00:00", "2027-03-31 23:59:00", false},
        {"EpicChestsPackage", "2027-05-20 09:00:00", "2027-06-01 00:00:00", true},
        {"EpicChestsPackage", "2027-07-20 09:00:00", "2028-07-20 09:00:00", true},
        {"OffLineManager", "2027-03-01 09:00:00", "2030-01-01 09:00:00", false},
        {"Gem2", "2027-03-01 09:00:00", "2027-03-01 09:00:01", true},
    };
    // All rows share one game, so a repeated offer must have reopened by its next purchase date;
    // the order of the rows matters.
    for (const auto& c : cases) {
        SetDate(c.bought);
        ASSERT_TRUE(Buy(c.shopId));
        SetDate(c.asked);
        Reopen();
        EXPECT_EQ(Shop().GetShopGiftItemCanBuyById(c.shopId), c.canBuy) << c.shopId << " bought " << c.bought;
    }
    SetDate("2027-12-31 10:00:00");
    // From ten in the morning to midnight is 14 hours, here across the end of a year.
    EXPECT_EQ(Offer("DailyChestsPackage")->GetRefreshTime(), 14 * 3600);
    SetDate("2027-12-30 00:00:00");
    // The month has two full days left, the 30th and the 31st.
    EXPECT_EQ(Offer("EpicChestsPackage")->GetRefreshTime(), 48 * 3600);
}

TEST_F(ShopTest, APurchaseWithoutADateLiesLongAgo) {
    // One entry lacks its date field, one is empty and one has an empty date. The daily package is
    // then long past its refresh, while the one-time manager still counts as bought.
    DataStatic::GetShopInfo()->BuyProduct = "trelvik.giftbagdaily_1;;trelvik.offlineman_1_;";
    Shop().Save();
    Reopen();
    EXPECT_TRUE(Shop().GetShopGiftItemCanBuyById("DailyChestsPackage"));
    EXPECT_FALSE(Shop().GetShopGiftItemCanBuyById("OffLineManager"));
}

TEST_F(ShopTest, TheActivityGiftIsResetEvenBeforeTheStoreHasAnswered) {
    ASSERT_TRUE(Buy("ActivityGift"));
    Restart();
    // No frame has run since the restart, so the store's products are still unknown. The reset
    // must survive both their arrival and another start.
    Shop().ResetAcvitiyGift();
    RunSeconds(0.1f);
    Reopen();
    EXPECT_TRUE(Shop().GetShopGiftItemCanBuyById("ActivityGift"));
}

TEST_F(ShopTest, TheDiscountMovesOnOnceADayAndSkipsWhatCannotBeBought) {
    const auto nextDays = [](int count) {
        std::vector<int> indexes;
        for (int day = 0; day < count; ++day) {
            Away(DateTime::kSecondsPerDay);
            Reopen();
            // The second reopening on the same day must not move the discount again.
            Reopen();
            indexes.push_back(Shop().GetLastDisGiftIndex());
        }
        return indexes;
    };
    EXPECT_EQ(Shop().GetLastDisGiftIndex(), 0);
    // After 4 the index goes back to 1, not to 0. Once no-ads is set, 1 drops out as well and 4 is
    // followed by 2.
    EXPECT_THAT(nextDays(5), ElementsAre(1, 2, 3, 4, 1));
    Shop().SetNoad(true);
    EXPECT_THAT(nextDays(4), ElementsAre(2, 3, 4, 2));
}

TEST_F(ShopTest, TheWindowShowsTheReducedTwinOfTheDay) {
    ShopWindow window = ShopWindow::Arrange();
    EXPECT_THAT(IdsOf(window.cardGroups.at(0)), ElementsAre("FreeChest", "RareChest", "EpicChest"));
    EXPECT_EQ(window.newcomerGift->Type(), ShopItemType::DiscountNewcomer);
    EXPECT_EQ(window.vip->Type(), ShopItemType::VipNoAD);

    // Each choice replaces one offer by its reduced twin. An arrangement is a snapshot, so it has
    // to be made anew after the change.
    Shop().SetLastDisShopID(1);
    window = ShopWindow::Arrange();
    EXPECT_EQ(window.newcomerGift, nullptr);
    EXPECT_EQ(window.vip->Type(), ShopItemType::DiscountVip);

    Shop().SetLastDisShopID(4);
    window = ShopWindow::Arrange();
    EXPECT_THAT(IdsOf(window.giftBags),
                ElementsAre("DailyChestsPackage", "SuperChestsPackageDiscount", "EpicChestsPackage"));
    EXPECT_EQ(window.newcomerGift->Type(), ShopItemType::NewGiftBag);

    Away(Const::NewGiftEndTime);
    // With this price on Gem4 the window has one card group fewer than the arrangement still held
    // in the variable.
    Offer("Gem4")->SetPrice(-1, "");
    EXPECT_EQ(ShopWindow::Arrange().newcomerGift, nullptr);
    EXPECT_EQ(ShopWindow::Arrange().cardGroups.size(), window.cardGroups.size() - 1);
}

TEST_F(ShopTest, FreeGemsKeepTheirWaitAndTheirDailyLimit) {
    SetDate("2027-12-31 09:00:00");
    Shop().SetCoupons(20);
    const auto take = [] {
        const int before = Player().GetGem();
        ShopSales::BuyCard(Offer("Gem1"));
        return Player().GetGem() - before;
    };
    for (int pack = 0; pack < Const::DEFAULT_FREE_NUM_GEM; ++pack) {
        EXPECT_EQ(take(), 10);
        // One second before the wait ends a tap gives nothing; the next second completes it. After
        // the last pack the wait is over too, so the refusal below comes from the daily limit.
        Away(Const::FREE_CD_GEM - 1);
        EXPECT_EQ(take(), 0);
        Away(1);
    }
    Reopen();
    EXPECT_EQ(take(), 0);
    EXPECT_EQ(Shop().GetCoupons(), 15);

    // Midnight renews the limit, and with no-ads set the following wait is 540 seconds.
    SetDate("2028-01-01 00:00:00");
    Shop().SetNoad(true);
    EXPECT_EQ(take(), 10);
    EXPECT_EQ(Shop().GetFreeGemState().coolDown, 540);
}

TEST_F(ShopTest, CardsChargeTheirPriceAndGrantWhatTheyShow) {
    const auto buy = [](const ShopItemPtr& offer) {
        ShopSales::BuyCard(offer);
        RunSeconds(0.1f);
    };
    Player().SetGem(0, false);
    // The first purchase grants 160, the second only 80 more.
    buy(Offer("Gem2"));
    EXPECT_EQ(Player().GetGem(), 160);
    buy(Offer("Gem2"));
    EXPECT_EQ(Player().GetGem(), 240);

    const BigInt money = Player().GetCurrentMoney();
    // The card costs 30 gems: 29 must leave the money untouched, and 30 are used up entirely.
    Player().SetGem(29, false);
    buy(Offer("Money1"));
    EXPECT_EQ(Player().GetCurrentMoney(), money);
    Player().SetGem(30, false);
    buy(Offer("Money1"));
    Reopen();
    EXPECT_EQ(Player().GetGem(), 0);
    EXPECT_GT(Player().GetCurrentMoney(), money);
    EXPECT_EQ(Player().GetCurrentMoney() - money, Player().GetAllUnlockedMachineIncome() * 500);
}

TEST_F(ShopTest, AVillageChestCostsVillageCoins) {
    const ShopItemList& chests = Shop().GetItems(ShopItemType::Chest);
    const ShopItemPtr chest = *std::ranges::find(chests, Const::ShopItemHouseBox, &ShopItemInfo::GetId);
    const int price = static_cast<int>(chest->Price());
    // One coin short of two chests: at a price of 10, 19 coins pay for the first and leave 9, so
    // the second is refused.
    Player().SetVillageCoin(2 * price - 1, false);
    ShopSales::BuyCard(chest);
    ShopSales::BuyCard(chest);
    EXPECT_EQ(Player().GetVillageCoin(), price - 1);
    EXPECT_EQ(DataStatic::playerRecord->GetOpenChestCount_Daily(), 1);
}
