/*
 * Places bubbles over their targets and gives each kind its behaviour. SetTarget stores the
 * request, lets the kind prepare itself in Begin and places the bubble at once; after that each
 * late update follows the target again, and CanUnlockTip alone changes where the point ends up.
 * Taps work from the stored request, by its callback or its id. A ring runs on its own clock in
 * OnUpdate, and the multiplier's figure on a tween that ends by asking for its own removal.
 */
#include "screens/bubbles/BubbleKinds.h"

#include "data/Const.h"
#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiSpace.h"
#include "factory/model/MachineModel.h"
#include "factory/model/SkillModel.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "screens/machines/MachineBuildPanel.h"
#include "screens/machines/MachinePanel.h"
#include "screens/machines/WorkerPanel.h"
#include "services/ads/GameADManager.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(CircleClickProgressCom);
QUELLAN_COMPONENT(UpGradeArrowCom);
QUELLAN_COMPONENT(RewardBubbleCom);
QUELLAN_COMPONENT(UpGradePluginCom);
QUELLAN_COMPONENT(CanUnlockTip);

namespace {

/// The camera's size at which a bubble has its template's.
constexpr float kMaxCameraZoom = 30;

constexpr float kShrinkSeconds = 0.5f;
/// A house's ring is there to be tapped.
constexpr float kHouseRingScale = 1.5f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.4f;

constexpr float kRise = 55;
constexpr float kRiseSeconds = 0.5f;

/// How far the unlock tip keeps inside its mask, at the camera's size at which bubbles have their template's.
constexpr Vec2 kTipMargin{300, 365};

}  // namespace

void BubbleCom::SetTarget(BubbleInfo info) {
    info_ = std::move(info);
    Begin();
    Follow();
}

void BubbleCom::Follow() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (info_.Target) anchor_ = info_.Target->Position() + info_.Offset;
    // A camera size of 30 gives scale 1, 15 gives 2 and 60 gives 0.5.
    Owner().SetLocalScale(kMaxCameraZoom / camera->orthographicSize);
    PlaceAt(UiSpace::FromScene(anchor_));
}

void CircleClickProgressCom::Begin() {
    if (IsHouse()) {
        // Time already passed counts, so 30 seconds into a 120 second ring the fill starts at a
        // quarter.
        elapsed_ = Info().StartTime;
        SetShown(Coin, true);
        Body->SetLocalScale(kHouseRingScale);
        TouchArea->SetRaycastTarget(true);
        Btn->onClick.Set(Closure(this, [this] {
            if (finished_) Info().cb();
        }));
    }
    ShowProgress();
}

// Only moves the time; the next OnUpdate finds the duration reached and calls Finish.
void CircleClickProgressCom::Complete() {
    elapsed_ = Info().Duration;
    ShowProgress();
}

void CircleClickProgressCom::OnUpdate() {
    if (!finished_) {
        elapsed_ += Clock::DeltaTime();
        ShowProgress();
        if (elapsed_ >= Info().Duration) Finish();
    }
    // Stands after Finish, so an automatic collection can happen in the same update that fills the
    // ring.
    if (finished_ && Info().AutoSkill && Info().AutoSkill->Lv() > 1) Info().cb();
}

void CircleClickProgressCom::ShowProgress() const {
    // A duration of 0 shows a full ring instead of dividing by zero.
    fillImage->SetFillAmount(Info().Duration > 0 ? elapsed_ / Info().Duration : 1);
}

void CircleClickProgressCom::Finish() {
    finished_ = true;
    if (IsHouse()) {
        SetShown(IncomeTxt, true);
        IncomeTxt->SetText(Info().Income);
        // The scale swings between 1.5 and 1.5 * 1.5 = 2.25.
        Tween::Scale(Body, kHouseRingScale * kPulseScale, kPulseSeconds).Yoyo();
    } else {
        Tween::Scale(Body, 0, kShrinkSeconds).OnComplete(Bind(&Owner(), &SceneObject::Destroy));
    }
}

