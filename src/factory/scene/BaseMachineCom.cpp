#include "factory/scene/BaseMachineCom.h"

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
}  // namespace

void BaseMachineCom::Receive(int /*num*/, Vec3 /*start*/) {
    if (isWorking_) return;
    onStartPlayAnimCb();
    anim_->Restart(kEnterAnim);
    fumes_->Play();
    isWorking_ = true;
    phase_ = Phase::Entering;
}

float BaseMachineCom::GetFullSec() const {
    const auto secondsOf = [this](std::string_view clip) { return anim_->Length(clip) / anim_->Speed(clip); };
    return targetDuration + secondsOf(kEnterAnim) + secondsOf(kExitAnim);
}

void BaseMachineCom::SetAnimSpeed(float speed) { anim_->SetSpeed(speed); }

void BaseMachineCom::PlayUpgradeEff() {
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
    if (!isLoopWorking_ || Clock::Time() - startLoopTime_ <= targetDuration) return;
    isLoopWorking_ = false;
    phase_ = Phase::Leaving;
    animCom_->Play(kExitAnim, DataStatic::player->GetAnimSpeed());
}

void BaseMachineCom::OnAnimEvent(const std::string& text) {
    const auto says = [&](std::string_view token) { return text.find(token) != std::string::npos; };
    if (says("enter_end")) {
        animCom_->Play(kWorkAnim, DataStatic::player->GetAnimSpeed());
        startLoopTime_ = Clock::Time();
        isLoopWorking_ = true;
        phase_ = Phase::Working;
    }
    if (says("case")) {
        const int product = static_cast<int>(machineType) + kProductIdOffset;
        MissionManager::Inst().AddMissionCurrentValueByType(eMissionType::complete, eMissionChildType::Prop, product);
        outPile->Receive(1, outPos->Position() - outPos->Forward() + kUp);
        onCreateProductCb();
    }
    if (says("exit_end")) {
        isWorking_ = false;
        phase_ = Phase::Idle;
        fumes_->Stop();
    }
}
