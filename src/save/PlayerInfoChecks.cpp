/// What no version of the game can have written. The tables have no say here: they are not read yet when the save is
/// checked, and a save must not be set aside because they have changed.

#include <algorithm>
#include <set>

#include "engine/core/BigInt.h"
#include "framework/utils/TimeUtils.h"
#include "save/PlayerInfo.h"

namespace {

/// Far above every cap, and low enough that a price which grows with each level can still be worked out.
constexpr int kHighestLevel = 10'000;

void CheckLevels(std::initializer_list<int> levels) {
    for (const int level : levels)
        if (level < 0 || level > kHighestLevel) throw std::runtime_error(fmt::format("{} is not a level", level));
}

void CheckAmounts(std::initializer_list<std::string_view> amounts) {
    for (const std::string_view amount : amounts)
        if (!amount.empty()) BigInt::Parse(amount);
}

void CheckDates(std::initializer_list<std::string_view> dates) {
    for (const std::string_view date : dates)
        if (!date.empty()) TimeUtils::GetDateTime(date);
}

void Check(const PropInfo& prop) { CheckAmounts({prop.BigPropNum}); }
void Check(const MachineInfo& machine) { CheckLevels({machine.lv, machine.speedLv}); }
void Check(const ForkliftInfo& forklift) { CheckLevels({forklift.lv}); }
void Check(const HarvesterInfo& harvester) { CheckLevels({harvester.lv}); }
void Check(const CenterMachineInfo& sorter) { CheckLevels({sorter.incomeLv, sorter.caseNumLv}); }
void Check(const VillageHouseInfo& house) { CheckLevels({house.Lv}); }
void Check(const ManagerInfo& manager) { CheckLevels({manager.lv}); }
/// A list holds one record of each row.
template <class Record, class Key>
void CheckIds(const Records<Record>& records, Key Record::*key, std::string_view what) {
    std::set<Key> seen;
    for (const auto& record : records) {
        if (record && !seen.insert((*record).*key).second)
            throw std::runtime_error(fmt::format("two records of {} {}", what, (*record).*key));
    }
}

/// Houses count from 1.
void Check(const BlueprintInfo& blueprint) {
    CheckLevels({blueprint.Grade});
    if (blueprint.Id < 1) throw std::runtime_error(fmt::format("{} is not a house", blueprint.Id));
}

void Check(const ConstructionInfo& yard) { CheckIds(yard.BlueprintInfos, &BlueprintInfo::Id, "blueprint"); }
void Check(const DiamondCollectionInfo& piggyBank) { CheckLevels({piggyBank.Lv}); }
void Check(const ConstructionOrderInfo& order) { CheckDates({order.BuildTime}); }
void Check(const WorkShopInfo& workshop) { CheckDates({workshop.UnlockTimeStr, workshop.RefreshTime}); }

void Check(const WorkShopItemInfo& item) {
    CheckLevels({item.Lv});
    CheckDates({item.timeStr});
}

void Check(const SupermarketInfo& market) {
    CheckDates({market.UnlockTimeStr, market.ProduceLastTime, market.lastFreeSlotTime});
}

void Check(const ChapterInfo& chapter) {
    chapter.GetMoney();
    CheckAmounts({chapter.maxIncome, chapter.sumIncome});
    CheckIds(chapter.machines, &MachineInfo::dataId, "machine");
    CheckIds(chapter.quellanFields, &QuellanFieldInfo::id, "field");
    CheckIds(chapter.VillageHouses, &VillageHouseInfo::Id, "house");
}

/// Runs the check of every record that has one, at any depth.
template <class Value>
void CheckAll(const Value& value) {
    if constexpr (requires { value.get(); }) {
        if (value) CheckAll(*value);
    } else if constexpr (requires { value.front().get(); }) {
        for (const auto& record : value) CheckAll(record);
    } else if constexpr (std::derived_from<Value, BaseSaveInfo>) {
        if constexpr (requires { Check(value); }) Check(value);
        VisitFields(value, [](std::string_view, const auto& field) { CheckAll(field); });
    }
}

}  // namespace

void PlayerInfo::Validate() const {
    CheckAll(*this);
    CheckIds(chapters, &ChapterInfo::id, "chapter");
    CheckIds(managers, &ManagerInfo::id, "manager");
    BigInt::Parse(VillageCoin);
    for (const int level : dailyMissionsLv) CheckLevels({level});
    if (!chapters.empty() && std::ranges::none_of(chapters, &ChapterInfo::isUnlocked))
        throw std::runtime_error("no chapter is unlocked");
}
