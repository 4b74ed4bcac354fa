// Pools, effects, scene changes and the components that act on a scene's objects.

#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/SceneManager.h"
#include "framework/effects/DoorCom.h"
#include "framework/effects/EffectManager.h"
#include "framework/pools/PoolManager.h"
#include "framework/utils/OverlapQueries.h"
#include "framework/utils/SceneObjectExtension.h"
#include "support/Frames.h"

namespace {

// Members are constructed in the order of their declaration, and the later services are built from
// the ones above them, so the order must stay. In TestYard the walker starts at x 0 and the door
// at x 10, far enough apart that the door is not entered by accident.
class SceneServices : public testing::Test {
protected:
    SceneServices() {
        Template::AddFile(R"(
templates:
  TestPuff: {}
  TestYard:
    children:
      Floor: {layer: ground, BoxCollider: {size: [40, 2, 40]}}
      Door: {at: [10, 5, 0], TriggerBox: {size: [2, 2, 2]}, DoorCom: {}, children: {Leaf: {}}}
      Walker: {at: [0, 5, 6], BoxCollider: {size: [1, 1, 1], moving: true}}
)",
                          "test.yaml");
    }

    LoadManager loader;
    AssetManager assets{loader};
    CacheManager cache{assets};
    EffectManager effects{assets};
    SceneManager scenes{cache};
};

TEST_F(SceneServices, AFullPoolHandsOutItsOldestMemberAndForgetsDestroyedOnes) {
    PoolManager& pools = PoolManager::Inst();
    EXPECT_THROW(pools.Spawn("pair"), std::logic_error);
    pools.AddPool("pair", SceneObject::Create("original"), 2);
    const auto first = pools.Spawn("pair");
    const auto second = pools.Spawn("pair");
    // The limit is 2 and both members are out, so the third call takes back the one that was
    // handed out first.
    EXPECT_EQ(pools.Spawn("pair"), first);

    pools.Despawn(second);
    second->Destroy();
    // The destroyed member no longer counts towards the limit, which leaves room for a new object;
    // first is still in use and must not be taken.
    const auto fresh = pools.Spawn("pair");
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
}

TEST_F(SceneServices, AnEffectReturnsToItsPoolWhichOutlivesTheScene) {
    const auto effect = effects.CreateEffect("TestPuff", {1, 2, 3}, true, 1);
    RunSeconds(0.9f);
    EXPECT_TRUE(effect->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(effect->IsActive());
    // With false and 0 in place of true and 1 the effect does not end by itself: it is still
    // active two seconds later.
    EXPECT_EQ(effects.CreateEffect("TestPuff", {}, false, 0), effect);
    RunSeconds(2);
    EXPECT_TRUE(effect->IsActive());

    scenes.ChangeScene(std::string("TestYard"), nullptr, nullptr, 0);
    RunSeconds(1);
    // The change of scene destroys the pooled object and the reference tests false. The pool has
    // to notice this and make a new one for the next call.
    EXPECT_FALSE(effect);
    EXPECT_TRUE(effects.CreateEffect("TestPuff", {}, true, 1)->IsActive());
}

TEST_F(SceneServices, AChangeOfSceneTakesItsMinimumTimeAndLeavesTheLastShareToTheCaller) {
    float progress = 0;
    bool finished = false;
    // The last callback notes whether loading is already over when it is called, so finished turns
    // true only if the loading state is dropped first.
    scenes.ChangeScene(std::string("TestYard"), Unowned([&](float share) { progress = share; }),
                       Unowned([&] { finished = !scenes.IsLoadingScene(); }), 2);
    RunSeconds(1.9f);
    // After 1.9 of the 2 seconds the new scene is already in place, yet progress has not passed
    // 0.7 and the end is still held back.
    EXPECT_TRUE(Scene::FindByName("Walker"));
    EXPECT_LE(progress, 0.7f);
    EXPECT_FALSE(finished);
    RunSeconds(0.2f);
    EXPECT_TRUE(finished);
}

TEST_F(SceneServices, ADoorClosesOnTimeHoweverOftenItIsEntered) {
    const auto yard = Template::Get("TestYard").Instantiate();
    const auto door = yard->Find<DoorCom>("Door");
    // The walker goes in, out and in again, 0.6 seconds each, so the door is still open 1.8
    // seconds after the first entry.
    for (const float x : {10, 0, 10}) {
        yard->Find("Walker")->SetPosition({x, 5, 0});
        RunSeconds(0.6f);
        EXPECT_TRUE(door->IsOpen());
    }
    // At 2.1 seconds the door is shut although the walker stands in the trigger: the second entry
    // did not start the time anew.
    RunSeconds(0.3f);
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(SceneServices, ObjectsAreWalkedLevelByLevelAndFoundByWhereTheyStand) {
    const auto yard = Template::Get("TestYard").Instantiate();
    std::vector<std::string> paths;
    IterateGameObject(*yard, [&](SceneObject&, const std::string& path) { paths.push_back(path); });
    EXPECT_THAT(paths, testing::ElementsAre("", "Floor", "Door", "Walker", "Door/Leaf"));

    EXPECT_NEAR(GetGroundPos({3, 9, 3}, Layer::Ground).y, 2.03f, 0.002f);
    // The floor is 40 wide and ends at x 20, so nothing lies below this point and it keeps its own
    // height.
    EXPECT_EQ(GetGroundPos({99, 9, 3}, Layer::Ground).y, 9);
    const auto walker = testing::Contains(yard->Find("Walker"));
    EXPECT_THAT(ObjectsInRect({0, 5, 1}, {0, 5, 8}, 2), walker);
    // The last argument is the full width: around x 2 the strip covers 1 to 3 and misses the
    // walker's box, which ends at 0.5.
    EXPECT_THAT(ObjectsInRect({2, 5, 1}, {2, 5, 8}, 2), testing::Not(walker));
    // Seen from the first point the walker's centre is about 22 degrees off the line. An angle of
    // 90 reaches 45 to either side and takes it in; one of 20 reaches only 10.
    EXPECT_THAT(ObjectsInTriangle({2, 5, 1}, {2, 5, 9}, 90), walker);
    EXPECT_THAT(ObjectsInTriangle({2, 5, 1}, {2, 5, 9}, 20), testing::Not(walker));
}

}  // namespace
