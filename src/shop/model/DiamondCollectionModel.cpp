/*
 * Runs a gem bank on top of a saved record. Spending and machine rewards both add to the record
 * and pass through Collect, which opens a one-day window once the bank is full. While the window
 * is open, an update action compares the clock with its end and empties the bank when it has
 * passed. A payout ends in the same emptying, so a new round begins either way.
 */
#include "shop/model/DiamondCollectionModel.h"

#include <cstdint>

#include "data/Const.h"
#include "engine/core/Clock.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "save/PlayerInfo.h"
#include "shop/model/ShopModel.h"

namespace {

constexpr float kSetUpDelay = 0.05f;
// Stands in the saved BuyEndTime in place of a date while no day is running.
constexpr const char* kNoWindow = "-1";

// Levels count from 1 and index MaxCapcity after subtracting 1, so a level of 0 from the save must
// not get through.
int ValidLv(int lv) { return std::clamp(lv, 1, Const::DIAMOND_COLLECTION_MAX_LEVEL); }

}  // namespace

DiamondCollectionModel::DiamondCollectionModel(std::shared_ptr<DiamondCollectionInfo> info) : info_(std::move(info)) {
    Routine::Start(Init(), this);
}

Routine DiamondCollectionModel::Init() {
    // The capacity depends on the shop, which is built after the player.
    co_await RealSeconds(kSetUpDelay);
    UpdateMaxCapacity();
    // Picks up a window that the save left open. If its day ended while the game was closed, the
    // first update empties the bank.
    UpdateBuyLeftTime();
}

int DiamondCollectionModel::Lv() const { return info_->Lv; }

bool DiamondCollectionModel::CanLevelUp() const { return info_->BuyEndTime != kNoWindow; }

int DiamondCollectionModel::GetMaxCapacityByLv(int lv) {
    // Without a shop the pass counts as not owned. With it, level 2 holds 400 + 100 = 500.
    const bool isVip = DataStatic::shop && DataStatic::shop->HasNoad();
    return MaxCapcity[ValidLv(lv) - 1] + (isVip ? VIP_REWARD_COUNT : 0);
}

// DiamondCost counts gems spent, not gems earned: a MachineReward of 30 and a DiamondCost of 45
// make 30 + 22 = 52, limited to the capacity.
int DiamondCollectionModel::CurrentDiamond() const {
    // Summed wide: a damaged save can hold either part at the top of its range.
    const std::int64_t held = std::int64_t{info_->MachineReward} + info_->DiamondCost / DIAMOND_REWARD_COUNT;
    return static_cast<int>(std::clamp<std::int64_t>(held, 0, capacity_));
}

// The raw spending is stored, so odd amounts carry over: two spends of 3 fill 3 gems, although
// each event reports 1.
void DiamondCollectionModel::AddDiamondCost(int costDiamond) {
    if (!GuideManager::isPass(GuideId::ChestOpened)) return;
    costDiamond = std::max(costDiamond, 0);
    info_->DiamondCost = NumberUtils::SaturatedAdd(info_->DiamondCost, costDiamond);
    Collect(costDiamond / DIAMOND_REWARD_COUNT, false);
}

void DiamondCollectionModel::AddMachineReward(int rewardDiamond) {
    if (!GuideManager::isPass(GuideId::ChestOpened)) return;
    rewardDiamond = std::max(rewardDiamond, 0);
    info_->MachineReward = NumberUtils::SaturatedAdd(info_->MachineReward, rewardDiamond);
    Collect(rewardDiamond, true);
}

void DiamondCollectionModel::Collect(int gems, bool fromMachine) {
    EvtDispatcher::Trigger(Events::OnRefreshDiamondCollectionUI);
    EvtDispatcher::Trigger(Events::OnDiamondCollected, {gems, fromMachine});
    // Before Init has run the capacity is 0, and an empty bank would pass for a full one without
    // the first test.
    if (capacity_ > 0 && CurrentDiamond() >= capacity_) SetBuyEndTime();
}

void DiamondCollectionModel::SetBuyEndTime() {
    // A window that is already open keeps its end, however many gems still come in.
    if (CanLevelUp()) return;
    info_->BuyEndTime = Clock::Now().AddDays(1).ToString();
    UpdateBuyLeftTime();
    EvtDispatcher::Trigger(Events::OnRefreshDiamondCollectionUI);
}

// Has to follow each change of BuyEndTime, since it refreshes the parsed copy and starts or stops
// the watch. A date that cannot be read becomes the default one.
void DiamondCollectionModel::UpdateBuyLeftTime() {
    buyEndTime_ = DateTime::Parse(info_->BuyEndTime).value_or(DateTime());
    const Action watch = Bind(this, &DiamondCollectionModel::UpdateBuyState);
    if (CanLevelUp()) {
        SupportBehavior::AddUpdateAction(watch);
    } else {
        SupportBehavior::RemoveUpdateAction(watch);
    }
}

void DiamondCollectionModel::UpdateBuyState() {
    if (buyEndTime_ <= Clock::Now()) Empty();
}

void DiamondCollectionModel::Empty() {
    info_->Reset();
    UpdateBuyLeftTime();
    EvtDispatcher::Trigger(Events::OnRefreshDiamondCollectionUI);
}

// A level-up raises the capacity first and then fills the bank to it, so the player is paid a full
// bank of the new level: 400 when going from 1 to 2 without the pass.
void DiamondCollectionModel::GetReward(bool isLevelUp, int promised) {
    if (isLevelUp) {
        info_->Lv = ValidLv(Lv() + 1);
        UpdateMaxCapacity();
        info_->MachineReward = capacity_;
    }
    const Ledger::SourceScope source(Ledger::Source::PiggyBank);
    // If the bank was emptied while the order was pending, the promised amount is still paid.
    const int paid = std::max(CurrentDiamond(), promised);
    DataStatic::player->SetGem(NumberUtils::SaturatedAdd(DataStatic::player->GetGem(), paid), true);
    Empty();
}

void DiamondCollectionModel::LevelCheck(int lv) {
    if (Lv() >= lv) return;
    info_->Lv = ValidLv(lv);
    UpdateMaxCapacity();
}
