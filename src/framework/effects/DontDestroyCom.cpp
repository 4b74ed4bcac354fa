/*
 * Registers the component; its behaviour is in the header.
 */
#include "framework/effects/DontDestroyCom.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(DontDestroyCom);
