/*
 * Runs a slot machine whose result is drawn before the reels move, so that the animation only
 * reveals it. A click goes through OnSlotFreeCB or OnSlotCostCB to Spin, which fixes the prize and
 * starts PullHandle; that sets the reels turning, and OnResult opens the reveal after the last one
 * stops. rewardIndex_ is the shared lock: while it holds an outcome, the spin and close buttons do
 * nothing. Two endless routines blink the lamps and keep the free button's countdown current.
 */
#include "features/supermarket/panels/SlotMachinePanel.h"

#include "data/Const.h"
#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "features/supermarket/model/SlotOutcome.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/widgets/UIRollerAnimManager.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/AchievementModel.h"
#include "screens/popups/GetPropsPanel.h"
#include "services/ads/RewardedAdvert.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/panels/GemPrice.h"

QUELLAN_COMPONENT(SlotMachinePanelCom);

namespace {

constexpr int kCostGem = 50;
constexpr const char* kPlacement = "SlotAD";
/// The free spin and the first advert spin need no wait.
constexpr int kSpinsWithoutWait = 2;

constexpr float kSymbolSpace = 120;
/// The outer reels bend inwards, as on a drum.
constexpr float kReelBend = 30;
constexpr float kFarSymbolScale = 0.85f;
constexpr float kSpinSeconds = 5;
constexpr float kReelStagger = 0.5f;
constexpr float kTopSpeed = 10;

constexpr float kLampSeconds = 0.5f;
constexpr float kDimLamp = 0.5f;
constexpr float kPullSeconds = 0.3f;
constexpr Vec3 kPulledHandle{0, 0, -120};
constexpr Vec3 kHandleShake{0, 0, 20};

// The outcomes that the prize table's fixed figures stand for; each smaller one has a twin of the same pay.
constexpr int kBigHammers = 0;
constexpr int kBigGems = 1;
constexpr int kHammers = 3;
constexpr int kGems = 5;

// Zero means ready. The remainder is rounded up, so a wait of 0.6 seconds counts as 1 and the
// button does not open early; the max turns a cooldown that ran out long ago into 0 instead of a
// negative wait.
double SecondsToNextAdvertSpin() {
    SupermarketManager& market = SupermarketManager::Inst();
    if (market.GetUsedFreeSlotToday() < kSpinsWithoutWait) return 0;
    const double sinceSpin = TimeUtils::GetTimeSub(Clock::Now(), market.GetLastFreeSlotTime());
    return std::max(std::ceil(market.GetModel()->GetFreeSlotCD() - sinceSpin), 0.0);
}

}  // namespace

void SlotMachinePanel::Init() {
    m_panel->FreeBtn->openLight = true;
    m_panel->FreeBtn->OnClickCB = Bind(this, &SlotMachinePanel::OnSlotFreeCB);
    m_panel->CostBtn->onClick.Add(Bind(this, &SlotMachinePanel::OnSlotCostCB));
    m_panel->CloseBtn->onClick.Add(Closure(this, [this] {
        if (!IsSpinning()) CloseSelf();
    }));
    // The outer bends mirror each other, 30 and -30 around a straight centre, and the delays grow
    // from left to right: 0, 0.5 and 1 second.
    AddReel(*m_panel->rewardList_left, kReelBend, 0);
    AddReel(*m_panel->rewardList_center, 0, kReelStagger);
    AddReel(*m_panel->rewardList_right, -kReelBend, 2 * kReelStagger);
    ShowPrizes();
    UpdateView(true);
    // The spin's price is in gems, which the player may earn or spend elsewhere while the machine is open.
    Listen(Events::OnCurrencyChange, Closure(this, [this](const Payload& change) {
               // False, because a change of balance is not another showing of the advert.
               if (change.Get<int>(0) == Const::Gem) UpdateView(false);
           }));
    StartRoutine(BlinkLamps());
    StartRoutine(CountDown());
}

