/*
 * Builds small scenes from YAML text, steps simulated time and checks where things stand and which
 * events were heard. Build registers the text and instantiates it, a test hangs listeners on the
 * result, and RunSeconds, RunFrames or a direct Loop::Step drives the motion before the
 * expectations read positions or the record. The listeners write to local variables by reference,
 * so these must stay in scope for as long as frames are run.
 */
#include "engine/motion/Animation.h"
#include "engine/motion/Animator.h"
#include "engine/motion/NavAgent.h"
#include "engine/motion/Physics.h"
#include "engine/motion/SplineController.h"
#include "engine/motion/TriggerBox.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"

namespace {

using testing::ElementsAre;

Ref<SceneObject> Build(const std::string& yaml) {
    Template::AddFile(yaml, "fixture.yaml");
    return Template::Get("fixture").Instantiate();
}

// A step is 1/2000 wide, so the bound of 0.04 allows a slope of up to 80 and still catches a jump
// where two pieces of a curve meet.
TEST(Ease, EveryCurveIsContinuousFromEndToEnd) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 2000; ++step) {
            ASSERT_NEAR(ApplyEase(ease, step / 2000.0f), ApplyEase(ease, (step + 1) / 2000.0f), 0.04f)
                << EnumName(ease);
        }
    }
}

TEST(Tween, CompletesOnALaterFrameAndNeverAfterItsTargetIsGone) {
    const auto kept = SceneObject::Create("Kept");
    const auto doomed = SceneObject::Create("Doomed");
    std::string heard;
    // Even with no duration the tween does not call back inside this statement, so a listener
    // attached to it is in time.
    Tween::Move(kept, {4, 0, 0}, 0).OnComplete(Unowned([&] { heard += "instant "; }));
    Tween::Move(doomed, {4, 0, 0}, 1).OnComplete(Unowned([&] { heard += "late "; })).OnKill(Unowned([&] {
        heard += "killed";
    }));
    EXPECT_EQ(heard, "");

    RunSeconds(0.5f);
    EXPECT_EQ(kept->Position().x, 4);
    // The default ease is quadratic: halfway through, 1 - 0.5² = 0.75 of the 4 units are covered.
    EXPECT_NEAR(doomed->Position().x, 3, 0.01f);
    doomed->Destroy();
    RunSeconds(1);
    EXPECT_EQ(heard, "instant killed");
}

TEST(Tween, OnlyRealTimeRunsWhileTheClockStands) {
    const auto object = SceneObject::Create("Object");
    Tween::LocalMoveX(object, 1, 1);
    Tween::LocalMoveY(object, 1, 1).RealTime();
    Clock::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(object->Position(), Vec3(0, 1, 0));

    Tween::FinishAll(object);
    EXPECT_EQ(object->Position(), Vec3(1, 1, 0));
}

TEST(Tween, EasesOutByDefaultWaitsItsDelayAndYoyosUntilPausedOrKilledByTarget) {
    const auto object = SceneObject::Create("Object");
    const auto other = SceneObject::Create("Other");
    std::string heard;
    const Tween swing = Tween::LocalMoveX(object, 1, 1)
                            .SetDelay(0.5f)
                            .Yoyo(4)
                            .OnComplete(Unowned([&] { heard += "complete "; }))
                            .OnKill(Unowned([&] { heard += "killed"; }));
    const Tween bystander = Tween::LocalMoveX(other, 1, 10);
    RunSeconds(0.25f);
    EXPECT_EQ(object->LocalPosition().x, 0);
    RunSeconds(0.75f);
    EXPECT_NEAR(object->LocalPosition().x, 0.75f, 0.01f);

    Tween::PauseAll(object.Get());
    RunSeconds(1);
    EXPECT_NEAR(object->LocalPosition().x, 0.75f, 0.01f);
    Tween::ResumeAll(object.Get());
    // The way back retraces the same curve, which is therefore read at 0.75: 1 - 0.25² = 0.9375.
    // Easing afresh from the far end would give 0.5625.
    RunSeconds(0.75f);
    // A quarter into the way back.
    EXPECT_NEAR(object->LocalPosition().x, 0.9375f, 0.01f);

    Tween::KillAll(object);
    RunSeconds(1);
    EXPECT_NEAR(object->LocalPosition().x, 0.9375f, 0.01f);
    EXPECT_EQ(heard, "killed");
    EXPECT_FALSE(swing.IsActive());
    EXPECT_TRUE(bystander.IsPlaying());
}

