/*
 * Ties the figures of a factory or village scene to the models of its chapter and keeps them in
 * step with events. Init names the bound chapter and then, except in a village, hands out models
 * to machines, fields, managers and forklifts, starts listening and restores the saved piles.
 * Figures and models are matched by position in their lists, or by type and place for machines.
 * Later events show new managers, raise money effects, and refresh the warehouse and the vending
 * machines. The player's stock is what counts for the warehouse; its piles and board are redrawn
 * from it.
 */
#include "factory/scene/ChapterCom.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/TransportTruckModel.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/CenterMachineCom.h"
#include "factory/scene/LineCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/PileMachineCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "factory/scene/QuellanManagerCom.h"
#include "factory/scene/TransportTruckCom.h"
#include "factory/scene/WareHousePileCom.h"
#include "factory/scene/forklifts/ConstructionForkliftCom.h"
#include "factory/scene/forklifts/SupermarketForkliftCom.h"
#include "features/construction/scene/ConstructionCom.h"
#include "features/orders/panels/OrderPanel.h"
#include "features/orders/scene/OrderTruckRootCom.h"
#include "features/supermarket/scene/SupermarketCom.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/village/scene/VillageHouseCom.h"
#include "features/workshop/model/WorkshopManager.h"
#include "features/workshop/scene/VendingMachine.h"
#include "features/workshop/scene/WorkShopCom.h"
#include "framework/effects/EffectManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/ui/IUIManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideId.h"
#include "progression/model/GuideManager.h"
#include "screens/managers/ManagerPanel.h"
#include "services/ads/scene/VipCarCom.h"

QUELLAN_COMPONENT(ChapterCom);

namespace {

constexpr int kSecondWasher = 2;

// Returns the first match. An id that fits nothing is logged and gives null, so callers must check
// before they use the result.
template <class Entity>
Ref<Entity> FindById(const std::vector<Ref<Entity>>& entities, int id) {
    const auto found =
        std::ranges::find_if(entities, [id](const Ref<Entity>& entity) { return entity->GetId() == id; });
    if (found != entities.end()) return *found;
    Log::Error("wrong id:" + std::to_string(id));
    return nullptr;
}

/// Locks every entity, then binds as many as there are models.
template <class Entity, class Model>
void BindInOrder(const std::vector<Ref<Entity>>& entities, const ModelList<Model>& models) {
    for (const Ref<Entity>& entity : entities) entity->SetUnlock(false);
    // With four figures and two models the last two stay locked; models beyond the last figure are
    // passed over.
    for (size_t i = 0; i < std::min(entities.size(), models.size()); ++i) entities[i]->Init(models[i]);
}

void Restore(const Ref<BasePileCom>& pile, const MachineModel& machine, int savedCount) {
    // Not every station has both piles, so an empty reference is simply skipped.
    if (!pile) return;
    // The pile of a locked machine keeps its count untouched but still learns which machine it
    // belongs to.
    if (machine.IsUnlocked()) pile->SetCurrentNum(savedCount);
    pile->SetMachineId(machine.GetId());
}

// Being visible marks a figure as taken, so repeated calls go through the list as long as each
// result is shown. Null means that all are in use.
Ref<QuellanManagerCom> FirstHidden(const std::vector<Ref<QuellanManagerCom>>& figures) {
    const auto found =
        std::ranges::find_if(figures, [](const auto& figure) { return !figure->Owner().IsActiveSelf(); });
    return found == figures.end() ? nullptr : *found;
}

std::string MoneyEffectOf(const ChapterModel& chapter) {
    // The theme only matters in activity chapters; any other chapter gets the plain effect
    // whatever its theme is.
    if (chapter.GetChapterType() != eChapterType::Activity) return "MoneyBlast";
    switch (chapter.GetThemeType()) {
        case ThemeType::Pink: return "MoneyBlast_red";
        case ThemeType::Orange: return "MoneyBlast_orange";
        case ThemeType::Deongaree:
        case ThemeType::Blue: return "MoneyBlast_blue";
        default: return "MoneyBlast";
    }
}

}  // namespace

