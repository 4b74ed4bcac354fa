/*
 * Lays out small canvases from YAML and compares boxes on the screen, given as left, bottom, width
 * and height. Show runs frames before the first look; later changes need another RunFrames or, for
 * groups, Layout::RebuildNow.
 */
#include "UiFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using testing::ElementsAre;
using UiLayout = UiFixture;

TEST_F(UiLayout, AnchorsFollowTheScreenEvenWhileHidden) {
    Show(
        "Plain: {active: false, children: {"
        "  Corner: {dock: top-left, at: [10, -20], size: [100, 50]},"
        "  Strip: {anchor: bottom-stretch, pivot: bottom, inset: [10, 0, 30, 0], size: [0, 80]}}}");
    // Measured from the top: 1280 - 20 - 50 = 1210. The strip loses both insets: 720 - 10 - 30 =
    // 680.
    EXPECT_THAT(Box("Plain/Corner"), ElementsAre(10, 1210, 100, 50));
    EXPECT_THAT(Box("Plain/Strip"), ElementsAre(10, 0, 680, 80));

    // Half the height halves the scale, although the screen is wider. The strip still spans the
    // new width: 1000 - 5 - 15 = 980.
    Screen::SetPixelSize(1000, 640);
    RunFrames();
    EXPECT_THAT(Box("Plain/Corner"), ElementsAre(5, 605, 50, 25));
    EXPECT_THAT(Box("Plain/Strip"), ElementsAre(5, 0, 980, 40));
}

TEST_F(UiLayout, ANewParentKeepsEitherTheAnchoringOrThePlace) {
    Show("A: {dock: top-left, at: [10, -10], size: [20, 20]}, Box: {dock: bottom-left, size: [200, 100]}");
    Find("A")->Clone(Find("Box"));
    // The clone keeps its anchoring, now to the box's top left: 100 - 10 - 20 = 70.
    EXPECT_THAT(Box("Box/A"), ElementsAre(10, 70, 20, 20));

    // Renamed so that the path Box/B cannot find the clone.
    Find("A")->SetName("B");
    Find("B")->SetParent(Find("Box"), SceneObject::Keep::WorldPose);
    EXPECT_THAT(Box("Box/B"), ElementsAre(10, 1250, 20, 20));
}

TEST_F(UiLayout, NestedGroupsFitTheirShownChildren) {
    Show(
        "List: {dock: top-left, column: 10, padding: 5, align: left, fit: both, children: {"
        "  Row: {row: 4, fit: both, children: {A: {size: [30, 20]}, B: {size: [50, 40]}, C: {size: [10, 10]}}},"
        "  Foot: {size: [60, 30]}}}");
    // The row is 30 + 50 + 10 and two gaps of 4, so 98 wide and 40 high. Padding makes the list
    // 108 wide, and 40 + 10 + 30 + 10 = 90 high.
    EXPECT_THAT(Box("List"), ElementsAre(0, 1190, 108, 90));
    EXPECT_THAT(Box("List/Row/C"), ElementsAre(93, 1250, 10, 10));

    Find("List/Row/B")->SetActive(false);
    RunFrames();
    // A hidden child takes its gap with it. The row shrinks to 44 x 20, so the foot's 60 now sets
    // the width.
    EXPECT_THAT(Box("List"), ElementsAre(0, 1210, 70, 70));
    EXPECT_THAT(Box("List/Foot"), ElementsAre(5, 1215, 60, 30));

    Find<RectTransform>("List/Row/A")->SetHeight(100);
    Layout::RebuildNow(*Find("List/Row"));
    // Rebuilding the inner row carries on to the list around it, with no frame run in between.
    EXPECT_THAT(Box("List/Foot"), ElementsAre(5, 1135, 60, 30));
}

TEST_F(UiLayout, AGridWrapsAtItsWidth) {
    Show(
        "Grid: {dock: bottom-left, size: [320, 0], fit: height, align: top-left,"
        "       GridLayout: {cell: [100, 50], spacing: 10}, children: {Cell: {repeat: 7}}}");
    // Three cells and two gaps fill 320 exactly, so seven cells need three rows: 3 * 50 + 2 * 10 =
    // 170.
    EXPECT_THAT(Box("Grid"), ElementsAre(0, 0, 320, 170));
    EXPECT_THAT(Box("Grid/Cell2"), ElementsAre(220, 120, 100, 50));
    EXPECT_THAT(Box("Grid/Cell6"), ElementsAre(0, 0, 100, 50));
}

TEST_F(UiLayout, ALongPriceShrinksInsideItsRowAndRecovers) {
    Show("Cost: {use: Amount, text: 5, size: [170, 48]}");
    const Ref<Text> price = Find<Text>("Cost/Text");
    const auto shortBox = Box("Cost/Text");

    price->SetText("123,456.78 K");
    RunFrames();
    // The longer price must not push the icon out of the row's left side.
    EXPECT_GE(Box("Cost/Icon")[0], Box("Cost")[0]);
    EXPECT_LT(price->ShownFontSize(), price->FontSize());
    EXPECT_FALSE(price->Overflows());

    price->SetText("5");
    RunFrames();
    // The exact first box comes back, so shrinking leaves nothing behind.
    EXPECT_EQ(Box("Cost/Text"), shortBox);
}
