/*
 * Tests the larger widgets: lists, repeating and multi-click buttons, a progress bar, typed text,
 * rollers, slot reels, a snapping scroller and a winding grid. A test builds its widget from YAML
 * through UiTest, acts on it by a call or a pointer event, lets time pass and compares positions,
 * texts or counters. NumberRow stands in for a real list row and records what the list does to it.
 * Expected positions follow from the sizes in the YAML, so changing a size there means working
 * them out again.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/layout/SShapeGridLayoutGroup.h"
#include "framework/ui/layout/ScrollLimiterRect.h"
#include "framework/ui/widgets/NumberRollers.h"
#include "framework/ui/widgets/OutPutText.h"
#include "framework/ui/widgets/UGUIProgressBarCom.h"
#include "framework/ui/widgets/UIMultiClickButton.h"
#include "framework/ui/widgets/UIRollerAnimManager.h"

namespace {

using testing::ElementsAre;
struct Widgets : UiTest {
    /// A multi-click button built from `yaml`, on the screen, counting its triggers in `triggers`.
    Ref<SceneObject> MultiClickButton(const std::string& yaml, int& triggers) {
        const auto object = Build(yaml);
        // The counter is captured by reference, so it must live as long as clicks can arrive.
        object->GetComponent<UIMultiClickButton>()->SetCallback(Unowned([&triggers] { ++triggers; }));
        object->GetComponent<UIMultiClickButton>()->SetActive(true);
        RunFrames();
        return object;
    }
};

struct NumberRowCom final : ViewCom {};

// Keeps a record of the calls in place of drawing anything. Adding the bool counts only the calls
// that select, not those that deselect.
struct NumberRow final : ListRow<NumberRowCom, int> {
    void UpdateView(int, const int& number) override { shown = number; }
    void SetSelect(bool isSelect) override { timesSelected += isSelect; }
    void OnClickItem() override { onClick(); }
    void Dispose() override { ++disposed; }
    int shown = 0, timesSelected = 0, disposed = 0;
    Action onClick;
};

struct Lists : UiTest {
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < list->Owner().ChildCount(); ++i) {
            // Rows that are not needed stay in the list as inactive children, so the active ones
            // alone count as shown. Child i is taken to hold item i.
            if (list->Owner().Child(i)->IsActiveSelf()) shown.push_back(list->GetItem<NumberRow>(i)->shown);
        }
        return shown;
    }

    /// Rows of 88 with gaps of 12 in a window of 300.
    Ref<UGUIListAdapter> list = Build(
                                    "{use: ScrollList, size: 300, padding: 0, children: {Viewport/Content: "
                                    "{UGUIListAdapter: {itemTemplate: BlankButton}}}}")
                                    ->Find<UGUIListAdapter>("Viewport/Content");
};

TEST_F(Lists, RowsAreReusedAndDisposedOfWithTheList) {
    list->SetData<NumberRow>({1, 2, 3});
    const auto last = list->GetItem<NumberRow>(2);
    list->SetData<NumberRow>({7});
    EXPECT_THAT(Shown(), ElementsAre(7));
    list->SetData<NumberRow>({4, 5, 6});
    // The same row object shows the new number, so it was kept while the list had only one entry.
    EXPECT_EQ(last->shown, 6);

    // The row empties its own list in the middle of its click. The click must still finish, and it
    // leaves the row's index selected.
    last->onClick = Unowned([&] { list->SetData<NumberRow>({}); });
    Send(last->gameObject, &PointerHandler::OnPointerClick);
    EXPECT_EQ(list->SelectIndex(), 2);
    EXPECT_THAT(Shown(), ElementsAre());

    list->Owner().Destroy();
    RunFrames();
    // The row was hidden at the time, but it is still disposed of, and just once.
    EXPECT_EQ(last->disposed, 1);
}

TEST_F(Lists, AStaggeredFillDrawsARowAtATime) {
    bool complete = false;
    list->OnCompelete = Unowned([&] { complete = true; });
    list->SetData_anim<NumberRow>({1, 2, 3});
    RunSeconds(0.2f);
    EXPECT_THAT(Shown(), ElementsAre(1, 2));
    RunSeconds(0.2f);
    // The last row is there after 0.4 seconds, but completion is reported only some time later.
    EXPECT_TRUE(list->GetItem(2)->lastItem);
    EXPECT_FALSE(complete);
    RunSeconds(0.15f);
    EXPECT_TRUE(complete);
}

TEST_F(Lists, MovingToARowBringsItsLowerEdgeIntoViewAndPulsesIt) {
    list->SetData<NumberRow>({0, 1, 2, 3, 4, 5, 6, 7});
    list->MoveIndex(5, true);
    RunSeconds(0.6f);
    // With 88 + 12 = 100 from row to row, row 5 ends at 588. The window shows 300, so the list
    // moves by 288 from its starting height of 150.
    EXPECT_FLOAT_EQ(list->Owner().LocalPosition().y, 150 + (588 - 300));
    // The row is marked for a moment, but the list's own selection stays empty.
    EXPECT_EQ(list->GetItem<NumberRow>(5)->timesSelected, 1);
    EXPECT_EQ(list->SelectIndex(), -1);
}

// The shop's groups are taller than its view: centring one between itself and the next slid its heading under the
// banner above the list.
TEST_F(Lists, MovingToARowTallerThanTheViewStopsWithItsTopInView) {
    list->SetData<NumberRow>({0, 1, 2, 3});
    for (int row = 0; row < 4; ++row) RectTransform::Of(*list->GetItem<NumberRow>(row)->gameObject).SetHeight(400);
    for (const bool centred : {false, true}) {
        list->MoveIndex(1, false, centred);
        // Rows are now 400 + 12 = 412 apart. Bringing the lower edge into view would move the list
        // by 812 - 300 = 512 and hide the first 100 of the row, so it stops at 412.
        EXPECT_FLOAT_EQ(list->Owner().LocalPosition().y, 150 + 412) << centred;
    }
    list->MoveIndex(0, false, true);
    EXPECT_FLOAT_EQ(list->Owner().LocalPosition().y, 150);
}

TEST_F(Widgets, AHeldButtonRepeatsFasterAfterAWhileUntilItIsStopped) {
    const auto object = Build("{use: BlankButton, repeats: 0.14}");
    const auto button = object->GetComponent<SurpButton>();
    int clicks = 0, refusals = 0;
    button->onClick.Add(Unowned([&] { ++clicks; }));
    button->onClickDisModel = Unowned([&] { ++refusals; });

    Send(object, &PointerHandler::OnPointerDown);
    RunSeconds(3);
    // exchange reads the counter and resets it, so each check covers only the time since the last
    // one.
    EXPECT_EQ(std::exchange(clicks, 0), 19);
    RunSeconds(1);
    // A steady 0.14 seconds would give about 7 clicks a second; 12 show the faster pace.
    EXPECT_EQ(std::exchange(clicks, 0), 12);

    button->StopClick();
    RunSeconds(1);
    // Lifting the pointer ends the same press that was stopped, so the click that follows must not
    // count.
    Send(object, &PointerHandler::OnPointerUp);
    Send(object, &PointerHandler::OnPointerClick);
    EXPECT_EQ(clicks, 0);

    RunFrames();
    button->SetInteractable(false);
    Send(object, &PointerHandler::OnPointerClick);
    EXPECT_EQ(clicks, 0);
    // A click on a disabled button goes to the other callback, and the stopped press above did not
    // go there.
    EXPECT_EQ(refusals, 1);
}

TEST_F(Widgets, AMultiClickButtonTriggersForATapButNotForTheEndOfAHold) {
    int triggers = 0;
    const auto object = MultiClickButton("components: [UIMultiClickButton]", triggers);
    // In the short press the one trigger comes from lifting the pointer. The longer ones trigger
    // while held, and lifting adds nothing to them.
    for (const auto& [seconds, expected] : {std::pair{0.1f, 1}, std::pair{1.0f, 2}, std::pair{1.35f, 3}}) {
        Send(object, &PointerHandler::OnPointerDown);
        RunSeconds(seconds);
        Send(object, &PointerHandler::OnPointerUp);
        EXPECT_EQ(std::exchange(triggers, 0), expected) << seconds;
        RunSeconds(1);
    }
}

// A press taken away before the finger is lifted, by a panel that opens over it, is no tap.
TEST_F(Widgets, AMultiClickButtonTakesNoTapFromAPressThatWasLetGo) {
    int triggers = 0;
    const auto object = MultiClickButton("{color: go, size: [100, 100], components: [UIMultiClickButton]}", triggers);
    const Vec2 middle = UiSpace::ScreenRect(*object).Center();
    for (const bool letGo : {false, true}) {
        // Uses the real pointer at the widget's place instead of Send, so the press takes the
        // usual way through the input and LetGo has something to release.
        Input::PressPointer(middle);
        RunFrames();
        if (letGo) UiEvents::LetGo();
        Input::ReleasePointer(middle);
        RunFrames();
        EXPECT_EQ(std::exchange(triggers, 0), letGo ? 0 : 1) << letGo;
        RunSeconds(1);
    }
}

TEST_F(Widgets, ABarEasesOrJumpsToItsProgress) {
    const auto object = Build(
        "{UGUIProgressBarCom: {fg: Fg, numberTxt: Num, smooth: 0.5, fullWidth: 100},"
        " children: {Fg: {color: go, size: [100, 10]}, Num: {use: Label}}}");
    const auto bar = object->GetComponent<UGUIProgressBarCom>();
    const auto fg = object->Find<RectTransform>("Fg");
    bar->SetProgress(1.7f);
    // 1.7 is limited to 1, a width of 100. Each step covers half of the remaining way, and the
    // sixth goes straight to the end instead of to 98.4375.
    for (const float width : {50.0f, 75.0f, 87.5f, 93.75f, 96.875f, 100.0f}) {
        RunFrames();
        EXPECT_FLOAT_EQ(fg->Width(), width);
    }
    bar->SetProgress(0.456f, eUGUIProgressBarAnimType::Immediately);
    // 0.456 is rounded to whole percent before it is shown, in the width as well as in the text.
    EXPECT_FLOAT_EQ(fg->Width(), 46);
    EXPECT_EQ(object->Find<Text>("Num")->GetText(), "46.0%");
}

TEST_F(Widgets, TypingNeverShowsHalfATagOrHalfACharacter) {
    const auto typist = Build("{use: Label, components: [OutPutText]}")->GetComponent<OutPutText>();
    const std::string runs = "<color=#F00>x<b>y</b></color><i>z</i>";
    // The two leading characters take two and three bytes in UTF-8, so cutting the text by bytes
    // would break them.
    typist->SetText("é日" + runs + "!");
    std::vector<std::string> shown{""};
    // The limit on frames lets a typist that never finishes fail the test instead of hanging it.
    for (int frame = 0; frame < 100 && !typist->IsFinishTxtAnim(); ++frame) {
        RunFrames();
        if (typist->GetText() != shown.back()) shown.push_back(typist->GetText());
    }
    // The tagged stretch appears in one piece, together with the character before it.
    EXPECT_THAT(shown, ElementsAre("", "é", "é日" + runs, "é日" + runs + "!"));
}

TEST_F(Widgets, ARollerComesToRestOnTheChosenOption) {
    const auto object =
        Build("{RollNumCom: {cell: Cell}, children: {Cell: {size: 50, children: {TextNum: {use: Label}}}}}");
    const auto roller = object->GetComponent<RollNumCom>();
    roller->SetRandOptions({{"1", 50}, {"2", 50}});
    // The chosen text is not among the options, so it cannot have come to rest there by chance.
    roller->Select({}, "jackpot");
    RunSeconds(3);
    ASSERT_EQ(roller->CurrentState(), eRollNumState::Stop);
    // Of the two cells, the one resting at y 0 is in the window.
    const auto inWindow = object->Child(object->Child(1)->LocalPosition().y == 0 ? 1 : 2);
    EXPECT_EQ(inWindow->Find<Text>("TextNum")->GetText(), "jackpot");
}

TEST_F(Widgets, ReelsLandInOrderOnTheirTargets) {
    std::vector<int> landed;
    std::vector<Ref<SceneObject>> columns;
    std::vector<std::shared_ptr<UIRollerAnimManager>> reels;
    for (int i = 0; i < 3; ++i) {
        columns.push_back(
            Build("children: {S: {repeat: {count: 6, first: 1}, size: 200, SlotRewardItemCom: {rewardId: $i}}}"));
        reels.push_back(std::make_shared<UIRollerAnimManager>(columns[i]->Children(), eRollerDirection::Vertical_dowm,
                                                              Unowned([&, i] { landed.push_back(i); }), 120));
        // The first value falls from 5 to 3 to 1 across the reels, and they still have to land
        // from left to right.
        reels[i]->SetAnim(5 - 2 * static_cast<float>(i), 0, 10);
    }
    UIRollerAnimList::SetRewardId({2, 6});
    // Only two targets are set, so the third reel has none and refuses to start.
    EXPECT_ANY_THROW(reels[2]->Anim());
    // Adds a third target behind the first two instead of replacing them: the reels end on 2, 6
    // and 1.
    UIRollerAnimList::SetRewardId({1});
    for (const auto& reel : reels) reel->Anim();
    RunSeconds(25);

    EXPECT_THAT(landed, ElementsAre(0, 1, 2));
    for (const auto& [reel, symbol] : {std::pair{0, "S2"}, std::pair{1, "S6"}, std::pair{2, "S1"}}) {
        // Symbols are 200 + 120 = 320 apart, so a reel may rest up to 16 away from the middle.
        EXPECT_NEAR(columns[reel]->Find(symbol)->LocalPosition().y, 0, 0.05 * 320) << reel;
    }
}

TEST_F(Widgets, AScrollLimiterSnapsToStepsAndGlidesToItems) {
    const auto view = Build(
        "{size: 280, pivot: left, children: {Strip: {dock: left, size: [880, 280], row: 20,"
        " ScrollLimiterList: {ViewPort: .., Item: Item0, Vertical: false},"
        " children: {Item: {repeat: 3, size: 280}}}}}");
    const auto list = view->Find<ScrollLimiterList>("Strip");
    const auto strip = view->Find<RectTransform>("Strip");
    list->SetItemCount(3);
    const float origin = strip->AnchoredPosition().x;
    // Items are 280 + 20 = 300 apart. A drag of exactly half, 150, falls back and 151 goes on to
    // the next item. Longer drags end at the first or last item, and each starts where the one
    // before came to rest.
    for (const auto& [dragged, rests] : {std::pair{-150.0f, 0}, {-151.0f, -300}, {-5000.0f, -600}, {5000.0f, 0}}) {
        list->OnBeginDrag({});
        list->OnDrag({.delta = {dragged, 0}, .dragging = true});
        list->OnEndDrag({});
        RunSeconds(1.1f);
        EXPECT_FLOAT_EQ(strip->AnchoredPosition().x - origin, rests) << dragged;
    }

    std::vector<int> seen;
    list->onCenterItemChanged = Unowned([&](int, int index) { seen.push_back(index); });
    list->Select(2, Unowned([&] { seen.push_back(-1); }));
    RunSeconds(2);
    // The glide passes item 1 before it centres item 2; the -1 shows that the end is reported
    // after both.
    EXPECT_THAT(seen, ElementsAre(1, 2, -1));
    // The strip holds three items, so it cannot show five.
    EXPECT_ANY_THROW(list->SetItemCount(5));
}

TEST_F(Widgets, AWindingGridReversesEverySecondLine) {
    const auto grid =
        Build("{size: 300, SShapeGridLayoutGroup: {columns: 3, isSShape: true}, children: {C: {repeat: 7, size: 1}}}");
    RunFrames();
    using enum SShapeGridLayoutGroup::Direction;
    // Seven cells in three columns make lines of 3, 3 and 1. The last cell of a line is a turn,
    // and so is the last cell of all, though its line is not full.
    EXPECT_THAT(grid->GetComponent<SShapeGridLayoutGroup>()->s_direction,
                ElementsAre(Forward, Forward, Turn, Backward, Backward, Turn, Turn));
    // The second line starts below the end of the first and runs back, so cell 3 is under cell 2
    // and cell 6 is in the first column again.
    EXPECT_EQ(grid->Child(3)->LocalPosition().x, grid->Child(2)->LocalPosition().x);
    EXPECT_EQ(grid->Child(6)->LocalPosition().x, grid->Child(0)->LocalPosition().x);
}

}  // namespace
