#pragma once

#include "factory/scene/BaseObjectCom.h"
#include "framework/events/Payload.h"

class HarvesterCom;
class QuellanFieldLineCom;
class QuellanFieldModel;
class Spline;

/// A crop field: four lines that the harvester cuts to and fro, and the routes by which trucks come and go.
class QuellanFieldCom final : public BaseObjectCom {
public:
    static constexpr int kLineCount = 4;
    static constexpr int kPiecesPerLine = 4;

    void Init(std::shared_ptr<QuellanFieldModel> fieldModel);
    /// -1 while it has no model.
    int GetId() const;
    bool IsUnlocked() const override;
    void OnClick() override;

    void RebornLine(int lineId);
    void SetReady(int lineId, bool ready);

    void RegisterTruck() { ++truckNum_; }
    void UnRegisterTruck() { --truckNum_; }
    int GetCurrentTruckNum() const { return truckNum_; }

    Ref<Spline> GetSplineById(int lineId) const { return transportTruckSplines_.at(lineId); }
    Vec3 GetTransportTruckEnterPos(int lineId) const;
    // Even lines start at one end of the field and odd lines at the other.
    Ref<Spline> GetNearestEnterSplineByLineId(int lineId) const { return transportTruckEnterSplines_.at(lineId % 2); }
    Ref<Spline> GetNearestExitSplineByLineId(int lineId) const { return transportTruckExitSplines_.at(1 - lineId % 2); }

    std::shared_ptr<QuellanFieldModel> model;
    Ref<HarvesterCom> harvester;

    QUELLAN_FIELDS(harvester, lines_, transportTruckSplines_, transportTruckExitSplines_, transportTruckEnterSplines_,
                   unlockObj_, lockObj_);

private:
    void OnFieldUnlocked(const Payload& payload);
    void RefreshViews();

    /// The pieces, line by line.
    std::vector<Ref<QuellanFieldLineCom>> lines_;
    std::vector<Ref<Spline>> transportTruckSplines_, transportTruckExitSplines_, transportTruckEnterSplines_;
    Ref<SceneObject> unlockObj_, lockObj_;
    int truckNum_ = 0;
};
