/*
 * Drives a fresh game through the player model and checks what it holds, pays, earns and keeps in
 * its save. Tests prepare a state by editing live records or DicStatic rows in place, act through
 * Player() or Chapter(), and read the outcome from getters, caught events, ledger entries or the
 * record itself. After a Restart() the state is fetched again through Player(), Chapter() or
 * DataStatic, since models and records taken earlier belong to the game before it. Several
 * expected amounts rest on a new game holding 20 gems and 5 order coins.
 */
#include <functional>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/ConstructionModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/reddot/RedPointHandler.h"
#include "framework/save/RecordJson.h"
#include "player/Ledger.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "player/PurchaseHints.h"
#include "progression/model/GuideManager.h"
#include "save/PlayerInfo.h"
#include "save/PlayerRecordInfo.h"
#include "screens/RedPointManager.h"
#include "support/game/EventSpy.h"
#include "support/game/NewGame.h"

namespace {

using testing::ElementsAre;
using Offer = PurchaseHint::Offer;

class PlayerModelTest : public NewGame {
protected:
    // The tables decide which item this is, so callers read the owner's id back from the prop
    // instead of naming a manager or house.
    static int ItemOfType(PropType type) {
        return FirstWith(DicStatic::m_ItemData, &ItemData::Type, static_cast<int>(type))->Id;
    }

    /// Opens a house whose skill takes `share` off every machine upgrade.
    void DiscountUpgrades(float share) {
        // Any house will do, because its skill row is rewritten below; the front one is simply at
        // hand.
        const auto house = Player().GetVillageChapterById(0)->GetChapterInfo()->VillageHouses.front();
        // A reference into the shared table, reached from the house through its data row to its
        // skill id. A copy here would leave the discount unseen by the player model.
        SkillData& skill = *DicStatic::GetSkillDataById(DicStatic::GetVillageHouseDataById(house->Id)->SkillId);
        skill.Type = static_cast<int>(SkillType::AllUpCostDescrease);
        skill.BaseParam = share;
        // The flag is set on the record directly, so no unlock price is paid and the test's money
        // stays as it was.
        house->IsUnlock = true;
    }

    /// Unlocks the machine of that kind in that line, paying 1000 a case in the seconds given.
    static std::shared_ptr<MachineModel> BuildAt1000(int line, eMachineType type, float secondsPerCase) {
        const auto machine = Chapter().GetMachineModelByIdAndType(line, type);
        // Pace and income are properties of the table row, not of the machine, so they are written
        // there. At 1000 a case, a machine of 0.5 seconds a case makes 2000 a second when it is
        // fully fed.
        DicStatic::GetMachineDataById(machine->GetId())->SecPerCase = secondsPerCase;
        DicStatic::GetMachineDataById(machine->GetId())->Income = 1000;
        machine->UnLockMachine();
        return machine;
    }

    static Offer OfferOn(bool isField, int id) {
        for (const PurchaseHint& hint : FindPurchaseHints(Player())) {
            // Fields and machines number their ids separately: id 0 is both a field and the first
            // washer. Matching on the id alone could return the other one's offer.
            if (hint.isField == isField && hint.id == id) return hint.offer;
        }
        // Having no hint counts the same as a hint of None, so a test can ask about something that
        // is not listed.
        return Offer::None;
    }
};

TEST_F(PlayerModelTest, APropKeepsItsRecordInStepBeyondThirtyTwoBits) {
    const auto record = PropInfo::GetNew(Const::Money, 7);
    // Leaves the record with its plain count of 7 and no big number, so that the model's
    // constructor has to fill the text from the count.
    record->BigPropNum.clear();
    PropModel prop(record);
    EXPECT_EQ(record->BigPropNum, "7");

    // Five billion is beyond a 32-bit integer (2,147,483,647). The text carries the new amount
    // while the plain count stays at 7, so code that needs the true amount must read the big
    // number.
    prop.SetPropNum(BigInt::Parse("5000000000"));
    EXPECT_EQ(prop.GetPropNumToInt(), 7);
    // A second model over the same record sees the amount, which shows that the setter wrote it
    // through and did not keep it in the first model.
    EXPECT_EQ(PropModel(record).GetPropNum().ToString(), "5000000000");
    EXPECT_THAT(prop.GetBigIconUrl(), testing::EndsWith("_More"));
    // An id without a row in the tables still makes a prop, with the type None.
    EXPECT_EQ(PropModel(123456, 1).GetPropType(), PropType::None);
}

TEST_F(PlayerModelTest, EveryHoldablePropIsGrantedTestedAndTaken) {
    // These ids are kept in different places, such as counters, village coins and materials, and
    // one set of calls has to reach them all. The amounts work for a starting stock below 500: 20
    // gems become 1020, then 520, which covers 500 but not 1000.
    for (const int id : {Const::Money, Const::Star, Const::Gem, Const::Coupon, Const::ConstructionPoints, Const::Honor,
                         Const::VillageCoin, Const::Starch}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Player().HasEnoughProp(id, 1000));
        Player().AddProp(PropModel::New(id, 1000), false);
        EXPECT_TRUE(Player().HasEnoughProp(id, 1000));
        Player().ReduceProp(id, 500);
        EXPECT_TRUE(Player().HasEnoughProp(id, 500));
        EXPECT_FALSE(Player().HasEnoughProp(id, 1000));
    }
}

