#pragma once

#include "framework/fsm/BaseFSMCom.h"

class Animation;
class NavAgent;

/// A simpler walker than BasePersonCom: it ends each walk exactly on its goal.
class BasePeopleCom : public BaseFSMCom {
public:
    /// A walker who is at the goal already does nothing and does not call back.
    void MoveTo(Vec3 position, Action callback);
    void Idle();
    bool IsIdle() const;
    void Play(std::string_view clip);
    void SetAgentEnable(bool enable);

    Ref<NavAgent> agent;
    Ref<Animation> anim;
    Vec3 birthPos{0};

    QUELLAN_FIELDS(agent, anim);

protected:
    void OnStart() override { birthPos = Owner().Position(); }

private:
    Routine Walk(Vec3 position, Action callback);

    RoutineHandle walk_;
};

class BasePeopleIdleState final : public BaseState {
public:
    explicit BasePeopleIdleState(BasePeopleCom& people) : people_(people) {}
    void Enter() override { people_.Play("idle"); }

private:
    BasePeopleCom& people_;
};
