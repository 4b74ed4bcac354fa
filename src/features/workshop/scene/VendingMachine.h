#pragma once

#include "engine/core/BigInt.h"
#include "engine/scene/Component.h"
#include "framework/ui/Subscriptions.h"

class TweenAnimation;

/// A machine by the road that fills with money, a step every second, and pays it out when tapped. What it holds is not
/// saved.
class VendingMachine final : public Component {
public:
    /// Only a machine in service fills.
    void Init(bool isUnlocked);
    void OnClick() override;

    /// On the money sign, with the ids "Show" and "Hide".
    Ref<TweenAnimation> MoneyTween;
    std::vector<Ref<SceneObject>> Skin;
    /// What it holds at most, and what a step adds, as shares of a minute's income.
    float MaxPer = 0.15f;
    float StepPer = 0.01f;
    /// The steps after which it can be emptied.
    float ShowTime = 5;
    QUELLAN_FIELDS(MoneyTween, Skin, MaxPer, StepPer, ShowTime);

private:
    void OnUpdate() override;
    void OnDestroy() override { subscriptions_.Release(); }

    void RefreshSkin();
    bool CanPay() const { return moneys_ > 0 && curPer_ >= StepPer * ShowTime; }

    bool isUnlocked_ = false;
    bool isShow_ = false;
    BigInt moneys_;
    float time_ = 0;
    float curPer_ = 0;
    Subscriptions subscriptions_;
};
