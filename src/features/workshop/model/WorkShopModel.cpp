/*
 * Keeps the workshop's unlock countdown, its changing offers and the player's collection. Time is
 * checked on demand: asking GetUnlockCompleteTime or GetRefreshTime is what notices that a
 * countdown has run out and starts the next step. A refresh collects finished builds, drops offers
 * that were never started, keeps running builds and fills the free slots by a weighted draw.
 * Offers and owned items are held both as models and as saved records.
 */
#include "features/workshop/model/WorkShopModel.h"

#include "data/Const.h"
#include "data/DicStatic.h"
#include "data/RedPointEvent.h"
#include "engine/core/Clock.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/reddot/RedPointHandler.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/AchievementModel.h"
#include "progression/model/GuideManager.h"
#include "save/PlayerInfo.h"

namespace {

constexpr int kTutorialBoxId = 24;
// Also a signal: GetRadomItem takes this discount to mean the tutorial box instead of a random
// draw.
constexpr float kFree = 0;
constexpr float kFullPrice = 1;

void Announce() { EvtDispatcher::Trigger(Events::RefreshWorkShop); }

double SecondsSince(const std::string& time) {
    return TimeUtils::GetTimeSub(Clock::Now(), TimeUtils::GetDateTime(time));
}

bool CanImprove(const WorkShopItemModel& item) { return !item.IsMax() && item.CanUnlock(); }

void Erase(WorkItemList& models, Records<WorkShopItemInfo>& records, int id) {
    // Both lists must lose the id, as the constructor makes models from whatever records are left.
    std::erase_if(models, [id](const auto& model) { return model->GetId() == id; });
    std::erase_if(records, [id](const auto& record) { return record->Id == id; });
}

}  // namespace

WorkShopModel::WorkShopModel(std::shared_ptr<WorkShopInfo> info)
    : info_(std::move(info)),
      showWSItems_(WrapKnown<WorkShopItemModel>(info_->ShowWSItems, &WorkShopItemInfo::Id,
                                                DicStatic::GetWorkShopItemData(), "workshop offer")),
      wSItems_(WrapKnown<WorkShopItemModel>(info_->WSItems, &WorkShopItemInfo::Id, DicStatic::GetWorkShopItemData(),
                                            "workshop item")) {
    if (info_->UnlockMaxTime == 0) info_->UnlockMaxTime = Const::UnlockWorkShopTime;
    UpdateStage();
    // Until this is set, Unlocked sends no events and RefreshItem waits, so listeners do not meet
    // a half-built workshop.
    isConstructed_ = true;
}

void WorkShopModel::UpdateStage() {
    if (IsUnlocked()) {
        stage_ = MachineStage::Unlock;
        if (info_->RefreshTime.empty()) RefreshWSItems();
        return;
    }
    stage_ = MachineStage::Locked;
    // Locked is set first because this call may finish the unlock and set Unlock itself; it then
    // returns 0, and that stage stands.
    if (GetUnlockCompleteTime() > 0) stage_ = MachineStage::Unlocking;
}

void WorkShopModel::StartUnlock() {
    if (IsUnlocked() || !info_->UnlockTimeStr.empty()) return;
    info_->UnlockTimeStr = TimeUtils::GetDateTimeStr();
    stage_ = MachineStage::Unlocking;
    Announce();
}

double WorkShopModel::GetUnlockCompleteTime() {
    if (info_->UnlockTimeStr.empty()) return kNotBuilding;
    // With 3600 seconds to wait, 600 taken off and 1000 passed, 2000 remain. Once 3000 have
    // passed, the query itself unlocks the workshop.
    const double remaining = info_->UnlockMaxTime - info_->AccelTime - SecondsSince(info_->UnlockTimeStr);
    if (remaining > 0) return remaining;
    Unlocked();
    return 0;
}

void WorkShopModel::Unlocked() {
    info_->IsUnlocked = true;
    info_->UnlockTimeStr.clear();
    stage_ = MachineStage::Unlock;
    RefreshWSItems();
    if (!isConstructed_) return;
    EvtDispatcher::Trigger(Events::InspectGuide);
    Announce();
}

bool WorkShopModel::IsUnlocked() const { return info_->IsUnlocked; }
void WorkShopModel::SetUnlocked(bool unlocked) { info_->IsUnlocked = unlocked; }
void WorkShopModel::SetUnlockTimeStr(std::string time) { info_->UnlockTimeStr = std::move(time); }
int WorkShopModel::GetMaxUnlockTime() const { return info_->UnlockMaxTime; }
int WorkShopModel::GetAccelTime() const { return info_->AccelTime; }
void WorkShopModel::SetAccelTime(int seconds) { info_->AccelTime = seconds; }

