/*
 * Checks the life cycle of objects and components, the hierarchy and its look-ups, templates and
 * their error messages, and the change of scenes. Probe writes its hooks into one diary, so the
 * order of the lines shows the order of the calls. The diary outlives a test: TakeDiary hands it
 * over and empties it, and a test that compares its exact contents has to take out earlier lines
 * first.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"
#include "support/LogSpy.h"
#include "support/Mutations.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> diary;

std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

class Probe : public Component {
public:
    Routine Pester() {
        co_await Seconds(0.1f);
        Note("pester");
    }

    int size = 0;
    Color paint;
    Ref<Probe> partner;
    std::vector<Ref<SceneObject>> slots;
    // The fields named here are those that YAML can set by name, and the references among them are
    // retargeted by a clone.
    QUELLAN_FIELDS(size, paint, partner, slots);

    Action onUpdate;

private:
    void Note(const char* hook) { diary.push_back(Owner().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    // Called even in tests that set no action, so an empty Action has to be harmless to call.
    void OnUpdate() override { onUpdate(); }
    void OnDestroy() override { Note("destroy"); }
};
QUELLAN_COMPONENT(Probe);

// The value is of no use; the variable exists so that the shorthand is registered before the tests
// run. The yard below uses it to set size.
const bool kGirth = Template::AddShorthand("girth", {"Probe"}, "size");

TEST(SceneObject, HooksWaitForActivationAndDestructionForTheEndOfTheFrame) {
    const auto object = SceneObject::Create("A");
    // Inactive before the component is added, or OnCreate would run inside AddComponent instead of
    // waiting for activation.
    object->SetActive(false);
    const auto probe = object->AddComponent<Probe>();
    RunFrames();
    EXPECT_THAT(TakeDiary(), IsEmpty());

    object->SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("A create"));
    probe->StartRoutine(probe->Pester());
    probe->onUpdate = Closure(probe.Get(), [&] {
        object->Destroy();
        diary.push_back(probe->Owner().Name() + " still here");
    });
    RunSeconds(1);
    // One update ran in a whole second. The object could still be used in the frame that destroyed
    // it, and the routine, due after 0.1 seconds, ended with it before it could write.
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "A still here", "A destroy"));
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
}

TEST(SceneObject, DeactivationEndsRoutinesAndAFailingHookSparesTheOthers) {
    const LogSpy log;
    const auto failing = SceneObject::Create("A")->AddComponent<Probe>();
    const auto sound = SceneObject::Create("B")->AddComponent<Probe>();
    failing->onUpdate = Closure(failing.Get(), [&] { failing->Find("Nowhere"); });
    sound->onUpdate = [] { diary.emplace_back("B update"); };
    // The routine is cut off by the deactivation and is not taken up again when the object is
    // reactivated.
    sound->StartRoutine(sound->Pester());
    sound->Owner().SetActive(false);
    sound->Owner().SetActive(true);
    RunSeconds(0.5f);
    // Half a second is 30 frames, so B missed none of its updates although A threw in its own.
    EXPECT_THAT(diary, testing::Contains("B update").Times(30));
    EXPECT_THAT(diary, testing::Not(testing::Contains("B pester")));
    EXPECT_THAT(log.errors.at(0), HasSubstr("\"A\" has no child \"Nowhere\""));
}

TEST(SceneObject, ReparentingKeepsTheWorldPose) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(2);
    const auto child = SceneObject::Create("Child");
    child->SetPosition({14, 0, 0});
    child->SetParent(parent);
    // The child is 4 to the right of the parent. A turn of 90 degrees points the parent's z axis
    // to the right, and its scale of 2 halves the distance: (0, 0, 2).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_LT(glm::distance(child->Forward(), kForward), 1e-4f);
    parent->SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child->Position(), Vec3(4, 0, 0)), 1e-4f);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST(SceneObject, LookUpsReachInactiveChildrenByPathOnly) {
    const auto root = SceneObject::Create("Root");
    const auto hidden = SceneObject::Create("Hidden", root);
    const auto leaf = SceneObject::Create("Leaf", hidden);
    leaf->SetTag("Crate");
    leaf->AddComponent<Probe>();
    const auto shown = SceneObject::Create("Shown", root);
    shown->SetTag("Crate");
    shown->AddComponent<Probe>();
    hidden->SetActive(false);

    EXPECT_EQ(root->TryFind(""), root);
    EXPECT_EQ(root->Find<Probe>("Hidden/Leaf"), leaf->GetComponent<Probe>());
    EXPECT_EQ(leaf->TryFind("../../Shown"), shown);
    // A path starts at the direct children and does not search deeper. The searches over the scene
    // below also skip what is inactive.
    EXPECT_FALSE(root->TryFind("Leaf"));
    EXPECT_EQ(Scene::FindByName("Shown"), shown);
    EXPECT_FALSE(Scene::FindByName("Leaf"));
    EXPECT_THAT(Scene::FindAllByTag("Crate"), ElementsAre(shown));
    EXPECT_THAT(Scene::FindAll<Probe>(), ElementsAre(shown->GetComponent<Probe>()));
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2U);
}

TEST(SceneObject, SiblingsKeepTheirOrderAndATapReachesEveryComponent) {
    struct Tapped : Component {
        void OnClick() override { diary.push_back(Owner().Name() + " tapped"); }
    };
    const auto parent = SceneObject::Create("Parent");
    for (const char* name : {"A", "B", "C"}) SceneObject::Create(name, parent);
    const auto names = [&] {
        std::string order;
        for (const auto& child : parent->Children()) order += child->Name();
        return order;
    };
    parent->Child(0)->SetSiblingIndex(2);
    EXPECT_EQ(names(), "BCA");
    parent->Child(2)->SetAsFirstSibling();
    EXPECT_EQ(names(), "ABC");
    // An index past the end means the last place.
    parent->Child(0)->SetSiblingIndex(99);
    EXPECT_EQ(names(), "BCA");
    EXPECT_EQ(parent->Find("A")->SiblingIndex(), 2);

    parent->AddComponent<Tapped>();
    parent->AddComponent<Tapped>();
    TakeDiary();
    parent->SendClick();
    EXPECT_THAT(TakeDiary(), ElementsAre("Parent tapped", "Parent tapped"));
}

TEST(Template, ReusesWithOverridesAndClonesRetargetInnerReferences) {
    // The count of 3 given by TestTallRack replaces the default of 2, and the repeated children
    // are named Slot0 to Slot2, which Slot* collects. Slot2 stands at 1 + 2 * 2 = 5. The slash in
    // /Post starts the path at the yard rather than at the rack.
    Template::AddFile(R"(
templates:
  TestRack:
    params: {tint: white, count: 2}
    Probe: {size: 1, paint: $tint, slots: Slot*, partner: Lid}
    children:
      Slot: {repeat: {count: $count, step: [2, 0, 0]}, at: [1, 0, 0]}
      Lid: {components: [Probe], children: {Knob: {}, Hinge: {}}}
  TestTallRack: {use: TestRack, count: 3}
  TestYard:
    children:
      Rack:
        use: TestTallRack
        tint: "#f00"
        girth: 9
        children: {Lid/Knob: remove, Lid: {Probe: {partner: /Post}}, Slot1: {active: false}}
      Post: {components: [Probe]}
)",
                      "racks.yaml");
    const auto yard = Template::Get("TestYard").Instantiate();
    const auto rack = yard->Find<Probe>("Rack");
    EXPECT_EQ(rack->size, 9);
    EXPECT_EQ(rack->paint, (Color{1, 0, 0, 1}));
    ASSERT_EQ(rack->slots.size(), 3U);
    EXPECT_EQ(rack->slots[2]->LocalPosition(), Vec3(5, 0, 0));
    EXPECT_FALSE(rack->slots[1]->IsActive());
    EXPECT_FALSE(rack->TryFind("Lid/Knob"));
    EXPECT_TRUE(rack->TryFind("Lid/Hinge"));

    const auto copy = rack->Owner().Clone(rack->OwnerRef())->GetComponent<Probe>();
    EXPECT_EQ(copy->size, 9);
    EXPECT_EQ(copy->slots[0], copy->Find("Slot0"));
    EXPECT_EQ(copy->partner, copy->Find<Probe>("Lid"));
    // Post lies outside the rack, so the copy shares it, while references within the rack now lead
    // to the copy's own children.
    EXPECT_EQ(copy->partner->partner, yard->Find<Probe>("Post"));
}

TEST(Template, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Prob: {}", "unknown component \"Prob\""},
        {"Probe: {sise: 1}", "Probe has no field \"sise\""},
        {"Probe: {size: big}", "\"big\" is not a whole number"},
        {"Probe: {partner: Gone}", "\"Gone\" leads nowhere"},
        {"use: Missing", "unknown template \"Missing\""},
        {"colour: ink", "unknown key \"colour\""},
        {"tag: again", "\"tag\" is given twice"},
        {"Probe: {size: [1}", "illegal flow end"},
    };
    int number = 0;
    for (const auto& [line, problem] : cases) {
        const std::string name = "bad" + std::to_string(number++);
        const auto load = [&, line = line] {
            Template::AddFile(std::string("tag: x\n") + line, name + ".yaml");
            Template::Get(name).Instantiate();
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(name + ".yaml:2: " + problem)));
    }
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST(Template, ADamagedPackIsAContentErrorAndNeverACrash) {
    const std::string packed =
        Value::FromYaml("templates:\n  Rack: {Probe: {size: 1}, children: {Lid: {}}}\n", "racks.yaml").Packed();
    EXPECT_EQ(Value::FromPacked(packed).Packed(), packed);
    int refused = 0;
    // A change may leave a pack that still reads well, so not every one has to be refused. An
    // exception of another type is not caught here and would fail the test.
    ForEachMutation(packed, 400, [&](const std::string& damaged) {
        try {
            Value::FromPacked(damaged);
        } catch (const ContentError&) {
            ++refused;
        }
    });
    EXPECT_GT(refused, 0);
}

TEST(Scene, ALoadIsDoneAfterTheOldSceneEndedAndTheNewOneStarted) {
    Template::AddFile("components: [Probe]", "next.yaml");
    SceneObject::Create("old")->AddComponent<Probe>();
    const auto kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    // Lets the old probe start now, so that its start is taken out of the diary with its create.
    RunFrames();
    TakeDiary();

    const auto load = Scene::Load("next");
    RunFrames();
    EXPECT_GT(load->progress, 0);
    EXPECT_FALSE(load->isDone);
    for (int frame = 0; frame < 10 && !load->isDone; ++frame) RunFrames();
    EXPECT_THAT(diary, ElementsAre("old destroy", "next create", "next start"));
    EXPECT_TRUE(kept);
}

}  // namespace