// What each pays, with the workshop's bonus on gems, as the reveal will show it.
void SlotMachinePanel::ShowPrizes() {
    // The index is a position in SlotOutcome::All(), the same numbering that Draw returns.
    // Reordering the outcomes therefore means changing the constants above as well.
    const auto prize = [](int outcome) {
        return StringUtils::GetNumStr(DataStatic::player->GrantedAmount(*SlotOutcome::All()[outcome].Reward()));
    };
    m_panel->BigHammers->SetText(prize(kBigHammers));
    m_panel->Hammers->SetText(prize(kHammers));
    m_panel->BigGems->SetText(prize(kBigGems));
    m_panel->Gems->SetText(prize(kGems));
}

void SlotMachinePanel::Close() {
    // The reels hold a callback into this panel, so they are disposed of before the panel itself
    // closes.
    for (const auto& reel : reels_) reel->Dispose();
    UIObject::Close();
}

void SlotMachinePanel::AddReel(const SceneObject& symbols, float offset, float delay) {
    reels_.push_back(std::make_shared<UIRollerAnimManager>(symbols.Children(), eRollerDirection::Vertical_dowm,
                                                           Bind(this, &SlotMachinePanel::OnResult), kSymbolSpace,
                                                           offset, Vec3(kFarSymbolScale)));
    reels_.back()->SetAnim(kSpinSeconds, delay, kTopSpeed);
}

Routine SlotMachinePanel::BlinkLamps() {
    for (bool firstLit = false;; firstLit = !firstLit) {
        m_panel->lightGroup1->GetComponent<CanvasGroup>()->SetAlpha(firstLit ? 1 : kDimLamp);
        m_panel->lightGroup2->GetComponent<CanvasGroup>()->SetAlpha(firstLit ? kDimLamp : 1);
        // The pause halves to 0.25 seconds while a reel turns. The count is read once a round, so
        // a spin that starts during a pause speeds up the lamps from the next round.
        co_await Seconds(turningReels_ > 0 ? kLampSeconds / 2 : kLampSeconds);
    }
}

Routine SlotMachinePanel::CountDown() {
    for (;;) {
        co_await Seconds(1);
        // Repeating this each second also lets the button become usable by itself when the wait
        // reaches 0.
        ShowFreeButton();
    }
}

void SlotMachinePanel::UpdateView(bool needRefresh) {
    const bool hasSpun = SupermarketManager::Inst().GetUsedFreeSlotToday() > 0;
    // Before the day's first spin the button offers a free spin without an advert, so there is
    // nothing to report.
    if (needRefresh && hasSpun) RewardedAdvert::ReportShown(kPlacement);
    ShowFreeButton();
    // Gems buy spins only after the day's free one has been used.
    SetShown(m_panel->CostBtn, hasSpun);
    const bool canPay = DataStatic::player->GetGem() >= kCostGem;
    // OnSlotCostCB relies on this state for the price being covered, which is why a change in gems
    // leads back here.
    m_panel->CostBtn->SetInteractable(canPay);
    // Greyed as a whole, it would lose the red of its price.
    m_panel->CostBtn->GetComponent<Image>()->SetSprite(canPay ? "kit_button_green" : "kit_button_grey");
    GemPrice::Show(*m_panel->CostBtn->Title, kCostGem);
}

void SlotMachinePanel::ShowFreeButton() {
    const int used = SupermarketManager::Inst().GetUsedFreeSlotToday();
    const int spins = SupermarketManager::Inst().GetFreeSlot();
    const bool isFree = used == 0;
    // The day's total includes the free spin. With 5 spins and 2 used, 3 are left and the title
    // reads 3/4, since only 4 of them cost an advert; before the first spin it reads 1/1.
    const int left = isFree ? 1 : std::max(spins - used, 0);
    // Once the day's spins are gone there is no countdown: the title shows 0 left and the button
    // stays unusable.
    const double wait = left > 0 ? SecondsToNextAdvertSpin() : 0;

    ADBtnCom& button = *m_panel->FreeBtn;
    button.isClose = isFree;
    button.SetUsable(left > 0 && wait == 0);
    button.SetTitle(wait > 0
                        ? TimeUtils::GetTimeStrExact(wait)
                        : Format("{0}({1}/{2})", Localize("SlotMachinePanel_FREETIME"), left, isFree ? 1 : spins - 1));
}

