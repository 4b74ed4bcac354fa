/*
 * Sets up the workers' looks and clips: the constructor names the clips, OnCreate shows one random
 * look and hides the rest, and decorative workers keep one working clip running.
 */
#include "factory/scene/QuellanWorkerCom.h"

#include "engine/motion/Animation.h"
#include "engine/motion/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/ProviderCom.h"
#include "framework/utils/RandomUtils.h"

QUELLAN_COMPONENT(QuellanWorkerCom);
QUELLAN_COMPONENT(VillageStanderCom);
QUELLAN_COMPONENT(DrillWorkerCom);
QUELLAN_COMPONENT(PickWorkerCom);
QUELLAN_COMPONENT(WorkerComAnim);

QuellanWorkerCom::QuellanWorkerCom() {
    carryMoveAnim = CARRY_ANIM;
    moveAnim = WALK_ANIM;
    idleAnim = IDLE_ANIM;
    pickupAnim = PICK_UP_ANIM;
    dropAnim = DROP_ANIM;
    takeIdleAnim = STAND_CARRY_ANIM;
}

void QuellanWorkerCom::OnCreate() {
    const Ref<SceneObject> look = RandomUtils::GetRand(meshs);
    for (const Ref<SceneObject>& mesh : meshs) mesh->SetActive(mesh == look);
    FindAnimation();
    // The case hangs from the arm of the chosen look, as the other looks are hidden.
    if (caseObj) caseObj->SetParent(look->Find("body/arm_R/arm_R_2"));
}

void DecorativeWorkerCom::OnUpdate() {
    QuellanWorkerCom::OnUpdate();
    // Checked after the base update, so that the working clip starts again whenever it has ended
    // or been replaced.
    if (!anim->IsPlaying(workAnim_)) Play(workAnim_);
}
