#pragma once

#include "framework/fsm/BaseFSMCom.h"

class AnimCom;
class Animation;
class NavAgent;

/// The base of a person who walks on the navigation mesh.
class BasePersonCom : public BaseFSMCom {
public:
    /// Calls back once the person is within a unit of the goal, which may be at once. Without an agent nothing happens.
    virtual void MoveTo(Vec3 position, Action callback);
    virtual void Play(std::string_view clip);
    /// Switching the agent off ends the walk where the person stands.
    void SetAgentEnable(bool enable);

    Ref<NavAgent> agent;
    Ref<Animation> anim;
    Ref<AnimCom> animCom;

    QUELLAN_FIELDS(agent, anim, animCom);

protected:
    void OnDestroy() override { StopCurrentState(); }

    /// How often a walk looks whether it has arrived.
    float arrivalPollSeconds = 0.5f;

private:
    void CheckArrival();

    Action arriveCb_;
};
