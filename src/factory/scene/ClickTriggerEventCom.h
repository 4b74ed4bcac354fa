#pragma once

#include "engine/scene/Component.h"
#include "framework/events/Events.h"

/// Raises an event when its object is tapped.
class ClickTriggerEventCom final : public Component {
public:
    void OnClick() override;

    Events triggerEvent = Events::None;

    QUELLAN_FIELDS(triggerEvent);
};
