/*
 * Keeps the yard's state in the player's construction model and moves it on through commands and a
 * step about once a second. The members unlockTime_ and orderBuildTime_ hold the seconds left as
 * last worked out, so commands that change a start or a skip refresh them before they save and
 * announce. Inst ties the manager to the current player's model through Init, which must have set
 * model_ before the rest can work. An order goes through AcceptOrder, BuildOrder, FinishStage and
 * ClaimOrder, and the claim draws the next set.
 */
#include "features/construction/model/ConstructionManager.h"

#include <numeric>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "features/construction/model/BlueprintModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int kPictures = 6;
/// Each of the three orders draws its number from a range of its own, this wide.
constexpr int kNumbersPerOrder = 3;

// Counts on Range leaving out its upper bound, as the result is used with `at`. The pool must not
// be empty.
int DrawIndex(const std::vector<int>& pool) { return Random::Range(0, static_cast<int>(pool.size())); }

/// No two orders get the same.
void DealPictures(const ModelList<ConstructionOrderModel>& orders) {
    std::vector<int> pictures(kPictures);
    std::iota(pictures.begin(), pictures.end(), 1);
    for (const auto& order : orders) {
        const int drawn = DrawIndex(pictures);
        order->SetDrawId(pictures.at(drawn));
        // A dealt number leaves the pool: from 1 to 6, index 2 deals 3 and leaves 1, 2, 4, 5, 6.
        // There can thus be no more orders than pictures.
        pictures.erase(pictures.begin() + drawn);
    }
}

int AmountIn(const PropList& props, int propId) {
    const PropPtr prop = PropModel::Find(props, propId);
    return prop ? prop->GetPropNumToInt() : 0;
}

void Report(const char* format, const std::string& what) { Mgr::analyMgr->Event(Format(format, what)); }

// Grade 1 is reported as an unlock, other grades as a level together with their number.
void ReportGrade(int houseId, int grade) {
    const std::string blueprint = Format("BluePrint_House{0}", houseId);
    if (grade == 1) return Report(Const::Unlock, blueprint);
    Mgr::analyMgr->Event(Format(Const::LVL, blueprint), ToText(grade));
}

}  // namespace

ConstructionManager& ConstructionManager::Inst() {
    static ConstructionManager inst;
    // Destory has to come before Init, which does nothing while init_ is still set and would leave
    // the old model in place.
    if (!inst.model_ || inst.model_ != DataStatic::player->VModel()) {
        inst.Destory();
        inst.Init();
    }
    return inst;
}

void ConstructionManager::Init() {
    // Not done until it is through: a start that failed on its save starts again.
    if (init_) return;
    DataStatic::player->InitConstructionModel();
    model_ = DataStatic::player->VModel();
    model_->UpdateBlueprintInfo();

    // UpdateOrderStage leaves its timer alone when no order is accepted, so without this reset the
    // previous player's time would stay.
    unlockTime_ = orderBuildTime_ = -1;
    UpdateOrderStage();
    UpdateUnlockTime();
    if (GetAllOrders().empty()) RefreshOrders();
    // A single order without a picture (-1) has all of them dealt again, since DealPictures avoids
    // repeats only within one deal.
    if (FirstWith(GetAllOrders(), &ConstructionOrderModel::GetDrawId, -1)) DealPictures(GetAllOrders());
    SupportBehavior::AddUpdateAction(Bind(this, &ConstructionManager::OnUpdate));
    init_ = true;
}

void ConstructionManager::Destory() {
    init_ = false;
    SupportBehavior::RemoveUpdateAction(Bind(this, &ConstructionManager::OnUpdate));
}

void ConstructionManager::Save() const { DataStatic::player->UpdateConstructionModel(model_); }

void ConstructionManager::SaveAndAnnounce() const {
    Save();
    EvtDispatcher::Trigger(Events::RefreshConstruction);
}

// Both timers are read from the calendar, so that they catch up after the game was minimised.
void ConstructionManager::OnUpdate() {
    sinceStep_ += Clock::DeltaTime();
    if (sinceStep_ < 1) return;
    // The remainder is kept, so 1.3 seconds leave 0.3 for the next step. After one long frame the
    // steps are made up one per frame.
    sinceStep_ -= 1;

    // Once the time has reached 0 this test fails, so the end of the stage is announced from here
    // only once.
    if (unlockTime_ > 0) {
        UpdateUnlockTime();
        if (unlockTime_ <= 0) EvtDispatcher::Trigger(Events::RefreshConstruction);
    }
    if (orderBuildTime_ > 0 && UpdateOrderStage()) EvtDispatcher::Trigger(Events::RefreshConstruction);
}

bool ConstructionManager::IsUnlocked() const {
    return GetConstructionStage() == ConstructionStage::Stage2 && GetUnlockStage() == UnlockStage::Unlocked;
}

