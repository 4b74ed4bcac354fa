#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;

inline namespace CFramework {

/// What the two on/off switches share: a knob that slides over a background that changes colour.
class SlidingSwitch : public Component {
public:
    Ref<Image> bgImg;
    /// The background's colours and the knob's local positions.
    Color disable, enable;
    Vec3 disableVec, enableVec;
    bool isEnable = true;
    /// Flips the switch.
    Ref<Button> btn;
    QUELLAN_FIELDS(bgImg, disable, enable, disableVec, enableVec, isEnable, btn);

    virtual void Toggle() = 0;

protected:
    void Slide(const Ref<SceneObject>& knob, float seconds) const;

private:
    void OnStart() override;
};

/// A switch that reports each change.
class UIToggleCom final : public SlidingSwitch {
public:
    /// The knob.
    Ref<SceneObject> button;
    QUELLAN_DERIVED_FIELDS(SlidingSwitch, button);

    /// Also hears `SetEnable`.
    Callback<bool> toggleCallback;

    void Toggle() override { SetEnable(!isEnable, false); }
    void SetEnable(bool flag, bool immediate);
};

/// A slower switch that reports nothing.
class ConfigPanelToggle final : public SlidingSwitch {
public:
    Ref<SceneObject> circleImg;
    QUELLAN_DERIVED_FIELDS(SlidingSwitch, circleImg);

    void SetEnable(bool flag);

private:
    void Toggle() override { SetEnable(!isEnable); }
};

}  // namespace CFramework
