/*
 * Drives the guide overlay with pointer presses and checks which taps it lets through, which steps
 * it remembers and where it draws. Tests start a step with StartGuide, or ask for one with
 * InspectGuide; WantedTap then gives the screen point the overlay is waiting for, if there is one.
 * Frames run between input and checks so that the overlay can respond. The last two tests use a
 * built factory, where the target is a machine seen through a moving camera.
 */
#include "data/DicStatic.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "factory/FactoryFloor.h"
#include "factory/scene/CameraMovementController.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"
#include "progression/panels/GuidePanel.h"
#include "save/PlayerRecordInfo.h"
#include "screens/machines/MachinePanel.h"
#include "support/game/EventSpy.h"
#include "support/game/NewGame.h"

namespace {

class GuideTest : public NewGame {
protected:
    /// A button under the overlay that counts its clicks.
    struct Counter : Object {
        explicit Counter(Vec3 position) : object(Template::Get("GreenButton").Instantiate(Mgr::uiMgr->GetUIRoot())) {
            object->SetLocalPosition(position);
            object->GetComponent<Button>()->onClick.Add(Closure(this, [this] { ++clicks; }));
        }
        Vec2 Center() const { return UiSpace::ScreenRect(*object).Center(); }

        Ref<SceneObject> object;
        int clicks = 0;
    };

    static GuideManager& Guide() { return GuideManager::Ins(); }
    static int Step() { return Guide().CurrentGuideModel()->GuideId(); }

