/*
 * Checks how people move in a scene built from small YAML fixtures: shoppers taking and leaving
 * places in a queue, and a manager walking between two points. The queue works on its members
 * through IQueueable, which Shopper mostly passes on to the people component or to its scene
 * object. Simulated time has to run between the steps, because walking takes time.
 */
#include "engine/motion/Animation.h"
#include "engine/motion/NavAgent.h"
#include "engine/scene/Template.h"
#include "factory/scene/BasePeopleCom.h"
#include "factory/scene/ManagerCom.h"
#include "factory/scene/QueueCom.h"
#include "support/Frames.h"

namespace {

class Shopper final : public BasePeopleCom, public IQueueable {
public:
    const Life& QueueLife() const override { return GetLife(); }
    void MoveTo(Vec3 position, Action callback) override { BasePeopleCom::MoveTo(position, callback); }
    void Idle() override { BasePeopleCom::Idle(); }
    Vec3 GetPos() const override { return Owner().Position(); }
    void SetPos(Vec3 position) override { Owner().SetPosition(position); }
    void SetRot(const Quat& rotation) override { Owner().SetRotation(rotation); }
    void SetAgentEnable(bool enable) override { BasePeopleCom::SetAgentEnable(enable); }
    // Leaves a mark for the test to read, since leaving the queue has no other effect on this
    // shopper.
    void OnExitQueue(QueueCom&) override { served = true; }

    bool served = false;
};

Ref<SceneObject> Build(const std::string& yaml) {
    Template::AddFile(yaml, "fixture.yaml");
    return Template::Get("fixture").Instantiate();
}

TEST(Queue, FillsFromTheBackAndMovesUpWhenTheHeadLeaves) {
    const auto queue = Build(R"(
QueueCom: {enterPos: Door, queuePos: Stand*}
children:
  Door: {at: [5, 0, 0]}
  Stand: {at: [0, 0, 2], repeat: {count: 2, step: [2, 0, 0]}})")
                           ->GetComponent<QueueCom>();
    std::vector<Ref<Shopper>> shoppers;
    for (int i = 0; i < 3; ++i) {
        const auto shopper = shoppers.emplace_back(SceneObject::Create("Shopper")->AddComponent<Shopper>());
        shopper->agent = shopper->Owner().AddComponent<NavAgent>();
        queue->AddPeople(*shopper);
        // The second call must change nothing. If it took another place, the first shopper would
        // fill both stands and leave none for the second.
        queue->AddPeople(*shopper);
        RunSeconds(5);
    }
    // There are two stands, so the third shopper is turned away.
    EXPECT_FALSE(queue->IsInsde(*shoppers[2]));
    EXPECT_TRUE(queue->AllPeopleInPosition());

    EXPECT_EQ(queue->QueueMoveForward(), shoppers[0].Get());
    RunSeconds(2);
    EXPECT_TRUE(shoppers[0]->served);
    // The stands are at x = 0 and x = 2. The second shopper has moved up to the first of them and
    // must stand exactly on it.
    EXPECT_EQ(shoppers[1]->GetPos(), Vec3(0, 0, 2));
    EXPECT_TRUE(shoppers[1]->IsIdle());

    // Destroys a shopper who is still queued. The queue must then count as empty and hand out null
    // instead of the destroyed member.
    shoppers[1]->Owner().Destroy();
    RunFrames();
    EXPECT_EQ(queue->QueueMoveForward(), nullptr);
    EXPECT_TRUE(queue->IsEmpty());
}

TEST(Manager, StrollsToTheFarPointRestsAndComesBack) {
    const auto house = Build(R"(
VillageManagerCom: {ManagerObj: Figure, SplinePosRoot: Walk}
children:
  Figure: {use: ManagerLooks}
  Walk: {children: {Home: {}, Away: {at: [10, 0, 0]}}})");
    house->GetComponent<VillageManagerCom>()->Init("Rosa");
    // Calling Init again with another name must leave Rosa's figure showing.
    house->GetComponent<VillageManagerCom>()->Init("John");
    EXPECT_TRUE(house->Find("Figure/Rosa")->IsActive());
    // The times add up: home at 1.9 s, at the far point by 4.4 s, still there at 13.9 s and home
    // again by 17.4 s. Positions are compared exactly, so a walk has to end right on its point.
    for (const auto& [seconds, x] :
         {std::pair(1.9f, 0.0f), std::pair(2.5f, 10.0f), std::pair(9.5f, 10.0f), std::pair(3.5f, 0.0f)}) {
        RunSeconds(seconds);
        EXPECT_EQ(house->Find("Figure")->Position().x, x);
    }
}

}  // namespace
