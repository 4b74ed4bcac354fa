/// The kinds of step that a TutorialPanel plays.
#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "framework/ui/Subscriptions.h"

class TutorialPanel;

class BaseTutorial : public Object {
public:
    /// The panel owns its steps.
    explicit BaseTutorial(TutorialPanel& panel) : panel_(panel) {}

    virtual bool IsFinish() const { return isFinish_; }
    virtual void Start() {}
    /// Every frame while it runs.
    virtual void Update() {}
    virtual void Exit() { subscriptions_.Release(); }

protected:
    void Finish() { isFinish_ = true; }

    TutorialPanel& panel_;
    Subscriptions subscriptions_;

private:
    bool isFinish_ = false;
};

/// A page of text, until a tap.
class ShowInfoTutorial final : public BaseTutorial {
public:
    ShowInfoTutorial(TutorialPanel& panel, std::string text) : BaseTutorial(panel), text_(std::move(text)) {}

    void Start() override;
    void Exit() override;

private:
    std::string text_;
};

/// Points at a widget or a scene object until an event shows that it was used.
class ClickTutorial final : public BaseTutorial {
public:
    struct Goal {
        /// Asked when the step starts.
        std::function<Ref<SceneObject>()> getTarget;
        bool isUI = true;
        Events evt = Events::None;
        std::function<bool(const Payload&)> evtFinishFunc;
        bool showHand = true;
    };

    ClickTutorial(TutorialPanel& panel, Goal goal) : BaseTutorial(panel), goal_(std::move(goal)) {}

    void Start() override;
    void Update() override;
    void Exit() override;

private:
    Vec2 HolePosition() const;

    Goal goal_;
    Ref<SceneObject> clickTarget_;
};

/// Leaves the scene in full view until an event or, given none, for some seconds.
class CamFollowTutorial final : public BaseTutorial {
public:
    CamFollowTutorial(TutorialPanel& panel, Events evt, float seconds)
        : BaseTutorial(panel), evt_(evt), secondsLeft_(seconds) {}

    void Start() override;
    void Update() override;

private:
    Events evt_;
    float secondsLeft_;
};

/// Calls back after a delay in real time.
class DoSomethingTutorial final : public BaseTutorial {
public:
    DoSomethingTutorial(TutorialPanel& panel, Action callback, float delaySec)
        : BaseTutorial(panel), callback_(std::move(callback)), secondsLeft_(delaySec) {}

    void Update() override;

private:
    Action callback_;
    float secondsLeft_;
};
