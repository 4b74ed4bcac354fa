/*
 * Turns an object to face along its movement. On update, both components look from the previous
 * position through the current one, then store the current one for next time.
 */
#include "framework/effects/FaceToForwardCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/SceneObjectExtension.h"

QUELLAN_COMPONENT(FaceToForwardCom);

QUELLAN_COMPONENT(LookatFrontCom);

namespace {

void FaceAwayFrom(SceneObject& object, Vec3 earlier) {
    // The target lies one unit ahead: a move from (0, 0, 0) to (3, 0, 0) looks at (4, 0, 0).
    LookAtXZ(object, object.Position() + Normalized(object.Position() - earlier));
}

}  // namespace

void FaceToForwardCom::OnUpdate() {
    if (lasPos_) FaceAwayFrom(Owner(), *lasPos_);
    lasPos_ = Owner().Position();
}

void LookatFrontCom::OnUpdate() { FaceAwayFrom(Owner(), std::exchange(lastPos_, Owner().Position())); }
