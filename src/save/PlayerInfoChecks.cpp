/// What no version of the game can have written. The tables have no say here: they are not read yet when the save is
/// checked, and a save must not be set aside because they have changed.

#include <algorithm>
#include <set>

#include "data/Const.h"
#include "engine/core/BigInt.h"
#include "framework/utils/TimeUtils.h"
#include "save/PlayerInfo.h"
#include "save/RecordChecks.h"

namespace {

using namespace record_checks;

/// Far above every cap, and low enough that a price which grows with each level can still be worked out.
constexpr int kHighestLevel = 10'000;

// Both ends pass: 0 and 10000 are levels, -1 and 10001 throw.
void CheckLevels(std::initializer_list<int> levels) {
    for (const int level : levels)
        if (level < 0 || level > kHighestLevel) throw std::runtime_error(fmt::format("{} is not a level", level));
}

// An empty text passes as no amount; 0 passes too, and anything below it throws.
void CheckCount(std::string_view what, std::string_view amount) {
    if (!amount.empty() && BigInt::Parse(amount) < 0)
        throw std::runtime_error(fmt::format("{} cannot be {}", what, amount));
}

// The parsed number is dropped, so what counts is that the text can be read. Unlike CheckCount,
// this lets a negative amount through.
void CheckAmounts(std::initializer_list<std::string_view> amounts) {
    for (const std::string_view amount : amounts)
        if (!amount.empty()) BigInt::Parse(amount);
}

// Empty stands for never and is skipped; any other text is converted just to see that it can be.
void CheckDates(std::initializer_list<std::string_view> dates) {
    for (const std::string_view date : dates)
        if (!date.empty()) TimeUtils::GetDateTime(date);
}

void Check(const PropInfo& prop) {
    CheckCounts({{"PropNum", prop.PropNum}});
    CheckCount("BigPropNum", prop.BigPropNum);
}
void Check(const MachineInfo& machine) {
    CheckLevels({machine.lv, machine.speedLv});
    CheckRange("behindPropNum", machine.behindPropNum, 0, MachineInfo::kMostCases);
    CheckRange("frontPropNum", machine.frontPropNum, 0, MachineInfo::kMostCases);
}
void Check(const ForkliftInfo& forklift) { CheckLevels({forklift.lv}); }
void Check(const HarvesterInfo& harvester) { CheckLevels({harvester.lv}); }
void Check(const CenterMachineInfo& sorter) {
    CheckLevels({sorter.incomeLv, sorter.caseNumLv});
    // A range from 0 to 0: any other number is refused.
    CheckRange("produceNum", sorter.produceNum, 0, 0);
    CheckLength("factoryNum", sorter.factoryNum.size(), CenterMachineInfo::kPiles);
    for (const int cases : sorter.factoryNum) CheckRange("factoryNum", cases, 0, MachineInfo::kMostCases);
}
void Check(const VillageHouseInfo& house) {
    CheckLevels({house.Lv});
    CheckCounts({{"Exp", house.Exp}});
    CheckLength("HouseDebris", house.HouseDebris.size(), Const::MaxBrashNum);
    for (const int pieces : house.HouseDebris) CheckCounts({{"HouseDebris", pieces}});
}
void Check(const ManagerInfo& manager) {
    CheckLevels({manager.lv});
    CheckCounts({{"unusedCardNum", manager.unusedCardNum}, {"usedCardNum", manager.usedCardNum}});
}
/// A list holds one record of each row.
template <class Record, class Key>
void CheckIds(const Records<Record>& records, Key Record::*key, std::string_view what) {
    // Lookups by id stop at the first match, so a second record of the same id would not be
    // reached. Ids 3, 5, 3 throw at the last one; null entries are skipped.
    std::set<Key> seen;
    for (const auto& record : records) {
        if (record && !seen.insert((*record).*key).second)
            throw std::runtime_error(fmt::format("two records of {} {}", what, (*record).*key));
    }
}

/// Houses count from 1.
void Check(const BlueprintInfo& blueprint) {
    CheckRange("Grade", blueprint.Grade, 0, Const::BlueprintMaxLv);
    if (blueprint.Id < 1) throw std::runtime_error(fmt::format("{} is not a house", blueprint.Id));
}

void Check(const ConstructionInfo& yard) {
    CheckIds(yard.BlueprintInfos, &BlueprintInfo::Id, "blueprint");
    CheckLength("OrderInfos", yard.OrderInfos.size(), Const::VillageOrderMaxNum);
    CheckCounts({{"ConstructionOrderNum", yard.ConstructionOrderNum}});
}
void Check(const DiamondCollectionInfo& piggyBank) {
    CheckLevels({piggyBank.Lv});
    CheckCounts({{"DiamondCost", piggyBank.DiamondCost}, {"MachineReward", piggyBank.MachineReward}});
}
/// An order is of its blueprint's grade.
void Check(const ConstructionOrderInfo& order) {
    CheckDates({order.BuildTime});
    CheckRange("a construction order's Lv", order.Lv, 0, Const::BlueprintMaxLv);
    // Both stages must lie from 0 to MaxConstructionOrderStage, ends included, so -1 cannot stand
    // for no stage.
    for (const int stage : {order.Stage, order.TarStage})
        if (stage < 0 || stage > Const::MaxConstructionOrderStage)
            throw std::runtime_error(fmt::format("{} is not a stage of a construction order", stage));
}
/// The offers are not held to the four that show: an offer that is withdrawn while it is built keeps its record.
void Check(const WorkShopInfo& workshop) { CheckDates({workshop.UnlockTimeStr, workshop.RefreshTime}); }

void Check(const WorkShopItemInfo& item) {
    CheckLevels({item.Lv});
    CheckDates({item.timeStr});
}

void Check(const SupermarketInfo& market) {
    CheckDates({market.UnlockTimeStr, market.ProduceLastTime, market.lastFreeSlotTime});
    CheckCounts({{"CurConstructionPoints", market.CurConstructionPoints},
                 {"freeSlot", market.freeSlot},
                 {"freeSlotToday", market.freeSlotToday}});
}

void Check(const ManagerSellModel& offer) {
    // Slots count from 1, so an Order of 0 is refused, while a Roaming of 0 is an offer whose
    // cards are gone.
    CheckRange("a manager card offer's Order", offer.Order, 1, ManagerSellModel::kOffers);
    CheckRange("Roaming", offer.Roaming, 0, ManagerSellModel::kCardsPerOffer);
}

void Check(const ChapterInfo& chapter) {
    // Nothing is ever spent that is not in hand.
    if (chapter.GetMoney() < 0)
        throw std::runtime_error(fmt::format("chapter {} holds {} money", chapter.id, chapter.money));
    CheckAmounts({chapter.maxIncome, chapter.sumIncome});
    CheckIds(chapter.machines, &MachineInfo::dataId, "machine");
    CheckIds(chapter.quellanFields, &QuellanFieldInfo::id, "field");
    CheckIds(chapter.VillageHouses, &VillageHouseInfo::Id, "house");
    CheckLength("quellanFields", chapter.quellanFields.size(), ChapterInfo::kFields);
    CheckLength("transportTrucks", chapter.transportTrucks.size(), ChapterInfo::kTrucks);
    CheckLength("step1Forklifts", chapter.step1Forklifts.size(), ChapterInfo::kFirstStepForklifts);
    for (const auto* forklifts : {&chapter.step2Forklifts, &chapter.step5Forklifts, &chapter.step6Forklifts})
        CheckLength("a step's forklifts", forklifts->size(), ChapterInfo::kForkliftsPerStep);
}

/// Runs the check of every record that has one, at any depth, and holds every list to `kLongestList`.
template <class Value>
void CheckAll(const Value& value, std::string_view name) {
    // Smart pointers come first: a null one is skipped, any other is followed under the name of
    // the field that holds it.
    if constexpr (requires { value.get(); }) {
        if (value) CheckAll(*value, name);
    } else if constexpr (!std::same_as<Value, std::string> && requires { value.size(); }) {
        // Strings have a size too but are kept out of this branch, so a long text is not measured
        // as a list.
        CheckLength(name, value.size(), kLongestList);
        // Lists of plain numbers or flags stop at the length check; a limit on their values has to
        // come from the owner's own check, as for factoryNum.
        if constexpr (requires { value.front().get(); })
            for (const auto& record : value) CheckAll(record, name);
    } else {
        // The overloads live in an unnamed namespace, which argument-dependent lookup does not
        // search for these types, so the call finds just those declared above this template. One
        // added further down would be left out without an error, because the requires test would
        // turn false.
        if constexpr (requires { Check(value); }) Check(value);
        // Fields are visited for save records alone. ManagerSellModel does not derive from
        // BaseSaveInfo, so its own check is as deep as it gets.
        if constexpr (std::derived_from<Value, BaseSaveInfo>)
            VisitFields(value, [](std::string_view field, const auto& member) { CheckAll(member, field); });
    }
}

template <class Record, class Key>
const Record* Find(const Records<Record>& records, Key Record::*key, Key value) {
    const auto found =
        std::ranges::find_if(records, [&](const auto& record) { return record && (*record).*key == value; });
    return found == records.end() ? nullptr : found->get();
}

/// The first record of `copy` that `now` has none of, or whose `ahead` finds it further on than in `now`.
template <class Record, class Key, class Ahead>
std::optional<std::string> Lost(const Records<Record>& now, const Records<Record>& copy, Key Record::*key,
                                std::string_view what, Ahead ahead) {
    // Walks the copy, not the present list, so records gained since are no loss. With ids 1, 2, 3
    // in the copy and 1, 3, 4 now, the answer is that 2 is missing.
    for (const auto& before : copy) {
        if (!before) continue;
        const Record* after = Find(now, key, (*before).*key);
        // Absence is reported before `ahead` is asked, so the callback gets two real records, and
        // no callback can excuse a missing one.
        if (!after) return fmt::format("{} {} is missing", what, (*before).*key);
        if (ahead(*before, *after)) return fmt::format("{} {} has gone back", what, (*before).*key);
    }
    return std::nullopt;
}

constexpr auto kNeverBehind = [](const auto&, const auto&) { return false; };

}  // namespace

