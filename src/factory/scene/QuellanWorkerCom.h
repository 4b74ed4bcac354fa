#pragma once

#include "factory/scene/WorkerCom.h"

/// A worker in one of several looks, chosen at random, with the clips that all the game's people share.
class QuellanWorkerCom : public WorkerCom {
public:
    static constexpr const char* PICK_UP_ANIM = "animation_Carry_1";
    static constexpr const char* CARRY_ANIM = "animation_Carry_2";
    static constexpr const char* DROP_ANIM = "animation_Carry_3";
    static constexpr const char* DRIVE_ANIM = "animation_Drive";
    static constexpr const char* OPERATE_ANIM = "animation_Operate";
    static constexpr const char* STAND_CARRY_ANIM = "animation_Stand_Carry";
    static constexpr const char* STAND_RIGHT_ANIM = "animation_Stand_Right";
    static constexpr const char* WALK_ANIM = "animation_Walk";
    static constexpr const char* WALK_LIFT_ANIM = "animation_Walk_Lift";
    static constexpr const char* IDLE_ANIM = "animation_Standing_2";

    QuellanWorkerCom();

    std::vector<Ref<SceneObject>> meshs;

    QUELLAN_DERIVED_FIELDS(WorkerCom, meshs);

protected:
    void OnCreate() override;
};

/// A villager who only stands about.
class VillageStanderCom final : public WorkerCom {
public:
    static constexpr const char* IDLE_ANIM = QuellanWorkerCom::IDLE_ANIM;

    VillageStanderCom() { idleAnim = IDLE_ANIM; }
};

/// A figure that stays in its place and plays one working clip for ever.
class DecorativeWorkerCom : public QuellanWorkerCom {
protected:
    explicit DecorativeWorkerCom(const char* workAnim) : workAnim_(workAnim) {}

private:
    void OnStart() override {}
    void OnUpdate() override;

    const char* workAnim_;
};

class DrillWorkerCom : public DecorativeWorkerCom {
public:
    DrillWorkerCom() : DecorativeWorkerCom("animation_drill_work") {}
};

class PickWorkerCom final : public DecorativeWorkerCom {
public:
    PickWorkerCom() : DecorativeWorkerCom("animation_pick_work") {}
};

class WorkerComAnim final : public DrillWorkerCom {};
