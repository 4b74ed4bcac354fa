/*
 * Looks up managers, their sale offers and village houses in the player's lists, and carries out a
 * manager's level-up. The single-manager lookups log an error and return null on a miss, so
 * callers must test the result before use. ManagerLevelUp builds on GetManagerById: it checks the
 * price, spends, raises the level, tells missions and listeners, and then saves. The village
 * methods at the end gather houses or add up bonuses and income over the player's village
 * chapters.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ManagerModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/MissionManager.h"
#include "save/PlayerInfo.h"

namespace {

// Type and position must both match. It logs nothing on a miss, so each caller can word its own
// error.
std::shared_ptr<ManagerModel> AtPost(const ModelList<ManagerModel>& managers, eManagerType type, int position) {
    return FirstWhere(managers, [&](const ManagerModel& manager) {
        return manager.GetManagerType() == type && manager.GetPositionId() == position;
    });
}

}  // namespace

std::shared_ptr<ManagerModel> PlayerModel::GetManagerById(int id) const {
    auto manager = FirstWith(managers_, &ManagerModel::GetId, id);
    if (!manager) Log::Error(fmt::format("wrong id:{}", id));
    return manager;
}

// Matches on the machine type the manager serves, not on its manager type as
// GetManagerByManagerType does. The line number is compared with the position id.
std::shared_ptr<ManagerModel> PlayerModel::GetManagerByTypeAndLineId(eMachineType type, int line) const {
    auto found = FirstWhere(managers_, [&](const ManagerModel& manager) {
        return manager.GetMachineType() == type && manager.GetPositionId() == line;
    });
    if (!found) Log::Error(fmt::format("Wrong manager type:{}, lineID:{}", EnumName(type), line));
    return found;
}

std::shared_ptr<ManagerModel> PlayerModel::GetManagerByManagerType(eManagerType type, int line) const {
    auto manager = AtPost(managers_, type, line);
    if (!manager) Log::Error(fmt::format("Wrong ManagerType: {} line ID:{}", EnumName(type), line));
    return manager;
}

std::shared_ptr<ManagerModel> PlayerModel::GetManagerByVillageHouse(
    const std::shared_ptr<VillageHouseModel>& house) const {
    // A village manager's position id is the id of its house. The house must not be null.
    auto manager = AtPost(managers_, eManagerType::Village, house->GetId());
    if (!manager) Log::Error(fmt::format("VillageHouse Id is wrong:{}", house->GetId()));
    return manager;
}

ModelList<ManagerModel> PlayerModel::GetManagersByType(eManagerType type) const {
    return AllWhere(managers_, [&](const ManagerModel& manager) { return manager.GetManagerType() == type; });
}

ModelList<ManagerModel> PlayerModel::GetManagersByRarity(int rarity) const {
    return AllWhere(managers_, [&](const ManagerModel& manager) {
        const eManagerType type = manager.GetManagerType();
        // Village and construction managers are left out whatever their star count.
        return manager.GetStar() == rarity && type != eManagerType::Village && type != eManagerType::Construction;
    });
}

// Goes the opposite way to GetManagerByTypeAndLineId, but looks in the current normal chapter
// alone.
std::shared_ptr<MachineModel> PlayerModel::GetMachineByManager(const std::shared_ptr<ManagerModel>& manager) const {
    return GetCurrentNormalChapter()->GetMachineModelByIdAndType(manager->GetPositionId(), manager->GetMachineType());
}

void PlayerModel::ManagerLevelUp(int id) {
    const auto manager = GetManagerById(id);
    if (!manager) return;
    // Cost and cards are read before the level changes, so what is checked here is also what is
    // paid below.
    const CostRes cost = manager->GetCurrentUpgradeCost();
    const int cards = manager->GetCurrentUpgradeCard();
    // Nothing has been changed up to this point, so a refusal leaves the manager and the storage
    // as they were.
    if (!HasEnoughRes(cost) || manager->GetUnusedCardNum() < cards) return;

    // Opened before ReduceRes so that the spending falls inside the scope. The level given is the
    // one being reached, not the current one.
    const Ledger::SourceScope source(Ledger::Source::Manager, -1, manager->GetLv() + 1);
    ReduceRes(cost);
    // Cards move from unused to used: with 12 unused and a need of 5, 7 stay and the used count
    // grows by 5. The check above keeps the unused count from going below zero.
    manager->SetUnusedCardNum(manager->GetUnusedCardNum() - cards);
    manager->SetUsedCardNum(NumberUtils::SaturatedAdd(manager->GetusedCardNum(), cards));
    manager->SetLv(manager->GetLv() + 1);

    auto& missions = MissionManager::Inst();
    const bool runsWarehouse = manager->GetManagerType() == eManagerType::Warehouse;
    // Going from level 0 to 1 is an unlock, so missions get the number of unlocked managers,
    // counted after SetLv. From level 2 on they get the new level under this manager's id.
    if (manager->GetLv() == 1) {
        if (runsWarehouse) manager->SetAutoOrder(true);
        EvtDispatcher::Trigger(Events::ShowUnlockManger, {id});
        missions.UpdateMissionCurrentValueByType(eMissionType::UnLock, eMissionChildType::Manager,
                                                 MissionModel::kAnyParam, CountUnlocked(managers_));
    } else {
        missions.UpdateMissionCurrentValueByType(eMissionType::UpGrade, eMissionChildType::Manager, id,
                                                 manager->GetLv());
    }
    DataStatic::playerRecord->RecordUpgradeMangerCount_Daily();
    if (runsWarehouse) EvtDispatcher::Trigger(Events::RefreshWarehouseCapacity);
    // The price is in storage already; what it bought must not wait for the autosave.
    Save();
}

ModelList<ManagerSellModel> PlayerModel::GetManagerSellModels() const { return info_->managerSellModels; }

void PlayerModel::ResetManagerSellModels(ModelList<ManagerSellModel> offers) {
    info_->managerSellModels = std::move(offers);
}

// Takes one from the matching offer in the saved list and returns that offer, or null if no order
// matches. A count of 3 becomes 2, and 0 stays 0. Save is not called here.
std::shared_ptr<ManagerSellModel> PlayerModel::SellManagerModelByOrder(int order) {
    auto offer = FirstWith(info_->managerSellModels, &ManagerSellModel::Order, order);
    if (offer) {
        // A sold-out offer stays at none: the start refuses fewer.
        offer->Roaming = std::max(offer->Roaming - 1, 0);
    } else {
        Log::Error("SellManagerModel order is wrong");
    }
    return offer;
}

ModelList<VillageHouseModel> PlayerModel::GetVillageHouses() const {
    ModelList<VillageHouseModel> houses;
    for (const auto& village : villageChapters_) std::ranges::copy(village->villageHouses, std::back_inserter(houses));
    return houses;
}

// Searches every village and returns null without logging, while GetVillageHouseByManager asks
// just the current normal chapter.
std::shared_ptr<VillageHouseModel> PlayerModel::GetVillageHouseById(int id) const {
    return FirstWith(GetVillageHouses(), &VillageHouseModel::GetId, id);
}

std::shared_ptr<VillageHouseModel> PlayerModel::GetVillageHouseByManager(
    const std::shared_ptr<ManagerModel>& manager) const {
    return GetCurrentNormalChapter()->GetVillageHouseById(manager->GetPositionId());
}

// Bonuses add up rather than multiply: villages giving 0.1 and 0.05 make 0.15, and no village
// makes 0. MachineUpgradePaid takes such a sum off 1 to get a price factor.
float PlayerModel::GetAllVillagePlusBySkillType(SkillType type, std::optional<int> positionId) const {
    float bonus = 0;
    for (const auto& village : villageChapters_) bonus += village->GetHousePlusBySkillType(type, positionId);
    return bonus;
}

BigInt PlayerModel::GetAllVillageIncome(bool openOnly) const {
    BigInt income;
    for (const auto& village : villageChapters_) income += village->GetAllVillageHouseIncome(openOnly);
    return income;
}