WorkItemPtr WorkShopModel::FindOffer(int id) const { return FirstWith(showWSItems_, &WorkShopItemModel::GetId, id); }
WorkItemPtr WorkShopModel::FindItem(int id) const { return FirstWith(wSItems_, &WorkShopItemModel::GetId, id); }

void WorkShopModel::RefreshWSItems() {
    // A refresh that is still waiting is stopped, so that two do not run side by side.
    refresh_.Stop();
    refresh_ = SupportBehavior::Run(RefreshItem());
}

Routine WorkShopModel::RefreshItem() {
    while (!isConstructed_ || !DataStatic::player) co_await Seconds(1);
    // Stopped first, or a listener that asks for the countdown would find this very refresh still due.
    info_->RefreshTime.clear();
    // Read before CheckItemUpgradeEnd, which takes the finished offers off the list.
    const bool collects = FirstWith(showWSItems_, &WorkShopItemModel::Stage, WorkItemStage::UpgradeEnd) != nullptr;
    CheckItemUpgradeEnd();
    std::erase_if(showWSItems_, [](const auto& offer) { return offer->Stage() == WorkItemStage::Nomarl; });
    // An empty time marks a build that never started. These are the offers dropped above as
    // Nomarl, so models and records stay in step.
    std::erase_if(info_->ShowWSItems, [](const auto& record) { return record->timeStr.empty(); });
    DrawOffers();
    if (collects) WorkshopManager::Inst().UpdateAddition();
    DataStatic::player->Save();
    Announce();
}

void WorkShopModel::DrawOffers() {
    std::vector<float> weights = GetWorkItemProbability(false);
    // Goes to the first free slot alone, since the exchange below sets the full price for the
    // rest. Until the guide's free box has been taken, that slot holds the tutorial box at no
    // cost.
    float discount = GuideManager::isPass(GuideId::TakeFreeBox) ? Const::WSDiscount : kFree;
    for (auto slot = std::ssize(showWSItems_); slot < Const::WorkShopShowItemCount; ++slot) {
        const auto record = GetRadomItem(weights, std::exchange(discount, kFullPrice));
        if (!record) continue;
        showWSItems_.push_back(std::make_shared<WorkShopItemModel>(record));
        info_->ShowWSItems.push_back(record);
        // The countdown starts only when something is drawn; otherwise the time stays empty.
        info_->RefreshTime = TimeUtils::GetDateTimeStr();
    }
}

// Returns 0 both when no countdown is running and when one has run out, and in the second case
// also starts the refresh.
double WorkShopModel::GetRefreshTime() {
    if (info_->RefreshTime.empty()) return 0;
    const double remaining = Const::WorkShopRefreshTime - SecondsSince(info_->RefreshTime);
    if (remaining > 0) return remaining;
    RefreshWSItems();
    return 0;
}

void WorkShopModel::InspectShowItem() {
    showWSItems_ = AllWhere(showWSItems_, [this](const WorkShopItemModel& offer) { return IsUsable(offer); });
    Announce();
}

bool WorkShopModel::IsUsable(const WorkShopItemModel& offer) const {
    if (offer.WSType() == WorkItemType::Gem) return true;
    if (offer.WSType() == WorkItemType::SpecialBox) return FirstWhere(wSItems_, CanImprove) != nullptr;
    const WorkItemPtr owned = FindItem(offer.GetId());
    return owned && !owned->IsMax();
}

std::vector<float> WorkShopModel::GetWorkItemProbability(bool isOpenBox) const {
    std::vector<float> weights;
    for (const auto& row : DicStatic::GetWorkShopItemData()) weights.push_back(Weight(*row, isOpenBox));
    return weights;
}

float WorkShopModel::Weight(const WorkShopItemData& row, bool isOpenBox) const {
    const WorkItemPtr owned = FindItem(row.Id);
    // An offer already on show is barred from a second draw but not from a box. An item at its
    // highest level is barred from both.
    if ((!isOpenBox && FindOffer(row.Id)) || (owned && owned->IsMax())) return 0;

    const auto weight = static_cast<float>(row.Probability);
    const auto type = static_cast<WorkItemType>(row.Type);
    if (type == WorkItemType::Gem) return isOpenBox ? 0 : weight;
    if (type == WorkItemType::SpecialBox) {
        // A box is offered only while some owned item can still improve and has a probability
        // above zero. Boxes and gems never come out of a box.
        const auto canBeInside = [](const auto& item) { return CanImprove(item) && item.GetProbability() > 0; };
        return !isOpenBox && FirstWhere(wSItems_, canBeInside) ? weight : 0;
    }
    const auto machine = static_cast<eMachineType>(row.MachineType);
    const bool needsMachine = machine >= eMachineType::Wash && machine <= eMachineType::Pack;
    return needsMachine && DataStatic::player->GetMachineSumIncome(machine) == 0 ? 0 : weight;
}