void UpGradeArrowCom::OnBound() { Btn->onClick.Add(Bind(this, &UpGradeArrowCom::OpenMachine)); }

void UpGradeArrowCom::OpenMachine() const {
    const auto machine = DataStatic::player->GetMachineById(Info().RubbleId);
    if (machine && machine->IsUnlocked()) MachinePanel::AddMachinePanel(machine);
}

void RewardBubbleCom::Begin() {
    Btn->onClick.Set(Unowned([id = Info().RubbleId] { EvtDispatcher::Trigger(Events::OnClickBubble, {id}); }));
    Listen(Events::OnRewardVideoReady, Bind(this, &RewardBubbleCom::UpdateUI));
    Listen(Events::RefreshShopPanel, Bind(this, &RewardBubbleCom::UpdateUI));
    UpdateUI();
}

void RewardBubbleCom::UpdateUI() {
    const bool isMoney = Info().Prop->GetPropId() == Const::Money;
    SetShown(MoneyImage, isMoney);
    SetShown(GemImage, !isMoney);
    RewardText->SetText(StringUtils::GetNumStr(Info().Prop->GetPropNum()));

    // Exactly one of the three shows: a coupon wins over a ready advert, and the loading sign
    // stands for neither.
    const bool hasCoupon = DataStatic::shop->GetCoupons() > 0;
    const bool advertIsReady = Mgr::adMgr->IsRewardADReady();
    SetShown(Coupon, hasCoupon);
    SetShown(Ads, !hasCoupon && advertIsReady);
    SetShown(LoadIng, !hasCoupon && !advertIsReady);
}

void UpGradePluginCom::Play(float multiplier) {
    // A multiplier of 1.5 reads as 150 percent.
    Label->SetText(Format("x{0}%", multiplier * 100));
    // Half a second up to 55, another half to 110 while fading; then the host is asked to remove
    // the bubble, which also frees its id there.
    Tween::Sequence(this)
        .Append(Tween::LocalMoveY(Body, kRise, kRiseSeconds).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveY(Body, 2 * kRise, kRiseSeconds).SetEase(Ease::Linear))
        .Join(Tween::Fade(Body, 0, kRiseSeconds))
        .OnComplete(Unowned([id = Info().RubbleId] { EvtDispatcher::Trigger(Events::OnDestroyBubble, {id}); }));
}

void CanUnlockTip::OnBound() { Icon->onClick.Add(Bind(this, &CanUnlockTip::OpenOffer)); }

// The tip grows as the camera zooms in, and keeps as much further in. Close in, the margins meet in the middle of the
// mask, and the tip stays there rather than cross to the side away from its target.
void CanUnlockTip::PlaceAt(Vec3 point) {
    const Rect mask = UiSpace::Bounds(*Mask);
    const Vec2 margin = kTipMargin * (kMaxCameraZoom / Camera::Main()->orthographicSize);
    // With a mask of 1080 by 1920 and camera size 30, the reach is 240 by 595 either way from the
    // centre. At size 15 the margin doubles to 600 by 730 and leaves 0 by 230.
    const Vec2 reach = glm::max(mask.Size() / 2.0f - margin, Vec2(0));
    const Vec2 place = mask.Center() + glm::clamp(Vec2(point) - mask.Center(), -reach, reach);
    const Vec2 toTarget = Vec2(point) - place;
    Owner().SetPosition(Vec3(place, 0));
    SetShown(Icon, toTarget != Vec2(0));
    ArrowPanel->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(toTarget.y, toTarget.x))});
}

void CanUnlockTip::OpenOffer() const {
    const int id = Info().RubbleId;
    // A negative id is a field's: -3 gives index 2.
    if (id < 0) return WorkerPanel::AddPanelByStage(false, -id - 1);
    MachineBuildPanel::AddMachineBuildPanel(DataStatic::player->GetMachineById(id));
}
