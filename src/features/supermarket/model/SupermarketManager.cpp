/*
 * Moves goods through three saved lists and turns sales into construction points. CreateOrder
 * fills the order list, AcceptOrder copies it to the goods on their way, AddCapacityProp shifts
 * these onto the shelves, and ProduceBonus sells them until CreateOrder can offer again. The stage
 * is cached from those lists, so code that changes amounts has to call UpdateStage before
 * something reads it. OnUpdate times the sales during play, and the saved time of the last sale
 * lets Init make up for time away.
 */
#include "features/supermarket/model/SupermarketManager.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "factory/model/ManagerModel.h"
#include "features/orders/model/WarehouseStock.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/time/SupportBehavior.h"
#include "framework/ui/IUIManager.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/AchievementModel.h"
#include "progression/model/GuideManager.h"

namespace {

constexpr int kGoodsPerSale = 2;
/// An order is this many times the size of a van's.
constexpr int kOrderScale = 10;

PropPtr FirstStocked(const PropList& goods) {
    return FirstWhere(goods, [](const PropModel& good) { return good.GetPropNumToInt() > 0; });
}

/// Gives how many were there to take.
int TakeUpTo(PropModel& good, int wanted) {
    // Taking 2 from a stock of 1 gives 1 and leaves 0. The goods passed in here are models over
    // saved entries, so this changes the save's data.
    const int taken = std::min(good.GetPropNumToInt(), wanted);
    good.SetPropNum(good.GetPropNumToInt() - taken);
    return taken;
}

int ManagerSkill(SkillType type, int withoutManager) {
    const auto manager = DataStatic::player->GetManagerById(Const::SupermarketManagerId);
    return manager ? manager->GetCurrentLvAdvancedProperties(type) : withoutManager;
}

void AdvanceGuideUntil(int guideId) {
    if (!GuideManager::isPass(guideId)) GuideManager::Ins().NextGuideModel(true);
}

void Announce() { EvtDispatcher::Trigger(Events::UpdateSupermarketInfo); }

}  // namespace

SupermarketManager& SupermarketManager::Inst() {
    static SupermarketManager inst;
    return inst;
}

// The order matters: the model comes first because the rest reads it, ManagerLvChange sets the cap
// and the period that UpdateOffLineBonus divides by, and InitUnlocked may still change goods that
// UpdateStage then looks at.
void SupermarketManager::Init() {
    model_ = DataStatic::player->SMModel();
    time_ = 0;
    ManagerLvChange();
    InitUnlocked();
    InitEvent();
    UpdateStage();
    UpdateOffLineBonus();
}

void SupermarketManager::InitUnlocked() {
    if (!model_->IsUnlocked()) return FinishBuildIfDue();
    if (GuideManager::isPass(GuideId::SupermarketCollect) || GuideManager::isPass(GuideId::SupermarketSale)) return;

    // The lesson was left while its one case was on the way: it goes on as if the case had arrived.
    const PropList shelves = GetCapacityProps();
    if (shelves.empty()) return;
    if (shelves.front()->GetPropNumToInt() == 0) shelves.front()->SetPropNum(1);
    model_->SetInStockProps({});
}

void SupermarketManager::InitEvent() {
    // Removing first keeps a second Init from registering the handlers twice.
    Dispose();
    SupportBehavior::AddUpdateAction(Bind(this, &SupermarketManager::OnUpdate));
    EvtDispatcher::AddListener(Events::OnManagerLvChange, Bind(this, &SupermarketManager::ManagerLvChange));
    EvtDispatcher::AddListener(Events::ChangeWareHouseProps, Bind(this, &SupermarketManager::ChangeWareHouseProps));
}

void SupermarketManager::Dispose() {
    SupportBehavior::RemoveUpdateAction(Bind(this, &SupermarketManager::OnUpdate));
    EvtDispatcher::RemoveListener(Events::OnManagerLvChange, Bind(this, &SupermarketManager::ManagerLvChange));
    EvtDispatcher::RemoveListener(Events::ChangeWareHouseProps, Bind(this, &SupermarketManager::ChangeWareHouseProps));
}

void SupermarketManager::UpdateOffLineBonus() {
    const std::string& lastSale = model_->GetSupermProduceLastTime();
    if (lastSale.empty()) return;
    const double elapsed = TimeUtils::GetTimeSub(Clock::Now(), TimeUtils::GetDateTime(lastSale));
    // The part of a period left over goes on running: with a period of 60 and 150 seconds away,
    // the clock starts at 30 and 2 points are asked for. The cap also keeps the cast to int within
    // range after a very long absence.
    time_ = static_cast<float>(std::fmod(elapsed, bonusProduceTime_));
    ProduceBonus(static_cast<int>(std::min<double>(elapsed / bonusProduceTime_, maxConstructionPoints_)));
}

void SupermarketManager::OnUpdate() {
    if (supermarketOrderStage_ != eSupermarketOrderStage::Open) {
        time_ = 0;
        return FinishBuildIfDue();
    }
    if (IsMaxLimit()) return;
    time_ += Clock::DeltaTime();
    if (time_ < bonusProduceTime_) return;
    time_ -= bonusProduceTime_;
    ProduceBonus(1);
}

