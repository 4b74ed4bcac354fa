/*
 * Rolls chests many times to check what they may hold, then drives the opening panel, the summary
 * and the displayed odds. The roll tests go through RollChest and count props by kind, while the
 * panel tests go through ChestOpenPanel and look at the player or the UI afterwards. Some tests
 * change the static tables or the player's record first, since those decide what can be drawn.
 */
#include "ShopFixture.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "player/PlayerRecordModel.h"
#include "shop/model/ChestOdds.h"
#include "shop/model/ChestSummary.h"
#include "shop/panels/ChestOpenPanel.h"

using enum ChestType;
using ChestTest = ShopFixture;

namespace {

// Exact ranges are compared, so there must be enough rolls for both the least and the most to turn
// up by chance.
constexpr int kRolls = 300;

/// The least and the most that any of many chests held of one kind of prop.
std::pair<int, int> RangeOf(ChestType type, auto&& counts) {
    // Starting from the largest int and 0, the first roll replaces the minimum. A kind that never
    // turns up ends as {0, 0}.
    std::pair range(std::numeric_limits<int>::max(), 0);
    for (int roll = 0; roll < kRolls; ++roll) {
        int total = 0;
        for (const PropPtr& prop : RollChest(type).RewardPropModels)
            total += counts(*prop) ? prop->GetPropNumToInt() : 0;
        range = {std::min(range.first, total), std::max(range.second, total)};
    }
    return range;
}

bool IsCard(const PropModel& prop) { return prop.GetPropType() == PropType::ManagerSoul; }
bool IsStar(const PropModel& prop) { return prop.GetPropId() == Const::Star; }
bool IsPiece(const PropModel& prop) { return prop.GetPropType() == PropType::HouseDebris; }

void ZeroWeights(int pool) {
    for (const auto& row : DicStatic::GetTCPDataByType(pool)) row->Probability = 0;
}

}  // namespace

