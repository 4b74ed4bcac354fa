#pragma once

#include "engine/motion/BoxVolume.h"

class BoxCollider;

/// Reports, at every fixed step, the other objects whose moving collider is inside its box.
class TriggerBox final : public BoxVolume {
public:
    Signal<SceneObject&> onEnter;
    /// Raised on the step of entering too.
    Signal<SceneObject&> onStay;
    /// Not raised for an object that was destroyed inside, nor when the trigger is switched off.
    Signal<SceneObject&> onExit;

private:
    static void DetectAll();
    static const bool kDetecting;

    void OnEnable() override;
    void OnDisable() override;
    void Detect();

    std::vector<Ref<BoxCollider>> inside_;
};
