#pragma once

#include "factory/scene/BasePersonCom.h"
#include "factory/scene/TimeByState.h"

class ProviderCom;
class ReceiverCom;

/// What a worker is about. `WaitingForRoom` holds a case that its receiver, a busy machine, refuses for now;
/// `Delivering` brings it once the receiver takes it again.
QUELLAN_ENUM(WorkerTask, Resting, Fetching, WaitingForCases, Carrying, WaitingForRoom, Delivering, Dropping, Returning);

/// Carries one case at a time, on foot, from one of its providers to one of its receivers.
class WorkerCom : public BasePersonCom {
public:
    WorkerCom();

    void Idle();
    /// Starts a trip, or redirects the one under way.
    void Work(const Ref<ProviderCom>& provider, const Ref<ReceiverCom>& receiver);
    /// Redirects a trip whose receiver has left `receivers`.
    void RefreshReceiver();
    /// Walks `factor` times as fast for a while.
    void SetSpeed(float factor, float seconds);
    /// Walks and moves this many times as fast as its usual pace, so as to keep up with a quick machine.
    void SetPace(float pace);
    float Pace() const { return pace_; }
    /// What it walks at now.
    float WalkingSpeed() const;

    void MoveTo(Vec3 position, Action callback) override;
    /// At the player's animation speed.
    void Play(std::string_view clip) override;
    /// From the start of the clip to its event, which bears its name, at the speed that `Play` gives it. The
    /// length of the clip with `whole`.
    float SecondsTo(std::string_view clip, bool whole = false) const;

    /// The case in its hands, shown while it carries one.
    Ref<SceneObject> caseObj;
    std::vector<Ref<ProviderCom>> providers;
    std::vector<Ref<ReceiverCom>> receivers;
    /// Where it waits.
    Vec3 birthPos{0};
    Quat birthRot;

    std::string carryMoveAnim = "carry_move";
    std::string moveAnim = "move";
    std::string idleAnim = "idle";
    std::string pickupAnim = "pickup";
    std::string dropAnim = "drop";
    std::string takeIdleAnim = "take_idle";
    /// Where its time goes, for the accounting of the station it serves.
    TimeByState<WorkerTask> tasks;

    QUELLAN_DERIVED_FIELDS(BasePersonCom, caseObj, providers, receivers);

protected:
    void OnStart() override;
    /// Takes the first animation player and AnimCom that show below the worker.
    void FindAnimation();

private:
    /// The player's animation speed at this pace.
    float ClipSpeed() const;

    float speedFactor_ = 1;
    float pace_ = 1;
    double speedUpEnd_ = 0;
};