TEST_F(PlayerModelTest, AMultiplierRaisesGemsButNotMoney) {
    // Read rather than assumed, so the check below holds whatever money a new game starts with.
    const BigInt money = Player().GetCurrentMoney();
    for (const int id : {Const::Money, Const::Gem}) {
        const PropPtr prop = PropModel::New(id, 10);
        prop->SetMultiple(2);
        Player().AddProp(prop, false);
    }
    // The money prop carries the same multiple of 2 and still adds 10, while the gems go from 20
    // to 20 + 10 * 2 = 40.
    EXPECT_EQ(Player().GetCurrentMoney(), money + 10);
    EXPECT_EQ(Player().GetGem(), 40);
}

TEST_F(PlayerModelTest, CardsExperienceAndDebrisReachTheirOwners) {
    const PropPtr card = PropModel::New(ItemOfType(PropType::ManagerSoul), 3);
    const PropPtr debris = PropModel::New(ItemOfType(PropType::HouseDebris), 2);
    const PropPtr experience = PropModel::New(Const::Exp, 40);
    // The list form hands over three kinds of prop in one call, and each has to find its own
    // owner.
    Player().AddProp({card, debris, experience}, false);

    // The prop's second type is the manager's id for a card and the house's id for debris, whose
    // quality then picks the pile within that house.
    EXPECT_EQ(Player().GetManagerById(card->GetType2())->GetUnusedCardNum(), 3);
    EXPECT_EQ(Player().GetVillageHouseById(debris->GetType2())->GetHouseDebris(debris->GetQuality()), 2);
    // Experience is addressed differently from debris: here the quality field holds the house's
    // id.
    EXPECT_EQ(Player().GetVillageHouseById(experience->GetQuality())->GetExp(), 40);
}

TEST_F(PlayerModelTest, OnlyARiseAnimatesAndOnlyAFallIsSpending) {
    const EventSpy changes(Events::OnCurrencyChange);
    Player().SetGem(25, true);
    // Asks for animation as the call before it did, but going from 25 down to nothing is a fall,
    // so the event's flag comes out false.
    Player().SetGem(-5, true);

    EXPECT_EQ(Player().GetGem(), 0);
    ASSERT_EQ(changes.heard.size(), 2u);
    EXPECT_EQ(changes.heard[0].Get<int>(0), Const::Gem);
    EXPECT_TRUE(changes.heard[0].Get<bool>(1));
    EXPECT_FALSE(changes.heard[1].Get<bool>(1));
    // The rise from 20 to 25 leaves no entry. The fall is logged as 30, the distance from 25 to
    // the -5 asked for, although the held count stops at 0.
    EXPECT_EQ(DataStatic::GetRecordInfo()->usedResources, "Gem_30,");

    Player().SetCurrentMoney(1000, false);
    Player().SetCurrentMoney(10, false);
    Player().AddMoney(5, false);
    // Rises add up and the drop from 1000 to 10 takes nothing back: 1000 + 5 = 1005, although 15
    // is in hand.
    EXPECT_EQ(Player().GetSumIncome(0), 1005);
}

/// The start refuses a save that holds a count below 0, and would set the whole player aside for one spend too many.
TEST_F(PlayerModelTest, ASpendBeyondWhatIsHeldStopsAtNothingAndTheSaveStillStarts) {
    // Looks the material up afresh at each call, because a prop found before a restart would
    // belong to the player that was replaced.
    const auto material = [] { return PropModel::Find(Player().VModel()->GetCapacity(), Const::Starch); };
    const struct {
        const char* what;
        std::function<void()> spend;
        // Getters return int for some currencies and BigInt for others; wrapping them in one type
        // lets a single loop compare them all.
        std::function<BigInt()> held;
    } spends[] = {
        {"2:100", [] { Player().ReduceRes(CostRes("2:100")); }, [] { return BigInt(Player().GetGem()); }},
        {"3:100", [] { Player().ReduceRes(CostRes("3:100")); }, [] { return BigInt(Player().GetOrderCoin()); }},
        {"15:100", [] { Player().ReduceRes(CostRes("15:100")); },
         [] { return BigInt(Player().GetConstructionPoints()); }},
        {"71:100", [] { Player().ReduceRes(CostRes("71:100")); }, [] { return BigInt(Player().GetHonor()); }},
        // A price in village coins is paid as a grant of fewer than none.
        {"800 village coins", [] { Player().AddProp(PropModel::New(Const::VillageCoin, -800), false); },
         [] { return Player().GetVillageCoin(); }},
        {"100 of a material", [] { Player().ReduceProp(Const::Starch, 100); },
         [&] { return material()->GetPropNum(); }},
    };
    // The witness of the test: if a restart refused the save and began a new player, this money
    // would be gone. The coins and the material are given amounts above 0 but below the spends,
    // 300 against 800 and 30 against 100, so both spends really overshoot.
    Player().AddMoney(500, false);
    Player().AddProp(PropModel::New(Const::VillageCoin, 300), false);
    Player().AddProp(PropModel::New(Const::Starch, 30), false);
    const BigInt money = Player().GetCurrentMoney();
    for (const auto& [what, spend, held] : spends) {
        spend();
        EXPECT_EQ(held(), 0) << what;
        Player().Save();
        Restart();
        // Asked again after loading, because a count clamped in memory but saved below 0 would
        // pass the first check.
        EXPECT_EQ(held(), 0) << what << " after a restart";
        EXPECT_EQ(Player().GetCurrentMoney(), money) << "the rest of the save is kept after spending " << what;
    }
}

