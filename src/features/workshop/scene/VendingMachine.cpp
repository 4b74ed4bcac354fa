/*
 * Runs the roadside machine: OnUpdate adds a step of money each second up to a limit, and OnClick
 * pays it out and starts over. The share filled so far and the money itself are counted side by
 * side, and CanPay looks at both. A machine that is not unlocked neither fills nor changes its
 * skin.
 */
#include "features/workshop/scene/VendingMachine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/scene/BoundChapter.h"
#include "features/workshop/model/WorkShopItemModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/AchievementModel.h"

QUELLAN_COMPONENT(VendingMachine);

namespace {

constexpr int kLeastStepMoney = 10;
constexpr Vec3 kEffectOffset{0, 2, 0};

constexpr int kPlainSkin = 0;
constexpr int kBlossomSkin = 1;
constexpr int kFrostSkin = 2;
constexpr int kFrostChapterId = 9;
constexpr int kBlossomChapterId = 10;

int SkinIndex() {
    // In an activity chapter the skin follows the current normal chapter: 9 gives skin 2, 10 gives
    // skin 1, and others give 0. Elsewhere the first owned skin item decides.
    if (DataStatic::player->GetIsAtActivityChapter()) {
        const int chapter = DataStatic::player->GetCurrentNormalChapter()->GetId();
        return chapter == kFrostChapterId ? kFrostSkin : chapter == kBlossomChapterId ? kBlossomSkin : kPlainSkin;
    }
    const WorkItemPtr owned = FirstWhere(WorkshopManager::Inst().GetWorkShopItems(), [](const auto& item) {
        return item.WSType() == WorkItemType::Skin && item.GetLv() > 0;
    });
    return owned ? owned->GetmachineType() : kPlainSkin;
}

}  // namespace

void VendingMachine::Init(bool isUnlocked) {
    isUnlocked_ = isUnlocked;
    RefreshSkin();
    if (isUnlocked) subscriptions_.Listen(Events::RefreshVendingSkin, Bind(this, &VendingMachine::RefreshSkin));
}

void VendingMachine::RefreshSkin() {
    if (!isUnlocked_) return;
    const int skinIndex = SkinIndex();
    // An index outside the list would leave every skin hidden.
    for (int i = 0; i < std::ssize(Skin); ++i) Skin[i]->SetActive(i == skinIndex);
}

void VendingMachine::OnUpdate() {
    if (!isUnlocked_) return;
    time_ += Clock::DeltaTime();
    if (time_ < 1) return;
    // Subtracting keeps the fraction: 1.02 leaves 0.02 for the next step.
    time_ -= 1;

    if (curPer_ < MaxPer && DataStatic::IsInited) {
        curPer_ += StepPer;
        // With an income of 5000 and a step of 0.01, this adds 50. An income of 300 would give 3,
        // which is raised to 10.
        moneys_ +=
            std::max<BigInt>(kLeastStepMoney, NumberUtils::Mutifloat(DataStatic::player->GetSumIncome(), StepPer));
    }
    // The flag keeps the sign from restarting every second. OnClick resets it.
    if (CanPay() && !std::exchange(isShow_, true)) MoneyTween->Restart("Show");
}

void VendingMachine::OnClick() {
    if (!CanPay()) return;
    Log::Info("Touch FanMaiji");
    isShow_ = false;
    MoneyTween->Restart("Hide");

    const Ledger::SourceScope source(Ledger::Source::VendingMachine);
    BoundChapter::Pay(moneys_);
    BoundChapter::ShowMoney(Owner().Position() + kEffectOffset, moneys_);
    DataStatic::playerRecord->SetGVMTimes(NumberUtils::SaturatedAdd(DataStatic::playerRecord->GetGVMTimes(), 1));
    DataStatic::player->CheckAchiByAchiType(AchievementType::GetReward, AchievementParamType::Vendingmachine, -1);
    // Cleared last, because the payment and its effect above still read the amount.
    time_ = curPer_ = 0;
    moneys_ = 0;
}
