#pragma once

#include "engine/scene/Component.h"
#include "factory/scene/CenterMachineCom.h"
#include "framework/reddot/RedPointCom.h"

class Template;

// The scripts of the scenes in content/scenes/trials.yaml, which are driven by hand and are no part of the game.

/// Opens a system panel for each of the keys 0 to 4.
class UITest final : public Component {
    void OnCreate() override;
    void OnUpdate() override;
};

/// Shows badges that outlive a panel of buttons: Q destroys that panel, and N makes it anew.
class RedPointTest final : public Component {
public:
    std::vector<Ref<RedPointCom>> allPoints;
    const Template* testPnlTemplate = nullptr;
    Ref<SceneObject> testPnl;
    QUELLAN_FIELDS(allPoints, testPnlTemplate, testPnl);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void RegisterPoints();

    Ref<SceneObject> root_;
};

/// A badge on a button that lights and clears its own path.
class RedPointTestCom final : public RedPointCom {
    void OnStart() override;

    void Toggle();
};

/// Vibrates whenever the pointer is released.
class VibrationTest final : public Component {
    void OnUpdate() override;
};

/// A place to watch the centre machine by hand: it holds the machine and a time, and does nothing by itself.
class TestTruck final : public Component {
public:
    Ref<CenterMachineCom> centerMachine;
    float lastSec = 0;
    QUELLAN_FIELDS(centerMachine, lastSec);
};
