/*
 * Drives single widgets through short scripts: a test builds one from a YAML description, sends it
 * pointer events or calls it directly, lets frames or seconds pass and then reads what is shown.
 * Time moves only when a test runs frames, so the checks between two runs see the widget in the
 * middle of an animation. The durations are chosen to fall clearly before or after a change, and
 * altering a widget's timing means altering them too.
 */
#include "UiFixture.h"
#include "framework/ui/widgets/AnimatedProgressbar.h"
#include "framework/ui/widgets/HDFontCom.h"
#include "framework/ui/widgets/LongPressButton.h"
#include "framework/ui/widgets/NumberRollers.h"
#include "framework/ui/widgets/UIToggleCom.h"

namespace {

using SmallWidgets = UiTest;

TEST_F(SmallWidgets, ALongPressRepeatsUntilItsButtonIsDisabledAndGreyed) {
    const auto object = Build("{sprite: kit_tab_green, components: [LongPressButton, GreyButtonCom]}");
    const auto button = object->GetComponent<LongPressButton>();
    int clicks = 0;
    button->onClick.Add(Unowned([&] { ++clicks; }));
    Send(object, &PointerHandler::OnPointerDown);
    RunSeconds(0.55f);
    EXPECT_EQ(clicks, 3);

    // The pointer is never lifted, so disabling the button has to end the repetition by itself.
    button->SetInteractable(false);
    RunSeconds(1);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(object->GetComponent<Image>()->SpriteName(), "grey_btn_bg");
    button->SetInteractable(true);
    // The old sprite is checked only after frames have run, not straight after the button is
    // enabled.
    RunFrames();
    EXPECT_EQ(object->GetComponent<Image>()->SpriteName(), "kit_tab_green");
}

TEST_F(SmallWidgets, ASwitchJumpsWhenSetAtOnceAndSlidesWhenClicked) {
    const auto object = Build(
        "{use: BlankButton, children: {Knob: {size: 20}},"
        " UIToggleCom: {btn: ., bgImg: ., button: Knob, disable: black, disableVec: [-30, 0], enableVec: [30, 0]}}");
    const auto toggle = object->GetComponent<UIToggleCom>();
    std::vector<bool> heard;
    toggle->toggleCallback = Unowned([&](bool on) { heard.push_back(on); });
    RunFrames();
    // The second argument skips the slide: knob and colour are checked without a frame in between.
    // The callback is told all the same, which gives the false in heard.
    toggle->SetEnable(false, true);
    EXPECT_EQ(object->Find("Knob")->LocalPosition().x, -30);
    EXPECT_EQ(toggle->bgImg->GetColor(), Color::Black());

    Send(object, &PointerHandler::OnPointerClick);
    // A click only starts the slide, so the knob has not moved yet.
    EXPECT_EQ(object->Find("Knob")->LocalPosition().x, -30);
    RunSeconds(0.35f);
    EXPECT_EQ(object->Find("Knob")->LocalPosition().x, 30);
    EXPECT_EQ(heard, std::vector({false, true}));
}

TEST_F(SmallWidgets, TabsShowOnePageAtATime) {
    const auto tabs = Build(
        "{TabColorAreaCom: {buttons: Tab*, tabs: Page*, unSelectColor: black},"
        " children: {Tab: {use: BlankButton, repeat: 2}, Page: {repeat: 2}}}");
    // No tab has been clicked so far; the first page is the one open from the start.
    EXPECT_FALSE(tabs->Find("Page1")->IsActive());
    Send(tabs->Find("Tab1"), &PointerHandler::OnPointerClick);
    EXPECT_FALSE(tabs->Find("Page0")->IsActive());
    EXPECT_TRUE(tabs->Find("Page1")->IsActive());
    EXPECT_EQ(tabs->Find<Image>("Tab0")->GetColor(), Color::Black());
}

TEST_F(SmallWidgets, ALongTextCreepsToItsEndRestsAndStartsOver) {
    const auto text = Build(
                          "{size: [100, 30], AutoMove: {Target: Text, MaskTarget: .},"
                          " children: {Text: {dock: left, size: [110, 30]}}}")
                          ->Find<RectTransform>("Text");
    // The text is 10 wider than its mask. It waits at 0 first, then creeps left and rests at -11,
    // one unit past the overhang.
    RunSeconds(1);
    EXPECT_EQ(text->AnchoredPosition().x, 0);
    RunSeconds(2);
    EXPECT_EQ(text->AnchoredPosition().x, -11);
    RunSeconds(1.5f);
    // Anything right of -6 means that the text has gone back to its start, whether or not it is
    // creeping again.
    EXPECT_GT(text->AnchoredPosition().x, -6);
}

TEST_F(SmallWidgets, ASelfFillingBarStopsAtItsLimitWithoutSqueezingItsPattern) {
    const auto bar = Build(
        "{sprite: kit_tab_green,"
        " AnimatedProgressbar: {m_barUI: ., isNeedSelfInit: true, Addspeed: 0.125, MaxAmount: 0.5}}");
    // Steps of 0.125 reach the limit of 0.5 at the fourth, so ten frames leave plenty of room to
    // overshoot it.
    RunFrames(10);
    EXPECT_EQ(bar->LocalScale().x, 0.5f);
    // The visible part of the sprite shrinks along with the scale, which keeps the pattern at its
    // true proportions.
    EXPECT_EQ(bar->GetComponent<Image>()->UvRect().width, 0.5f);
}

TEST_F(SmallWidgets, AJumpingNumberStopsOnTheChosenText) {
    const auto object = Build("{use: Label, components: [JumpNumCom]}");
    // Weights of 0 and 100 make the outcome certain, whatever the random draw gives.
    object->GetComponent<JumpNumCom>()->SetRandOptions({{"never", 0}, {"always", 100}});
    int stops = 0;
    object->GetComponent<JumpNumCom>()->Select(Unowned([&] { ++stops; }));
    RunSeconds(1);
    EXPECT_EQ(object->GetComponent<Text>()->GetText(), "always");
    EXPECT_EQ(stops, 1);
}

TEST_F(SmallWidgets, AnEnlargedFontLeavesItsChildrenWhereTheyShow) {
    const auto label = Build(
        "{use: Label, size: [100, 40], fontSize: 20, components: [HDFontCom],"
        " children: {Icon: {size: 10, anchor: left, at: [5, 0]}}}");
    // The position in the world is compared, since the local one may change when the label is
    // enlarged. Record has to come before MakeHD.
    const Vec3 shownAt = label->Find("Icon")->Position();
    label->GetComponent<HDFontCom>()->Record();
    label->GetComponent<HDFontCom>()->MakeHD(2);
    EXPECT_EQ(label->GetComponent<Text>()->FontSize(), 40);
    EXPECT_EQ(label->Find("Icon")->Position(), shownAt);
}

}  // namespace