TEST_F(ChestTest, EachKindReachesBothEndsOfItsRanges) {
    // An empty pair means {0, 0}: that chest must never hold the kind.
    const struct {
        ChestType type;
        std::pair<int, int> cards, stars, pieces;
    } cases[] = {
        {ShopPanel_GUIDE, {2, 4}, {7, 10}, {}},      {ShopPanel_FREECHEST, {2, 4}, {7, 10}, {}},
        {ShopPanel_RARECHEST, {3, 8}, {14, 20}, {}}, {ShopPanel_ARCHITECTUREECHEST, {2, 4}, {14, 20}, {}},
        {ShopPanel_HOUSEOWNERCHEST, {2, 4}, {}, {}}, {ShopPanel_BLUEPRINTCHEST, {}, {}, {3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(RangeOf(c.type, IsCard), c.cards);
        EXPECT_EQ(RangeOf(c.type, IsStar), c.stars);
        EXPECT_EQ(RangeOf(c.type, IsPiece), c.pieces);
    }
}

TEST_F(ChestTest, HoldsOnlyWhatThePlayerCanUse) {
    for (int roll = 0; roll < kRolls; ++roll) {
        const PropList rewards = RollChest(ShopPanel_EPICCHEST).RewardPropModels;
        ASSERT_LE(rewards.size(), 5u) << "three kinds of cards, money and stars";
        // The money is worth five times the player's summed income at this moment.
        EXPECT_EQ(PropModel::Find(rewards, Const::Money)->GetPropNum(), Player().GetSumIncome() * 5);
        for (const PropPtr& card : rewards) {
            if (!IsCard(*card)) continue;
            const auto manager = Player().GetManagerById(card->GetType2());
            // Only managers up to Pack are checked against a machine; later types are passed over.
            if (manager->GetManagerType() > eManagerType::Pack) continue;
            ASSERT_TRUE(Player().GetMachineByManager(manager)->IsUnlocked()) << manager->GetName();
        }
    }
    const auto isOfLaterHouse = [](const PropModel& piece) { return piece.GetType2() != 1; };
    EXPECT_EQ(RangeOf(ShopPanel_BLUEPRINTCHEST, isOfLaterHouse).second, 0);

    const auto isForkliftManager = [](const PropModel& card) { return IsCard(card) && card.GetType2() == 11; };
    // The forklift manager's card enters the draw at 50 produced, so 49 must give none in any roll
    // and 50 at least one in some roll.
    DataStatic::playerRecord->SetProducedQuellanNum(49);
    EXPECT_EQ(RangeOf(ShopPanel_RARECHEST, isForkliftManager).second, 0);
    DataStatic::playerRecord->SetProducedQuellanNum(50);
    EXPECT_GT(RangeOf(ShopPanel_RARECHEST, isForkliftManager).second, 0);
}

TEST_F(ChestTest, AnEmptyChestNeitherHangsNorHoldsUpTheNext) {
    // With every weight in both pools at zero, a draw has nothing to pick.
    ZeroWeights(5);
    ZeroWeights(7);
    ChestOpenPanel::OpenChest(ShopPanel_HOUSEOWNERCHEST, true);
    ChestOpenPanel::OpenChest(ShopPanel_BLUEPRINTCHEST, true);
    // Without this check the last expectation would also pass if no panel had ever opened.
    ASSERT_TRUE(Mgr::uiMgr->Get<ChestOpenPanel>());
    RunSeconds(3);
    EXPECT_FALSE(Mgr::uiMgr->Get<ChestOpenPanel>());
}

TEST_F(ChestTest, AnUnshownChestIsGrantedAndLeavesTheOneOnShowAlone) {
    ChestOpenPanel::OpenChest(ShopPanel_HOUSEOWNERCHEST, true);
    // Read after the first chest, so that only the unshown one can account for the rise of at
    // least 42.
    const int stars = Player().GetOrderCoin();
    ChestOpenPanel::OpenChest(ShopPanel_EPICCHEST, false);
    EXPECT_GE(Player().GetOrderCoin(), stars + 42);
    EXPECT_TRUE(Mgr::uiMgr->Get<ChestOpenPanel>());
}

TEST_F(ChestTest, TheSummaryMergesAllButPiecesAndPutsRareCardsFirst) {
    // Money adds up to 500 + 20 = 520 and card 30 to 2 + 1 = 3, but piece 211 keeps its two cells.
    // Card 38 comes before 30 although the list names 30 first.
    std::string summary;
    for (const PropPtr& cell :
         SummariseChests(PropModel::ParseList("30_2;2_7;211_1;38_1;1_500;30_1;211_1;1_20", ';'))) {
        summary += Format("{0}_{1} ", cell->GetPropId(), cell->GetPropNum());
    }
    EXPECT_EQ(summary, "1_520 2_7 211_1 211_1 38_1 30_3 ");
}

TEST_F(ChestTest, ACardWithNoPeersOfItsRarityIsOneOfItsSection) {
    // Manager type 8 gets a star value that no other type shares. The first cell must then read
    // one in six, the size of the whole section.
    for (const auto& row : DicStatic::m_managers) row->Star = row->ManagerType == 8 ? 2 : 0;
    const auto cells = ChestOdds::Of(ShopPanel_HOUSEOWNERCHEST);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0].oneIn, 6);
}

TEST(ChestOddsTest, SharesKeepTheirOwnDecimalsAndRoundTiesToEven) {
    // 100 / 32 is exactly 3.125, a tie that goes to the even digit and gives 3.12. Shares of 1, 2
    // and 10 show fewer decimals than the others.
    const std::pair<int, const char*> cases[] = {{1, "100%"},   {2, "50.0%"},  {3, "33.33%"},
                                                 {4, "25.00%"}, {8, "12.50%"}, {10, "10.0%"},
                                                 {18, "5.56%"}, {32, "3.12%"}, {96, "1.04%"}};
    for (const auto& [oneIn, text] : cases) EXPECT_EQ(ChestOdds::ShareText(oneIn), text);
}
