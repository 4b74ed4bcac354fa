#pragma once

#include "factory/scene/BaseCarCom.h"

class Animation;
class HarvesterModel;
class Particles;
class QuellanFieldCom;
class TransportTruckCom;

/// Drives a closed route over its field's lines. On a line it moves only while a truck fills beside it.
///
/// Line k starts at control point 4k and ends at 4k + 2; 3, 7 and 11 are the turns, and 15 and 16 the way back.
class HarvesterCom final : public BaseCarCom {
public:
    void Init(std::shared_ptr<HarvesterModel> model, const Ref<QuellanFieldCom>& field);
    /// A truck is full: pays the harvester's income.
    void OnFinishLoad();
    float GetFillSec() const;

    float GetNormalSpeed() const override { return 1; }
    void OnReachPoint(int index) override;
    void OnClick() override;

    /// The line that it is on, or was on last.
    int currentLineId = 0;
    bool isOnQuellanLine = false;
    Ref<TransportTruckCom> currentTruck;
    /// A truck fills while it touches this.
    Ref<SceneObject> spout;
    /// The trucks that it has filled since the scene began, for tools; never saved.
    int trucksFilled = 0;

    QUELLAN_DERIVED_FIELDS(BaseCarCom, spout, harvestSpline_, runAnim_, runEffs_);

private:
    void OnUpdate() override;

    void StartHarvest();
    void StopHarvest();
    void FinalStop();
    void LeaveLine();
    void ShowCutting(bool cutting);

    std::shared_ptr<HarvesterModel> harvesterModel_;
    Ref<QuellanFieldCom> field_;
    Ref<Spline> harvestSpline_;
    /// The moving parts.
    Ref<Animation> runAnim_;
    std::vector<Ref<Particles>> runEffs_;
    float lineSpeed_ = 0;
    bool isMoving_ = false;
};
