/*
 * Checks the data tables against the rules that the game relies on. CheckRules sends one Checker
 * through a list of functions, one for each group of tables. The Checker remembers the row being
 * visited, so a rule about one row belongs inside Each, and a rule about a whole table comes after
 * it, where the fault is laid at the table. Keys and Numbered run an Each of their own and
 * therefore stand outside another. A reference that leads nowhere is reported once and gives null,
 * and the code that follows has to allow for that.
 */
#include "Rules.h"

#include <algorithm>
#include <cmath>

#include "Checker.h"
#include "data/Const.h"
#include "data/ConstInt.h"
#include "engine/core/Format.h"
#include "factory/model/Levels.h"
#include "framework/utils/StringUtils.h"

namespace tables {

namespace {

// The numbers behind the game's enumerations, as far as a rule speaks of them.
enum ChapterKind { kNormal = 1, kActivity, kVillage };
// The names without a number count on from the one before: kCard is 4, kMaterial 8 and
// kLastItemKind 9. Types 5 and 6 have no name here but lie within the range that Items allows.
enum ItemKind { kCurrency = 1, kConsumable, kGoods, kCard, kDebris = 7, kMaterial, kLastItemKind };
// Types 0 to 3, which have no name here, are the managers of the machine kinds 1 to 4. Counting on
// from 5, kSelling is 6, kSupermarket 7, kHouseOwner 8 and kConstruction 9.
enum ManagerKind { kWarehouse = 5, kSelling, kSupermarket, kHouseOwner, kConstruction };
// The values must match the Type column of the shop table. Counting on, kChest is 5, kVip 6,
// kDiscountVip 15 and kDiscountNewcomer 16.
enum ShopKind {
    kGiftBag = 4,
    kChest,
    kVip,
    kNewcomer = 10,
    kFestivalGift = 12,
    kDiscountGiftBag = 14,
    kDiscountVip,
    kDiscountNewcomer
};
// The order matters: Workshop tests for `Type <= kSouvenir` to mean the first two kinds, and takes
// kFaction and kSkin as the ends of the range.
enum BoosterKind { kFaction = 1, kSouvenir, kGemBooster, kSpecialBox, kSkin };

// Stands in number columns for "no row", so it has to be tested before an id is looked up.
constexpr int kNone = -1;
constexpr int kMachineKinds = 4;
constexpr int kStoreCost = 5;
constexpr int kVillageCoinCost = 6;
// Serves as an upper bound where a column has only a lower one.
constexpr int kLargest = std::numeric_limits<int>::max();

template <class Range, class Test>
int Count(const Range& range, Test test) {
    return static_cast<int>(std::ranges::count_if(range, test));
}

int CountChapters(const Checker& c, ChapterKind kind) {
    return Count(c.data.m_ChapterData, [&](const auto& row) { return row->ChapterType == kind; });
}

/// A price whose growth overflows a float falls back to its base.
void Growth(Checker& c, std::string_view column, float factor, int levels) {
    // The power is worked out in double, so it can pass the largest float and still be compared
    // with it. A factor of 2 holds for 127 levels; with 128 it comes out just above the largest
    // float and is refused.
    c.Require(factor >= 1 && std::pow(factor, levels) < std::numeric_limits<float>::max(),
              fmt::format("{} must be at least 1 and, to the power of {}, fit a float", column, levels));
}

/// Every level on sale changes what its panel shows, as the panel writes it: a player who pays and sees nothing move
/// stops trusting the figures. `shown` gives the figure of a level, in a chapter without bonuses; they multiply every
/// level alike. A new factory has level `first`, so the first level bought is the one after it.
template <class Shown>
void EachLevelShows(Checker& c, std::string_view figure, int first, int last, Shown shown) {
    // The levels are gathered first, so that a row gets one fault naming them all instead of one
    // for each level.
    std::vector<int> unchanged;
    std::vector<std::string> figures;
    auto before = shown(first);
    // Compares the texts, not the numbers behind them, since two different incomes can be rounded
    // to the same text. If levels 1 to 4 show 10, 10, 11 and 11, levels 2 and 4 are reported. With
    // `last` at or below `first` there is nothing to compare and the rule holds.
    for (int level = first + 1; level <= last; ++level) {
        auto now = shown(level);
        if (now == before) {
            unchanged.push_back(level);
            figures.push_back(fmt::format("{}", now));
        }
        before = std::move(now);
    }
    c.Require(unchanged.empty(), fmt::format("levels {} show the same {} as the level before ({}): each must change it",
                                             fmt::join(unchanged, ", "), figure, fmt::join(figures, ", ")));
}

// Param is a word and a list of thresholds, as in "word_5;10;20". The word itself is not checked,
// but it cannot hold an underscore, as that would make three parts.
void Achievements(Checker& c) {
    c.Keys(c.data.m_AchievementsData, &AchievementsData::AchIdStr);
    c.Each(c.data.m_AchievementsData, [&](const AchievementsData& row) {
        c.Between("Type", row.Type, 1, 6);
        // The size is checked first because parts[1] is read next. Rises wants each number above
        // the one before, so 5;5 is refused; an empty list passes it, having been reported by
        // Numbers already.
        if (const auto parts = Split(row.Param, '_'); c.Require(parts.size() == 2, "Param must be word_n;n"))
            c.Require(Rises(c.Numbers("Param", parts[1], ';')), "the thresholds must rise");
    });
}

// Must be called while Each is visiting the row, so that the faults are laid there. Condition and
// Rewards are matched by position: the first target pays the first group, and so on.
void RotationActivity(Checker& c, const ActivityData& row) {
    c.Require(row.ActivityId > 0 && row.ActivityId != 2, "ActivityId must be above 0 and not 2, the recharge activity");
    if (const auto* chapter = c.Refers("ChapterId", c.data.m_ChapterData, &ChapterData::Id, row.ChapterId))
        c.Require(chapter->ChapterType == kActivity, "ChapterId must be an activity chapter");
    c.Require(row.DurationDays > 0, "DurationDays must be above 0");

    // The targets are kept as double because they may be larger than an int. Amount gives one
    // value for each text, even a bad one, so the count stays that of the column.
    std::vector<double> targets;
    for (const std::string& target : Split(row.Condition, ';')) targets.push_back(c.Amount("Condition", target));
    c.Between("the number of targets", std::ssize(targets), 1, 10);
    // back() must not be called on an empty list. A missing Condition is reported by the count
    // above.
    c.Require(Rises(targets) && (targets.empty() || targets.back() < std::numeric_limits<float>::max()),
              "the targets must rise and fit a float");

    const auto groups = c.PropGroups("Rewards", row.Rewards);
    c.Require(groups.size() == targets.size(), "each target needs one group of Rewards");
    // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
    // list. With three groups this looks at 0 and 1; the last may hold other items, and several of
    // them. The size test stands first as it guards groups[i][0].
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
        c.Require(groups[i].size() == 1 && OneOf(groups[i][0].item.Id, {Const::Star, Const::Gem, Const::RareChest}) &&
                      groups[i][0].amount >= 1 && groups[i][0].amount <= 999,
                  "every reward but the last must be 1 to 999 order coins, gems or rare chests");
}

// Checks the rotation activities, which are the rows of ActivityType 1, and then the seven days of
// the login reward.
void Activities(Checker& c) {
    constexpr int kRotation = 1;
    const ActivityData* previous = nullptr;
    c.Keys(c.data.m_ActivityData, &ActivityData::ActivityId);
    c.Each(c.data.m_ActivityData, [&](const ActivityData& row) {
        // Leaves the lambda, not the loop: rows of other types are passed over, and `previous`
        // keeps pointing at the last rotation activity before them.
        if (row.ActivityType != kRotation) return;
        c.Require(!previous || (row.Id > previous->Id && row.ActivityId > previous->ActivityId),
                  "Id and ActivityId must rise together");
        previous = &row;
        RotationActivity(c, row);
    });
    c.Require(previous != nullptr, "the game needs a rotation activity");

    // Counting from 0 together with the size of 7 fixes the days as 0 to 6.
    c.Numbered(c.data.m_LoginActivityData, &LoginActivityData::Index, 0);
    c.Each(c.data.m_LoginActivityData, [&](const LoginActivityData& row) { c.Props("Props", row.Props, ';'); });
    c.Require(c.data.m_LoginActivityData.size() == 7, "the login reward has seven days");
}

void Chapters(Checker& c) {
    const auto& chapters = c.data.m_ChapterData;
    const ChapterData* previous = nullptr;
    c.Keys(chapters, &ChapterData::Id, {0, 1, 2});
    c.Each(chapters, [&](const ChapterData& row) {
        c.Between("ChapterType", row.ChapterType, kNormal, kVillage);
        // The kinds are numbered 1, 2 and 3 in the order wanted here, so a type that never falls
        // is enough to keep the three groups together.
        c.Require(!previous || (row.Order > previous->Order && row.ChapterType >= previous->ChapterType),
                  "Order must rise, through the normal chapters, then the activities, then the village");
        // Since the types cannot fall, the row before a normal chapter is a normal chapter too.
        // The first must therefore have Id 0, and each one after it the next number.
        if (row.ChapterType == kNormal)
            c.Require(row.Id == (previous ? previous->Id + 1 : 0) && row.Order == row.Id && row.Theme == 0,
                      "normal chapters count from 0, with Order equal to Id and Theme 0");
        // Set before the early return for the village further down, so that a row after the
        // village is still compared with it.
        previous = &row;

        c.Between("Theme", row.Theme, 0, 4);
        c.Amount("InitCoin", row.InitCoin);
        // Gems and order coins would be checked as one and charged as the other.
        c.Cost("UnlockCost", row.UnlockCost, ':', {Const::Money, Const::ConstructionPoints, Const::Honor});
        if (row.ChestId != kNone) c.Refers("ChestId", c.data.m_ItemData, &ItemData::Id, row.ChestId);
        for (const int id : row.UnlockedMachineId) {
            if (id == kNone) continue;
            // The same column means houses in the village and machines elsewhere, so the table to
            // search depends on the chapter's kind.
            if (row.ChapterType == kVillage)
                c.Refers("UnlockedMachineId", c.data.m_VillageHouseData, &VillageHouseData::Id, id);
            else
                c.Refers("UnlockedMachineId", c.data.m_MachineData, &MachineData::Id, id);
            c.Require(row.Id != 0 || id != Const::WashMachine2Id, "the first chapter has no second washer");
        }
        // The limits below concern machines, so the village's row is not held to them.
        if (row.ChapterType == kVillage) return;
        c.Require(row.K > 0, "K must be above 0");
        c.Between("CanUnlcokWashMachineNum", row.CanUnlcokWashMachineNum, 1, 2);
        c.Between("CanUnlcokMachineNum", row.CanUnlcokMachineNum, 1, 9);
        c.Between("MaxNum", row.MaxNum, 1, 12);
    });
    c.Require(CountChapters(c, kVillage) == 1, "there must be exactly one village: incomes are summed over them");
}

void Fields(Checker& c) {
    constexpr int kFirstUpgrade = 10;
    // Null if chapter 0 is missing. Chapters reports that, so the rule that needs it is simply
    // skipped here.
    const ChapterData* start = Find(c.data.m_ChapterData, &ChapterData::Id, 0);
    c.Numbered(c.data.m_QuellanFieldData, &QuellanFieldData::Id, 0);
    c.Each(c.data.m_QuellanFieldData, [&](const QuellanFieldData& row) {
        const double price = c.Amount("UnlockPrice", row.UnlockPrice);
        for (const int id : row.UnlockChapter) c.Refers("UnlockChapter", c.data.m_ChapterData, &ChapterData::Id, id);
        // With an UnlockPrice of 100 the chapter must start with at least 110. An InitCoin that
        // cannot be read is an empty optional, which compares below any price and so fails as
        // well.
        if (row.Id == 0 && start)
            c.Require(std::ranges::count(row.UnlockChapter, 0) > 0 &&
                          ParseNumber<double>(start->InitCoin) >= price + kFirstUpgrade,
                      "the tutorial buys this field in chapter 0, and an upgrade, from the starting money");
    });
    c.Require(c.data.m_QuellanFieldData.size() == 4, "there must be four fields");

    c.Keys(c.data.m_HarvesterData, &HarvesterData::Id, {0});
    c.Each(c.data.m_HarvesterData, [&](const HarvesterData& row) {
        c.Amount("IncomeCost", row.IncomeCost);
        c.Amount("Income", row.Income);
        Growth(c, "IncomeCostPlus", row.IncomeCostPlus, Const::HarvesterIncomeMaxLv);
        Growth(c, "IncomePlus", row.IncomePlus, Const::HarvesterIncomeMaxLv);
        c.Require(row.fillSec > 0, "fillSec must be above 0");
        // The income is compared as GetNumStr writes it, so a growth too small to show in that
        // text is reported, even if the number itself rises.
        EachLevelShows(c, "income a minute", Const::FirstIncomeLv, Const::HarvesterIncomeMaxLv,
                       [&](int level) { return StringUtils::GetNumStr(HarvesterIncomePerMin(row, level)); });
    });

    c.Keys(c.data.m_CenterMachineData, &CenterMachineData::Id, {0});
    c.Each(c.data.m_CenterMachineData, [&](const CenterMachineData& row) {
        // A text that is not a number counts as 0 and falls under the same rule as an income below
        // 1.
        const float income = ParseNumber<float>(row.Income).value_or(0);
        c.Require(income >= 1.0f, "Income is cut to a whole number, so it must be at least 1");
        constexpr float kSecondsPerMinute = 60;
        EachLevelShows(c, "income a minute", Const::FirstIncomeLv, row.MaxIncomeLv, [&](int level) {
            return StringUtils::GetNumStr(CentreIncome(income, row, level, kSecondsPerMinute));
        });
        c.Amount("IncomeCost", row.IncomeCost);
        c.Amount("CasePerTruckCost", row.CasePerTruckCost);
        Growth(c, "IncomePlus", row.IncomePlus, row.MaxIncomeLv);
        Growth(c, "IncomeCostPlus", row.IncomeCostPlus, row.MaxIncomeLv);
        // This price grows with MaxNum, unlike the two above it, which grow with MaxIncomeLv.
        Growth(c, "CasePerTruckCostPlus", row.CasePerTruckCostPlus, row.MaxNum);
    });
}

void Forklifts(Checker& c) {
    struct Slot {
        int kind;
        int most;  ///< How many a chapter's record holds.
    };
    // From a row's Id to the ForkliftId it must have and the highest MaxNum. Id 3, for instance,
    // must have ForkliftId 4 and at most 2 forklifts. There is no Id 2.
    const std::map<int, Slot> slots{{0, {1, 4}}, {1, {2, 2}}, {3, {4, 2}}, {4, {5, 2}}, {5, {6, 1}}, {6, {7, 1}}};
    c.Keys(c.data.m_ForkliftData, &ForkliftData::Id, {0, 1, 3, 4, 5, 6});
    c.Each(c.data.m_ForkliftData, [&](const ForkliftData& row) {
        const auto slot = slots.find(row.Id);
        // An unknown Id has no slot to read, so the rest of the row is left unchecked.
        if (!c.Require(slot != slots.end(), "no forklift has this Id")) return;
        c.Require(row.ForkliftId == slot->second.kind, fmt::format("ForkliftId must be {}", slot->second.kind));
        // Id 0 must allow 2 to 4 forklifts. For Ids 5 and 6 both ends are 1, so MaxNum must be
        // exactly 1.
        c.Between("MaxNum", row.MaxNum, row.Id == 0 ? 2 : 1, slot->second.most);
        c.Require(row.Speed > 0.5f && row.Capacity > 0, "Speed must be above 0.5 and Capacity above 0");
        c.Amount("UpgradeCost", row.UpgradeCost);
        Growth(c, "UpgradeCostPlus", row.UpgradeCostPlus, row.MaxLv);
        const auto prices = Split(row.NumCost, ';');
        for (const std::string& price : prices) c.Amount("NumCost", price);
        // The first forklift has no price here: a MaxNum of 4 needs three prices. One price is
        // required even when MaxNum is 1.
        c.Require(std::ssize(prices) >= std::max(1, row.MaxNum - 1),
                  "NumCost needs a price for each additional forklift");
        if (row.ManagerId != kNone) c.Refers("ManagerId", c.data.m_ManagerData, &ManagerData::Id, row.ManagerId);
        // A kind with a manager shows the manager's card in place of levels; the others start at level 0.
        if (row.ManagerId == kNone)
            EachLevelShows(c, "speed and cases a trip", 0, row.MaxLv, [&](int level) {
                // Speed and capacity form one text, so a level passes if either of them changes.
                return fmt::format("{} and {}", ToText(ToTheTenth(ForkliftSpeed(row, level))),
                                   ForkliftCapacity(row, level));
            });
    });
}

// Checks the levels of one machine: the income jumps, the speed levels and the manager levels that
// they ask for. Called from within the walk over the machines, so the faults are laid at the
// machine.
void MachineLevels(Checker& c, const MachineData& row) {
    const auto& jumps = row.IncomeJumpLvs;
    // The tests run from left to right, and front() and back() are safe to call only once the list
    // is known to hold something. Growth needs the last jump as its top level, so it is skipped
    // when the jumps are wrong.
    if (c.Require(!jumps.empty() && jumps.front() == 0 && jumps.back() >= Const::UnlockMachineLv && Rises(jumps),
                  "IncomeJumpLvs must rise from 0 to at least 25"))
        Growth(c, "IncomeCostPlus", row.IncomeCostPlus, jumps.back());
    // Factors and jumps are matched by position. The factors are stored as floats, so wholeness is
    // tested by comparing each with its truncated value: 2 passes, 1.5 does not.
    c.Require(row.IncomeJumpValues.size() == jumps.size() &&
                  std::ranges::all_of(row.IncomeJumpValues, [](float v) { return v >= 1 && v == std::trunc(v); }),
              "IncomeJumpValues needs a whole factor for each jump");

    const int topSpeed = ConstInt::EvoLveLv.back();
    // The cut grows with the level, so the top speed level is the worst case to test. A time of
    // exactly 0 is refused too.
    c.Require(row.SecPerCase - topSpeed * row.SecPerCasePlus > 0, "a case must still take time at the top speed level");
    Growth(c, "SecPerCaseCostPlus", row.SecPerCaseCostPlus, topSpeed);

    const auto groups = Split(row.NeedManagerLv, ';');
    c.Require(!groups.empty(), "NeedManagerLv must not be empty");
    for (const std::string& group : groups) {
        const auto levels = c.Numbers("NeedManagerLv", group, ',');
        // The six numbers match the entries of EvoLveLv, whose size is what is really compared. If
        // that list changes, the text of this rule has to change with it.
        c.Require(levels.size() == ConstInt::EvoLveLv.size(), "NeedManagerLv comes in groups of six");
        for (const int level : levels) c.Between("NeedManagerLv", level, 0, Const::MANAGER_MAX_LEVEL);
    }
}

void Machines(Checker& c) {
    const auto& machines = c.data.m_MachineData;
    c.Keys(machines, &MachineData::Id,
           {0, Const::WashMachine2Id, Const::GuideMachineId, Const::UnlockSupermarkNeedMachineId,
            Const::UnlockWorkShopNeedMachineId});
    // A place is the group, the kind and the position together. The same kind and position may
    // therefore come up again in another group.
    std::set<std::array<int, 3>> places;
    c.Each(machines, [&](const MachineData& row) {
        c.Require(row.Group != 1 || row.Id != Const::CenterMachine, "this Id stands for the centre machine");
        c.Between("MachineType", row.MachineType, 1, kMachineKinds);
        // The first kind has two positions, the other kinds three.
        c.Between("PositionId", row.PositionId, 1, row.MachineType == 1 ? 2 : 3);
        c.Require(places.insert({row.Group, row.MachineType, row.PositionId}).second,
                  "another machine stands in this place");
        // This machine needs no FrontMachineId, as nothing has to stand before it. Any other must
        // name an existing machine with a lower Id, so following the chain of front machines
        // always leads downwards and cannot run in a circle.
        const bool builtFromTheStart = row.MachineType == 1 && row.PositionId == 1;
        if (!builtFromTheStart && c.Refers("FrontMachineId", machines, &MachineData::Id, row.FrontMachineId))
            c.Require(row.FrontMachineId < row.Id, "FrontMachineId must be an earlier machine");
        c.Require(Count(c.data.m_ManagerData,
                        [&](const auto& manager) {
                            // Machine kinds count from 1 and manager types from 0: MachineType 2
                            // at position 3 is served by ManagerType 1 at position 3. The group is
                            // not compared, so machines in the same place of different groups
                            // share a manager.
                            return manager->ManagerType == row.MachineType - 1 && manager->PositionId == row.PositionId;
                        }) == 1,
                  "each machine needs exactly one manager");
        c.Amount("UnlockCost", row.UnlockCost);
        c.Amount("IncomeCost", row.IncomeCost);
        c.Amount("SecPerCaseCost", row.SecPerCaseCost);
        MachineLevels(c, row);
    });
}

void Managers(Checker& c) {
    constexpr int kTutorialOrderCoins = 12;
    constexpr int kYardManager = 30;
    constexpr int kFirstSeller = 14;
    constexpr int kLastSeller = 18;
    // Sellers and their talents run in step: seller 14 needs a skill of Type 7, seller 15 one of
    // Type 8, and seller 18 one of Type 11.
    constexpr int kFirstSellingSkill = 7;
    const auto& managers = c.data.m_ManagerData;
    c.Keys(managers, &ManagerData::Id, {11, 12, 13, 14, 15, 16, 17, 18, Const::SupermarketManagerId, kYardManager});
    // The first in the order of the table, not the one with the lowest Id. It is found before the
    // walk so that the walk can recognise that row by its address.
    const auto firstOwner = std::ranges::find(managers, kHouseOwner, [](const auto& row) { return row->ManagerType; });
    c.Each(managers, [&](const ManagerData& row) {
        c.Require(row.Id == row.ManagerId, "Id and ManagerId must be equal");
        c.Between("Star", row.Star, 0, 2);
        c.Between("ManagerType", row.ManagerType, 0, kConstruction);
        // Comparing the two answers makes the rule work both ways: an Id from 14 to 18 must be a
        // seller, and a seller must have such an Id.
        c.Require((row.Id >= kFirstSeller && row.Id <= kLastSeller) == (row.ManagerType == kSelling),
                  "the selling managers are 14 to 18");
        c.Require((row.Id == Const::SupermarketManagerId) == (row.ManagerType == kSupermarket),
                  "the supermarket's manager is 19");
        // This rule works one way: manager 30 must be of the construction type, but others may be
        // of it too.
        c.Require(row.Id != kYardManager || row.ManagerType == kConstruction, "30 must be a construction manager");
        if (row.ManagerType == kHouseOwner)
            c.Refers("PositionId", c.data.m_VillageHouseData, &VillageHouseData::Id, row.PositionId);
        c.Skills("Skill", row.Skill);
        const auto advanced = c.Skills("AdvancedProperties", row.AdvancedProperties);
        // Each seller brings the orders a talent of its own, by which the panels find it.
        if (row.ManagerType == kSelling)
            c.Require(std::ranges::count(advanced, row.Id - kFirstSeller + kFirstSellingSkill, &SkillData::Type) > 0,
                      fmt::format("seller {} needs an AdvancedProperties skill of Type {}", row.Id,
                                  row.Id - kFirstSeller + kFirstSellingSkill));
        // A card names its manager in Type2. Items checks the other direction, that the manager
        // named by a card exists.
        c.Require(Count(c.data.m_ItemData,
                        [&](const auto& item) { return item->Type == kCard && item->Type2 == row.Id; }) > 0,
                  "each manager needs a card among the items");
        // Whether the lists hold anything is tested before std::ranges::min, which must not be
        // given an empty range. The return matters as well, since the rules below read the first
        // entry of both lists.
        if (!c.Require(!row.UpgradeRes.empty() && !row.UpgradeCard.empty() && std::ranges::min(row.UpgradeCard) >= 1,
                       "each level needs a price and at least one card"))
            return;
        // The tutorial takes whichever manager stands first in the table, so moving rows can break
        // this rule without any change to their values.
        if (&row == managers.front().get())
            c.Require(row.ManagerType == 0 && row.PositionId == 1 && row.UpgradeCard[0] == 1 &&
                          row.UpgradeRes[0] <= kTutorialOrderCoins,
                      "the tutorial hires the first row for the first washer, with 1 card and at most 12 order coins");
        // By the village's lesson the factories' managers may have taken every order coin, and the lesson holds the
        // player in the village until the hire.
        if (firstOwner != managers.end() && &row == firstOwner->get())
            c.Require(row.UpgradeCard[0] == 1 && row.UpgradeRes[0] == 0,
                      "the village's lesson hires the first house owner, with 1 card and no order coins");
    });
    c.Require(Count(managers, [](const auto& row) { return row->ManagerType == kWarehouse; }) == 1,
              "there must be exactly one warehouse manager");

    c.Keys(c.data.m_SkillData, &SkillData::Id);
    c.Each(c.data.m_SkillData, [&](const SkillData& row) {
        c.Between("Type", row.Type, 1, 36);
        c.Require(!row.Params.empty(), "Params must not be empty");
    });
}

void Items(Checker& c) {
    constexpr int kVillageTutorialGift = 72;
    // The Type2 that each currency must have. The item for Const::Gem, for example, must have Type
    // 1 and Type2 3.
    const std::map<int, int> currencies{
        {Const::Money, 1}, {Const::Star, 2},       {Const::Gem, 3}, {Const::Coupon, 4}, {Const::ConstructionPoints, 5},
        {Const::Honor, 6}, {Const::VillageCoin, 7}};
    c.Keys(c.data.m_ItemData, &ItemData::Id,
           {0,
            Const::Money,
            Const::Star,
            Const::Gem,
            Const::Coupon,
            Const::FreeChest,
            Const::RareChest,
            Const::EpicChest,
            Const::UnWashed,
            Const::Washed,
            Const::Cutted,
            Const::Fried,
            Const::Packed,
            Const::BoxQuellan,
            Const::ConstructionPoints,
            Const::VillageCoin,
            Const::Starch,
            Const::Paint,
            Const::Board,
            Const::Honor,
            kVillageTutorialGift,
            Const::Exp});
    c.Each(c.data.m_ItemData, [&](const ItemData& row) {
        // Checks both columns in one rule, so the fault names the whole pair that is wanted.
        const auto mustBe = [&](int type, int type2) {
            c.Require(row.Type == type && row.Type2 == type2,
                      fmt::format("this item must have Type {} and Type2 {}", type, type2));
        };
        // For item 0 both ends are 0, so its Type must be 0. Other items may have 0 to 9.
        c.Between("Type", row.Type, 0, row.Id == 0 ? 0 : kLastItemKind);
        if (currencies.contains(row.Id)) mustBe(kCurrency, currencies.at(row.Id));
        // The chests' ids follow one another, and Type2 counts along with them from 1 at
        // FreeChest.
        if (row.Id >= Const::FreeChest && row.Id <= Const::EpicChest)
            mustBe(kConsumable, row.Id - Const::FreeChest + 1);
        // Passing the row's own Type2 leaves that column free; only the Type is really tested.
        if (row.Id >= Const::Starch && row.Id <= Const::Board) mustBe(kMaterial, row.Type2);
        if (row.Id == Const::Exp) mustBe(kGoods, Const::PropExp);
        if (row.Id == Const::Money)
            c.Require(row.Icon.find("{0}") != std::string::npos, "Icon needs {0} for the theme");
        // In items that give experience, Quality holds the id of a house, so it has to lead to a
        // row.
        if (row.Type == kGoods && row.Type2 == Const::PropExp)
            c.Refers("Quality (the house that gains this experience)", c.data.m_VillageHouseData, &VillageHouseData::Id,
                     row.Quality);
        if (row.Type == kCard) c.Refers("Type2", c.data.m_ManagerData, &ManagerData::Id, row.Type2);
        if (row.Type == kDebris) c.Refers("Type2", c.data.m_VillageHouseData, &VillageHouseData::Id, row.Type2);
        c.Skills("Skills", row.Skills);
        // An entry of "-1" grants nothing and is skipped before Props would report it. Any other
        // entry may join several props with a bar.
        for (const std::string& extra : row.ExtItem)
            if (extra != "-1")
                for (const auto& prop : c.Props("ExtItem", extra, '|'))
                    c.Require(prop.item.Id != row.Id, "an item cannot grant itself");
    });
}

void Missions(Checker& c) {
    constexpr int kDaily = 6;
    // Divides the table: ids up to 1000 are chapter missions and those above are daily ones. The
    // two halves obey different rules below.
    constexpr int kLastChapterMission = 1000;
    c.Keys(c.data.m_MissionData, &MissionData::Id, {1001, 1002, 1003, 1004, 1005});
    std::set<std::pair<int, int>> seen;
    c.Each(c.data.m_MissionData, [&](const MissionData& row) {
        // MissionID has to be unique within its Group, while Id is unique over the whole table.
        c.Require(seen.emplace(row.Group, row.MissionID).second, "MissionID is already taken");
        // An empty text and "0" both mean that there is no reward to check.
        if (!row.Reward.empty() && row.Reward != "0") c.Props("Reward", row.Reward, '|');
        if (row.Id <= kLastChapterMission) {
            c.Require(row.MissionType != kDaily, "daily missions have the ids 1001 to 1005");
            // "-1" is accepted as it stands. It is tested first because Amount would report its
            // minus sign.
            c.Require(row.TargetValue == "-1" || c.Amount("TargetValue", row.TargetValue) >= 1,
                      "TargetValue must be at least 1");
            return;
        }
        c.Amount("TargetValue", row.TargetValue);
        // Keys demands a row for each of these five ids and lets none come twice, so together the
        // rules allow exactly five daily missions.
        c.Between("Id", row.Id, 1001, 1005);
        c.Between("MissionChildType", row.MissionChildType, 9, 13);
        c.Require(row.MissionID == row.Id && row.MissionType == kDaily && row.ExtParam == kNone,
                  "a daily mission has MissionID equal to Id, MissionType 6 and ExtParam -1");
    });
}

void Guide(Checker& c) {
    // Ids from here on are kept out of the table, so the highest GuideId allowed is 9989.
    constexpr int kFirstFlag = 9990;
    constexpr int kRemembered = 2;
    c.Keys(c.data.m_GuideData, &GuideData::GuideId);
    c.Each(c.data.m_GuideData, [&](const GuideData& row) {
        c.Between("GuideId", row.GuideId, 0, kFirstFlag - 1);
        c.Between("SavePoint", row.SavePoint, 0, 3);
        if (row.NextGuideId != kNone) c.Refers("NextGuideId", c.data.m_GuideData, &GuideData::GuideId, row.NextGuideId);
        // For the steps listed, SavePoint may be 0 or 1 but not 2 or 3.
        c.Require(row.SavePoint < kRemembered || !OneOf(row.GuideId, {68, 73, 77, 84, 89}),
                  "this step leads into several others and must never be remembered");
    });
}

// The ending that marks a discounted offer: cut off the ShopId, it leaves that of the plain offer.
constexpr std::string_view kTwin = "Discount";
constexpr double kHalfCent = 0.005;

/// The price that a store offer strikes out, worked out as the shop works it out.
double FullPrice(const ShopItemData& row) {
    // Cost is a float, and 4.99 cannot be held exactly in one. Rounding to cents in double first
    // removes that error before the division can enlarge it: 4.99 at a Discount of 0.5 gives 9.98.
    const double price = std::round(double{row.Cost} * 100) / 100;
    return row.Discount > 0 ? price / (1 - row.Discount) : price;
}

void Shop(Checker& c) {
    const auto& rows = c.data.m_ShopItemData;
    // Each list keeps the order of the table, which the rules on the newcomer gift and the first
    // two chests depend on.
    std::map<int, std::vector<const ShopItemData*>> byType;
    c.Keys(rows, &ShopItemData::Id, {Const::ShopItemHouseBox});
    c.Each(rows, [&](const ShopItemData& row) {
        byType[row.Type].push_back(&row);
        c.Between("Type", row.Type, 1, 19);
        c.Between("CostType", row.CostType, 1, kVillageCoinCost);
        c.Require(!row.ShopId.empty() && row.ShopId.find_first_of("_;,") == std::string::npos,
                  "ShopId is saved in lists, so it cannot be empty or hold _ ; or a comma");
        c.Require(row.Cost >= 0, "a negative Cost hides the whole group");
        c.Require(row.Discount >= 0 && row.Discount < 1, "Discount must be from 0 to below 1");
        c.Require(OneOf(row.RefreshTime, {kNone, 1, 30}), "RefreshTime must be -1, 1 or 30");
        const auto props = c.Props("Props", row.Props, ';');
        if (row.Type == kNewcomer) c.Require(props.size() >= 2, "the newcomer gift shows at least two props");
        // The map holds just the rows visited so far, so this tests the order of the rows and not
        // merely that the newcomer gift exists.
        if (row.Type == kDiscountNewcomer)
            c.Require(byType.contains(kNewcomer), "this must come after the newcomer gift");
        if (row.Id == Const::ShopItemHouseBox)
            c.Require(row.Type == kChest && row.CostType == kVillageCoinCost && row.Cost <= 4000,
                      "the tutorial buys this chest with 4000 village coins");
        // The tolerance is a twentieth of a cent. A Cost of 1.99 at a Discount of 0.3 would strike
        // out 2.842857, which is nearly a third of a cent from 2.84, and is refused.
        if (row.CostType == kStoreCost && row.Discount > 0 &&
            OneOf(ShopKind(row.Type),
                  {kGiftBag, kVip, kNewcomer, kFestivalGift, kDiscountGiftBag, kDiscountVip, kDiscountNewcomer}))
            c.Require(std::abs(FullPrice(row) - std::round(FullPrice(row) * 100) / 100) < kHalfCent / 10,
                      "the struck-out price, Cost / (1 - Discount), must come to whole cents");
    });
    // A discounted twin strikes out the same price as its plain offer, or the full price would seem to move.
    c.Each(rows, [&](const ShopItemData& row) {
        // A second walk, since the plain offer may stand after its twin.
        // "DailyChestsPackageDiscount" is compared with "DailyChestsPackage"; an offer without a
        // plain counterpart is passed over.
        const auto* plain = row.ShopId.ends_with(kTwin) ? Find(rows, &ShopItemData::ShopId,
                                                               row.ShopId.substr(0, row.ShopId.size() - kTwin.size()))
                                                        : nullptr;
        if (plain && row.CostType == kStoreCost)
            c.Require(std::abs(FullPrice(row) - FullPrice(*plain)) < kHalfCent,
                      fmt::format("the struck-out price must be {:.2f}, as {}'s is", FullPrice(*plain), plain->ShopId));
    });

    for (const std::string id :
         {Const::Gem2ShopId, Const::Gem3ShopId, Const::Gem4ShopId, Const::Gem6ShopId, Const::OfflineManShopId,
          Const::ShopId_EpicChest, Const::ShopId_Hammer2, Const::ShopId_Coupon2, Const::ActivityGift,
          Const::VipAdShopId, Const::NewcomerGiftShopId})
        c.Require(Find(rows, &ShopItemData::ShopId, id) != nullptr, fmt::format("the game needs a row for {}", id));
    // The square brackets used on the map below add an empty list for a missing type, after which
    // contains() would find it. A test of this sort must therefore come before them.
    for (const int type : {kVip, kDiscountVip, kDiscountNewcomer})
        c.Require(byType.contains(type), fmt::format("the game needs a row of Type {}", type));

    const auto& chests = byType[kChest];
    // Takes the chests in the order of the table. The size is tested first because both entries
    // are read.
    c.Require(chests.size() >= 2 && chests[0]->ShopId == Const::ShopId_FreeChest &&
                  chests[1]->ShopId == Const::ShopId_RareChest,
              "the tutorial needs FreeChest and RareChest as the first two chests");
    // The same rule serves the plain gift bags and the discounted ones, whose ids carry the
    // suffix. Sorting moves the pointers in the map and leaves the table alone.
    for (const auto& [type, suffix] : {std::pair(kGiftBag, ""), std::pair(kDiscountGiftBag, "Discount")}) {
        std::ranges::stable_sort(byType[type], {}, &ShopItemData::Weight);
        std::vector<std::string> ids;
        for (const char* size : {"Daily", "Super", "Epic"})
            ids.push_back(fmt::format("{}ChestsPackage{}", size, suffix));
        // The whole list is compared, so a fourth gift bag of either type breaks the rule just as
        // a missing one does.
        c.Require(std::ranges::equal(byType[type], ids, {}, &ShopItemData::ShopId),
                  fmt::format("by rising Weight the gift bags must be {}", fmt::join(ids, ", ")));
    }
}

/// A chest draws only the cards that the player can use already, so each card pool needs one that it can always
/// draw: the first washer's manager, as that washer is always built, or one who serves no machine and waits for no
/// count.
bool IsAlwaysDrawn(const Checker& c, const ItemData& card) {
    constexpr int kLastMachineManager = 3;
    // Held back until enough cases, goods and orders have been made.
    constexpr int kFieldForklifts = 11, kLineForklifts = 12, kWarehouse = 13;
    const ManagerData* manager = Find(c.data.m_ManagerData, &ManagerData::Id, card.Type2);
    // A card whose manager does not exist cannot count as drawable. Items reports the missing
    // manager.
    if (!manager) return false;
    // Types 0 to 3 serve machines, and of these just the manager of type 0 at position 1
    // qualifies. Later machines may not be built yet when a chest is opened.
    if (manager->ManagerType <= kLastMachineManager) return manager->ManagerType == 0 && manager->PositionId == 1;
    return !OneOf(manager->Id, {kFieldForklifts, kLineForklifts, kWarehouse});
}

void ChestPools(Checker& c) {
    constexpr int kLastCardPool = 6;
    // Both maps are keyed by pool. One prop counts once in each pool that its row lists, so a row
    // with pools 1 and 4 adds to both.
    std::map<int, int> sizes;
    std::map<int, int> alwaysDrawn;
    c.Keys(c.data.m_TreasureChestPoolData, &TreasureChestPoolData::Id);
    c.Each(c.data.m_TreasureChestPoolData, [&](const TreasureChestPoolData& row) {
        c.Between("Probability", row.Probability, 1, kLargest);
        for (const auto& prop : c.Props("Reward", row.Reward, '|')) {
            for (const int pool : row.PoolType) {
                ++sizes[pool];
                // Pools up to 6 hold cards and later ones belong to a house, numbered from 1: pool
                // 7 holds the pieces of house 1, pool 9 those of house 3.
                if (pool <= kLastCardPool) {
                    // IsAlwaysDrawn reads Type2 as a manager's id, so it must not be asked about
                    // an item that is no card.
                    if (c.Require(prop.item.Type == kCard, "pools up to 6 hold manager cards only") &&
                        IsAlwaysDrawn(c, prop.item))
                        ++alwaysDrawn[pool];
                } else {
                    c.Require(prop.item.Type == kDebris && prop.item.Type2 == pool - kLastCardPool,
                              "pools from 7 hold the blueprint pieces of one house each");
                }
            }
        }
    });
    // Looks at the pools that the chests really use, once all rows are counted. A pool without
    // rows comes out of the map as 0 and so fails either rule.
    for (const auto& chest : Const::TBoxSoulParams) {
        const int pool = chest[Const::TBoxToolIndex];
        c.Require(pool <= kLastCardPool ? alwaysDrawn[pool] > 0 : sizes[pool] == Const::MaxBrashNum,
                  fmt::format("pool {} needs {}", pool,
                              pool <= kLastCardPool ? "a card that can always be drawn" : "nine rows"));
    }
}

// Checks the materials of one house: the caps, the total and the stages. Called while Each is
// visiting the house's row.
void ConstructionNeeds(Checker& c, const ConstructOrderData& row) {
    std::map<int, int> caps;
    for (const auto& prop : c.Props("MaterialMaxNum", row.MaterialMaxNum, ',')) caps[prop.item.Id] = prop.amount;
    c.Require(caps.contains(Const::Paint) && caps.contains(Const::Board), "MaterialMaxNum needs paint and boards");

    std::set<int> listed;
    // Gathered before the stages are checked, since each material of a stage must be found in this
    // list.
    for (const auto& prop : c.Props("TotalNeed", row.TotalNeed, ',')) listed.insert(prop.item.Id);
    const auto steps = c.PropGroups("StepNeed", row.StepNeed);
    c.Require(std::ssize(steps) == Const::MaxConstructionOrderStage, "StepNeed needs four stages");
    for (const auto& step : steps) {
        for (const auto& prop : step)
            c.Require(prop.item.Type == kMaterial && listed.contains(prop.item.Id),
                      "StepNeed takes only materials that TotalNeed lists");
    }
}

void Village(Checker& c) {
    constexpr std::size_t kHouses = 6;
    // Counting from 1 together with the size of six fixes the ids as 1 to 6. Blueprint pieces and
    // chest pools refer to houses by these numbers.
    c.Numbered(c.data.m_ConstructOrderData, &ConstructOrderData::Id, 1);
    c.Each(c.data.m_ConstructOrderData, [&](const ConstructOrderData& row) {
        ConstructionNeeds(c, row);
        c.Props("Rewards", row.Rewards, ',');
        c.Require(std::ssize(c.PropGroups("Cost", row.Cost)) == Const::BlueprintMaxLv, "Cost needs ten grades");
        for (const int id : c.Numbers("Addiction", row.Addiction, ','))
            if (const auto* skill = c.Refers("Addiction", c.data.m_SkillData, &SkillData::Id, id))
                c.Between("the Type of a blueprint's skill", skill->Type, 28, 30);

        // The nine pieces must each point back at this house through Type2, so a piece of another
        // house is refused.
        const auto pieces = c.Numbers("BarshIds", row.BarshIds, ',');
        c.Require(std::ssize(pieces) == Const::MaxBrashNum, "BarshIds needs nine pieces");
        for (const int id : pieces)
            if (const auto* item = c.Refers("BarshIds", c.data.m_ItemData, &ItemData::Id, id))
                c.Require(item->Type == kDebris && item->Type2 == row.Id, "BarshIds must be this house's pieces");

        const auto gate = Split(row.NeedChapterId, '_');
        // The number is read only when there are two parts. As it is also tested first below,
        // gate[0] is never read from an empty list.
        const auto number = gate.size() == 2 ? ParseNumber<int>(gate[1]) : std::nullopt;
        // "Chapter_3" passes if chapter 3 has a row. For "Order_2" the form alone is checked.
        if (c.Require(number && (gate[0] == "Chapter" || gate[0] == "Order"),
                      "NeedChapterId must be Chapter_n or Order_n") &&
            gate[0] == "Chapter")
            c.Refers("NeedChapterId", c.data.m_ChapterData, &ChapterData::Id, *number);
    });
    c.Require(c.data.m_ConstructOrderData.size() == kHouses, "there must be six houses");

    c.Numbered(c.data.m_VillageHouseData, &VillageHouseData::Id, 1);
    c.Each(c.data.m_VillageHouseData, [&](const VillageHouseData& row) {
        c.Require(row.Interval > 0, "Interval must be above 0");
        // One entry for each step from a grade to the next, hence one fewer than there are grades.
        // More entries are allowed.
        c.Require(std::ssize(c.Numbers("CostExp", row.CostExp, ',')) >= Const::MaxVillageGrade - 1,
                  "CostExp needs four entries");
        c.Require(row.ChapterId == Const::VillageChapter1,
                  "ChapterId is a position among the villages, so it must be 0");
        if (const auto* skill = c.Refers("SkillId", c.data.m_SkillData, &SkillData::Id, row.SkillId))
            c.Between("the Type of a house's skill", skill->Type, 22, 25);
        // Managers checks that each house owner names a real house. With this rule, owners and
        // houses match one to one.
        c.Require(Count(c.data.m_ManagerData,
                        [&](const auto& manager) {
                            return manager->ManagerType == kHouseOwner && manager->PositionId == row.Id;
                        }) == 1,
                  "each house needs exactly one manager");
    });
    c.Require(c.data.m_VillageHouseData.size() == kHouses, "there must be six houses");
}

void Workshop(Checker& c) {
    constexpr int kTutorialBox = 24;
    c.Numbered(c.data.m_WorkShopItemData, &WorkShopItemData::Id, 1);
    // Numbered would accept a table that stops too early, so this makes sure that it reaches row
    // 24.
    c.Keys(c.data.m_WorkShopItemData, &WorkShopItemData::Id, {kTutorialBox});
    c.Each(c.data.m_WorkShopItemData, [&](const WorkShopItemData& row) {
        c.Between("Type", row.Type, kFaction, kSkin);
        c.Require(row.Id != kTutorialBox || row.Type == kSpecialBox,
                  "the tutorial gives this row away as the random box");
        // The two branches keep apart what is won from what is made: a skin must have Probability
        // 0, and any other item a MachineType other than 0.
        if (row.Type == kSkin)
            c.Require(row.Probability == 0, "skins are won in activities, so Probability must be 0");
        else
            c.Require(row.MachineType != 0, "MachineType 0 never unlocks; -1 needs no machine");
        c.Require(!row.Cost.empty() && !row.CostTime.empty(), "Cost and CostTime must not be empty");
        // Each entry is itself a list of prices parted by commas, with an underscore between code
        // and amount.
        for (const std::string& cost : row.Cost)
            c.Cost("Cost", cost, '_', {Const::Money, Const::Star, Const::Gem, Const::ConstructionPoints, Const::Honor});

        const ItemData* item = c.Refers("ItemId", c.data.m_ItemData, &ItemData::Id, row.ItemId);
        // A list that holds nothing but "-1" is not empty, yet it offers nothing. Counting the
        // real entries tells the two apart.
        const auto isEntry = [](const std::string& entry) { return entry != "-1"; };
        // Covers factions and souvenirs, the kinds 1 and 2. The item is null when ItemId leads
        // nowhere, which Refers has already reported.
        if (item && row.Type <= kSouvenir) c.Require(Count(item->Skills, isEntry) > 0, "its item needs a skill");
        if (item && row.Type == kGemBooster)
            c.Require(Count(item->ExtItem, isEntry) > 0, "its item needs an ExtItem to pay out");
    });
}

}  // namespace

void CheckRules(Sheets& sheets) {
    Checker checker(sheets);
    // A new group of rules runs only once it is added to this list. The functions share no
    // results, so their order decides no more than the order of the faults. All must take a
    // Checker& and return nothing, as the list needs a single type.
    for (const auto check : {Achievements, Activities, Chapters, Fields, Forklifts, Machines, Managers, Items, Missions,
                             Guide, Shop, ChestPools, Village, Workshop})
        check(checker);
}

}  // namespace tables
