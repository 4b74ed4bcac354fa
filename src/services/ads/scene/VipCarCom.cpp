/*
 * Runs a visit as a chain of callbacks, each step naming the next. DriveIn puts the car on its
 * spline, OnReachPoint calls Arrive at the end, and the walks lead on to Greet and StartTalking,
 * where the chain rests until the panel closes. SeeOff then starts the way back, which ends in
 * RemoveVip when the car has driven out. offerStands_ and vip_ tell the steps how far the visit
 * has come, and the doors run beside it in a routine of their own.
 */
#include "services/ads/scene/VipCarCom.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/ReceptionistCom.h"
#include "framework/math/Planar.h"
#include "player/SaveStatic.h"
#include "services/ads/scene/VipCom.h"
#include "shop/panels/VIPPanel.h"

QUELLAN_COMPONENT(VipCarCom);

namespace {

constexpr float kDoorTravel = 2;
constexpr float kDoorSeconds = 1;
constexpr float kOpenForArrival = 2;
constexpr float kOpenForLeaving = 4;
constexpr float kDoorwayReach = 3;

// Meant for a person who has reached the place: it stops their agent and takes over the place's
// rotation, but not its position.
void Settle(BasePersonCom& person, std::string_view idleClip, const SceneObject& place) {
    person.Play(idleClip);
    person.SetAgentEnable(false);
    person.Owner().SetRotation(place.Rotation());
}

}  // namespace

void VipCarCom::OnReachPoint(int index) {
    // Points before the last are ignored: on a spline of five, only index 4 counts.
    if (index != GetPointNum() - 1) return;
    if (GetCurrentSpline() == driveOutPath) {
        RemoveVip();
    } else if (offerStands_) {
        Arrive();
    } else {
        // The panel was closed while the car was still driving in, so it turns round without
        // letting anyone out.
        DriveOut();
    }
}

void VipCarCom::OnStart() {
    // SlideDoors measures from these positions, so they must be read while the doors are closed
    // and before a listener can open them.
    leftDoorStartPos_ = leftDoor->Position();
    rightDoorStartPos_ = rightDoor->Position();
    EvtDispatcher::AddListener(Events::OnShowVIPCar, Bind(this, &VipCarCom::DriveIn));
    EvtDispatcher::AddListener(Events::OnCloseVIPPanel, Bind(this, &VipCarCom::SeeOff));
}

void VipCarCom::OnClick() {
    if (offerStands_) VIPPanel::OpenUI(false);
}

void VipCarCom::DriveIn() {
    // A visit that was never answered ends here.
    if (vip_) SendReceptionistBack();
    // Also clears a VIP who is hidden but still held because the car has not finished driving out.
    RemoveVip();
    ShowDriving(true);
    offerStands_ = true;
    SetSpline(driveInPath, NORMAL_SPEED);
}

void VipCarCom::Arrive() {
    vip_ = vipTemplate->Instantiate(vipBirthPos)->GetComponent<VipCom>();
    ShowDriving(false);
    vip_->PlayWalkAnim();
    vip_->MoveTo(vipStandPos->Position(), Bind(this, &VipCarCom::Greet));
    OpenDoors(kOpenForArrival);
}

void VipCarCom::Greet() {
    Settle(*vip_, vip_->idleAnim, *vipStandPos);
    receptionist->Play(receptionist->walkAnimName);
    receptionist->MoveTo(receptionist->talkingPos->Position(), Bind(this, &VipCarCom::StartTalking));
}

void VipCarCom::StartTalking() {
    receptionist->PlayEmoji();
    vip_->PlayEmoji();
    Settle(*receptionist, receptionist->idleAnimName, *receptionist->talkingPos);
}

void VipCarCom::SeeOff() {
    // The flag is cleared even when there is no VIP yet; OnReachPoint finds it false later and
    // sends the car away. A second close of the panel does nothing.
    if (!std::exchange(offerStands_, false) || !vip_) return;
    OpenDoors(kOpenForLeaving);
    SendReceptionistBack();
    vip_->StopEmoji();
    vip_->PlayWalkAnim();
    vip_->MoveTo(vipBirthPos->Position(), Bind(this, &VipCarCom::DriveOut));
}

void VipCarCom::SendReceptionistBack() {
    receptionist->StopEmoji();
    receptionist->Play(receptionist->walkAnimName);
    receptionist->MoveTo(receptionist->standingPos->Position(), Closure(this, [this] {
                             Settle(*receptionist, receptionist->idleAnimName, *receptionist->standingPos);
                         }));
}

void VipCarCom::DriveOut() {
    ShowDriving(true);
    if (vip_) vip_->Owner().SetActive(false);
    SetSpline(driveOutPath, NORMAL_SPEED);
}

void VipCarCom::ShowDriving(bool driving) {
    SpModel->SetActive(driving);
    OtherAnim->Play(driving ? "Run" : "Idle_C", 1);
}

void VipCarCom::RemoveVip() {
    if (const auto leaving = std::exchange(vip_, nullptr)) leaving->Owner().Destroy();
}

void VipCarCom::OpenDoors(float seconds) {
    if (SaveStatic::GetSettinginfoSound()) {
        doorSound->volume = SaveStatic::GetSettinginfoSoundAdjust();
        doorSound->Play();
    }
    // Without the stop, the routine of an earlier opening would close the doors in the middle of
    // this one.
    doors_.Stop();
    doors_ = StartRoutine(HoldDoorsOpen(seconds));
}

Routine VipCarCom::HoldDoorsOpen(float seconds) {
    SlideDoors(kDoorTravel);
    // The wait includes the second of sliding: 1 + 2 = 3 seconds for an arrival, 1 + 4 = 5 for
    // leaving. After that it looks once a second until the doorway is free.
    co_await Seconds(kDoorSeconds + seconds);
    while (IsVipInDoorway()) co_await Seconds(kDoorSeconds);
    SlideDoors(0);
}

void VipCarCom::SlideDoors(float apart) {
    Tween::KillAll(leftDoor);
    Tween::KillAll(rightDoor);
    // Targets are reckoned from the closed positions, not the current ones, so repeated openings
    // don't add up and 0 always means closed. Running tweens are killed first, as they would pull
    // the doors elsewhere.
    Tween::Move(leftDoor, leftDoorStartPos_ - kForward * apart, kDoorSeconds);
    Tween::Move(rightDoor, rightDoorStartPos_ + kForward * apart, kDoorSeconds);
}

bool VipCarCom::IsVipInDoorway() const {
    // DriveOut hides the VIP but keeps vip_, so without the check for active the doors would wait
    // for someone already in the car.
    return vip_ && vip_->Owner().IsActive() &&
           DistanceXZ(vip_->Owner().Position(), leftDoor->Position()) < kDoorwayReach;
}