TEST_F(PlayerModelTest, CostCodeTwoIsGemsAndThreeIsOrderCoins) {
    // A cost is a comma-separated list of code:amount pairs, and every pair has to be covered.
    // Holding exactly the price is enough: 20 gems and 5 order coins pass, while 6 coins on the
    // next line fail.
    EXPECT_TRUE(Player().HasEnoughRes(CostRes("2:20,3:5")));
    EXPECT_FALSE(Player().HasEnoughRes(CostRes("3:6")));
    Player().ReduceRes(CostRes("2:12,3:1"));
    Restart();
    // 20 - 12 = 8 gems and 5 - 1 = 4 order coins. Swapped codes would give other numbers, which is
    // why the two amounts differ.
    EXPECT_EQ(Player().GetGem(), 8);
    EXPECT_EQ(Player().GetOrderCoin(), 4);
}

TEST_F(PlayerModelTest, AWaitingSlotPrizeSurvivesARestartAndIsPaidOnceAsTheSlotMachines) {
    Player().SetSlotRewardInfo(PropInfo::GetNew(Const::Gem, 7));
    std::vector<std::tuple<std::string, BigInt>> heard;
    // The first start pays the waiting prize; the second has to find that it has already been
    // taken.
    for (int start = 0; start < 2; ++start) {
        Restart();
        // Attached after the restart and before the payout, so what is heard comes from the payout
        // alone. The listener writes into a local by reference and is therefore detached again
        // before the pass ends.
        Ledger::Listen(Unowned(
            [&](const Ledger::Entry& entry) { heard.emplace_back(Ledger::Words(entry.source), entry.change); }));
        Player().UpdateSlotRewardInfo();
        Ledger::Listen(nullptr);
    }
    // 20 + 7 = 27; a prize paid at both starts would give 34.
    EXPECT_EQ(Player().GetGem(), 27);
    EXPECT_THAT(heard, ElementsAre(std::tuple("slot machine", 7)));
}

TEST_F(PlayerModelTest, TheUnlockedChapterOfTheHighestOrderIsCurrent) {
    // Kept to be compared by identity with the market that is current once the village has opened.
    const auto factoryMarket = Player().SMModel();
    Player().AddWarehouseProp(Const::Fried, 9);
    Player().GetChapterModelByIndex(1)->UnlockChapter(Chapter().GetChapterInfo());
    EXPECT_EQ(Chapter().GetId(), 1);
    // The goods were stored while the first chapter was current, and they move along with the
    // player.
    EXPECT_EQ(PropModel::Find(Player().GetWareHouseProps(), Const::Fried)->GetPropNum(), 9);

    Player().GetVillageChapterById(0)->SetUnlock(true);
    EXPECT_TRUE(Player().GetIsAtVillageChapter());
    EXPECT_NE(Player().SMModel(), factoryMarket);
    // With the village current, the factory's fields and machines are no longer suggested.
    EXPECT_THAT(FindPurchaseHints(Player()), testing::IsEmpty());
}

TEST_F(PlayerModelTest, AnOlderSaveGainsWhatTheTablesHaveGained) {
    const auto info = DataStatic::GetPlayerInfo();
    // Counted before the list is cut, to serve as the expected size after loading.
    const size_t workshopItems = info->workShopInfo->WSItems.size();
    Player().SetCurrentMoney(777, false);
    // Cutting the lists to one entry imitates a save written when the tables had fewer rows. The
    // money set above shows that filling the gaps does not disturb what was saved.
    info->chapters.resize(1);
    info->managers.resize(1);
    info->workShopInfo->WSItems.resize(1);
    Player().Save();
    Restart();

    EXPECT_EQ(Player().GetCurrentMoney(), 777);
    EXPECT_EQ(Player().GetAllChapter().size(), DicStatic::m_chapters.size());
    EXPECT_EQ(Player().GetAllManager().size(), DicStatic::m_managers.size());
    EXPECT_EQ(DataStatic::GetPlayerInfo()->workShopInfo->WSItems.size(), workshopItems);
}

