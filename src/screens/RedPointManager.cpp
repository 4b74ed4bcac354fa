/*
 * Works out which red dots are lit and hands the answer, path by path, to RedPointHandler. A pass
 * starts with its guide step where it has one, then weighs the player's money, levels, records or
 * shop state, and sends true or false for the paths it covers, so that a dot goes out by the same
 * route as it was lit. Changes of the star balance start the manager and map passes from a
 * listener registered during static initialisation; the other passes wait to be called.
 */
#include "screens/RedPointManager.h"

#include <algorithm>
#include <set>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "data/RedPointEvent.h"
#include "engine/core/Format.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/reddot/RedPointHandler.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/MissionManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/config/RemoteKey.h"
#include "shop/model/ShopModel.h"

namespace {

using PathSet = std::set<std::string>;

// The managers who stay out of sight until the player has met what they manage.
constexpr int kProductionForkliftManager = 11;
constexpr int kSalesForkliftManager = 12;
constexpr int kWarehouseManager = 13;

// A price of 0 or less never counts, so a vehicle without a real price lights nothing.
bool IsWithinMeans(const BigInt& price) { return price > 0 && price <= DataStatic::player->GetCurrentMoney(); }

/// Order coins level managers up and build chapters.
void OnCurrencyChange(const Payload& change) {
    if (change.Get<int>(0) != Const::Star) return;
    RedPointManager::InspectManager();
    RedPointManager::InspectMap();
}

[[maybe_unused]] const bool kListens = (EvtDispatcher::AddListener(Events::OnCurrencyChange, OnCurrencyChange), true);

/// The machines that the chapters so far have brought, in the order in which they are built.
ModelList<MachineModel> BuildChain() {
    const int level = DataStatic::player->GetChapterLevel();
    ModelList<MachineModel> chain;
    for (const auto& row : DicStatic::m_chapters) {
        // The first row above the player's level ends the search, so the rows of m_chapters have
        // to stand in rising Order.
        if (row->Order > level) break;
        if (static_cast<eChapterType>(row->ChapterType) == eChapterType::Village) continue;
        for (const int id : row->UnlockedMachineId) {
            if (id == -1) continue;
            if (const auto machine = DataStatic::player->GetMachineById(id)) chain.push_back(machine);
        }
    }
    std::ranges::stable_sort(chain, {}, &MachineModel::GetFrontMachineId);
    return chain;
}

void CollectBuildableMachines(PathSet& written, PathSet& lit) {
    // A machine lights only when the one before it in the chain has reached
    // Const::UnlockMachineLv; the first has none before it and needs only the money. If A is at
    // that level and B and C are still locked, B can light, while C waits until B reaches it too,
    // however rich the player is.
    bool previousIsReady = true;
    for (const auto& machine : BuildChain()) {
        const std::string path = Format("{0}/{1}", RedPointEvent::MachineVechicles_Left, machine->GetAssetName(false));
        // Unlike IsWithinMeans, this accepts a cost of 0.
        const bool affordable = machine->GetUnlockCost() <= DataStatic::player->GetCurrentMoney();
        written.insert(path);
        if (!machine->IsUnlocked() && previousIsReady && affordable) lit.insert(path);
        previousIsReady = machine->GetIncomeLv() >= Const::UnlockMachineLv;
    }
}

void CollectImprovableVehicles(PathSet& written, PathSet& lit) {
    const auto chapter = DataStatic::player->GetCurrentNormalChapter();
    for (const auto& row : DicStatic::m_forklifts) {
        const auto forklift = chapter->GetForkliftModelByForkliftId(row->ForkliftId);
        if (!forklift) continue;
        const int owned = chapter->GetForkliftNumByForkliftId(row->ForkliftId);
        const bool canUpgrade =
            forklift->IsUnlocked() && !forklift->IsMaxLv() && IsWithinMeans(forklift->GetCurrentLvUpgradeCost());
        // This does not ask for IsUnlocked, so a vehicle can light for its quantity alone. The
        // limit is tested first, so no cost is asked for at the maximum.
        const bool canAdd = owned < forklift->GetMaxQuantity() && IsWithinMeans(forklift->GetNextQuantityCost(owned));
        const std::string path = Format("{0}/{1}", RedPointEvent::MachineVechicles_Right, forklift->GetName());
        written.insert(path);
        if (canUpgrade || canAdd) lit.insert(path);
    }
}

bool HasBeenIntroduced(const ManagerModel& manager) {
    const PlayerRecordModel& record = *DataStatic::playerRecord;
    switch (manager.GetId()) {
        case kWarehouseManager: return record.GetOrderFinishedNum() >= Const::MaxOrderFinishedNum;
        case kSalesForkliftManager: return record.GetSoldQuellanNum() >= Const::MaxSoldQuellanNum;
        case kProductionForkliftManager: return record.GetProducedQuellanNum() >= Const::MaxProducedQuellanNum;
        default: return true;
    }
}

bool CanLevelUp(const ManagerModel& manager) {
    // True when manager and chapter are both of the village or both not: a village manager stays
    // dark in a factory, and the others stay dark in the village.
    const bool belongsHere =
        (manager.GetManagerType() == eManagerType::Village) == DataStatic::player->GetIsAtVillageChapter();
    // The level is tested before the cost and the cards, so neither is asked for once the manager
    // is at the maximum.
    return HasBeenIntroduced(manager) && belongsHere && manager.GetLv() < Const::MANAGER_MAX_LEVEL &&
           DataStatic::player->HasEnoughRes(manager.GetCurrentUpgradeCost()) &&
           manager.GetUnusedCardNum() >= manager.GetCurrentUpgradeCard();
}

const char* TabOf(eManagerType type) {
    switch (type) {
        case eManagerType::Selling:
        case eManagerType::Supermarket: return RedPointEvent::Manager_Right;
        case eManagerType::Construction: return RedPointEvent::Construction_Manager;
        default: return RedPointEvent::Manager_Left;
    }
}

bool AnyReached(const MissionList& missions) { return std::ranges::any_of(missions, &MissionModel::IsReached); }

}  // namespace

