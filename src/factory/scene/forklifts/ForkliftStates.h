#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/fsm/BaseState.h"

class BasePileCom;
class ForkliftCom;
class Spline;

/// The steps that the trips of all forklifts are made of. A state owns the callbacks of its pending steps, so a new
/// trip puts an end to the old one.
class ForkliftState : public BaseState {
public:
    void Execute() final;

protected:
    /// How long a parked forklift waits before it looks for work again.
    static constexpr float kRetrySeconds = 2;

    explicit ForkliftState(ForkliftCom& forklift) : vehicle_(forklift) {}

    /// Route `index`, or the first where the list is too short.
    static Ref<Spline> RouteAt(const std::vector<Ref<Spline>>& routes, size_t index);

    void DriveTo(Vec3 position, Action then);
    /// Drives straight to the start of the route and rides it to its end.
    void Ride(const Ref<Spline>& route, Action then);
    /// Drives up to the pile's next case and faces it.
    void Approach(const Ref<BasePileCom>& pile, Action then);
    /// Asks every frame.
    void WaitUntil(std::function<bool()> condition, Action then);
    void ParkAndRetry();
    void RetryLater();
    /// Plays the clip: `onHandover` runs when cases change hands and `onEnd` at its end.
    void Take(Action onHandover, Action onEnd);
    void Give(Action onHandover, Action onEnd);

private:
    void Hear(const char* handoverEvent, Action onHandover, Action onEnd);

    ForkliftCom& vehicle_;
    std::function<bool()> awaited_;
    Action afterWait_;
};

class ForkliftTakeState final : public ForkliftState {
public:
    explicit ForkliftTakeState(ForkliftCom& forklift) : ForkliftState(forklift), forklift_(forklift) {}

    void Enter() override;
    void Exit() override;

private:
    /// The last of the fullest piles that no other forklift has chosen.
    size_t GetMaxNumPile() const;
    void AwaitCases();
    void StartTakeCases();

    ForkliftCom& forklift_;
    Ref<BasePileCom> targetPile_;
    bool markedPile_ = false;
};

class ForkliftGiveState final : public ForkliftState {
public:
    explicit ForkliftGiveState(ForkliftCom& forklift) : ForkliftState(forklift), forklift_(forklift) {}

    void Enter() override;

private:
    void AwaitRoom();
    void StartGiveCases();
    void HandOver();

    ForkliftCom& forklift_;
    Ref<BasePileCom> targetPile_;
};