TEST_F(PlayerModelTest, ARecordThatTheSaveLacksIsANewGamesAndAllElseIsAsSaved) {
    const auto info = DataStatic::GetPlayerInfo();
    // Raises the levels away from a new game's, so that a saved record and a freshly made one can
    // be told apart in the comparison below.
    for (const auto& chapter : info->chapters) {
        for (const auto& machine : chapter->machines) machine->lv = machine->speedLv = 4;
        for (const auto& forklift : chapter->step1Forklifts) forklift->lv = 3;
        for (const auto& field : chapter->quellanFields) field->harvester->lv = 5;
    }
    Player().SetCurrentMoney(777, false);
    ChapterInfo& first = *info->chapters.at(0);
    ChapterInfo& later = *info->chapters.at(1);
    ChapterInfo newFirst;
    // The first chapter and the later ones start from different defaults, so a lost record has to
    // be refilled from the defaults of its own kind of chapter.
    newFirst.InitDefault();
    ChapterInfo newLater;
    newLater.InitOtherDefault();

    // As the save will come back: the lost records are a new game's, and those of rows follow the saved ones.
    constexpr int kLostMachine = 3;
    // The lost machine is taken from its place and a new one put at the end, because a refilled
    // row is appended behind the saved records. Restoring it in place would give another order in
    // the JSON and fail the comparison.
    std::erase_if(first.machines, [](const auto& machine) { return machine->dataId == kLostMachine; });
    first.machines.push_back(*std::ranges::find(newFirst.machines, kLostMachine, &MachineInfo::dataId));
    std::erase(later.quellanFields, later.quellanFields.at(2));
    later.quellanFields.push_back(newLater.quellanFields.at(2));
    // Forklifts and trucks lose their last entry, so the new game's record takes the same position
    // and no reordering is involved.
    later.step1Forklifts.back() = newLater.step1Forklifts.back();
    later.transportTrucks.back() = newLater.transportTrucks.back();
    later.quellanFields.front()->harvester = NewRecord<HarvesterInfo>();
    // Puts just the chapters into an otherwise blank player, so that other parts of the save
    // cannot cause a difference.
    const auto chaptersOf = [](const PlayerInfo& player) {
        PlayerInfo chapters;
        chapters.chapters = player.chapters;
        return ToJson(chapters);
    };
    // Taken as text now, because the lines below remove records from these same chapter objects; a
    // copy of the pointers would change along with them.
    const std::string expected = chaptersOf(*info);

    // Removes the new game's records that were put in above, so the save really lacks them and
    // loading has to bring them back.
    first.machines.pop_back();
    later.quellanFields.pop_back();
    later.step1Forklifts.pop_back();
    later.transportTrucks.pop_back();
    later.quellanFields.front()->harvester = nullptr;
    Player().Save();
    Restart();

    EXPECT_EQ(chaptersOf(*DataStatic::GetPlayerInfo()), expected);
    const auto machine = Chapter().GetMachineModelById(kLostMachine);
    ASSERT_NE(machine, nullptr);
    // Level 0 is a new game's; a machine kept from the save would show 4.
    EXPECT_EQ(machine->GetIncomeLv(), 0);
    EXPECT_EQ(machine->GetSpeedLv(), 0);
    EXPECT_EQ(Player().GetCurrentMoney(), 777);
}

TEST_F(PlayerModelTest, ARecordOfARowThatTheTablesLackStaysInTheSaveAndOutOfPlay) {
    const auto info = DataStatic::GetPlayerInfo();
    // Gives existing records an id that no table row has. This makes two cases at once: a record
    // without a row, and a row that has lost its record.
    info->chapters.at(0)->machines.front()->dataId = 9999;
    info->managers.front()->id = 9999;
    info->chapters.at(0)->quellanFields.front()->harvester->id = 9999;
    Player().Save();
    Restart();
    // Builds the chapter's models three more times. The list below still expects one message per
    // unknown record, so rebuilding must not report it again.
    for (int build = 0; build < 3; ++build) Chapter().UpdateInfo(Chapter().GetChapterInfo());

    EXPECT_THAT(TakeErrors(), ElementsAre("The saved game has a machine 9999 that the tables lack",
                                          "The saved game has a harvester 9999 that the tables lack",
                                          "The saved game has a manager 9999 that the tables lack"));
    // Row 0 lost its record to the id 9999, so it plays on with a fresh one.
    EXPECT_EQ(Chapter().GetMachineModelById(0)->GetIncomeLv(), 0) << "its row has a new game's record";
    // The count matches the tables: the unknown manager adds no model, and the row he left has one
    // again.
    EXPECT_EQ(Player().GetAllManager().size(), DicStatic::m_managers.size());
    // Being left out of play must not delete the record, or the next save would lose it for good.
    EXPECT_EQ(DataStatic::GetPlayerInfo()->chapters.at(0)->machines.front()->dataId, 9999);
}