std::string RedPointManager::ManagerPath(const ManagerModel& manager) {
    return Format("{0}/{1}", TabOf(manager.GetManagerType()), manager.GetName());
}

void RedPointManager::InspectAll() {
    InspectMachineVechicles();
    InspectManager();
    InspectShop();
    InspectMap();
}

void RedPointManager::InspectMachineVechicles() {
    if (!GuideManager::isPass(GuideId::TruckBought)) return;
    // These paths hold translated names, so after a change of language the last pass lit others than this one writes.
    static PathSet lit;
    // Starts from what the last pass lit and leaves lit empty for this one. If the last pass lit P
    // and this one writes only Q, both are sent, and P goes out because the new set does not hold
    // it.
    PathSet written = std::exchange(lit, {});
    CollectBuildableMachines(written, lit);
    CollectImprovableVehicles(written, lit);
    for (const std::string& path : written) RedPointHandler::TriggerRed(path, lit.contains(path));
}

void RedPointManager::InspectManager() {
    if (!GuideManager::isPass(GuideId::OrdersLearnt)) return;
    for (const auto& manager : DataStatic::player->GetAllManager()) {
        RedPointHandler::TriggerRed(ManagerPath(*manager), CanLevelUp(*manager));
    }
}

void RedPointManager::InspectShop() {
    if (!GuideManager::isPass(GuideId::FirstManager)) return;
    // With any other value the pass ends before sending anything, so the shop's dots stay as they
    // were.
    if (Mgr::remoteMgr->GetStringValue(RemoteKey::REDPOINT_SHOP) != "1") return;
    const bool freeGem = DataStatic::shop->GetFreeGemState().IsAvailable();
    RedPointHandler::TriggerRed(RedPointEvent::Shop_FreeGem, freeGem);
    RedPointHandler::TriggerRed(RedPointEvent::Shop_FreeGem1, freeGem);
    RedPointHandler::TriggerRed(RedPointEvent::Shop_FreeBox, DataStatic::shop->GetFreeChestState().IsAvailable());
}

void RedPointManager::InspectMap() {
    if (!GuideManager::isPass(GuideId::FirstManager)) return;
    for (const auto& chapter : DataStatic::player->GetAllChapter()) {
        // A chapter that is not Normal or is already built still gets its false, which puts out a
        // dot lit earlier.
        const bool canBuild = chapter->GetChapterType() == eChapterType::Normal && !chapter->IsUnlocked() &&
                              DataStatic::player->HasEnoughRes(chapter->GetUnlockCost());
        RedPointHandler::TriggerRed(RedPointEvent::Map_Chapter + std::to_string(chapter->GetChapterOrder()), canBuild);
    }
}

void RedPointManager::InspectMission() {
    MissionManager& missions = MissionManager::Inst();
    RedPointHandler::TriggerRed(RedPointEvent::Mission_Left, AnyReached(missions.GetDailyissions()));
    // Has to come before GetTopTreeMissions, so that the dot is judged by the updated list.
    missions.UpdateTopTreeMissions();
    RedPointHandler::TriggerRed(RedPointEvent::Mission_Right, AnyReached(missions.GetTopTreeMissions()));
}
