/*
 * Animates two forklifts in an endless loop: one brings cases to a pile by the door, the other
 * comes out and takes them inside. Each step is awaited before the next, so the two do not drive
 * at once. Cases are not moved between objects: the copies on the forks and in the pile are shown
 * and hidden in turn.
 */
#include "features/workshop/scene/WorkshopForkliftCom.h"

#include "engine/motion/SplineController.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(WorkshopForkliftCom);

namespace {

constexpr float kLiftHeight = 0.5f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kDoorSeconds = 0.75f;

/// Ends when the forklift has come to the end that it is heading for.
Routine Drive(Ref<SplineController> forklift, Ref<Spline> route, float speed, Facing facing, bool backward = false) {
    // On a route of length 12, a forward drive starts at 0 and ends at 12, and a backward one
    // starts at 12 and ends at 0. The wait compares exactly, so the controller has to land on the
    // end itself.
    const float end = backward ? 0 : route->Length();
    forklift->facing = facing;
    forklift->backward = backward;
    forklift->speed = speed;
    forklift->SetSpline(route, route->Length() - end);
    while (forklift->Position() != end) co_await NextFrame();
}

Tween Lift(const Ref<SceneObject>& fork, float height) {
    return Tween::LocalMoveY(fork, height, kLiftSeconds).SetEase(Ease::Linear);
}

Tween RollDoor(const Ref<SceneObject>& door, float closed) {
    return Tween::Scale(door, Vec3(1, closed, 1), kDoorSeconds).SetEase(Ease::Linear);
}

void SetLoaded(const Ref<SceneObject>& fork, bool loaded) {
    fork->Find("Cases")->SetActive(loaded);
    fork->SetLocalPosition({0, loaded ? kLiftHeight : 0, 0});
}

}  // namespace

Routine WorkshopForkliftCom::Work() {
    ShowPile(false);
    SetLoaded(wsforkliftHand, false);
    ws_TransForklift->SetSpline(transportSpline);
    for (;;) {
        // The door is shut again by now, so the cases vanish from the fork behind it.
        SetLoaded(ws_TransforkliftHand, false);
        co_await Deliver();
        // The door's height scale is 0 when open and 1 when closed.
        co_await RollDoor(workshopDoor, 0);
        co_await Fetch();
        co_await RollDoor(workshopDoor, 1);
    }
}

Routine WorkshopForkliftCom::Deliver() {
    co_await Drive(wsForklift, leaveSpline, speed, Facing::Forward);
    SetLoaded(wsforkliftHand, true);
    co_await Drive(wsForklift, arriveSpline, speed, Facing::Forward);
    // The fork is lowered first, so that its cases can be swapped for the pile on the ground.
    co_await Lift(wsforkliftHand, 0);
    SetLoaded(wsforkliftHand, false);
    ShowPile(true);
    co_await Drive(wsForklift, parkSpline, speed, Facing::Backward);
}

Routine WorkshopForkliftCom::Fetch() {
    co_await Drive(ws_TransForklift, transportSpline, speed, Facing::Forward);
    co_await Lift(ws_TransforkliftHand, kLiftHeight);
    // The fork is already at the loaded height, so only the cases change, just as the pile
    // disappears.
    SetLoaded(ws_TransforkliftHand, true);
    ShowPile(false);
    co_await Drive(ws_TransForklift, transportSpline, speed, Facing::Forward, true);
}

void WorkshopForkliftCom::ShowPile(bool shown) {
    for (const Ref<SceneObject>& item : workshopCases->Children()) item->SetActive(shown);
}
