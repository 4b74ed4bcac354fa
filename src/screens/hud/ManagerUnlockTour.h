#pragma once

#include <deque>
#include <optional>

#include "engine/scene/SceneObject.h"

/// Takes the camera to each newly hired manager in turn, a second each, once the main screen is clear.
class ManagerUnlockTour {
public:
    /// Stands for "a panel has closed: begin if you can".
    static constexpr int kBegin = -1;

    /// `touchMask` keeps the player's hands off while the tour runs.
    void Init(Ref<SceneObject> touchMask) { touchMask_ = std::move(touchMask); }
    /// Queues a manager, or begins.
    void Request(int managerId);
    void Advance(float seconds);

private:
    void VisitFirst();

    Ref<SceneObject> touchMask_;
    std::deque<int> waiting_;
    /// At the present stop; empty between tours.
    std::optional<float> secondsSpent_;
};