void ConstructionManager::UpdateUnlockTime() {
    // Without a running stage the timer is -1, which keeps OnUpdate from touching it.
    if (GetUnlockStage() != UnlockStage::Unlocking || model_->GetUnlockTime().empty()) {
        unlockTime_ = -1;
        return;
    }
    const float buildTime = ConstructionBuildModel(GetConstructionStage(), GetUnlockStage()).GetBuildTime();
    const double elapsed = TimeUtils::GetTimeSub(Clock::Now(), TimeUtils::GetDateTime(model_->GetUnlockTime()));
    // A build time of 600 with 250 seconds elapsed and 100 skipped leaves 250. The result may fall
    // below 0.
    unlockTime_ = buildTime - static_cast<float>(elapsed + model_->GetAccelTime());
}

void ConstructionManager::UnlockVillage() {
    if (GetUnlockStage() != UnlockStage::Lock) return;
    model_->SetUnlockStage(UnlockStage::Unlocking);
    model_->SetUnlockTime(TimeUtils::GetDateTimeStr());
    UpdateUnlockTime();
    SaveAndAnnounce();
}

void ConstructionManager::AccelUnlockTime(int seconds) {
    // Skips add up over calls, unlike those of AccelBuildOrder, and the sum stops at the limit
    // instead of overflowing.
    model_->SetAccelTime(NumberUtils::SaturatedAdd(model_->GetAccelTime(), seconds));
    UpdateUnlockTime();
    SaveAndAnnounce();
    Report(Const::RV_G, Format("PassConstruction_{0}", EnumName(GetConstructionStage())));
}

void ConstructionManager::CompleteUnlockStage() {
    if (GetUnlockStage() != UnlockStage::Unlocking) return;
    if (GetConstructionStage() == ConstructionStage::Stage1) {
        model_->SetVillageStage(ConstructionStage::Stage2);
        // Back to Lock, so that UnlockVillage can begin the second stage; the start time and skip
        // of the first must not count towards it.
        model_->SetUnlockStage(UnlockStage::Lock);
        model_->SetUnlockTime("");
        model_->SetAccelTime(0);
    } else {
        model_->SetUnlockStage(UnlockStage::Unlocked);
        Report(Const::COMPLETER, "ConstructionYard");
        // RefreshOrders draws nothing until the yard is Unlocked and reads the grades of the
        // blueprints, so both are set before it.
        GetBlueprintModels().at(0)->SetGrade(1);
        RefreshOrders();
    }
    UpdateUnlockTime();
    SaveAndAnnounce();
}

int ConstructionManager::GetStock(int propId) const { return AmountIn(GetCapacityProps(), propId); }

int ConstructionManager::GetMaxNumByPropId(int propId) const {
    // Without an accepted order the limits come from the table's order 0.
    if (const auto order = GetAcceptOrder()) return AmountIn(order->GetMaxMaterialProps(), propId);
    return AmountIn(PropModel::ParseList(DicStatic::GetConstructOrder(0)->MaterialMaxNum, ','), propId);
}

void ConstructionManager::SetOrderNum(int num) {
    model_->SetOrderNum(num);
    Save();
}

std::shared_ptr<ConstructionOrderModel> ConstructionManager::GetAcceptOrder() const {
    return FirstWhere(GetAllOrders(), &ConstructionOrderModel::GetIsAccept);
}

std::shared_ptr<ConstructionOrderModel> ConstructionManager::GetOrderModelById(int orderId) const {
    return FirstWith(GetAllOrders(), &ConstructionOrderModel::GetOrderId, orderId);
}

PropList ConstructionManager::GetOrderAllCostProps(int orderId) const {
    const auto order = GetOrderModelById(orderId);
    return order ? order->GetAllCostProps() : PropList();
}

int ConstructionManager::GetMaxTarStage(int orderId) const {
    const auto order = GetOrderModelById(orderId);
    if (!order) return 1;
    int target = NumberUtils::SaturatedAdd(order->GetStage(), 1);
    // Each test prices the whole way from the current stage, not one step. At stage 1 with stock
    // enough for stage 3 but not 4, the target starts at 2, rises to 3 and stops. The first step
    // is not tested, so the caller must still check that it can be paid.
    while (target < Const::MaxConstructionOrderStage &&
           DataStatic::player->HasEnoughProps(order->GetTargetProps(order->GetStage(), target + 1))) {
        ++target;
    }
    return target;
}

PropList ConstructionManager::GetTarProps(int orderId, int curIndex, int tarIndex) const {
    const auto order = GetOrderModelById(orderId);
    return order ? order->GetTargetProps(curIndex, tarIndex) : PropList();
}

void ConstructionManager::RefreshOrders() {
    const std::vector<int> houses = model_->GetUnlockVillages();
    // The present orders stay when nothing can be drawn.
    if (!IsUnlocked() || houses.empty()) return;

    ModelList<ConstructionOrderModel> orders;
    for (int slot = 0; slot < Const::VillageOrderMaxNum; ++slot) {
        // Houses are drawn with replacement, so two orders may be for the same one. Each house
        // listed needs a blueprint, whose grade goes into the order.
        const int house = houses.at(DrawIndex(houses));
        orders.push_back(std::make_shared<ConstructionOrderModel>(house, GetBlueprintModel(house)->GetGrade()));
        // Slot 0 draws from 0 to 2, slot 1 from 3 to 5, slot 2 from 6 to 8. GetOrderModelById
        // returns the first match, so numbers within a set must differ.
        orders.back()->SetOrderId(slot * kNumbersPerOrder + Random::Range(0, kNumbersPerOrder));
    }
    DealPictures(orders);
    model_->SetOrderModels(std::move(orders));
}

