#pragma once

#include "engine/ui/Selectable.h"

/// A control that a click switches on or off; it shows `onObject` or `offObject` to match.
class Toggle final : public Selectable {
public:
    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;

    QUELLAN_DERIVED_FIELDS(Selectable, isOn_, onObject_, offObject_);

private:
    void OnCreate() override { SetOnSilently(isOn_); }

    bool isOn_ = false;
    Ref<SceneObject> onObject_;
    Ref<SceneObject> offObject_;
};
