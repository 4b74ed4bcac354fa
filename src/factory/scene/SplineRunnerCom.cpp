/*
 * Reports the end of the run: with 5 control points, index 4 calls onFinishCb.
 */
#include "factory/scene/SplineRunnerCom.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(SplineRunnerCom);

void SplineRunnerCom::OnReachPoint(int index) {
    if (index + 1 == GetPointNum()) onFinishCb(Owner());
}
