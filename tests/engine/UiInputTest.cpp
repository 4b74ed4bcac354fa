/*
 * Feeds pointer, wheel and keyboard input to small canvases and checks which control or gesture
 * reacts. Input is queued through static calls and takes effect when frames run, so a test acts,
 * runs frames and only then looks. Signals are written by name into one list, whose order is
 * compared with the expected one.
 */
#include "UiFixture.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

using testing::ElementsAre;

namespace {

// Makes a plain button available to the YAML of each test and keeps the record of what was heard.
class UiInput : public UiFixture {
protected:
    UiInput() { Template::AddFile("{color: go, size: [260, 88], components: [Button]}", "PlainButton.yaml"); }

    template <class... Args>
    void Hear(Signal<Args...>& signal, std::string name) {
        // Repeats in a row are folded into one entry, since a gesture may signal on many frames.
        // Clicks are exempt, so that an unwanted second click still shows.
        signal.Add(Closure(this, [this, name] {
            if (heard.empty() || heard.back() != name || name == "click") heard.push_back(name);
        }));
    }

    std::vector<std::string> heard;
};

TEST_F(UiInput, OnlyPressesOffTheUiMakeGestures) {
    Show("Ok: {use: PlainButton}");
    Hear(Find<Button>("Ok")->onClick, "click");
    Hear(Gestures::tap, "tap");
    Hear(Gestures::swipe, "swipe");
    Hear(Gestures::swipeEnd, "swipeEnd");
    Hear(Gestures::pinchIn, "pinchIn");
    Hear(Gestures::pinchEnd, "pinchEnd");
    const Vec2 ground(100, 100);

    Tap(Middle("Ok"));
    // A press that starts on the button belongs to the UI even when it ends on the ground, so this
    // adds neither a click nor a swipe. The opposite drag is a swipe and does not click the button
    // it ends on.
    Drag(Middle("Ok"), ground);
    Drag(ground, Middle("Ok"));
    // The pointer still rests on the button, so this turn leaves no pinch in the list; the later
    // one happens over the ground.
    Input::TurnWheel(1);
    Tap(ground);
    Input::TurnWheel(-1);
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("click", "swipe", "swipeEnd", "tap", "pinchIn", "pinchEnd"));
}

TEST_F(UiInput, HitsFollowSortingOrderMasksAndGroups) {
    Show(
        "Top: {color: ink, order: 5}, Ghost: {color: ink, CanvasGroup: {blocksRaycasts: false}}, Low: {color: ink},"
        "Window: {size: [100, 100], components: [Mask], children: {Big: {color: ink, size: [600, 600]}}},"
        "Flat: {color: ink, scale: 0}");
    // The front comes first. Ghost lets rays through and Flat has no area, so neither is hit.
    EXPECT_THAT(UiEvents::RaycastAll({360, 640}), ElementsAre(Find("Top"), Find("Window/Big"), Find("Low")));
    // Big reaches 300 to each side of the middle, but the window's mask ends at 410, so its hidden
    // part takes no hits.
    EXPECT_THAT(UiEvents::RaycastAll({460, 640}), ElementsAre(Find("Top"), Find("Low")));
}

TEST_F(UiInput, AButtonIsPressedOnlyWhileThePressLasts) {
    Show("Ok: {use: PlainButton}");
    const Ref<Button> button = Find<Button>("Ok");
    Hear(button->onClick, "click");

    Input::PressPointer(Middle("Ok"));
    RunFrames();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(Input::PointerWentDown());
    // The button is hidden in mid-press and misses the release. It must not come back still
    // pressed, nor count the press as a click.
    button->Owner().SetActive(false);
    Input::ReleasePointer(Middle("Ok"));
    RunFrames();
    button->Owner().SetActive(true);
    Input::MovePointer(Middle("Ok"));
    RunFrames();
    EXPECT_FALSE(button->IsPressed());

    button->SetInteractable(false);
    Tap(Middle("Ok"));
    EXPECT_THAT(heard, ElementsAre());

    button->SetInteractable(true);
    button->onClick.Add(Closure(this, [&] { root->Destroy(); }));
    // Taken beforehand, because the first tap destroys the canvas and there is no button left to
    // measure for the second.
    const Vec2 place = Middle("Ok");
    Tap(place);
    Tap(place);
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(UiInput, AListTakesTheDragFromItsButtonsCoastsAndComesToRest) {
    Show(
        "List: {use: ScrollList, size: [400, 400], children: {Viewport/Content: {children: {"
        "  Row: {use: PlainButton, repeat: 20}}}}}");
    const Ref<ScrollView> list = Find<ScrollView>("List");
    Hear(Find<Button>("List/Viewport/Content/Row3")->onClick, "click");
    const Vec2 start = Middle("List/Viewport/Content/Row3");

    Drag(start, start + Vec2(0, 100));
    const float released = list->NormalizedPosition().y;
    RunSeconds(0.5f);
    // 1 is the top and 0 the bottom. The list moved during the drag and went on after the release,
    // and the row that was pressed heard no click.
    EXPECT_LT(released, 1);
    EXPECT_LT(list->NormalizedPosition().y, released);
    EXPECT_THAT(heard, ElementsAre());

    list->ScrollToTop();
    Drag(start, start - Vec2(0, 200));
    // Pulled past its top, the list goes beyond 1 and then returns to exactly 1.
    EXPECT_GT(list->NormalizedPosition().y, 1);
    RunSeconds(1);
    EXPECT_EQ(list->NormalizedPosition().y, 1);

    list->ScrollIntoView(*Find("List/Viewport/Content/Row10"));
    // Box()[1] is the lower edge: the list scrolls just far enough for the row to rest on its
    // bottom.
    EXPECT_EQ(Box("List/Viewport/Content/Row10")[1], Box("List")[1]);

    Input::MovePointer(Middle("List"));
    Input::TurnWheel(-100);
    RunSeconds(1);
    EXPECT_EQ(list->NormalizedPosition().y, 0);
}

TEST_F(UiInput, ControlsTakeValues) {
    Show(
        "Volume: {use: SliderBar, at: [0, 200]}, Music: {use: Switch},"
        "Name: {use: InputField, at: [0, -200], TextInput: {maxLength: 3}}");
    Drag(Middle("Volume"), Middle("Volume") + Vec2(76, 300));
    // The slider ignores the 300 upwards. The 76 to the right are a quarter of the handle's
    // travel, and put it at 360 + 76 = 436.
    EXPECT_FLOAT_EQ(Find<Slider>("Volume")->GetValue(), 0.75f);
    EXPECT_NEAR(Middle("Volume/Rail/Handle").x, 436, 0.01f);

    Tap(Middle("Name"));
    Input::TypeText("aßЖЖ");
    Input::PressKey(Key::Backspace);
    Tap(Middle("Music"));
    Input::TypeText("x");
    RunFrames();
    // The limit counts characters, not bytes: aßЖ fits, and backspace removes the whole Ж. The tap
    // on the switch takes the focus away, so the x goes nowhere.
    EXPECT_EQ(Find<TextInput>("Name")->GetText(), "aß");
    EXPECT_FALSE(Find<Toggle>("Music")->IsOn());
    EXPECT_TRUE(Find("Music/Off")->IsActive());
}

}  // namespace
