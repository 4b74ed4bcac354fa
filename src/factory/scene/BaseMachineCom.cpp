/*
 * Runs one work cycle at a time, driven partly by the clock and partly by clip events. Receive
 * starts the enter clip, the event enter_end starts the work loop, OnUpdate starts the exit clip
 * when the time left is just enough for it, and exit_end frees the machine. OnLoaded must have
 * found the animation before any of this.
 */
#include "factory/scene/BaseMachineCom.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Particles.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/BasePileCom.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/MissionManager.h"

QUELLAN_COMPONENT(BaseMachineCom);

namespace {
constexpr std::string_view kEnterAnim = "work_anim_1";
constexpr std::string_view kWorkAnim = "work_anim_2";
constexpr std::string_view kExitAnim = "work_anim_3";
/// A machine's product has the prop id of its type plus this.
constexpr int kProductIdOffset = 8;
/// The most of a cycle that its enter and exit clips may take.
constexpr float kClipShare = 0.5f;
}  // namespace

void BaseMachineCom::Receive(int /*num*/, Vec3 /*start*/) {
    if (isWorking_) return;
    startTime_ = Clock::Time();
    isWorking_ = true;
    phase_ = Phase::Entering;
    // The cycle's state is set already, so the listener sees the machine as working.
    onStartPlayAnimCb();
    anim_->SetSpeed(kEnterAnim, ClipSpeed());
    anim_->Restart(kEnterAnim);
    fumes_->Play();
}

float BaseMachineCom::GetFullSec() const { return std::max(targetDuration, ClipSeconds()); }

float BaseMachineCom::GetSecondsLeft() const {
    if (!isWorking_) return 0;
    return std::max(0.0f, static_cast<float>(startTime_ + GetFullSec() - Clock::Time()));
}

void BaseMachineCom::SetAnimSpeed(float speed) {
    animSpeed_ = speed;
    anim_->SetSpeed(speed);
}

float BaseMachineCom::ClipSeconds() const {
    return (anim_->Length(kEnterAnim) + anim_->Length(kExitAnim)) / ClipSpeed();
}

// Enter and exit clips of 4 seconds together at speed 1 must fit into half of `targetDuration`: a
// cycle of 4 seconds plays them at speed 2, one of 10 seconds leaves them at speed 1.
float BaseMachineCom::ClipSpeed() const {
    const float atSpeed = (anim_->Length(kEnterAnim) + anim_->Length(kExitAnim)) / animSpeed_;
    return animSpeed_ * std::max(1.0f, atSpeed / (kClipShare * targetDuration));
}

void BaseMachineCom::PlayUpgradeEff() {
    // A punch that is cut short would leave the scale it had reached, so the scale goes back to 1
    // before the next.
    Tween::KillAll(&Owner());
    Owner().SetLocalScale(1);
    Tween::PunchScale(OwnerRef(), {0, 0.1f, 0}, 0.3f, 5);
}

void BaseMachineCom::PlayUnlockEff() {
    Tween::KillAll(&Owner());
    Owner().SetLocalScale({1, 0, 1});
    Tween::Scale(OwnerRef(), 1, 0.5f).SetEase(Ease::InOutBounce);
}

void BaseMachineCom::OnLoaded() {
    anim_ = Owner().GetComponentInChildren<Animation>(true);
    animCom_ = Owner().GetComponentInChildren<AnimCom>(true);
    animCom_->onAnimEvtCb = Bind(this, &BaseMachineCom::OnAnimEvent);
}

void BaseMachineCom::OnUpdate() {
    const float exitSeconds = anim_->Length(kExitAnim) / ClipSpeed();
    // An exit clip of 1 second in a cycle of 10 starts after 9. Clearing the flag keeps it from
    // starting again on the next update.
    if (!isLoopWorking_ || GetSecondsLeft() > exitSeconds) return;
    isLoopWorking_ = false;
    phase_ = Phase::Leaving;
    animCom_->Play(kExitAnim, ClipSpeed());
}

void BaseMachineCom::OnAnimEvent(const std::string& text) {
    // Tokens are looked for inside the text, so one event may carry several, handled in the order
    // below.
    const auto says = [&](std::string_view token) { return text.find(token) != std::string::npos; };
    if (says("enter_end")) {
        animCom_->Play(kWorkAnim, DataStatic::player->GetAnimSpeed());
        isLoopWorking_ = true;
        phase_ = Phase::Working;
    }
    if (says("case")) {
        const int product = static_cast<int>(machineType) + kProductIdOffset;
        MissionManager::Inst().AddMissionCurrentValueByType(eMissionType::complete, eMissionChildType::Prop, product);
        outPile->Receive(1, outPos->Position() - outPos->Forward() + kUp);
        onCreateProductCb();
    }
    // This event ends the cycle, not the clock: until it comes CanReceive stays false, even when
    // GetSecondsLeft is 0.
    if (says("exit_end")) {
        isWorking_ = false;
        phase_ = Phase::Idle;
        fumes_->Stop();
    }
}