TEST_F(PlayerModelTest, TheWarehouseSavesConvertsAndCallsTheHelicopterAtTwoThirds) {
    const EventSpy helicopter(Events::OnChangeHelicopterState);
    // The threshold is on the total of all goods: 24 of one kind do not reach it, and a single
    // case of another kind makes 25 and calls the helicopter.
    Player().AddWarehouseProp(Const::Cutted, 24);
    EXPECT_EQ(helicopter.heard.size(), 0u);
    Player().AddWarehouseProp(Const::Fried, 1);
    EXPECT_EQ(helicopter.heard.size(), 1u);

    Player().ChangeWareHouseProp(Const::Cutted, Const::Fried);
    Restart();
    std::vector<int> stock;
    for (const PropPtr& goods : Player().GetWareHouseProps()) stock.push_back(goods->GetPropNumToInt());
    // The 24 converted cases join the one already fried: 24 + 1 = 25, with the source kind left at
    // 0 and its entry still listed.
    EXPECT_THAT(stock, ElementsAre(0, 25, 0));
}

// The ledger hears each price under its purchase's name, with the level it bought whether the level is raised before
// or after the payment, and hears the purchase open before it takes effect, so that it can be weighed against the
// income that paid for it.
TEST_F(PlayerModelTest, EachPurchaseTakesExactlyItsPriceAndNothingWhenShortAndTellsTheLedger) {
    PlayerModel& player = Player();
    const auto washer = player.GetMachineById(0);
    const auto slicer = player.GetMachineById(2);
    const struct {
        const char* name;
        const char* source;
        std::function<BigInt()> price;
        std::function<void()> buy;
        std::function<int()> owned;
        // Purchases that have no level leave this out and expect the ledger to report -1.
        std::function<int()> levelBought = [] { return -1; };
    } purchases[] = {
        {"income", "machine level", [&] { return washer->GetCurrentLvIncomeCost(); },
         [&] { player.UpgradeMachineInCome(0); }, [&] { return washer->GetIncomeLv(); },
         [&] { return washer->GetIncomeLv(); }},
        {"speed", "speed level", [&] { return washer->GetCurrentLvSecPerCaseCost(); },
         [&] { player.UpgradeMachineSpeed(0); }, [&] { return washer->GetSpeedLv(); },
         [&] { return washer->GetSpeedLv(); }},
        {"machine", "machine unlock", [&] { return slicer->GetUnlockCost(); }, [&] { player.UnlockMachineById(2); },
         [&] { return slicer->IsUnlocked(); }, [&] { return slicer->GetIncomeLv(); }},
        {"field", "field", [&] { return Chapter().GetQuellanfielUnlockPriceById(0); },
         [&] { player.BuyQuellanfield(0); }, [&] { return player.GetCurrentUnlockedQuellanFieldsNum(); }},
        {"truck", "truck", [] { return 10; }, [&] { player.BuyTransportTruck(); },
         [&] { return player.GetCurrentUnlockedTransportTruckNum(); }},
        {"forklift", "forklift", [] { return 10; }, [&] { player.AddForkliftLvByForkliftId(1); },
         [&] { return Chapter().GetForkliftNumByForkliftId(1); }},
        {"cases", "centre", [] { return 10; }, [&] { player.UpgradeCenterMachineCasePerTruck(); },
         [&] { return player.GetCenterMachineCurrentCaseNumLv(); },
         [&] { return player.GetCenterMachineCurrentCaseNumLv(); }},
        {"harvester", "harvester", [&] { return player.GetHarvesterIncomeCurrentLvCost(); },
         [&] { player.UpgradeHarvesterLv(); }, [&] { return player.GetHarvesterIncomeCurrentLv(); },
         [&] { return player.GetHarvesterIncomeCurrentLv(); }},
    };
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.name);
        const int before = purchase.owned();
        // One short of the price, the closest case that still has to be refused.
        player.SetCurrentMoney(purchase.price() - 1, false);
        purchase.buy();
        EXPECT_EQ(purchase.owned(), before);
        // Completes the price exactly, so the money has to end at 0. It comes before the ledger is
        // listened to, otherwise this grant would be heard along with the payment.
        player.AddMoney(1, false);
        // Kept before buying, because after a level is bought the same getter returns the price of
        // the next one.
        const BigInt price = purchase.price();
        std::vector<std::tuple<std::string, BigInt, int>> heard;
        std::vector<int> ownedAtOpening;
        Ledger::Listen(Unowned([&](const Ledger::Entry& entry) {
                           heard.emplace_back(Ledger::Words(entry.source), entry.change, entry.level);
                       }),
                       Unowned([&] { ownedAtOpening.push_back(purchase.owned()); }));
        purchase.buy();
        Ledger::Listen(nullptr);
        EXPECT_EQ(purchase.owned(), before + 1);
        EXPECT_EQ(player.GetCurrentMoney(), 0);
        // A payment is a negative change. The level is read after the purchase, so it is the one
        // just bought, and exactly one entry is allowed.
        EXPECT_THAT(heard, ElementsAre(std::tuple(purchase.source, -price, purchase.levelBought())));
        EXPECT_THAT(ownedAtOpening, ElementsAre(before));
    }
    // Over the eight purchases exactly two such messages are left, so a purchase that starts or
    // stops logging its refusal shows up here.
    EXPECT_THAT(TakeErrors(), ElementsAre("hasn't check if money enough!", "hasn't check if money enough!"));
}

