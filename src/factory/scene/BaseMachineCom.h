#pragma once

#include "data/Kinds.h"
#include "factory/scene/ReceiverCom.h"

class AnimCom;
class Animation;
class BasePileCom;
class Particles;

/// One stage's look of a station, which does the work: for each case it plays an enter clip, loops a work clip and
/// plays an exit clip, whose event "case" makes the product, all within `targetDuration`. The clips keep to at most
/// half of a short cycle by playing faster.
class BaseMachineCom final : public ReceiverCom {
public:
    /// Starts a cycle unless one is running. The case is not kept.
    void Receive(int num, Vec3 start) override;
    bool CanReceive() const override { return !isWorking_; }
    bool IsWorking() const { return isWorking_; }
    /// Where its cycle stands.
    enum class Phase { Idle, Entering, Working, Leaving };
    Phase GetPhase() const { return phase_; }
    /// The seconds of a whole cycle.
    float GetFullSec() const;
    /// Until the running cycle ends and it takes the next case; 0 when idle.
    float GetSecondsLeft() const;

    /// The speed of the work clip; the enter and exit clips play at least as fast.
    void SetAnimSpeed(float speed);
    void SetUnlock(bool unlocked) { Owner().SetActive(unlocked); }
    void PlayUpgradeEff();
    void PlayUnlockEff();

    /// Where products leave it.
    Ref<SceneObject> outPos;

    // The station sets these.
    Ref<BasePileCom> outPile;
    eMachineType machineType = eMachineType::None;
    /// The seconds of a whole cycle, clips included.
    float targetDuration = 10;
    Action onStartPlayAnimCb;
    Action onCreateProductCb;

    QUELLAN_DERIVED_FIELDS(ReceiverCom, outPos, fumes_);

private:
    void OnLoaded() override;
    void OnUpdate() override;
    void OnAnimEvent(const std::string& text);
    /// The enter and exit clips, each at its speed.
    float ClipSeconds() const;
    /// What the enter and exit clips play at, so that they fit into the cycle.
    float ClipSpeed() const;

    Ref<Animation> anim_;
    Ref<AnimCom> animCom_;
    /// Steam or bubbles, which rise only while it works.
    Ref<Particles> fumes_;
    bool isWorking_ = false;
    Phase phase_ = Phase::Idle;
    bool isLoopWorking_ = false;
    double startTime_ = 0;
    float animSpeed_ = 1;
};