std::shared_ptr<WorkShopItemInfo> WorkShopModel::GetRadomItem(std::vector<float>& weights, float discount) const {
    // Weights follow the table's rows, whose ids are taken to run from 1 without gaps, so position
    // 23 is id 24. A negative position means that nothing was drawn, and DrawOffers then skips the
    // slot.
    const int position = discount == kFree ? kTutorialBoxId - 1 : GetRangeIndex(weights);
    if (position < 0) return nullptr;
    // DrawOffers passes the same weights for each slot, so the zero keeps an item from being drawn
    // twice.
    weights.at(position) = 0;

    auto record = NewRecord<WorkShopItemInfo>();
    record->Id = position + 1;
    const WorkItemPtr owned = FindItem(record->Id);
    // An offer leads to the next level: for an item owned at 2 it is drawn at 3.
    record->Lv = owned ? owned->GetLv() + 1 : 1;
    record->Discount = discount;
    return record;
}

int WorkShopModel::GetRangeIndex(const std::vector<float>& weights) { return AppUtils::GetRandomIndex(weights); }

void WorkShopModel::Collect(WorkItemPtr offer) {
    Erase(showWSItems_, info_->ShowWSItems, offer->GetId());
    offer->SetIsNew(true);
    UpdateItemInfo(std::move(offer));
}

void WorkShopModel::ItemUpgradeEnd(int id) {
    const WorkItemPtr offer = FindOffer(id);
    if (!offer) return;
    Collect(offer);
    RedPointHandler::TriggerRed(RedPointEvent::WSItemRedPath, true);
}

// The loop ends because Collect removes the offer it is given. It goes by the cached stage, so a
// build counts as finished once a query has noticed it.
void WorkShopModel::CheckItemUpgradeEnd() {
    while (auto offer = FirstWith(showWSItems_, &WorkShopItemModel::Stage, WorkItemStage::UpgradeEnd)) Collect(offer);
    DataStatic::player->CheckAchiByAchiType(AchievementType::GetReward, AchievementParamType::Workitem, -1);
}

void WorkShopModel::SkilUpgrade(int id) {
    const WorkItemPtr offer = FindOffer(id);
    if (!offer) return;
    offer->AcceptUpgrade();
    offer->SetIsNew(true);
    // The offer stays listed until it is collected. UpdateItemInfo then runs again with an equal
    // level and puts the same item back without doubling it.
    UpdateItemInfo(offer);
    RedPointHandler::TriggerRed(RedPointEvent::WSItemRedPath, true);
}

void WorkShopModel::UpdateItemInfo(WorkItemPtr item) {
    // An offer's level was fixed when it was drawn, and a box or a prize may have overtaken it since.
    const WorkItemPtr owned = FindItem(item->GetId());
    // An offer drawn at 3 is dropped if a box has since raised the owned item to 4. Equal levels
    // must pass, because AddItem raises the owned model itself and hands it in to be erased and
    // added again.
    if (!owned || owned->GetLv() <= item->GetLv()) {
        Erase(wSItems_, info_->WSItems, item->GetId());
        if (item->IsOwnable()) {
            info_->WSItems.push_back(item->Info());
            wSItems_.push_back(std::move(item));
        }
    }
    Announce();
}

void WorkShopModel::AddItem(int id) {
    const WorkItemPtr item = FindItem(id);
    if (!item) return;
    item->SetLv(item->GetLv() + 1);
    UpdateItemInfo(item);
}

void WorkShopModel::AddAllItem() {
    for (const WorkItemPtr& item : GetWorkShopItems()) AddItem(item->GetId());
}

void WorkShopModel::ClearItems() {
    for (const auto& record : info_->WSItems) {
        record->Discount = kFullPrice;
        record->timeStr.clear();
        record->Lv = 0;
    }
    Announce();
}

// True for an empty collection as well.
bool WorkShopModel::CheckAllItemIsMax() const { return std::ranges::all_of(wSItems_, &WorkShopItemModel::IsMax); }

void WorkShopModel::ClearItemNew(int id) {
    if (const WorkItemPtr item = FindItem(id)) item->SetIsNew(false);
    UpdateRedPoint();
    Announce();
}

void WorkShopModel::ClearAllItemNew() {
    for (const WorkItemPtr& item : wSItems_) item->SetIsNew(false);
    UpdateRedPoint();
    Announce();
}

void WorkShopModel::UpdateRedPoint() const {
    // One new item is enough to keep the dot on; with none left it is switched off.
    RedPointHandler::TriggerRed(RedPointEvent::WSItemRedPath, std::ranges::any_of(wSItems_, &WorkShopItemModel::IsNew));
}