TEST_F(PlayerModelTest, TheVillageDiscountsAnUpgradeButAsksForTheFullPrice) {
    DicStatic::GetMachineDataById(0)->IncomeCost = "1000";
    DiscountUpgrades(0.2f);

    Player().SetCurrentMoney(1000, false);
    Player().UpgradeMachineInCome(0);
    // 1000 less a fifth is 800, so 200 is left; without the discount nothing would be.
    EXPECT_EQ(Player().GetCurrentMoney(), 200);
}

// What holding the button would buy, asked without buying, is what buying level after level does buy while the panel
// offers the next: discounted, and no further than the cap.
TEST_F(PlayerModelTest, TheWhatIfOfAHeldUpgradeButtonBuysWhatBuyingDoes) {
    DiscountUpgrades(0.2f);
    const auto washer = Player().GetMachineById(0);
    // Nothing, one below the first level's listed price, a modest sum, and a sum so large that the
    // level cap ends the buying instead of the money.
    for (const BigInt& money : {BigInt(0), washer->GetLvIncomeCost(0) - 1, BigInt(5000), BigInt::Pow(10, 60)}) {
        SCOPED_TRACE(money.ToString());
        // The pass before has bought levels on this same washer, so it starts again from 0. That
        // also makes the final level equal to the number of levels bought.
        washer->SetIncomLv(0);
        Player().SetCurrentMoney(money, false);
        const int levels = Player().IncomeLevelsWithin(*washer, money);
        // The question must leave both level and money untouched, otherwise the real buying below
        // would start from another state.
        EXPECT_EQ(washer->GetIncomeLv(), 0);
        EXPECT_EQ(Player().GetCurrentMoney(), money);
        // The cap is tested first, which is what ends the richest pass; the price is read again
        // each time round because it changes with the level.
        while (!washer->InComeLevelIsMax() && Player().GetCurrentMoney() >= washer->GetCurrentLvIncomeCost()) {
            Player().UpgradeMachineInCome(0);
        }
        EXPECT_EQ(washer->GetIncomeLv(), levels);
    }
}

TEST_F(PlayerModelTest, HintsOfferOneUnlockAtATimeAndOnlyUpgradesThatCanBeBought) {
    const auto washer = Player().GetMachineById(0);
    // Far more than the prices in play, so the offers below depend on what is unlocked and on
    // levels, not on money.
    Player().SetCurrentMoney(BigInt::Pow(10, 60), false);
    washer->SetIncomLv(25);
    EXPECT_EQ(OfferOn(true, 0), Offer::Unlock);
    // Machine 2 is locked and affordable too, but it is held back while a field is on offer.
    EXPECT_EQ(OfferOn(false, 2), Offer::None);

    for (int field = 0; field < 4; ++field) Chapter().UnLockQuellanfieldById(field);
    EXPECT_EQ(OfferOn(false, 2), Offer::Unlock);
    EXPECT_EQ(OfferOn(false, 1), Offer::None) << "the first chapter has room for one washer only";

    // Puts the income level at its last jump, so that whether the washer still has an offer
    // depends on its speed level alone.
    washer->SetIncomLv(washer->GetIncomeJumpLvs().back());
    // The speed cap is 24: at 23 there is one more level to buy and at 24 none. A level above the
    // cap, such as 70, has to count as full as well, which a test for equality would miss.
    for (const auto& [speedLv, offer] : {std::pair{23, Offer::Upgrade}, {24, Offer::None}, {70, Offer::None}}) {
        washer->SetSpeedLv(speedLv);
        EXPECT_EQ(OfferOn(false, 0), offer) << speedLv;
    }
}

TEST_F(PlayerModelTest, IncomeFollowsTheManagerAndTheBuffWhileItRuns) {
    DicStatic::GetMachineDataById(0)->Income = 1000;
    const BigInt perMinute = Player().GetSumIncome();

    Player().AddBuff(BuffInfo::GetNew(BuffType::Double, 60));
    EXPECT_EQ(Player().GetSumIncome(), perMinute * 2);
    // Two seconds beyond the buff's 60, so it has run out and the income is back to the single
    // rate.
    Away(62);
    EXPECT_EQ(Player().GetSumIncome(), perMinute);

    const auto manager = Player().GetManagerByTypeAndLineId(eMachineType::Wash, 1);
    manager->SetLv(1);
    // A level alone adds nothing to the income of a case; the rise comes with a card in use.
    EXPECT_EQ(Player().GetMachineIncomeIncludeManagerByMachineID(0), 1000);
    manager->SetUsedCardNum(1);
    EXPECT_GT(Player().GetMachineIncomeIncludeManagerByMachineID(0), 1000);
}