TEST(Tween, ASequenceChainsStartValuesAndCallsBackOnEveryPass) {
    const auto object = SceneObject::Create("Object");
    std::vector<float> seen;
    // The second move starts from the 2 where the first one ends, not from the 0 at which the
    // object stood when the tween was made: at 1.5 seconds x is 2 + 4 * 0.5 = 4. A pass takes 2
    // seconds and the next begins again from 0, so at 2.5 seconds x is 1.
    const Tween sequence = Tween::Sequence(object.Get())
                               .Append(Tween::LocalMoveX(object, 2, 1).SetEase(Ease::Linear))
                               .AppendCallback(Unowned([&] { seen.push_back(object->Position().x); }))
                               .Append(Tween::LocalMoveX(object, 6, 1).SetEase(Ease::Linear))
                               .Join(Tween::PunchScale(object, Vec3(1), 0.5f))
                               .Loop(2);
    RunSeconds(1.5f);
    EXPECT_NEAR(object->Position().x, 4, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(object->Position().x, 1, 0.01f);
    RunSeconds(2);
    EXPECT_THAT(seen, ElementsAre(2, 2));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_FALSE(sequence.IsActive());
}

TEST(TweenAnimation, PlaysOnActivationByIdAndBackwards) {
    const auto object = Build(R"(
at: [5, 0, 0]
tween:
  - {move: [0, 0], from: [-3, 0], seconds: 1}
  - {id: Grow, scale: 2, seconds: 1})");
    const auto presets = object->GetComponent<TweenAnimation>();
    int completions = 0;
    presets->onComplete.Add(Unowned([&] { ++completions; }));
    EXPECT_EQ(object->Position().x, 2);

    RunSeconds(1.1f);
    EXPECT_NEAR(object->Position().x, 5, 1e-4f);
    EXPECT_EQ(object->LocalScale().x, 1);
    presets->Restart("Grow");
    RunSeconds(1.1f);
    EXPECT_EQ(object->LocalScale().x, 2);
    presets->PlayBackwards("Grow");
    RunSeconds(1.1f);
    EXPECT_EQ(object->LocalScale().x, 1);
    // The move and the forward run of Grow make the two; running back to the start adds none.
    EXPECT_EQ(completions, 2);
}

// Ring is a closed square with sides of 1, so its points 0 to 3 lie at distances 0 to 3 and the
// seam at 4. Road is open and turns once. The car is looked up in root, which has to be declared
// before it.
class SplineTest : public testing::Test {
protected:
    void SetUp() override {
        car->onPointReached.Add(Unowned([this](int index) { points.push_back(index); }));
    }

    Ref<SceneObject> root = Build(R"(
children:
  Ring: {route: [[0, 0], [1, 0], [1, 1], [0, 1]], Spline: {closed: true, corner: 0}}
  Road: {at: [0, 0, 10], route: [[0, 0], [4, 0], [4, 4]]}
  Car: {SplineController: {speed: 2}})");
    Ref<SplineController> car = root->Find<SplineController>("Car");
    std::vector<int> points;
};

// The car starts at distance 2 and covers 5.5 in one frame, to 7.5: it passes 3, 4, 5, 6 and 7,
// which are points 3, 0, 1, 2 and 3. Going back leads from 7.5 to 2, past six points, and landing
// on the last one counts as reaching it.
TEST_F(SplineTest, ReportsEveryPointInOrderAcrossTheSeam) {
    car->SetSpline(root->Find<Spline>("Ring"));
    car->SetToPoint(2);
    car->clamping = Clamping::Loop;
    car->speed = 5.5f / kTestFrameSeconds;
    RunFrames();
    EXPECT_THAT(points, ElementsAre(3, 0, 1, 2, 3));

    car->backward = true;
    RunFrames();
    EXPECT_THAT(points, ElementsAre(3, 0, 1, 2, 3, 3, 2, 1, 0, 3, 2));
}

TEST_F(SplineTest, StopsOnceAtEachEndAndFiresOneWayTriggers) {
    const auto road = root->Find<Spline>("Road");
    std::string heard;
    car->SetSpline(road);
    // The flag picks the direction in which a trigger fires, true for backward, so "far" stays
    // silent when the car sets out on its way back.
    car->triggers = {{"far", road->Length(), false, Unowned([&] { heard += "far "; })},
                     {"home", 0, true, Unowned([&] { heard += "home "; })}};
    car->onEndReached.Add(Unowned([&] { heard += "end "; }));
    RunSeconds(6);
    EXPECT_THAT(points, ElementsAre(1, 2));
    EXPECT_LT(glm::distance(car->Owner().Position(), Vec3(4, 0, 14)), 1e-3f);

    car->backward = true;
    RunSeconds(1);
    EXPECT_LT(glm::distance(car->Owner().Forward(), -kForward), 1e-3f);
    car->facing = Facing::Forward;
    RunSeconds(5);
    EXPECT_EQ(heard, "far end home end ");
    EXPECT_LT(glm::distance(car->Owner().Forward(), kRight), 1e-3f);
}

TEST_F(SplineTest, AListenerCanStopItExactlyOnAPoint) {
    car->SetSpline(root->Find<Spline>("Ring"));
    // One frame would carry the car about 16 units. A speed of 0 set by the listener takes effect
    // within that step, so the car rests exactly on the point.
    car->speed = 1000;
    car->onPointReached.Add(Unowned([this] { car->speed = 0; }));
    RunFrames(2);
    EXPECT_THAT(points, ElementsAre(1));
    EXPECT_EQ(car->Owner().Position(), Vec3(1, 0, 0));
}

TEST_F(SplineTest, AListenerMayPutItOnAnotherSplineOrDestroyIt) {
    const auto road = root->Find<Spline>("Road");
    car->SetSpline(root->Find<Spline>("Ring"));
    car->clamping = Clamping::Loop;
    car->speed = 5.5f / kTestFrameSeconds;
    car->onPointReached.Add(Unowned([&](int index) {
        if (car->GetSpline() != road && index == 2) {
            car->SetSpline(road);
            car->speed = road->Length() / kTestFrameSeconds;
        }
        if (car->GetSpline() == road && index == 1) car->Owner().Destroy();
    }));
    RunFrames();
    EXPECT_THAT(points, ElementsAre(1, 2));
    // What was left of the step on the ring is not carried over; the car waits at the start of the
    // road.
    EXPECT_EQ(car->Owner().Position(), Vec3(0, 0, 10));

    RunFrames(2);
    EXPECT_THAT(points, ElementsAre(1, 2, 1));
    EXPECT_FALSE(car);
}

constexpr const char* kCrane = R"(
clips:
  idle: {length: 0.01, loop: true, events: {0.005: tick}}
  lift: {length: 1, events: {1: end, 0.5: half}, Hook: {move: {0: [0, 0, 0], 1: [0, 2, 0]}}}
Animator: {rules: [{trigger: Lift, play: lift}, {after: lift, when: Idles, play: idle}]}
children: {Hook: {at: [0, 1, 0]}})";

