#pragma once

#include "factory/scene/SplineRunnerCom.h"

class AnimCom;
class AudioSource;
class ReceptionistCom;
class Template;
class VipCom;

/// The VIP's visit: the car drives in on `OnShowVIPCar`, the VIP walks through the doors and is greeted, and when
/// their offer has been answered they all go back the way they came.
class VipCarCom final : public SplineRunnerCom {
public:
    static constexpr float NORMAL_SPEED = 25;

    const Template* vipTemplate = nullptr;
    Ref<Spline> driveInPath, driveOutPath;
    /// Where the VIP gets out, and where they wait: far enough from the doors for those to close.
    Ref<SceneObject> vipBirthPos, vipStandPos;
    /// They slide apart along the world's z axis.
    Ref<SceneObject> leftDoor, rightDoor;
    Ref<AudioSource> doorSound;
    Ref<ReceptionistCom> receptionist;
    /// Shown only while the car drives.
    Ref<SceneObject> SpModel;
    Ref<AnimCom> OtherAnim;
    QUELLAN_FIELDS(vipTemplate, driveInPath, driveOutPath, vipBirthPos, vipStandPos, leftDoor, rightDoor, doorSound,
                   receptionist, SpModel, OtherAnim);

    void OnReachPoint(int index) override;

private:
    void OnStart() override;
    void OnClick() override;

    void DriveIn();
    void Arrive();
    void Greet();
    void StartTalking();
    void SeeOff();
    void SendReceptionistBack();
    void DriveOut();

    void ShowDriving(bool driving);
    void RemoveVip();
    void OpenDoors(float seconds);
    Routine HoldDoorsOpen(float seconds);
    void SlideDoors(float apart);
    bool IsVipInDoorway() const;

    Ref<VipCom> vip_;
    Vec3 leftDoorStartPos_, rightDoorStartPos_;
    RoutineHandle doors_;
    /// From the call for the car until its offer is answered.
    bool offerStands_ = false;
};
