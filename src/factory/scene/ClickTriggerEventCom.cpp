/*
 * Passes a tap on its object on as the event set in triggerEvent.
 */
#include "factory/scene/ClickTriggerEventCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EvtDispatcher.h"

QUELLAN_COMPONENT(ClickTriggerEventCom);

void ClickTriggerEventCom::OnClick() { EvtDispatcher::Trigger(triggerEvent); }