TEST(Animation, RaisesEventsUndrawnAtAnySpeedAndPosesOnDemand) {
    const auto crane = Build(kCrane);
    const auto animation = crane->GetComponent<Animation>();
    std::string heard;
    animation->onEvent.Add(Unowned([&](const std::string& text) { heard += text + " "; }));
    // A frame now covers about 1.7 seconds of a clip that lasts 1, so both events fall due in one
    // step, in order of time.
    animation->SetSpeed("lift", 100);
    animation->Play("lift");
    RunFrames(3);
    Animation::PoseAll();
    EXPECT_EQ(crane->Find("Hook")->Position().y, 3);

    animation->Play("idle");
    // One frame is about 0.0167 seconds and the loop lasts 0.01, so ticks fall at 0.005 and 0.015.
    RunFrames();
    EXPECT_EQ(heard, "half end tick tick ");
    RunSeconds(1);
    Animation::PoseAll();
    EXPECT_EQ(crane->Find("Hook")->Position().y, 1);
    EXPECT_THROW(animation->Play("dance"), std::out_of_range);
}

TEST(Animator, UsesUpTriggersAndFollowsBools) {
    const auto animator = Build(kCrane)->GetComponent<Animator>();
    animator->SetTrigger("Lift");
    RunSeconds(2);
    EXPECT_EQ(animator->CurrentState(), "lift");
    animator->SetBool("Idles", true);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST(Physics, QueriesRespectTurnsLayersAndRoundedCorners) {
    const auto root = Build(R"(
children:
  Near: {at: [0, 0, 5], BoxCollider: {size: 2}}
  Far: {at: [0, 0, 10], rot: 45, layer: event, BoxCollider: {size: 2}})");
    const Ray ray{{0, 1, 0}, kForward};
    EXPECT_EQ(Physics::Raycast(ray)->object, root->Find("Near"));
    // The mask skips Near. Far is turned by 45 degrees and shows the ray an edge, half a diagonal
    // from its centre.
    EXPECT_NEAR(Physics::Raycast(ray, 100, MaskOf(Layer::Event))->distance, 10 - std::sqrt(2), 1e-4);
    EXPECT_FALSE(Physics::Raycast(ray, 3));
    // The box ends at x = 1, within the radius of 1 from 1.9. The next sphere is 0.9 off the
    // corner on both axes, about 1.27 away, and misses; a box merely grown by 1 on each side would
    // be hit.
    EXPECT_EQ(Physics::SphereCastAll({{1.9f, -9, 5}, kUp}, 1).size(), 1U);
    EXPECT_TRUE(Physics::SphereCastAll({{1.9f, -9, 3.1f}, kUp}, 1).empty());
}

TEST(TriggerBox, ReportsEnterStayAndExit) {
    const auto root = Build(R"(
children:
  Gate: {rot: 45, TriggerBox: {size: 2}}
  Car: {at: [1.4, 0, 1.4], BoxCollider: {moving: true}})");
    const auto gate = root->Find<TriggerBox>("Gate");
    std::string heard;
    gate->onEnter.Add(Unowned([&] { heard += "<"; }));
    gate->onStay.Add(Unowned([&] { heard += "."; }));
    gate->onExit.Add(Unowned([&] { heard += ">"; }));
    // The gate reaches √2 ≈ 1.41 along the axes, so a car centred on 1.4, 1.4 is within its
    // bounds, but the slanted face lies 1 from the middle and the car is still outside. The last
    // place is held for a second step, with one exit expected.
    for (const float place : {1.4f, 1.0f, 0.0f, -1.4f, -1.4f}) {
        root->Find("Car")->SetPosition({place, 0, place});
        Loop::Step(Clock::kFixedStep);
    }
    EXPECT_EQ(heard, "<..>");
}

TEST(NavAgent, WalksRoundObstaclesToAGoalOffTheMesh) {
    const auto root = Build(R"(
NavSurface: {size: [20, 20]}
children:
  Wall: {NavObstacle: {size: [8, 2, 2]}}
  Walker: {at: [0, 0, -5], NavAgent: {speed: 4}})");
    const auto walker = root->Find<NavAgent>("Walker");
    const Vec3 besideTheWall(0, 0, 1.1f);
    walker->SetDestination(besideTheWall);
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // The wall is centred on the origin, so absolute values test its four quarters at once.
        const Vec3 at = glm::abs(walker->Owner().Position());
        ASSERT_FALSE(at.x < 4 && at.z < 1);
    }
    EXPECT_LT(glm::distance(walker->Owner().Position(), besideTheWall), 1e-3f);
    EXPECT_EQ(walker->RemainingDistance(), 0);

    root->Find("Wall")->SetActive(false);
    walker->SetDestination({0, 0, -5});
    EXPECT_NEAR(walker->RemainingDistance(), 6.1f, 0.01f);
    walker->stoppingDistance = 2;
    RunSeconds(3);
    // The agent stops 2 short of -5, and the remaining distance counts down to that stop, not to
    // the goal.
    EXPECT_NEAR(walker->Owner().Position().z, -3, 1e-3f);
    EXPECT_EQ(walker->RemainingDistance(), 0);
}

}  // namespace
