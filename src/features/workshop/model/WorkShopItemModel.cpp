/*
 * Works out a workshop item's build state, cost and texts from its saved record and its table row.
 * A build is saved as its start time, empty when none has begun, and the remaining time is
 * computed from that and the clock. PeekRemainingTime just answers, while GetRemainingTime also
 * asks the workshop to collect a finished build; stage_ caches the outcome.
 */
#include "features/workshop/model/WorkShopItemModel.h"

#include <stdexcept>

#include "data/DicStatic.h"
#include "data/TableText.h"
#include "engine/core/Clock.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/localization/Localize.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "save/PlayerInfo.h"

namespace {

constexpr double kOver = -1;

std::shared_ptr<const WorkShopItemData> Row(int id) {
    if (auto row = DicStatic::GetWorkShopItemDataById(id)) return row;
    throw std::invalid_argument("Wrong m_WorkShopItemData id:" + std::to_string(id));
}

template <class T>
const T& AtLevel(const std::vector<T>& levels, int lv) {
    // Levels past the end use the last entry: with three entries, level 5 reads index 2. With no
    // entries at all, at throws.
    return levels.at(std::min(static_cast<size_t>(lv), levels.size() - 1));
}

}  // namespace

// Members are initialised in the order they are declared, so info_ is ready for Row, and data_ for
// itemModel_.
WorkShopItemModel::WorkShopItemModel(std::shared_ptr<WorkShopItemInfo> info)
    : info_(std::move(info)), data_(Row(info_->Id)), itemModel_(data_->ItemId, 1) {
    for (const std::string& skill : itemModel_.Data->Skills) {
        if (!TableText::IsNone(skill)) skills_.emplace_back(skill, data_->MaxLv);
    }
    UpdateStage();
}

WorkItemType WorkShopItemModel::WSType() const { return static_cast<WorkItemType>(data_->Type); }
int WorkShopItemModel::GetId() const { return data_->Id; }
int WorkShopItemModel::GetmachineType() const { return data_->MachineType; }
float WorkShopItemModel::GetProbability() const { return static_cast<float>(data_->Probability); }

bool WorkShopItemModel::CanUnlock() const {
    using enum eMachineType;
    const auto machine = static_cast<eMachineType>(data_->MachineType);
    // Machines from Wash to Pack must already have an income; None1 and those from CenterMachine
    // to Farm pass without one.
    if (machine >= Wash && machine <= Pack) return DataStatic::player->GetMachineSumIncome(machine) > 0;
    return machine == None1 || (machine >= CenterMachine && machine <= Farm);
}

int WorkShopItemModel::GetLv() const { return info_->Lv; }
bool WorkShopItemModel::IsMax() const { return info_->Lv >= data_->MaxLv; }

void WorkShopItemModel::SetLv(int lv) {
    if (lv <= data_->MaxLv) info_->Lv = lv;
}

float WorkShopItemModel::GetDiscount() const { return info_->Discount; }
void WorkShopItemModel::SetDiscount(float discount) { info_->Discount = discount; }
int WorkShopItemModel::GetCostTime(int lv) const { return AtLevel(data_->CostTime, lv); }

CostRes WorkShopItemModel::GetUpgradeCost(int lv, float discount) const {
    std::string text = AtLevel(data_->Cost, lv);
    // The table separates the parts of a cost with underscores, while CostRes is given colons.
    std::ranges::replace(text, '_', ':');
    CostRes cost(text);
    for (auto& [res, amount] : cost.GetResDic()) amount = NumberUtils::Mutifloat(amount, discount);
    return cost;
}

// Never collects: models are also made while a player is being built, when the workshop still serves the old one.
void WorkShopItemModel::UpdateStage() {
    using enum WorkItemStage;
    const double remaining = PeekRemainingTime();
    stage_ = remaining > 0 ? Upgrading : remaining < 0 ? UpgradeEnd : Nomarl;
}

double WorkShopItemModel::PeekRemainingTime() const {
    if (info_->timeStr.empty()) return 0;
    const double elapsed = TimeUtils::GetTimeSub(Clock::Now(), TimeUtils::GetDateTime(info_->timeStr));
    // With a cost time of 600, 200 seconds after the start gives 400. From 600 on the result is
    // kOver and not 0, because 0 means that no build has begun.
    const double remaining = GetCostTime(info_->Lv) - elapsed;
    return remaining > 0 ? remaining : kOver;
}

double WorkShopItemModel::GetRemainingTime() {
    const double remaining = PeekRemainingTime();
    // Exact equality works here, because PeekRemainingTime returns the constant itself. The stage
    // is set before CheckItem, since finished offers are found by their stage.
    if (remaining == kOver) {
        stage_ = WorkItemStage::UpgradeEnd;
        if (DataStatic::player) WorkshopManager::Inst().CheckItem();
    }
    return remaining;
}

void WorkShopItemModel::UpgradeItem() {
    info_->timeStr = TimeUtils::GetDateTimeStr();
    stage_ = WorkItemStage::Upgrading;
    EvtDispatcher::Trigger(Events::RefreshWorkShopItems);
}

void WorkShopItemModel::AcceptUpgrade() {
    const DateTime start = info_->timeStr.empty() ? Clock::Now() : TimeUtils::GetDateTime(info_->timeStr);
    // Moves the saved start back by the whole cost time, so that later computations from the
    // record also find the build over: with a cost time of 600, a build started just now becomes
    // one started 600 seconds ago.
    info_->timeStr = TimeUtils::GetDateTimeStr(start.AddSeconds(-GetCostTime(info_->Lv)));
    stage_ = WorkItemStage::UpgradeEnd;
    EvtDispatcher::Trigger(Events::RefreshWorkShopItems);
}

std::string WorkShopItemModel::GetLocalizationName() const { return Localize(data_->Name); }

std::string WorkShopItemModel::GetLocalizationDesc(int index) const {
    return index < std::ssize(skills_) ? skills_.at(index).GetDesc(info_->Lv) : itemModel_.GetDesc();
}