    // The frames in between keep press and release apart, and those after let the result settle
    // before the caller checks it.
    static void Tap(Vec2 point) {
        Input::PressPointer(point);
        RunFrames(2);
        Input::ReleasePointer(point);
        RunFrames(2);
    }
};

TEST_F(GuideTest, EveryStepHasItsTextAndItsChainEnds) {
    for (const auto& row : DicStatic::m_guideData) {
        GuideModel step(row->GuideId);
        EXPECT_FALSE(step.Desc().empty()) << row->GuideId;
        // Follows the chain until the next id is negative. The cap turns a chain that loops back
        // on itself into a failure instead of an endless test.
        for (int links = 0; step.NextGuideId() >= 0; step = GuideModel(step.NextGuideId())) ASSERT_LT(++links, 10);
    }
    // The screens ask for these until a later step is passed, and asking for a passed one closes the overlay.
    for (const int id : {68, 73, 77, 84, 89}) EXPECT_FALSE(GuideModel(id).IsSavePoint()) << id;
}

TEST_F(GuideTest, AChainIsRememberedOnlyAtItsSavePointsAndWithWhatWasBought) {
    const EventSpy inspections(Events::InspectGuide);
    Guide().StartGuide(41);
    Tap(*GuidePanel::WantedTap());
    EXPECT_EQ(Step(), 42);
    // The gems change in mid-chain and the test never saves them itself, so finding 3 after the
    // restart shows that they were written along with the guide.
    Player().SetGem(3, false);
    for (int tap = 0; tap < 2; ++tap) Tap(*GuidePanel::WantedTap());

    EXPECT_FALSE(GuidePanel::IsShowing());
    EXPECT_EQ(inspections.heard.size(), 1u);
    Restart();
    // Steps 41 and 42 were gone through as well but leave no mark.
    EXPECT_THAT(DataStatic::playerRecord->GetGuidePass(), testing::ElementsAre(43));
    EXPECT_EQ(Player().GetGem(), 3);
}

TEST_F(GuideTest, OnlyTheTargetCanBeTapped) {
    const Counter target({0, 300, 0});
    const Counter other({0, 100, 0});
    Guide().StartGuide(11, target.object);
    RunFrames();
    Tap(other.Center());
    Tap(*GuidePanel::WantedTap());
    EXPECT_EQ(other.clicks, 0);
    EXPECT_EQ(target.clicks, 1);

    Guide().StartGuide(57, target.object, true);
    Tap(target.Center());
    EXPECT_EQ(Step(), 44);
    EXPECT_EQ(target.clicks, 1) << "a target that is only shown takes no tap";
}

TEST_F(GuideTest, ThePressThatStartsAStepDoesNotAlsoDoIt) {
    const Counter target({0, 300, 0});
    Guide().StartGuide(11, Counter({0, 0, 0}).object);
    // The press lands under step 11 and the release under step 5, whose target lies at that point.
    // A click here would complete step 5 with a press made before it appeared.
    Input::PressPointer(target.Center());
    RunFrames();
    Guide().StartGuide(5, target.object);
    Input::ReleasePointer(target.Center());
    RunFrames();
    EXPECT_EQ(target.clicks, 0);
}

TEST_F(GuideTest, ATapOnAPanelAboveTheGuideIsNotForIt) {
    Guide().StartGuide(0);
    // Taken before the cover goes up, since WantedTap is empty afterwards and could not be
    // dereferenced.
    const Vec2 point = *GuidePanel::WantedTap();
    const auto cover = Template::Get("Blocker").Instantiate(Mgr::uiMgr->GetUIRoot());
    cover->AddComponent<Canvas>()->SetSortingOrder(Mgr::uiMgr->GetTopLayer()->GetCurrentSortLayer() + 1);
    EXPECT_FALSE(GuidePanel::WantedTap());
    Tap(point);
    EXPECT_EQ(Step(), 0);
}

TEST_F(GuideTest, AStepWhoseTargetIsGoneLetsThePlayerGoUnpassed) {
    const Counter target({0, 300, 0});
    Guide().StartGuide(GuideId::FirstField, target.object);
    target.object->Destroy();
    RunFrames();
    // With its target destroyed the step cannot be completed, so the overlay has to give way
    // without marking it passed.
    Tap({100, 100});
    RunSeconds(4);
    EXPECT_FALSE(GuidePanel::IsShowing());
    EXPECT_FALSE(GuideManager::isPass(GuideId::FirstField));
}

TEST_F(GuideTest, TheYardsStepsStartUntilTheyArePassed) {
    // Asking for 68 has three outcomes here: at first the construction step stays unpassed; once
    // machine 1 is unlocked it is passed and no overlay shows; asked again, step 68 starts.
    Guide().InspectGuide(68);
    EXPECT_FALSE(GuideManager::isPass(GuideId::ConstructionSite));
    Player().SetCurrentMoney(BigInt::Pow(10, 30), false);
    Player().UnlockMachineById(1);
    Guide().InspectGuide(68);
    EXPECT_TRUE(GuideManager::isPass(GuideId::ConstructionSite));
    EXPECT_FALSE(GuidePanel::IsShowing());

    Guide().InspectGuide(68);
    Guide().InspectGuide(92);
    EXPECT_EQ(Step(), 68);
    Guide().InspectGuide(77);
    Guide().InspectGuide(76);
    EXPECT_FALSE(GuidePanel::IsShowing());
}

TEST_F(GuideTest, ASaveFromBeforeAStepExistedSkipsIt) {
    // The save names FirstManager alone, yet ChestOpened counts as passed after loading, while
    // SecondChapter is still to come.
    DataStatic::playerRecord->SetGuidePass(GuideId::FirstManager);
    Restart();
    EXPECT_TRUE(GuideManager::isPass(GuideId::ChestOpened));
    EXPECT_FALSE(GuideManager::isPass(GuideId::SecondChapter));
}

class GuideOverScene : public FactoryFloor {};

// The camera brings a step's scene target near the middle, but not always to one place, so the hole keeps to the
// target as it shows.
TEST_F(GuideOverScene, TheHoleAndTheTapsKeepToASceneTarget) {
    Build(0);
    GuideManager::Ins().StartGuide(16);
    RunSeconds(1);
    const Ref<SceneObject> washer = scene->GetMachineById(0)->OwnerRef();
    // Worked out anew at each call, because the camera moves between them.
    const auto shown = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(washer->Position())); };
    // The far-off fallback makes a missing tap fail the distance check instead of reading an empty
    // optional.
    const Vec2 offset = GuidePanel::WantedTap().value_or(Vec2(-1000)) - shown();
    EXPECT_LT(glm::length(offset), 50);

    CameraMovementController::MoveTo(washer->Position() + Vec3(6, 0, 3), 0);
    RunFrames();
    const Vec2 moved = GuidePanel::WantedTap().value_or(Vec2(-1000)) - shown();
    EXPECT_NEAR(moved.x, offset.x, 0.5f);
    EXPECT_NEAR(moved.y, offset.y, 0.5f);

    // Pressed at the washer itself, not at WantedTap, so the machine panel opening shows that the
    // hole lies over it.
    Input::PressPointer(shown());
    RunFrames(2);
    Input::ReleasePointer(shown());
    RunFrames(2);
    EXPECT_TRUE(Mgr::uiMgr->Get<MachinePanel>());
}

// The text rests low on the screen, and beneath a focus in the upper half it leaves the hand room.
TEST_F(GuideOverScene, TheTextRestsBeneathAFocusHighOnTheScreen) {
    Build(0);
    GuideManager::Ins().StartGuide(16);
    RunSeconds(1);
    const auto panel = Mgr::uiMgr->Get<GuidePanel>();
    SceneObject& overlay = *panel->m_go;
    const Vec3 washer = scene->GetMachineById(0)->OwnerRef()->Position();
    CameraMovementController::MoveTo(washer + Vec3(0, 0, -4), 0);
    RunFrames();

    // The camera move has to put the focus above the middle, or the next check would say nothing
    // about this case.
    ASSERT_GT(UiSpace::ScreenToLocal(overlay, GuidePanel::WantedTap().value()).y, 0);
    // Local zero is the overlay's centre, so its foot is minus half the height: at a height of
    // 2000 that is -1000, and the text rests at -700.
    const float foot = -RectTransform::Of(overlay).Height() / 2;
    EXPECT_NEAR(panel->m_panel->DescNode->Owner().LocalPosition().y, foot + 300, 0.5f);
}

}  // namespace
