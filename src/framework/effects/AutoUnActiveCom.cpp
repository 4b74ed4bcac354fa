/*
 * Measures the time since the start in fixed steps, on TimeScaleStatic's game time.
 */
#include "framework/effects/AutoUnActiveCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/time/TimeScaleStatic.h"

QUELLAN_COMPONENT(AutoUnActiveCom);

void AutoUnActiveCom::OnStart() { startSec_ = TimeScaleStatic::Inst().GetGameTime(); }

void AutoUnActiveCom::OnFixedStep() {
    // Removing the component is enough, as OnDestroy deactivates the object.
    if (TimeScaleStatic::Inst().GetGameTime() - startSec_ >= destroySec) DestroyComponent();
}
