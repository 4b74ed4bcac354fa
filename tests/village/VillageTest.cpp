/*
 * Checks the village's houses and the manager cards it sells, through the player's own models.
 * Each test starts from a new player, writes the table numbers it depends on, acts, and then reads
 * the models back. A restart in the middle shows what was saved, or builds the models over a
 * changed row. House bonuses are asked of the village manager, while cards are offered and bought
 * through CardOffers, which works on the player's coins and managers.
 */
#include "data/Const.h"
#include "data/DicStatic.h"
#include "factory/model/ManagerModel.h"
#include "features/village/model/CardOffers.h"
#include "features/village/model/VillageChapterManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "save/PlayerInfo.h"
#include "support/game/NewGame.h"

namespace {

constexpr int kWasherManager = 0;
constexpr int kFirstOwner = 20;

class Village : public NewGame {
protected:
    static VillageChapterManager& Manager() { return VillageChapterManager::Inst(); }
    static VillageHouseModel& House(int id) { return *Player().GetVillageHouseById(id); }
    static void Hire(int id) { Player().GetManagerById(id)->SetUsedCardNum(1); }
};

TEST_F(Village, IncomeIsRoundedInSinglePrecision) {
    // The interval's income rounds up: 0.0123 * 30 = 0.369 gives 1. The hour's does not: 0.0123 *
    // 3600 = 44.28 gives 44. In double precision 0.1f * 30 is a little over 3 and would round up
    // to 4; in float it is exactly 3.
    const struct {
        float perSecond;
        int perInterval, perHour;
    } cases[] = {{0.05f, 2, 180}, {0.1f, 3, 360}, {0.0123f, 1, 44}};
    const auto row = DicStatic::GetVillageHouseDataById(1);
    row->Interval = 30;
    for (const auto& [perSecond, perInterval, perHour] : cases) {
        row->Income = perSecond;
        EXPECT_EQ(House(1).GetIncome(), perInterval) << perSecond;
        EXPECT_EQ(House(1).GetIncome_h(), perHour) << perSecond;
    }
}

TEST_F(Village, UpgradesSpendExperienceUpToTheLastLevel) {
    DicStatic::GetVillageHouseDataById(1)->CostExp = "10,60,80,5";
    Restart();
    // The first two levels cost 10 + 60 = 70 and leave 40. The third costs 80, so the last press
    // changes nothing.
    House(1).SetExp(110);
    for (int press = 0; press < 3; ++press) House(1).Upgrade();
    EXPECT_EQ(House(1).GetLv(), 2);
    EXPECT_EQ(House(1).GetExp(), 40);

    // Levels three and four cost 80 + 5 = 85, which leaves 915. The third press finds the house at
    // its top and must not spend.
    House(1).SetExp(1000);
    for (int press = 0; press < 3; ++press) House(1).Upgrade();
    EXPECT_TRUE(House(1).GetIsMaxLevel());
    EXPECT_EQ(House(1).GetExp(), 915);
}

TEST_F(Village, OnlyUnlockedHousesGiveTheirBonus) {
    House(1).SetLv(2);
    // Being ready to unlock is not enough: the level 2 house still adds nothing.
    House(1).SetCanUnlock(true);
    EXPECT_EQ(Manager().GetAllVillagePlusBySkillType(SkillType::WashingIncomeUp), 1);
    // Without a bonus an income factor is 1, but a cost reduction is 0.
    EXPECT_EQ(Manager().GetAllVillagePlusBySkillType(SkillType::AllUpCostDescrease), 0);

    House(1).SetIsUnlock(true);
    House(2).SetIsUnlock(true);
    EXPECT_EQ(Manager().GetAllVillagePlusBySkillType(SkillType::WashingIncomeUp), 1.75f);
    EXPECT_EQ(Manager().GetAllVillagePlusBySkillType(SkillType::LineIncomeUp, 1), 1.25f);
    EXPECT_EQ(Manager().GetAllVillagePlusBySkillType(SkillType::LineIncomeUp, 2), 1);
}

TEST_F(Village, CardsAreOfferedOnlyOfHiredFactoryManagers) {
    Hire(kFirstOwner);
    Hire(Const::SupermarketManagerId);
    EXPECT_TRUE(CardOffers::Current().empty());

    Hire(kWasherManager);
    const auto offers = CardOffers::Current();
    ASSERT_EQ(offers.size(), 3u);
    for (const auto& offer : offers) EXPECT_EQ(offer->Id, kWasherManager);
    EXPECT_EQ(CardOffers::Current(), offers);
}

TEST_F(Village, ACardSellsWhileItsOfferStandsAndTheCoinsLast) {
    Hire(kWasherManager);
    const auto offers = CardOffers::Current();
    // Six presses follow, but the coins pay for four cards and are one short of a fifth, so the
    // price less one is left over.
    Player().SetVillageCoin(5 * CardOffers::kCardPrice - 1, false);
    for (int press = 0; press < 4; ++press) CardOffers::Buy(offers[0]);
    for (int press = 0; press < 2; ++press) CardOffers::Buy(offers[1]);
    EXPECT_EQ(offers[0]->Roaming, 0);
    EXPECT_EQ(offers[1]->Roaming, 2);
    // The start refuses an offer of fewer cards than none, and would set the whole player aside for it.
    Player().SellManagerModelByOrder(offers[0]->Order);
    EXPECT_EQ(offers[0]->Roaming, 0);
    Player().Save();

    Restart();
    EXPECT_EQ(Player().GetVillageCoin(), CardOffers::kCardPrice - 1);
    EXPECT_EQ(Player().GetManagerById(kWasherManager)->GetUnusedCardNum(), 4);

    // Held on to while the player's list is emptied below, as a panel might hold it. Buying it
    // then must not take the coins, though they would suffice.
    const auto withdrawn = CardOffers::Current().at(2);
    Player().SetVillageCoin(CardOffers::kCardPrice, false);
    Player().ResetManagerSellModels({});
    CardOffers::Buy(withdrawn);
    EXPECT_EQ(Player().GetVillageCoin(), CardOffers::kCardPrice);
}

}  // namespace
