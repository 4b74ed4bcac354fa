#pragma once

#include "engine/scene/Component.h"

class Spline;
class SplineController;

/// Two forklifts that keep the workshop's yard busy, for show: one brings cases from the store, and the other comes
/// out of the workshop to fetch them.
class WorkshopForkliftCom final : public Component {
public:
    float speed = 10;
    Ref<SplineController> wsForklift, ws_TransForklift;
    /// Their forks, each with a child "Cases".
    Ref<SceneObject> wsforkliftHand, ws_TransforkliftHand;
    Ref<SceneObject> workshopCases;
    /// It rolls up by shrinking towards its origin.
    Ref<SceneObject> workshopDoor;
    Ref<Spline> arriveSpline, parkSpline, leaveSpline, transportSpline;
    QUELLAN_FIELDS(speed, wsForklift, ws_TransForklift, wsforkliftHand, ws_TransforkliftHand, workshopCases,
                   workshopDoor, arriveSpline, parkSpline, leaveSpline, transportSpline);

private:
    void OnStart() override { StartRoutine(Work()); }

    Routine Work();
    Routine Deliver();
    Routine Fetch();
    void ShowPile(bool shown);
};