void SupermarketManager::FinishBuildIfDue() {
    // Comparing with 0 is exact here, since the model clamps to it; a build that has not begun
    // gives -1 and does not pass.
    if (!model_->IsUnlocked() && model_->GetUnlockCompleteTime() == 0) PassBuild();
}

void SupermarketManager::PassBuild() {
    model_->Unlocked();
    UpdateStage();
    InspectGuide();
}

void SupermarketManager::InspectGuide() {
    guideWait_.Stop();
    guideWait_ = SupportBehavior::Run(PointAtBuildingWhenIdle());
}

Routine SupermarketManager::PointAtBuildingWhenIdle() {
    // Looks again once a second, and ends when it has started the guide or the stocking guide is
    // passed in the meantime. model_ is read afresh each round, as Init may have replaced it.
    while (!GuideManager::isPass(GuideId::SupermarketStock)) {
        // The player may have left for a festival, whose own supermarket is still a building site.
        const bool isInSight = DataStatic::player->SMModel() == model_ && model_->IsUnlocked();
        if (isInSight && Mgr::uiMgr->IsHudTop()) {
            GuideManager::Ins().StartGuide(GuideId::OpenSupermarket);
            co_return;
        }
        co_await Seconds(1);
    }
}

void SupermarketManager::ManagerLvChange() {
    maxConstructionPoints_ = ManagerSkill(SkillType::CPointOutputCapacity, Const::SupermarketBonueBaseNum);
    bonusProduceTime_ = GetBonusProduceTime();
}

void SupermarketManager::ChangeWareHouseProps(const Payload& payload) {
    // Payload 0 is the old prop id and 1 the new. The three lists change together because
    // AddCapacityProp matches a delivery to its shelf and to the awaited goods by id.
    for (const PropList& goods : {GetInStockProps(), GetOrderProps(), GetCapacityProps()}) {
        for (const PropPtr& good : goods) {
            if (good->GetPropId() == payload.Get<int>(0)) good->SetPropId(payload.Get<int>(1));
        }
    }
}

void SupermarketManager::UpdateStage() {
    using enum eSupermarketOrderStage;
    // Goods on their way win over goods on the shelves: with 4 of 10 delivered the stage is still
    // InStock, and selling starts with the last case.
    supermarketOrderStage_ = FirstStocked(GetInStockProps())    ? InStock
                             : FirstStocked(GetCapacityProps()) ? Open
                                                                : SellOut;
}

bool SupermarketManager::CanInStock() const {
    return !FirstStocked(GetCapacityProps()) && !FirstStocked(GetInStockProps());
}

void SupermarketManager::CreateOrder() {
    if (!CanInStock()) return;
    const WarehouseStock stock;
    const bool isFull = stock.Total() == DataStatic::player->GetWarehouseCapacity();
    const PropPtr order = isFull ? stock.Largest() : stock.Demand(Random::Range(0.8f, 1.2f));
    const bool isLesson = !GuideManager::isPass(GuideId::SupermarketSale);
    // A size of 12 becomes 120, and 20 becomes 150 instead of 200. The lesson asks for a single
    // case.
    order->SetPropNum(isLesson ? 1 : std::min(order->GetPropNumToInt() * kOrderScale, MaxPropNum));
    model_->SetOrderProps({order});
    // An empty time stops UpdateOffLineBonus from counting while nothing is for sale. This setter
    // also saves, and so comes after the new order is stored.
    model_->SetSupermProduceLastTime("");
}

void SupermarketManager::AcceptOrder() {
    if (!CanInStock()) return;
    PropList onTheWay;
    PropList shelves;
    for (const PropPtr& good : GetOrderProps()) {
        // A copy, because counting down the goods on their way must leave the order's amount as it
        // was for MenuNode's progress. Each good also gets a shelf at 0, at the same position.
        onTheWay.push_back(good->Copy());
        shelves.push_back(PropModel::New(good->GetPropId(), 0));
    }
    model_->SetInStockProps(onTheWay);
    model_->SetCapacityProps(shelves);
    DataStatic::player->Save();
    UpdateStage();
    Announce();
    EvtDispatcher::Trigger(Events::AcceptSupermarketOrder, {GetInStockProps()});
}

void SupermarketManager::AddCapacityProp(const PropPtr& addProp) {
    PropList shelves = GetCapacityProps();
    if (const PropPtr shelf = PropModel::Find(shelves, addProp->GetPropId())) {
        shelf->SetPropNum(shelf->GetPropNum() + addProp->GetPropNum());
    } else {
        shelves.push_back(addProp->Copy());
        model_->SetCapacityProps(shelves);
    }
    if (const PropPtr awaited = PropModel::Find(GetInStockProps(), addProp->GetPropId())) {
        TakeUpTo(*awaited, addProp->GetPropNumToInt());
    }
    // The sale clock starts when nothing more is awaited. A load of 4 out of 10 leaves 6 to come,
    // so the time stays as it was.
    if (!FirstStocked(GetInStockProps())) model_->SetSupermProduceLastTime(TimeUtils::GetDateTimeStr());
    UpdateStage();
    Announce();
    DataStatic::player->Save();
    AdvanceGuideUntil(GuideId::SupermarketCollect);
}

