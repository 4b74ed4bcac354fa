#pragma once

#include "engine/motion/TweenAnimation.h"
#include "framework/ui/Panel.h"

/// On the order button: a ring for how far the running order is, a tick once it can be claimed, and the red dot while
/// orders wait to be accepted.
class OrderRingCom final : public ViewCom {
public:
    void UpdateOrderStage();

private:
    void OnBound() override;

    Widget<> ProgressBg{this, "ProgressBg"};
    Widget<Image> OrderProgressBar{this, "ProgressBg/Progress"};
    Widget<TweenAnimation> CompleterTween{this, "Completer"};
    Widget<TweenAnimation> OrderIconTween{this, ""};

    /// The cases delivered when it last looked; -1 while no order ran.
    int curOrderInfoValue_ = -1;
};