void SlotMachinePanel::OnSlotFreeCB() {
    if (IsSpinning()) return;
    const int used = SupermarketManager::Inst().GetUsedFreeSlotToday();
    if (used == 0) return SpinForFree();
    RewardedAdvert::Watch(kPlacement, Bind(this, &SlotMachinePanel::SpinForFree));
}

void SlotMachinePanel::OnSlotCostCB() {
    if (IsSpinning()) return;
    // The scope lasts until the function returns, so the gems taken below are booked to the slot
    // machine.
    const Ledger::SourceScope source(Ledger::Source::SlotMachine);
    DataStatic::player->SetGem(DataStatic::player->GetGem() - kCostGem, true);
    Mgr::analyMgr->Event(Const::DM_T_Slot);
    Spin();
}

void SlotMachinePanel::SpinForFree() {
    // Both records come before Spin, because its UpdateView reads the count and the time to choose
    // what the buttons show.
    SupermarketManager::Inst().AddUsedFreeSlotToday();
    SupermarketManager::Inst().RecordLastFreeSlotTime();
    Spin();
}

void SlotMachinePanel::Spin() {
    canBack = false;
    rewardIndex_ = SlotOutcome::Draw();
    const SlotOutcome& outcome = SlotOutcome::All()[rewardIndex_];
    // This is set on the class, not on a single reel, so it has to be in place before PullHandle
    // starts them.
    UIRollerAnimList::SetRewardId({outcome.symbols.begin(), outcome.symbols.end()});
    Mgr::analyMgr->Event(outcome.analyticsEvent);
    showRewardProp_ = outcome.Reward();
    DataStatic::player->SetSlotRewardInfo(showRewardProp_->GetPropInfo());

    Mgr::audioMgr->PlaySound("SlotStart");
    // Clears the confetti that an earlier big win left showing.
    SetShown(m_panel->confettiBlastRainbow, false);
    UpdateView(true);
    StartRoutine(PullHandle());
}

Routine SlotMachinePanel::PullHandle() {
    co_await Tween::LocalRotate(m_panel->handle, kPulledHandle, kPullSeconds);
    // The full count must be set before the first reel starts, since OnResult counts it down.
    // Setting it here and not in Spin also keeps the lamps slow until the handle is down.
    turningReels_ = static_cast<int>(reels_.size());
    for (const auto& reel : reels_) reel->Anim();
    co_await Tween::LocalRotate(m_panel->handle, Vec3(0), kPullSeconds).SetEase(Ease::InQuad);
    Tween::PunchRotation(m_panel->handle, kHandleShake, 1);
}

void SlotMachinePanel::OnResult() {
    // With three reels the count goes 2, 1, 0, and only the last call gets past this line.
    if (--turningReels_ > 0) return;
    // Resetting the member unlocks the machine; the local copy still serves the confetti and the
    // rank below.
    const int index = std::exchange(rewardIndex_, -1);
    canBack = true;
    Mgr::audioMgr->PlaySound("Slot&WsReward");
    SetShown(m_panel->confettiBlastRainbow, SlotOutcome::All()[index].IsBig());
    // Reverses the index so that the first outcome ranks highest: among 10 outcomes, index 0 would
    // give 9 and index 9 would give 0.
    const int rank = static_cast<int>(SlotOutcome::All().size()) - 1 - index;
    DataStatic::player->CheckAchiByAchiType(AchievementType::GetReward, "slots", rank);
    // The exchange empties the member as the prize passes to the reveal, so the panel keeps no
    // hold on it.
    GetPropsPanel::OpenUI({std::exchange(showRewardProp_, nullptr)}, true, Localize("SupermarketPanel_SPINREWARDS"));
}
