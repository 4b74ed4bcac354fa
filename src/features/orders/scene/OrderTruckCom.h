#pragma once

#include "factory/scene/SplineRunnerCom.h"

class AnimCom;
class PropModel;
class WorldText;

/// The van of one order: it stops at the dock with its door open, and leaves when it is told to.
class OrderTruckCom final : public SplineRunnerCom {
public:
    static constexpr float NORMAL_SPEED = 28;
    /// The control point at which it is loaded.
    static constexpr int TARGET_POINT_ID = 2;

    /// Sets out empty; `onArrived` runs at the loading point.
    void StartRun(const Ref<Spline>& spline, Action onArrived);
    void FinishLoadAndGo();

    /// A van holds one kind of goods.
    void AddCase(int kind, int num);
    void ChangeCases(int cur, int tar);
    /// Null before the first drop.
    const std::shared_ptr<PropModel>& GetAllCases() const { return curCases_; }
    void Reset() { curCases_ = nullptr; }

    /// At the target the figures give way to the finish icon, and the door closes.
    void SetProgress(int current, int target);
    void HideProgress();
    void ShowFinishIcon(bool shown) { finishIcon_->SetActive(shown); }
    void PlayOpenDoorAnim() { SetDoorOpen(true); }
    void PlayCloseDoorAnim() { SetDoorOpen(false); }

    void OnReachPoint(int id) override;
    void OnClick() override;

    QUELLAN_FIELDS(animCom_, progressTxt_, finishIcon_);

private:
    void SetDoorOpen(bool open);

    Ref<AnimCom> animCom_;
    Ref<WorldText> progressTxt_;
    Ref<SceneObject> finishIcon_;
    Action onArrivePointCb_;
    std::shared_ptr<PropModel> curCases_;
    bool doorIsOpend_ = false;
    bool finisheOrder_ = false;
};