std::optional<std::string> PlayerInfo::LossSince(const PlayerInfo& copy, const std::set<int>& steadyChapters) const {
    // Manager levels are compared whatever the chapters do; their card counts are not.
    const auto managerAhead = [](const ManagerInfo& before, const ManagerInfo& after) { return before.lv > after.lv; };
    if (auto lost = Lost(managers, copy.managers, &ManagerInfo::id, "manager", managerAhead)) return lost;

    // Kept outside the callback because Lost hears a mere yes or no from it and could say no more
    // than that the chapter has gone back. The callback leaves the finer message here.
    std::optional<std::string> lost;
    const auto chapterAhead = [&](const ChapterInfo& before, const ChapterInfo& after) {
        const bool isSteady = steadyChapters.contains(before.id);
        const auto machineAhead = [&](const MachineInfo& was, const MachineInfo& is) {
            // A chapter that is not steady is let off its levels and unlocks, yet Lost still
            // reports its missing machines.
            return isSteady && (was.lv > is.lv || was.speedLv > is.speedLv || (was.isUnlocked && !is.isUnlocked));
        };
        lost = Lost(after.machines, before.machines, &MachineInfo::dataId, "machine", machineAhead);
        if (!lost) lost = Lost(after.quellanFields, before.quellanFields, &QuellanFieldInfo::id, "field", kNeverBehind);
        // If machine 7 of steady chapter 2 went from lv 12 to 9, this reads: in chapter 2, machine
        // 7 has gone back.
        if (lost) lost = fmt::format("in chapter {}, {}", before.id, *lost);
        return lost || (isSteady && before.isUnlocked && !after.isUnlocked);
    };
    // Lost stops at the first chapter that fails, so `lost` is set only if that chapter's own
    // records caused it. A missing or relocked chapter leaves it empty, and the plainer message is
    // returned.
    if (auto chapter = Lost(chapters, copy.chapters, &ChapterInfo::id, "chapter", chapterAhead))
        return lost ? lost : chapter;
    return std::nullopt;
}