// A buff granted for two minutes, then the clock moved: a clock set back counts as time passed.
TEST_F(PlayerModelTest, AClockSetBackRevivesNoBuff) {
    constexpr double kTenMonths = 300.0 * Const::DaySec;
    struct Case {
        const char* name;
        std::vector<double> moves;
        std::int64_t left;  ///< Below 0: ended.
    };
    const Case cases[] = {
        {"unchanged", {}, 120},
        {"forward", {50}, 70},
        {"forward past its end", {121}, -1},
        {"back before it began", {-30}, -1},
        {"back ten months after it ended", {600, -kTenMonths}, -1},
        {"back within its run", {60, -20}, 80},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new grant replaces what is left of the earlier one: the first case ends with 120
        // seconds running, and the second still expects 120 - 50 = 70, not 190.
        Player().AddBuff(BuffInfo::GetNew(BuffType::Double, 120));
        for (const double seconds : test.moves) Away(seconds);
        const auto buff = Player().GetBuffByType(BuffType::Double);
        // An ended buff may be any number of seconds past its end; folding those to -1 lets one
        // value stand for ended.
        EXPECT_EQ(std::max<std::int64_t>(buff->SecondsLeft(), -1), test.left);
        EXPECT_EQ(Player().GetIncomBuffPlus(), test.left >= 0 ? 2 : 1);
    }
}

// Saves from before a buff's start was kept: the one that runs goes on, the one a clock set back revived ends.
TEST_F(PlayerModelTest, ABuffSavedWithoutItsStartRunsOnlyForItsLength) {
    // 302 days in seconds, far longer than a buff is granted for, as an end looks after the clock
    // has been set back by months.
    constexpr std::int64_t kRevived = 302LL * 24 * 60 * 60;
    for (const auto [type, ahead, runs] :
         {std::tuple{BuffType::Double, std::int64_t{90}, true}, std::tuple{BuffType::Accel, std::int64_t{90}, true},
          std::tuple{BuffType::Double, kRevived, false}, std::tuple{BuffType::Accel, kRevived, false}}) {
        SCOPED_TRACE(testing::Message() << EnumName(type) << " ending in " << ahead << " s");
        Player().AddBuff(BuffInfo::GetNew(type, ahead));
        // A start of 0 stands for a save that has none. It is set after the grant and before
        // saving, so that loading has to judge the buff by its end alone.
        Player().GetBuffByType(type)->StartTime = 0;
        Player().Save();
        Restart();
        EXPECT_EQ(Player().GetBuffByType(type)->IsOutOfTime(), !runs);
    }
    // The last case is a revived Accel buff, and once ended it must not quicken the animation
    // either.
    EXPECT_EQ(Player().GetAnimSpeed(), 1);
}

TEST_F(PlayerModelTest, ProductionCountsOnlyTheLastMachineOfEachLine) {
    // What is reported before any of the machines below is built.
    EXPECT_EQ(Player().GetProduceHighest()->GetPropNum(), 10);
    const auto build = [](int line, eMachineType type, float secondsPerCase) {
        const auto machine = Chapter().GetMachineModelByIdAndType(line, type);
        DicStatic::GetMachineDataById(machine->GetId())->SecPerCase = secondsPerCase;
        machine->UnLockMachine();
    };
    build(1, eMachineType::Cut, 0.1f);
    build(1, eMachineType::Fry, 0.5f);
    build(2, eMachineType::Cut, 1);
    EXPECT_EQ(Player().GetProduceHighest()->GetPropId(), Const::Fried);
    EXPECT_EQ(Player().GetProduceHighest()->GetPropNum(), 120);
}

