/*
 * Drives the factory's camera with pointer and pinch input in a loaded factory scene, then
 * compares the ground point at a screen position, the zoom or the events heard. Movement takes
 * time, so each test runs frames before it measures.
 */
#include "FactoryFloor.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "factory/scene/CameraMovementController.h"
#include "support/game/EventSpy.h"

namespace {

class FactoryCamera : public FactoryFloor {
protected:
    static Vec2 Middle() { return Screen::Size() / 2.0f; }
    static Vec3 GroundAt(Vec2 point) { return CameraMovementController::GetPointInPlane(*Camera::Main(), point); }
};

TEST_F(FactoryCamera, KeepsTheGroundUnderTheFingerAndStaysInBounds) {
    const Vec3 held = GroundAt(Middle());
    Input::PressPointer(Middle());
    RunFrames();
    Input::MovePointer(Middle() + Vec2(120, -200));
    RunSeconds(1);
    // The ground point grabbed at the start must now lie under the finger's new place.
    EXPECT_LT(glm::distance(GroundAt(Middle() + Vec2(120, -200)), held), 0.05f);
    Input::ReleasePointer(Middle() + Vec2(120, -200));
    RunFrames();

    CameraMovementController::MoveTo({1000, 0, 10}, 0.2f);
    RunSeconds(1);
    // Both coordinates are held to the bounds: x comes down from 1000 to 98, and z goes up from 10
    // to 15.
    EXPECT_LT(glm::distance(GroundAt(Middle()), Vec3(98, 0, 15)), 0.2f);
}

TEST_F(FactoryCamera, ZoomsBetweenItsLimitsAndStillPansAfterAPinch) {
    // Spreading by far too much stops at 15, the closest view, and pinching at 40, the widest.
    for (const auto& [pixels, size] : {std::pair(2000.0f, 15.0f), std::pair(-2000.0f, 40.0f)}) {
        Input::MovePointer(Middle());
        Input::Pinch(pixels);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, size);
    }
    EXPECT_TRUE(CameraMovementController::Inst().IsEnabled());
    CameraMovementController::ZoomCtr(true);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 20);
}

TEST_F(FactoryCamera, ATapOnTheHelicoptersBodyReachesTheHelicopter) {
    const EventSpy taps(Events::OnHelicopterBtnCB);
    const auto body = Find("Airspace/Helicopter");
    // Moving back along the view direction keeps the body in the middle of the screen whatever the
    // camera's angle, so the tap's ray meets it.
    body->SetPosition(GroundAt(Middle()) - Camera::Main()->Owner().Forward() * 15.0f - kUp);
    Input::PressPointer(Middle());
    Input::ReleasePointer(Middle());
    RunFrames(2);
    EXPECT_EQ(taps.heard.size(), 1U);
}

}  // namespace