void PlayerInfo::Validate() const {
    CheckAll(*this, kEntry);
    CheckIds(chapters, &ChapterInfo::id, "chapter");
    CheckIds(managers, &ManagerInfo::id, "manager");
    CheckCounts({{"gem", gem}, {"orderCoin", orderCoin}, {"ConstructionPoints", ConstructionPoints}, {"Honor", Honor}});
    // CheckCount passes over an empty text, so the coins are parsed here first, whatever the text
    // is.
    BigInt::Parse(VillageCoin);
    CheckCount("VillageCoin", VillageCoin);
    // CheckAll has looked at the length of this list but not at its numbers.
    for (const int level : dailyMissionsLv) CheckLevels({level});
    CheckLength("dailyMissionsLv", dailyMissionsLv.size(), kDailyMissions);
    CheckLength("christmasMissionState", christmasMissionState.size(), kChristmasMissions);
    // A new buff takes the place of the one of its kind.
    CheckLength("buffs", buffs.size(), EnumTableOf(::BuffType{}).Entries().size());
    CheckLength("managerSellModels", managerSellModels.size(), ManagerSellModel::kOffers);
    CheckRange("christmasFirstOpen", christmasFirstOpen, 0, 1);
    CheckRange("christmasFirstEnter", christmasFirstEnter, 0, 1);
    // A list with no chapters at all passes; one that has some needs at least one to play in.
    if (!chapters.empty() && std::ranges::none_of(chapters, &ChapterInfo::isUnlocked))
        throw std::runtime_error("no chapter is unlocked");
}

void PlayerInfo::ValidateRows() const {
    const auto ids = [](const auto& records, auto key) {
        std::set<int> held;
        for (const auto& record : records)
            if (record) held.insert((*record).*key);
        return held;
    };
    // The first chapter present is the yardstick for the rest, so no table is needed.
    const ChapterInfo* first = nullptr;
    for (const auto& chapter : chapters) {
        if (!chapter) continue;
        // Asked of the first chapter too, before it becomes the yardstick; otherwise chapters that
        // are all empty would agree.
        if (chapter->machines.empty()) throw std::runtime_error(fmt::format("chapter {} has no machines", chapter->id));
        if (chapter->quellanFields.empty())
            throw std::runtime_error(fmt::format("chapter {} has no fields", chapter->id));
        if (!first) {
            first = chapter.get();
            continue;
        }
        // Sets are compared, so order does not matter: with 1, 2, 3 in the first chapter, 3, 1, 2
        // passes, while 1, 2 or 1, 2, 4 throws.
        if (ids(chapter->machines, &MachineInfo::dataId) != ids(first->machines, &MachineInfo::dataId))
            throw std::runtime_error(fmt::format("chapters {} and {} hold other machines", first->id, chapter->id));
        if (ids(chapter->quellanFields, &QuellanFieldInfo::id) != ids(first->quellanFields, &QuellanFieldInfo::id))
            throw std::runtime_error(fmt::format("chapters {} and {} hold other fields", first->id, chapter->id));
    }
}