void SupermarketManager::FinishOrder() {
    for (const PropPtr& good : GetInStockProps()) {
        if (good->GetPropNumToInt() > 0) AddCapacityProp(good->Copy());
    }
}

void SupermarketManager::CancelOrder() {
    // Amounts go to 0 but the entries stay, so the event below can still name the goods. The order
    // list is untouched: if nothing had arrived, the same order is on offer again.
    for (const PropPtr& good : GetInStockProps()) good->SetPropNum(0);
    UpdateStage();
    // Without a time to count from, what did arrive would sell nothing while the player is away.
    RestartSaleClock();
    EvtDispatcher::Trigger(Events::CancelSupermarketOrder, {GetInStockProps()});
    Announce();
}

void SupermarketManager::RestartSaleClock() {
    const bool isSelling = supermarketOrderStage_ == eSupermarketOrderStage::Open;
    model_->SetSupermProduceLastTime(isSelling ? TimeUtils::GetDateTimeStr() : "");
}

void SupermarketManager::Clear() {
    model_->SetInStockProps({});
    model_->SetOrderProps({});
    model_->SetCapacityProps({});
    UpdateStage();
}

float SupermarketManager::GetBonusProduceTime() {
    // The skill divides the period, so 2 halves it; values below 1 count as 1, which also rules
    // out dividing by 0.
    return Const::BonusProduceTime / static_cast<float>(std::max(ManagerSkill(SkillType::CPointOutputReduce, 1), 1));
}

void SupermarketManager::SetBonusProduceTime(float seconds) {
    bonusProduceTime_ = seconds > 0 ? seconds : GetBonusProduceTime();
    time_ = 0;
}

float SupermarketManager::GetProduceProgress() const {
    return IsMaxLimit() ? 1 : std::min(time_ / bonusProduceTime_, 1.0f);
}

void SupermarketManager::ProduceBonus(int points) {
    // Points stop at the cap: at 29 of 30 a call for 5 credits 1.
    const int credit = std::min(points, maxConstructionPoints_ - CurConstructionPoints());
    int sold = 0;
    // Each shelf gives up to 2, so shelves of 5 and 1 sell 3 and keep 3 and 0.
    for (const PropPtr& shelf : GetCapacityProps()) sold += TakeUpTo(*shelf, kGoodsPerSale);
    UpdateStage();
    AdvanceGuideUntil(GuideId::SupermarketSale);
    if (sold == 0 || IsMaxLimit()) return;

    DataStatic::playerRecord->SetCSOrderProps(
        NumberUtils::SaturatedAdd(DataStatic::playerRecord->GetCSOrderProps(), sold));
    DataStatic::player->CheckAchiByAchiType(AchievementType::Sellout, "shopprop", -1);
    SetCurConstructionPoints(CurConstructionPoints() + credit);
    // The time is set before CreateOrder, which empties it again when this sale cleared the
    // shelves.
    model_->SetSupermProduceLastTime(TimeUtils::GetDateTimeStr());
    CreateOrder();
    Announce();
}

void SupermarketManager::GetBonus() {
    const PropPtr points = PropModel::New(Const::ConstructionPoints, CurConstructionPoints());
    SetCurConstructionPoints(0);
    const Ledger::SourceScope source(Ledger::Source::Supermarket);
    DataStatic::player->AddProp(points, true);
    time_ = 0;
    // Or the next start would credit all the time that it stood still at its cap.
    RestartSaleClock();
    AdvanceGuideUntil(GuideId::SupermarketCollect);
    Announce();
}

int SupermarketManager::GetFullWarehouseTime(bool& isFull) const {
    isFull = false;
    const PropPtr order = FirstStocked(GetOrderProps());
    const PropPtr shelf = FirstStocked(GetCapacityProps());
    if (IsMaxLimit() || !order || !shelf) return 0;

    const int missingPoints = maxConstructionPoints_ - CurConstructionPoints();
    const int goodsPerPoint = (order->GetPropNumToInt() + 99) / 100;
    isFull = goodsPerPoint * missingPoints <= shelf->GetPropNumToInt();
    // Rounded up, since a last single good still takes a period: 5 goods last 3 periods.
    const int periods = isFull ? missingPoints : (shelf->GetPropNumToInt() + kGoodsPerSale - 1) / kGoodsPerSale;
    return static_cast<int>(std::ceil(bonusProduceTime_ * static_cast<float>(periods)));
}

int SupermarketManager::GetUsedFreeSlotToday() {
    // The reset happens on reading, so callers should ask here and not the model. A day is DaySec
    // seconds since the recorded spin, not a change of date.
    if (TimeUtils::GetTimeSub(Clock::Now(), GetLastFreeSlotTime()) >= Const::DaySec) model_->ResetUsedFreeSlotToday();
    return model_->GetUsedFreeSlotToday();
}