// A line's machine works only what the one before it makes, and the lines share what the washers wash as the pile
// machine deals it, to a line whose cutter stands idle: a cutter at a third of a case a second beside one at three
// stands idle most of the time and takes a quarter of the washer's case a second (not the third its pace allows, nor
// the tenth its pace's share would be), and the quick fryer behind the other then fries the other three quarters.
TEST_F(PlayerModelTest, TheIncomeCountsEachMachineAtTheCasesThatReachIt) {
    const auto washer = BuildAt1000(1, eMachineType::Wash, 1);
    const auto quick = BuildAt1000(1, eMachineType::Cut, 1.0f / 3);
    const auto fryer = BuildAt1000(1, eMachineType::Fry, 0.5f);
    const auto slow = BuildAt1000(2, eMachineType::Cut, 3);
    // Confirms that no manager's bonus is at work; the sums below count on exactly 1000 a case.
    ASSERT_EQ(Player().GetMachineIncomeIncludeManagerByMachineID(fryer->GetId()), 1000);
    EXPECT_NEAR(Player().GetMachineFedCasePerSec(slow->GetId()), 0.25, 1e-4);
    EXPECT_NEAR(Player().GetMachineFedCasePerSec(quick->GetId()), 0.75, 1e-4);
    EXPECT_NEAR(Player().GetMachineFedCasePerSec(fryer->GetId()), 0.75, 1e-4);
    const auto nearly = [](const BigInt& income, double expected) {
        // Allows 4 a second, or 240 a minute, on a total of 165,000, because the dealt shares are
        // near values, not exact ones.
        return std::abs(income.ToDouble() - expected) <= 60 * 4;
    };
    // The terms are washer 1 case, slow cutter 0.25, quick cutter 0.75 and fryer 0.75 a second, at
    // 1000 each: 2750 a second.
    EXPECT_PRED2(nearly, Player().GetAllMachineIncomePerMin(), 60 * (1000 + 250 + 750 + 750));

    DicStatic::GetMachineDataById(fryer->GetId())->SecPerCase = 0.1f;
    EXPECT_PRED2(nearly, Player().GetAllMachineIncomePerMin(), 60 * (1000 + 250 + 750 + 750))
        << "a quicker fryer gets no more";
    // The panel's figure ignores supply: 10 cases a second * 1000 * 60 = 600,000, against the
    // 45,000 that the fed fryer adds to the total.
    EXPECT_EQ(Player().GetMachineIncomePerminIncludeManagerByMachineId(fryer->GetId()), 600'000)
        << "its panel shows what it makes when fed";

    // Washers quicker than both cutters leave each at its own pace.
    DicStatic::GetMachineDataById(washer->GetId())->SecPerCase = 0.2f;
    EXPECT_NEAR(Player().GetMachineFedCasePerSec(slow->GetId()), 1.0 / 3, 1e-4);
    EXPECT_NEAR(Player().GetMachineFedCasePerSec(quick->GetId()), 3, 1e-3);
}

// Where each machine is no quicker than what reaches it, every one counts at its own pace, as its panel says; a locked
// machine counts nothing, and without a washer nothing reaches the lines.
TEST_F(PlayerModelTest, AMachineThatKeepsUpWithWhatReachesItCountsAtItsOwnPace) {
    // Half a case a second is washed and the cutters take 0.25 + 0.1 = 0.35, while the fryer takes
    // 0.2 of the 0.25 cut before it. Nothing waits for supply, so the totals can be compared
    // exactly.
    const auto washer = BuildAt1000(1, eMachineType::Wash, 2);
    BuildAt1000(1, eMachineType::Cut, 4);
    const auto fryer = BuildAt1000(1, eMachineType::Fry, 5);
    const auto cutter = BuildAt1000(2, eMachineType::Cut, 10);
    EXPECT_EQ(Player().GetAllMachineIncomePerMin(), 60 * (500 + 250 + 200 + 100));
    EXPECT_EQ(Player().GetMachineFedIncomePerMin(fryer->GetId()),
              Player().GetMachineIncomePerminIncludeManagerByMachineId(fryer->GetId()));
    // A locked machine still has a model and an id, so the question is valid and the answer is 0.
    const int packer = Chapter().GetMachineModelByIdAndType(1, eMachineType::Pack)->GetId();
    EXPECT_EQ(Player().GetMachineFedCasePerSec(packer), 0);
    EXPECT_EQ(Player().GetMachineFedIncomePerMin(packer), 0);

    // Locks the washer through its record. The cutters and the fryer stay unlocked, yet without
    // washed cases their income has to fall to 0.
    washer->GetInfo()->isUnlocked = false;
    EXPECT_EQ(Player().GetAllMachineIncomePerMin(), 0);
    EXPECT_EQ(Player().GetMachineFedCasePerSec(cutter->GetId()), 0);
}

// The dot on a manager's card follows the order coins that level him, though the coins' setter names no screen.
TEST_F(PlayerModelTest, OrderCoinsLightTheDotOfAManagerTheyWouldLevel) {
    GuideManager::Ins().PassGuide(GuideId::OrdersLearnt);
    const auto manager = Player().GetManagersByType(eManagerType::Wash).front();
    // Gives exactly the cards the next level needs, so the coins are the one condition left to
    // switch.
    manager->SetUnusedCardNum(manager->GetCurrentUpgradeCard());
    const std::string dot = RedPointManager::ManagerPath(*manager);
    Player().SetOrderCoin(0, false);
    EXPECT_FALSE(RedPointHandler::IsNodeRed(dot));
    Player().SetOrderCoin(1000, false);
    // Nothing runs between the setter and this check, so setting the coins has to refresh the dot
    // by itself.
    EXPECT_TRUE(RedPointHandler::IsNodeRed(dot));
}

TEST_F(PlayerModelTest, HiringTakesCardsAndCoinsAndIsSavedWithItsPrice) {
    const auto manager = Player().GetManagersByType(eManagerType::Warehouse).front();
    const EventSpy hired(Events::OnUnlockManager);
    Player().SetOrderCoin(1000, false);
    // Refused for want of a card, and it must take no coins although there may be enough of them.
    Player().ManagerLevelUp(manager->GetId());
    EXPECT_EQ(Player().GetOrderCoin(), 1000) << "there is no card";

    // Read before hiring, because afterwards the current cost is that of the level after it.
    const BigInt price = manager->GetCurrentUpgradeCost().GetRes(eRes::OrderCoin);
    manager->SetUnusedCardNum(manager->GetCurrentUpgradeCard());
    Player().ManagerLevelUp(manager->GetId());
    // Counts both attempts: the refused one must not announce a hiring.
    EXPECT_EQ(hired.heard.size(), 1u);

    Restart();
    EXPECT_EQ(Player().GetOrderCoin(), 1000 - price);
    // The older model supplies just the id; the manager's state is taken from the player loaded by
    // the restart.
    EXPECT_TRUE(Player().GetManagerById(manager->GetId())->IsAutoOrder());
    EXPECT_GT(Player().GetWarehouseCapacity(), Const::INIT_WAREHOUSE_CAPACITY);
}

}  // namespace