void ConstructionManager::AcceptOrder(int orderId) {
    const auto order = GetOrderModelById(orderId);
    if (!order) return;
    order->SetAccept(true);
    Save();
    EvtDispatcher::Trigger(Events::AcceptConstructionOrder);
    Report(Const::GET, "ConstructionOrder");
}

void ConstructionManager::BuildOrder(int orderId, int tarStage) {
    const auto order = GetOrderModelById(orderId);
    if (!order) return;
    order->SetTarStage(tarStage);
    order->SetBuildTime(TimeUtils::GetDateTimeStr());
    // An earlier skip must be gone before UpdateOrderStage reads the time left, or it would
    // shorten this build too.
    order->SetAccelTime(0);
    UpdateOrderStage();
    SaveAndAnnounce();
}

bool ConstructionManager::UpdateOrderStage() {
    const auto order = GetAcceptOrder();
    if (!order) return false;
    orderBuildTime_ = order->GetOrderTime();
    // Time that has run out finishes a stage only while the order is building; an idle order gives
    // false.
    if (orderBuildTime_ > 0 || !order->IsBuilding()) return false;
    FinishStage(*order);
    return true;
}

void ConstructionManager::FinishStage(ConstructionOrderModel& order) {
    order.SetStage(NumberUtils::SaturatedAdd(order.GetStage(), 1));
    order.SetAccelTime(0);
    // IsBuilding is asked after the stage has been raised, so it tells whether another stage
    // follows. That one starts from now, and overdue time is not credited to it.
    order.SetBuildTime(order.IsBuilding() ? TimeUtils::GetDateTimeStr() : "");
    orderBuildTime_ = order.IsBuilding() ? order.GetTotalTime() : 0;
}

void ConstructionManager::AccelBuildOrder(int orderId, int seconds) {
    const auto order = GetOrderModelById(orderId);
    if (!order) return;
    // Two calls with 60 skip 60 seconds, not 120, so the caller passes the total for the stage.
    order->SetAccelTime(seconds);
    UpdateOrderStage();
    SaveAndAnnounce();
}

void ConstructionManager::GemSkipBuildOrder(int orderId) {
    const auto order = GetOrderModelById(orderId);
    // Without a running stage there is nothing to skip, and FinishStage would raise the stage all
    // the same.
    if (!order || !order->IsBuilding()) return;
    FinishStage(*order);
    Report(Const::DM_T, "PassConstructionOrder");
    SaveAndAnnounce();
}

void ConstructionManager::ClaimOrder(int orderId) {
    const auto order = GetOrderModelById(orderId);
    if (!order) return;
    PlayerModel& player = *DataStatic::player;
    if (const auto house = player.GetVillageHouseById(order->GetHouseId())) house->SetCanUnlock(true);

    // Has to be read before the count goes up, or the extra first reward would never be paid.
    const bool isFirst = GetCompOrderNum() == 0;
    SetComOrderNum(NumberUtils::SaturatedAdd(GetCompOrderNum(), 1));
    // Replaces the list that held this order; the shared pointer taken above keeps it alive for
    // its rewards below.
    RefreshOrders();
    // Lives until the function returns, so both payments fall under it.
    const Ledger::SourceScope source(Ledger::Source::Yard);
    player.AddProp(order->GetRewardProps(), true);
    if (isFirst) player.AddProp(PropList{PropModel::New(Const::GuideVillageCoin)}, true);

    Report(Const::COMPLETER, "ConstructionOrder");
    SaveAndAnnounce();
    EvtDispatcher::Trigger(Events::TrainTakeConstruction);
}

void ConstructionManager::SetBlueprintStage(int id, int grade) {
    const auto blueprint = GetBlueprintModel(id);
    if (!blueprint || grade > Const::BlueprintMaxLv) return;
    blueprint->SetGrade(grade);
    // The pieces are taken from the house first and the blueprint's copy renewed after, or it
    // would still show the old counts.
    blueprint->ConsumableHouseDebris(1);
    blueprint->UpdateBarsh();
    ReportGrade(id, grade);
    Save();
    EvtDispatcher::Trigger(Events::RefreshBlueprintNode);
}

void ConstructionManager::Upgrade(int id, int grade) {
    const auto blueprint = GetBlueprintModel(id);
    // The limit is tested here as well, because SetBlueprintStage would refuse only after the
    // price had been taken.
    if (!blueprint || grade > Const::BlueprintMaxLv) return;
    // The price belongs to the grade being left, so it is looked up and paid before the grade
    // changes: going from 2 to 3 costs the list of grade 2.
    const PropList& price = blueprint->GetCostProps(blueprint->GetGrade());
    if (!DataStatic::player->HasEnoughProps(price)) return;
    const Ledger::SourceScope source(Ledger::Source::Yard);
    DataStatic::player->ReduceProps(price);
    SetBlueprintStage(id, grade);
}
