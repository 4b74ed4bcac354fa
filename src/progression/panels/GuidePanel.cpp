#include "progression/panels/GuidePanel.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiSpace.h"
#include "factory/scene/CameraMovementController.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/ui/widgets/PointingHand.h"
#include "progression/model/GuideManager.h"

QUELLAN_COMPONENT(GuidePanelCom);

namespace {

constexpr int kShowsMascot = 1;

constexpr float kFastForward = 4;
/// A player who presses more often than this wants it over with, and is spared the holding.
constexpr int kPressesToHold = 3;
constexpr float kStopDistance = 2;

constexpr Vec2 kSceneFocusSize{200, 200};
constexpr Vec3 kSceneFocusLift{0, 1.5f, 0};
constexpr Vec2 kFocusMargin{16, 16};
/// A target that stays away for this long has gone with its panel, and the step would hold the player for good.
constexpr float kLostTargetSeconds = 3;
/// How long a target may lie off the screen, once nothing presses, before the camera goes back to it.
constexpr float kOffScreenSeconds = 0.5f;

/// Where the text rests above the screen's foot: higher while the focus is in the upper half, lower while it is in the
/// lower half, so that it keeps clear of the focus either way. While a vehicle is followed the fast-forward button
/// stands below it, and it keeps the higher rest.
constexpr float kDescriptionRest = 300;
constexpr float kDescriptionLowRest = 150;
/// From the middle of a focus so low that the text cannot go beneath it, to the foot of the text above it.
constexpr float kAboveLowFocus = 150;

// The guide's rules start, end and aim its steps; the panel shows them.
void ShowStep(const Payload& step) { GuidePanel::AddGuide(step.Get<std::shared_ptr<GuideModel>>(0)); }
void LookAtHouse(const Payload& house) { GuidePanel::LookAtHouse(house.Get<int>(0)); }

[[maybe_unused]] const bool kListens = (EvtDispatcher::AddListener(Events::ShowGuideStep, ShowStep),
                                        EvtDispatcher::AddListener(Events::DismissGuide, GuidePanel::Dismiss),
                                        EvtDispatcher::AddListener(Events::LookAtVillageHouse, LookAtHouse), true);

}  // namespace

void GuidePanel::AddGuide(std::shared_ptr<GuideModel> step) {
    Mgr::uiMgr->Add<GuidePanel>()->InitModel(std::move(step));
}

void GuidePanel::Dismiss() { Mgr::uiMgr->Close<GuidePanel>(); }
bool GuidePanel::IsShowing() { return Mgr::uiMgr->Get<GuidePanel>() != nullptr; }
bool GuidePanel::IsHudFree() { return GuideManager::IsHudFree(); }

void GuidePanel::LookAtHouse(int id) {
    if (const auto house = GuideTarget::Find(fmt::format("Village_{}", id)).object) {
        CameraMovementController::MoveTo(house->Position());
    }
}

std::optional<Vec2> GuidePanel::WantedTap() {
    const auto panel = Mgr::uiMgr->Get<GuidePanel>();
    if (!panel || panel->IsFollowing()) return {};
    if (!panel->TakesAnyTap() && !panel->IsTargetInSight()) return {};
    const Vec2 point = panel->TakesAnyTap()
                           ? UiSpace::ScreenRect(panel->m_panel->ContentTxt->Owner()).Center()
                           : UiSpace::ToScreen(panel->m_go->TransformPoint(Vec3(panel->Focus().Center(), 0)));
    return panel->IsUppermostAt(point) ? std::optional(point) : std::nullopt;
}

void GuidePanel::Init() { EveryFrame(Bind(this, &GuidePanel::Update)); }

void GuidePanel::Close() {
    StopAccept();
    UIPanel::Close();
}

void GuidePanel::InitModel(std::shared_ptr<GuideModel> step) {
    guideModel_ = std::move(step);
    if (guideModel_->IsAutoNext()) return onClickFocusing();
    UpdateTarget();
    UpdateView();
}

void GuidePanel::UpdateTarget() {
    StopAccept();
    clickTime_ = 0;
    secondsOutOfSight_ = 0;
    secondsOffScreen_ = 0;
    sceneTarget_ = GuideTarget::Find(guideModel_->TargetStr());
    if (sceneTarget_.object) {
        if (!IsFollowing()) {
            guideModel_->SetTarget(sceneTarget_.object);
            CameraMovementController::MoveTo(sceneTarget_.object->Position());
        }
        CameraMovementController::ZoomCtr(false);
    }
    hasTarget_ = static_cast<bool>(guideModel_->Target());
    m_panel->Permeate->SetTarget(TakesAnyTap() ? nullptr : guideModel_->Target());
}

void GuidePanel::UpdateView() {
    m_panel->ContentTxt->SetText(guideModel_->HasText() ? guideModel_->Desc() : "");
    SetShown(m_panel->DescNode, guideModel_->HasText());
    SetShown(m_panel->Alice, guideModel_->ShowType() == kShowsMascot);
    SetShown(m_panel->Img, TakesAnyTap() && !IsFollowing());
    SetShown(m_panel->AcceptBtn, IsFollowing());
    SetShown(m_panel->BlackImg, !hasTarget_ && !IsFollowing());
    m_panel->MaskImg->RestartAnimation();
    UpdateFocusingPos();
}

void GuidePanel::Update() {
    UpdateFocusingPos();
    secondsOutOfSight_ = hasTarget_ && !IsTargetInSight() ? secondsOutOfSight_ + Clock::DeltaTime() : 0;
    KeepTargetOnScreen();

    if (IsFollowing()) {
        Follow();
    } else if (WasPressed()) {
        OnPress();
    } else if (secondsOutOfSight_ > kLostTargetSeconds) {
        GuideManager::Ins().FinishGuide(true);
    }
}

