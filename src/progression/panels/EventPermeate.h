#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"

/// Sits on a layer that takes every press, and lets through those that land on one widget beneath it.
class EventPermeate final : public Component, public PointerHandler {
public:
    void SetTarget(Ref<SceneObject> target) { target_ = std::move(target); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    /// The control that a press there would reach through the layer, if any.
    Ref<SceneObject> ReceiverAt(Vec2 screenPoint) const;

    Ref<SceneObject> target_;
    /// Only a press that began on the target may end on it: the tap that starts a step must not also do it.
    Ref<SceneObject> pressed_;
};
