/*
 * Registers the bare BaseObjectCom as a component of its own.
 */
#include "factory/scene/BaseObjectCom.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(BaseObjectCom);