// A pan still under way when the step began carries the camera off the target, and the overlay lets no pan through: the
// player could never reach the target again.
void GuidePanel::KeepTargetOnScreen() {
    const bool isAway = sceneTarget_.object && !IsFollowing() && IsTargetInSight() && !Input::PointerHeld() &&
                        !RectTransform::Of(*m_go).Area().Contains(Focus().Center());
    secondsOffScreen_ = isAway ? secondsOffScreen_ + Clock::DeltaTime() : 0;
    if (secondsOffScreen_ < kOffScreenSeconds) return;
    secondsOffScreen_ = 0;
    CameraMovementController::MoveTo(sceneTarget_.object->Position());
}

// Offline earnings, adverts and the clouds open above the guide, and their taps are not meant for it.
bool GuidePanel::IsUppermostAt(Vec2 screenPoint) const {
    const Ref<SceneObject> hit = UiEvents::TopHit(screenPoint);
    return hit && hit->IsInside(*m_go);
}

bool GuidePanel::WasPressed() const { return Input::PointerWentDown() && IsUppermostAt(Input::PointerPosition()); }

bool GuidePanel::IsTargetInSight() const { return guideModel_->Target() && guideModel_->Target()->IsActive(); }
bool GuidePanel::TakesAnyTap() const { return !hasTarget_ || guideModel_->TargetIsShow(); }

Rect GuidePanel::Focus() const {
    const SceneObject& target = *guideModel_->Target();
    Vec3 center;
    Vec2 size = kSceneFocusSize;
    if (sceneTarget_.object) {
        // Over the target where it shows, not at a fixed place above the middle: the camera brings a target near the
        // middle, but how high above it depends on the zoom and on the window's shape, and at the edge of the ground
        // the camera stops short. A fixed hole showed the sorter's belt and left the sorter in the dark.
        center = UiSpace::FromScene(target.Position() + kSceneFocusLift);
    } else {
        const Rect bounds = UiSpace::Bounds(target);
        center = Vec3(bounds.Center(), 0);
        size = bounds.Size() + kFocusMargin;
    }
    const Vec2 local = m_go->InverseTransformPoint(center);
    return Rect::FromCorners(local - size / 2.0f, local + size / 2.0f);
}

void GuidePanel::UpdateFocusingPos() {
    const auto focus = IsTargetInSight() ? std::optional(Focus()) : std::nullopt;
    SetShown(m_panel->MaskImg, focus.has_value());
    SetShown(m_panel->Hand, focus && !TakesAnyTap());
    if (focus) {
        m_panel->MaskImg->SetHole(focus->Center(), focus->Size());
        PlaceHand(*focus);
    }
    PlaceDescription(focus);
}

void GuidePanel::PlaceHand(const Rect& focus) { PointHandAt(*m_panel->Hand, focus, RectTransform::Of(*m_go).Area()); }

// The text keeps to the lower part of the screen, and goes above a focus that is too low for it, but never past the
// screen's top, where a short window would cut the mascot off. The mascot keeps to the far side of the focus.
void GuidePanel::PlaceDescription(const std::optional<Rect>& focus) {
    const float screenTop = RectTransform::Of(*m_go).Height() / 2;
    const float height = m_panel->DescNode->Height();
    float y = kDescriptionRest - screenTop;
    if (focus && focus->Center().y < 0 && !IsFollowing()) {
        y = kDescriptionLowRest - screenTop;
        if (focus->Center().y - height - kAboveLowFocus < y) y = focus->Center().y + kAboveLowFocus;
    }
    y = std::min(y, screenTop - height);
    m_panel->DescNode->Owner().SetLocalPosition({0, y, 0});
    m_panel->Top->SetLocalScale({focus && focus->Center().x < -kFocusMargin.x ? -1 : 1, 1, 1});
}

void GuidePanel::OnPress() {
    if (TakesAnyTap()) return onClickFocusing();
    if (!IsTargetInSight()) return;

    // Twice the hole's size counts, so that a near miss is forgiven.
    const Rect focus = Focus();
    const Vec2 miss = glm::abs(UiSpace::ScreenToLocal(*m_go, Input::PointerPosition()) - focus.Center());
    if (miss.x > focus.Size().x || miss.y > focus.Size().y) {
        m_panel->MaskImg->RestartAnimation();
    } else if (const Ref<SceneObject> object = sceneTarget_.object) {
        object->SendClick();
    }
}

void GuidePanel::onClickFocusing() { GuideManager::Ins().NextGuideModel(true); }

void GuidePanel::Follow() {
    if (WasPressed()) {
        ++clickTime_;
        AcceptTime();
    }
    if (Input::PointerWentUp() && clickTime_ <= kPressesToHold) StopAccept();

    if (const Ref<SceneObject> vehicle = sceneTarget_.object) {
        CameraMovementController::MoveTo(vehicle->Position(), 0);
        auto& stop = sceneTarget_.stop;
        if (!stop) return;
        if (glm::distance(vehicle->Position(), stop->position) < kStopDistance) stop->seconds -= Clock::DeltaTime();
        if (stop->seconds > 0) return;
    }
    StopAccept();
    sceneTarget_ = {};
    onClickFocusing();
    EvtDispatcher::Trigger(Events::InspectGuide);
}

void GuidePanel::AcceptTime() {
    Clock::SetTimeScale(kFastForward);
    m_panel->AcceptBtn->SetInteractable(false);
}

// Undoes only the overlay's own speed-up: a game that an advert has paused stays paused.
void GuidePanel::StopAccept() {
    if (IsFollowing() && Clock::TimeScale() == kFastForward) Clock::SetTimeScale(1);
    m_panel->AcceptBtn->SetInteractable(true);
}