void ChapterCom::Init(std::shared_ptr<ChapterModel> chpModel) {
    chapterModel = std::move(chpModel);
    // Must come before BindFactory: refilling the warehouse piles asks whether this chapter is
    // current and does nothing while no id is set.
    BoundChapter::Set(chapterModel->GetId());
    if (chapterModel->GetChapterType() != eChapterType::Village) BindFactory();
    IsInited = true;
}

// Init doesn't call this, so a village needs it as a step of its own, after Init has set the
// chapter. Houses and models are paired in order up to the shorter list.
void ChapterCom::InitVillageHouse() {
    for (size_t i = 0; i < std::min(villageHouses.size(), chapterModel->villageHouses.size()); ++i) {
        villageHouses[i]->Init(chapterModel->villageHouses[i]);
    }
}

Ref<MachineCom> ChapterCom::GetMachineById(int id) const { return FindById(AllMachines(), id); }

Ref<QuellanFieldCom> ChapterCom::GetQuellanFieldById(int id) const { return FindById(quellanFields, id); }

Ref<TransportTruckCom> ChapterCom::GetTransportTruckById(int id) const {
    return FindById(centerMachine->transPortTrucks, id);
}

Ref<VillageHouseCom> ChapterCom::GetVillageHouseCom(int id) const {
    // Houses get their models in InitVillageHouse, and the search below reads them, so that must
    // have run first.
    if (chapterModel->GetChapterType() != eChapterType::Village) {
        Log::Error("Not at Village");
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(villageHouses, [id](const auto& house) { return house->model->GetId() == id; });
    if (found != villageHouses.end()) return *found;
    Log::Error("VillageHouse id is wrong");
    return nullptr;
}

// Ids 1, 2, 5 and 6 stand for the first forklift of a list, which must not be empty. Ids without a
// case, such as 3 and 4, give null.
Ref<ForkliftCom> ChapterCom::GetForkliftByForkliftId(int id) const {
    switch (id) {
        case 1: return step1forklifts.at(0);
        case 2: return step2forklifts.at(0);
        case 5: return wareHouse1forklifts.at(0);
        case 6: return wareHouse2forklifts.at(0);
        case 7: return supermarketCom->forkliftCom;
        case 8: return ConstructionCom->ForkliftCom;
        default: return nullptr;
    }
}

void ChapterCom::UpdateWHProps() {
    // Once the player has moved on, the stock belongs to another chapter and must not be drawn on
    // this scene's piles.
    if (!BoundChapter::IsCurrent()) return;
    for (const Ref<WareHousePileCom>& pile : warehousePiles) pile->ClearPile();
    for (const PropPtr& good : DataStatic::player->GetWareHouseProps()) {
        // Washed goods and everything with a lower id count as nothing here, so only cut, fried
        // and packed goods, and any higher ids, reach the piles.
        int left = good->GetPropId() > Goods::Washed ? good->GetPropNumToInt() : 0;
        for (const Ref<WareHousePileCom>& pile : warehousePiles) {
            // Placing no cases would have the dock recount, and save, the half-filled piles.
            const int placed = std::min(left, pile->Room());
            if (placed <= 0) continue;
            pile->SetWareHouseProps(placed, good->GetPropId());
            left -= placed;
        }
    }
    UpdateWarehouseNum();
}

// With no id set, payments from routines that are still running are dropped.
void ChapterCom::OnDestroy() { BoundChapter::Set(std::nullopt); }

// The order matters. Machines and fields come before RestorePiles, which reads the models they are
// given, and listening starts before it too, so that events raised while the piles fill are heard.
void ChapterCom::BindFactory() {
    BindMachines();
    BindFields();
    pileMachine->RefreshLvMeshs();
    orderTruckRoot->Init();
    BindManagers();
    Listen();
    RestorePiles();
    BindForklifts();
    if (supermarketCom) supermarketCom->Init(DataStatic::player->SMModel());
    if (workShopCom) workShopCom->Init(DataStatic::player->WSModel());
    UpdateVendingMachines();
    ConstructionCom->Init();
}

void ChapterCom::BindMachines() {
    // Decides who may be unlocked first: all machines of one type in order of place, then the next
    // type. It sorts the chapter's own list, so the order stays that way after the call.
    std::ranges::sort(chapterModel->machines, {},
                      [](const auto& model) { return std::pair(model->GetMachineType(), model->GetPositionId()); });
    int unlockable = chapterModel->GetCanUnlockMachineNum();
    for (const auto& model : chapterModel->machines) {
        const int position = model->GetPositionId();
        // Places count from 1. A place of 0 would wrap round to a huge index and fail the size
        // checks below.
        const auto index = static_cast<size_t>(position - 1);
        if (model->GetMachineType() == eMachineType::Wash) {
            // Washers don't draw on the shared allowance. The first can always be unlocked, the
            // second only when the chapter's washer number is exactly 2, and later ones never.
            const bool canUnlock =
                position == 1 || (position == kSecondWasher && chapterModel->GetCanUnlockWashMachineNum() == position);
            if (index < cleanMachines.size()) cleanMachines[index]->Init(model, canUnlock);
        } else if (index < lineMachines.size()) {
            for (const Ref<MachineCom>& station : lineMachines[index]->machines) {
                // Each station that is bound uses up one of the allowance: with 3, the first three
                // in sorted order can be unlocked and the rest get false. Falling below zero does
                // no harm.
                if (station->machineType == model->GetMachineType()) station->Init(model, unlockable-- > 0);
            }
        }
    }
}

void ChapterCom::BindFields() {
    centerMachine->Init(chapterModel->centerMachine);
    // Copied so that fields can be looked up by id here, while the centre machine keeps its own
    // list for sending out trucks.
    quellanFields = centerMachine->fields;
    BindInOrder(quellanFields, chapterModel->quellanFields);
    for (const auto& truck : chapterModel->transportTrucks) {
        // Trucks that are still locked get no figure now; the centre machine makes one when their
        // unlock event comes.
        if (truck->IsUnlocked()) centerMachine->AddNewTruck(truck);
    }
}

void ChapterCom::BindManagers() {
    std::vector<Ref<QuellanManagerCom>> figures = sellingManager;
    figures.insert(figures.end(), transportManager.begin(), transportManager.end());
    figures.push_back(warehouseManager);
    if (supermarketCom) figures.push_back(supermarketCom->SMManager);
    // All figures are hidden first, because a visible one counts as taken when managers are shown
    // below.
    for (const Ref<QuellanManagerCom>& figure : figures) figure->Owner().SetActive(false);

    for (const auto& manager : DataStatic::player->GetAllManager()) {
        if (manager->IsUnlocked()) ShowManager(*manager);
    }
}

void ChapterCom::BindForklifts() {
    BindInOrder(step1forklifts, chapterModel->step1Forklifts);
    BindInOrder(step2forklifts, chapterModel->step2Forklifts);
    // The models of steps 5 and 6 drive the forklifts of the first and second warehouse.
    BindInOrder(wareHouse1forklifts, chapterModel->step5Forklifts);
    BindInOrder(wareHouse2forklifts, chapterModel->step6Forklifts);
}

void ChapterCom::RestorePiles() {
    centerMachine->InitNum();
    for (const Ref<MachineCom>& station : AllMachines()) {
        // A station that no model was bound to has nothing saved, and its piles are left alone.
        if (!station->model) continue;
        const MachineModel& machine = *station->model;
        const bool washes = station->machineType == eMachineType::Wash;
        Restore(station->inPile, machine, machine.GetFrontPropNum());
        // A washer restores both piles from the front count. With 4 in front and 7 behind, a
        // washer gets 4 and 4, any other machine 4 and 7.
        Restore(station->outPile, machine, washes ? machine.GetFrontPropNum() : machine.GetBehindPropNum());
    }
    UpdateWHProps();
}

void ChapterCom::Listen() {
    using EvtDispatcher::AddListener;
    AddListener(Events::OnUnlockManager, Bind(this, &ChapterCom::OnUnlockManager));
    AddListener(Events::OnMachineUnlocked, Bind(this, &ChapterCom::OnMachineUnlocked));
    AddListener(Events::OnMoneyEff, Bind(this, &ChapterCom::OnMoneyEff));
    AddListener(Events::OnClickManagerRoom, Bind(this, &ChapterCom::OnClickManagerRoom));
    AddListener(Events::OnClickWareHouse, Bind(this, &ChapterCom::OnClickWareHouse));
    AddListener(Events::ChangeWareHouseProps, Bind(this, &ChapterCom::ChangeWareHouseProps));
    AddListener(Events::RefreshWorkShop, Bind(this, &ChapterCom::UpdateVendingMachines));
    AddListener(Events::UpdateWareHouseProps, Bind(this, &ChapterCom::UpdateWHProps));
    // Changes in the piles or the capacity only need the board rewritten, whereas
    // UpdateWareHouseProps rebuilds the piles as well.
    AddListener(Events::OnWareHousePileNumChange, Bind(this, &ChapterCom::UpdateWarehouseNum));
    AddListener(Events::RefreshWarehouseCapacity, Bind(this, &ChapterCom::UpdateWarehouseNum));
}

// Used both for managers already unlocked at the start and for those unlocked later. Selling and
// transport managers take the next free figure; the warehouse and the supermarket have one each.
void ChapterCom::ShowManager(const ManagerModel& manager) {
    Ref<QuellanManagerCom> figure;
    switch (manager.GetManagerType()) {
        case eManagerType::Selling: figure = FirstHidden(sellingManager); break;
        case eManagerType::Transport: figure = FirstHidden(transportManager); break;
        case eManagerType::Warehouse: figure = warehouseManager; break;
        case eManagerType::Supermarket:
            if (supermarketCom && supermarketCom->IsUnlocked()) figure = supermarketCom->SMManager;
            break;
        default: break;
    }
    // Reached with nothing when every figure is in use, the type has none, or the supermarket is
    // missing or locked. The manager then just stays unseen.
    if (!figure) return;
    // Also marks the figure as taken for the next manager of its type.
    figure->Owner().SetActive(true);
    figure->Init(manager.GetName());
}

void ChapterCom::OnUnlockManager(const Payload& payload) {
    ShowManager(*payload.Get<std::shared_ptr<ManagerModel>>(0));
}

void ChapterCom::OnMachineUnlocked(const Payload& payload) {
    const MachineModel& machine = *payload.Get<std::shared_ptr<MachineModel>>(0);
    // Only the second washer matters here: it brings with it all forklifts of the kind that serves
    // the lines.
    if (machine.GetMachineType() != eMachineType::Wash || machine.GetPositionId() != kSecondWasher) return;
    for (const auto& forklift :
         DataStatic::player->GetCurrentNormalChapter()->GetForkliftModelsByForkliftId(ForkliftKind::ToLines)) {
        // Forklifts that are already unlocked are passed over, so none is unlocked a second time.
        if (!forklift->IsUnlocked()) forklift->Unlock();
    }
}

void ChapterCom::OnMoneyEff(const Payload& payload) {
    constexpr float kSeconds = 3;
    constexpr Vec3 kDrift{0.7f, -0.8f, 2.4f};
    const Ref<SceneObject> effect =
        Mgr::effectMgr->CreateEffect(MoneyEffectOf(*chapterModel), payload.Get<Vec3>(0), true, kSeconds);
    const Ref<WorldText> label = effect ? effect->GetComponentInChildren<WorldText>() : nullptr;
    // Covers both a failed effect and one without a label; there is then no text to write or move.
    if (!label) return;
    // The size of the payload picks the form: a position alone shows no text, a second entry is
    // the amount, and more than two start the label further along.
    if (payload.Count() == 1) return label->SetText("");

    // The helicopter's totals start higher, clear of the effects of single cases.
    const Vec3 start = payload.Count() > 2 ? kForward : Vec3(0);
    label->SetText(payload.Get<std::string>(1));
    label->Owner().SetLocalPosition(start);
    // A tween still attached to the label would pull against the new one, so it goes first. From a
    // start of zero the label drifts to (0.7, -0.8, 2.4) in three seconds, as long as the effect
    // lasts.
    Tween::KillAll(label->OwnerRef());
    Tween::LocalMove(label->OwnerRef(), start + kDrift, kSeconds);
}

void ChapterCom::OnClickManagerRoom() {
    // A click does nothing while the panel is already open, or until the guide has reached the
    // step that introduces it.
    if (Mgr::uiMgr->Get<ManagerPanel>() || !GuideManager::isPass(GuideId::OrdersLearnt)) return;
    Mgr::uiMgr->Add<ManagerPanel>()->OnClickSalesBtn();
}

void ChapterCom::OnClickWareHouse() {
    if (!Mgr::uiMgr->Get<ManagerPanel>() && GuideManager::isPass(GuideId::WarehouseReached))
        Mgr::uiMgr->Add<OrderPanel>();
}

void ChapterCom::ChangeWareHouseProps(const Payload& payload) {
    const int cur = payload.Get<int>(0);
    // A pile without such goods would have the dock recount while the piles after it are still unconverted.
    for (const Ref<WareHousePileCom>& pile : warehousePiles) {
        // The payload holds the old kind first and the new kind second.
        if (pile->CanTake(cur, 1)) pile->ChangeProp(cur, payload.Get<int>(1));
    }
    // Counts once, after the whole loop, instead of after each pile.
    orderTruckRoot->RecountStock();
}

// Sums the player's stock and not the piles, so goods that found no room are included.
void ChapterCom::UpdateWarehouseNum() {
    if (!NumBoard) return;
    int stock = 0;
    for (const PropPtr& good : DataStatic::player->GetWareHouseProps()) {
        if (good->GetPropId() > Goods::Washed) stock += good->GetPropNumToInt();
    }
    const int capacity = DataStatic::player->GetWarehouseCapacity();
    // A full warehouse already turns red: 79 of 80 is white, 80 of 80 is red.
    NumBoard->SetText(Format(stock < capacity ? "<color=#FFFFFF>{0}/{1}</color=>" : "<color=#EB0C50>{0}/{1}</color=>",
                             stock, capacity));
}

void ChapterCom::UpdateVendingMachines() {
    const float bonus = WorkshopManager::Inst().GetAdditionByType(AdditionType::VendingMachineMaxNum);
    // Part of a machine counts as a whole one, and at least one is in service: a bonus of 1.2
    // gives two, a bonus of 0 gives one.
    const int inService = std::max(static_cast<int>(std::ceil(bonus)), 1);
    for (int i = 0; i < std::ssize(vendingMachines); ++i) {
        // Machines beyond that number are told so and then hidden. This runs again whenever the
        // workshop is refreshed, so a hidden one can come back.
        vendingMachines[i]->Init(i < inService);
        vendingMachines[i]->Owner().SetActive(i < inService);
    }
}

// Builds a new list on each call, washers first and then the stations line by line. Changing the
// list leaves the scene's own lists alone, but its entries refer to the same stations.
std::vector<Ref<MachineCom>> ChapterCom::AllMachines() const {
    std::vector<Ref<MachineCom>> machines = cleanMachines;
    for (const Ref<LineCom>& line : lineMachines)
        machines.insert(machines.end(), line->machines.begin(), line->machines.end());
    return machines;
}
