#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/fsm/BaseState.h"

class ProviderCom;
class ReceiverCom;
class WorkerCom;

/// Stands and looks for a case to carry once a second.
class WorkerIdleState final : public BaseState {
public:
    explicit WorkerIdleState(WorkerCom& worker) : worker_(worker) {}

    void Enter() override;
    void Execute() override;

private:
    WorkerCom& worker_;
    double nextLook_ = 0;
};

/// One trip with one case. Its pending steps end with it, since it owns their callbacks.
class WorkerWorkState final : public BaseState {
public:
    WorkerWorkState(WorkerCom& worker, Ref<ProviderCom> from, Ref<ReceiverCom> to)
        : provider(std::move(from)), receiver(std::move(to)), worker_(worker) {}

    void Enter() override;

    Ref<ProviderCom> provider;
    Ref<ReceiverCom> receiver;

private:
    using Step = void (WorkerWorkState::*)();

    void OnAnimEvent(const std::string& text);
    void ReachProvider();
    void PickUp();
    void Carry(Vec3 from);
    void GoToReceiver();
    void WaitAtHome();
    void ReachReceiver();
    void Drop();
    /// Gives the case to the receiver, once a machine there has room for it.
    void HandOver();
    void Finish();
    void Rest();

    /// How much faster than usual the worker goes to keep its machine fed.
    float PaceOfTrip() const;
    void StepUpTo(const ReceiverCom& pile, Step next);
    void StandFacing(Vec3 target);
    void Retry(Step step);

    WorkerCom& worker_;
};
