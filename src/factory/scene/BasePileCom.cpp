/*
 * Registers the plain pile with the component registry; its behaviour comes from its base.
 */
#include "factory/scene/BasePileCom.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(BasePileCom);
