/*
 * Checks the helpers for numbers, texts, times, random draws and plane geometry, mostly with
 * tables of inputs and expected results. The rows sit on the boundaries where rounding, units or
 * the chosen element change, so a changed row usually means a changed rule. Random choices are
 * tested through functions that take the draw as an argument, or with inputs that leave a single
 * possible outcome.
 */
#include <gmock/gmock.h>

#include "framework/math/GetCenterPointFunction.h"
#include "framework/math/Math2d.h"
#include "framework/math/Planar.h"
#include "framework/math/Radar.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/RandomUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"

namespace {

TEST(BigInt, ReadsOnlyWholeNumbersAndRefusesWhatDoesNotFit) {
    // Blanks around the number are skipped, but a blank inside it, a fraction or a hexadecimal
    // prefix makes it unreadable.
    EXPECT_EQ(BigInt::Parse(" -123456789012345678901234567890 ").ToString(), "-123456789012345678901234567890");
    for (const char* text : {"", "-", "1 2", "1.5", "0x10"}) EXPECT_FALSE(BigInt::TryParse(text)) << text;
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
    // 2^31 is one more than the largest 32-bit int.
    EXPECT_THROW(BigInt::Pow(2, 31).ToInt(), std::overflow_error);
}

TEST(NumberUtils, MultipliesInSinglePrecisionAndCutsTowardZero) {
    // As a float 0.7 lies slightly below 0.7, so an exact product would be 69999.99 and be cut to
    // 69999; rounding in single precision comes first and gives 70000. A factor of 0.00005 counts
    // as zero, though the product would be 50, and 10000.9 counts as 10000. Factors that are not
    // finite leave the number as it is.
    const std::tuple<BigInt, float, BigInt> cases[] = {
        {12345, 1.5f, 18517},
        {-7, 0.5f, -3},
        {100000, 0.7f, 70000},
        {10000, 4.35f, 43500},
        {10000, 2.3456789f, 23456},
        {1000000, 0.00005f, 0},
        {10, 10000.9f, 100000},
        {3, 0x1p100f, BigInt::Pow(2, 100) * 3},
        {10, NAN, 10},
        {10, INFINITY, 10},
    };
    for (const auto& [n, factor, product] : cases) EXPECT_EQ(NumberUtils::Mutifloat(n, factor), product) << factor;
}

TEST(StringUtils, ShortensAmountsWithoutEverRoundingUp) {
    // Digits after the first decimal are dropped: 1299 is 1.2K, not 1.3K, and 999999 does not
    // become 1000.0K. Negative amounts are written in full. From 10^69 on an exponent replaces the
    // letter.
    const std::pair<BigInt, const char*> cases[] = {
        {999, "999"},
        {-5000, "-5000"},
        {1000, "1.0K"},
        {1005, "1.0K"},
        {1299, "1.2K"},
        {999999, "999.9K"},
        {123456789, "123.4M"},
        {BigInt::Pow(10, 69) - 1, "999.9c"},
        {BigInt::Pow(10, 69), "1.0e69"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(StringUtils::GetNumStr(amount), text);
    // Floats are rounded to whole numbers with halves going to the even neighbour, so 2.5 gives 2
    // and 3.5 gives 4.
    EXPECT_EQ(StringUtils::GetNumStr(2.5f), "2");
    EXPECT_EQ(StringUtils::GetNumStr(3.5f), "4");
}

// The statistics screen's legend lists these letters as a ladder; each rung must be what the amounts show.
TEST(StringUtils, ListsTheLettersOfTheShortFormInItsOrder) {
    const auto symbols = StringUtils::ShortScaleSymbols();
    // Without this check an empty list would pass the loop unseen.
    ASSERT_FALSE(symbols.empty());
    for (size_t k = 0; k < symbols.size(); ++k) {
        // Symbol k stands for 10^(3(k+1)): the first for a thousand, the second for a million. A
        // letter for 10^69 would fail here, as that amount is already written with an exponent.
        EXPECT_EQ(StringUtils::GetNumStr(BigInt::Pow(10, static_cast<unsigned>(3 * (k + 1)))),
                  std::string("1.0") + symbols[k]);
    }
}

TEST(TimeUtils, WritesCountdowns) {
    // The three countdowns round up, so 0.5 seconds still shows 00:01, while the 24-hour clock
    // cuts the fraction and drops whole days. 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second: the exact form goes on counting hours, 25:01:01, and changes to days only at 259200,
    // which is three days. The event form changes after one day and then leaves out the seconds.
    const std::tuple<double, const char*, const char*, const char*, const char*> cases[] = {
        {0.5, "00:01", "00:01", "00m01s", "00:00:00"},
        {119.6, "02:00", "02:00", "02m00s", "00:01:59"},
        {3599.5, "01:00:00", "01:00:00", "01h00m00s", "00:59:59"},
        {90061, "25:01:01", "01-01:01", "01d01h01m", "01:01:01"},
        {259199, "71:59:59", "02-23:59", "02d23h59m", "23:59:59"},
        {259200, "03-00:00", "03-00:00", "03d00h00m", "00:00:00"},
    };
    for (const auto& [seconds, exact, event, withUnits, clock] : cases) {
        EXPECT_EQ(TimeUtils::GetTimeStrExact(seconds), exact);
        EXPECT_EQ(TimeUtils::GetTimeStr_Christmas(seconds, false), event);
        EXPECT_EQ(TimeUtils::GetTimeStr_Christmas(seconds, true), withUnits);
        EXPECT_EQ(TimeUtils::GetTimeStr24H(seconds), clock);
    }
}

TEST(Parsing, TellsAnAbsentTextFromABadOne) {
    const std::optional<std::string> absent;
    EXPECT_EQ(TimeUtils::GetDateTime(absent).Year(), 1);
    EXPECT_THROW(TimeUtils::GetDateTime(""), std::invalid_argument);
    EXPECT_EQ(AppUtils::ToSingle(absent), 0);
    // An unreadable text gives 1, unlike an absent one, which gives 0. The comma is taken as a
    // digit separator and not as a decimal point, so "1,5" is 15.
    const std::pair<const char*, float> cases[] = {{"", 1}, {"2x", 1}, {"1,5", 15}, {" +2.5 ", 2.5f}, {"-1e3", -1000}};
    for (const auto& [text, value] : cases) EXPECT_EQ(AppUtils::ToSingle(text), value) << text;
}

TEST(WeightedDraws, LandOnTheRightSideOfEveryBoundary) {
    const std::vector<float> percent = {30, 70, 0};
    // A draw on a boundary belongs to the next entry: 30 already selects the second. A draw of 100
    // stays with the last entry that has a share, not with the zero behind it.
    for (const auto& [draw, index] : {std::pair(29.9f, 0U), {30, 1}, {100, 1}}) {
        EXPECT_EQ(RandomUtils::SelectByPercent(percent, draw), index) << draw;
    }
    // The shares add up to 90, so a draw of 90 lies past the last of them.
    EXPECT_THROW(RandomUtils::SelectByPercent(std::vector{30.0f, 60.0f}, 90), std::runtime_error);
    EXPECT_THROW(RandomUtils::GetRand(RandomUtils::WeightedMap<int>()), std::runtime_error);

    const std::vector<float> weights = {1, 0, 3};
    // The draw is a fraction of the total of 4, and here a boundary belongs to the entry before
    // it: 0.25 is still index 0. A draw of 0 selects nothing and gives -1.
    for (const auto& [draw, index] : {std::pair(0.0f, -1), {0.25f, 0}, {0.26f, 2}, {1, 2}}) {
        EXPECT_EQ(AppUtils::IndexForDraw(weights, draw), index) << draw;
    }
    EXPECT_EQ(AppUtils::GetRandomIndex({0, 0}), -1);
}

TEST(RandomUtils, VisitsEachElementOnceUntilToldToStop) {
    std::vector<int> list = {1, 2, 3, 4, 5};
    std::vector<int> seen;
    RandomUtils::RandomForeach(list, [&](int element) {
        // Clearing the list during the walk must not cut it short, so the walk cannot depend on
        // the caller's list. Five elements never make seven, so the callback does not stop it
        // either.
        list.clear();
        seen.push_back(element);
        return seen.size() == 7;
    });
    EXPECT_THAT(seen, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    // emplace_back returns the new 0, whose negation is true and ends the walk at once. The list
    // was emptied above, so one entry means one visit.
    RandomUtils::RandomForeach(seen, [&](int) { return !list.emplace_back(); });
    EXPECT_EQ(list.size(), 1);
    // Nine are asked for, but with three excluded only two are left, and no value is repeated to
    // fill the number.
    EXPECT_THAT(RandomUtils::GetRandEnums<ThemeType>(9, {ThemeType::Normal, ThemeType::Pink, ThemeType::Blue}),
                testing::UnorderedElementsAre(ThemeType::Deongaree, ThemeType::Orange));
}

TEST(AppUtils, PricesASkipAndNamesThemedPictures) {
    // A started block of ten seconds costs a whole gem, so 10.01 costs 2. That rate does not hold
    // for long waits: 5000 seconds cost 150 and not 500.
    for (const auto& [seconds, gems] : {std::pair(0.0f, 0), {0.5f, 1}, {10, 1}, {10.01f, 2}, {5000, 150}}) {
        EXPECT_EQ(AppUtils::GetGemSkipNum(seconds), gems) << seconds;
    }
    // Some pictures are shared between themes, so the name may carry another theme than the one
    // asked for.
    EXPECT_EQ(AppUtils::GetThemeSpriteURL(ThemeImgType::Money, ThemeType::Blue), "Common/Money_Deongaree");
    EXPECT_EQ(AppUtils::GetThemeSprite(ThemeImgType::MainMenu, "absent", ThemeType::Pink), "Main/menu_absent_Normal");
    EXPECT_EQ(AppUtils::getMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Radar, JoinsItsPointsInTheGivenTime) {
    const Radar arc({0, 0, 0}, {10, 0, 0}, 2);
    EXPECT_EQ(arc.GetVertex(), Vec3(5, 5, 0));
    EXPECT_EQ(arc.GetPointAt(2), Vec3(10, 0, 0));
    // The arc is at height 0 at its start and at its end; the later time is given. Height 6 lies
    // above the top at 5 and gives -1.
    EXPECT_EQ(arc.GetSecAroundY(0), 2);
    EXPECT_EQ(arc.GetSecAroundY(6), -1);
}

TEST(Math2d, SegmentsIntersectOnlyInExactlyOnePoint) {
    // Touching at an end counts, even for a segment on the same line, as long as a single point is
    // shared. The overlap from (2, 2) to (4, 4) has endless common points and gives none. The last
    // segment stops short of the diagonal, though its line would cross it.
    const std::tuple<Vec2, Vec2, std::optional<Vec2>> againstDiagonal[] = {
        {{0, 4}, {4, 0}, Vec2(2, 2)}, {{4, 4}, {9, 0}, Vec2(4, 4)}, {{4, 4}, {6, 6}, Vec2(4, 4)},
        {{1, 1}, {1, 1}, Vec2(1, 1)}, {{2, 2}, {6, 6}, {}},         {{0, 1}, {4, 5}, {}},
        {{0, 4}, {1, 3}, {}},
    };
    for (const auto& [from, to, expected] : againstDiagonal) {
        // Starts at a value that no case expects, so a miss has to set the point to zero itself.
        Vec2 point(-1);
        EXPECT_EQ(Math2d::SegmentIntersection({0, 0}, {4, 4}, from, to, point), expected.has_value());
        EXPECT_EQ(point, expected.value_or(Vec2(0)));
    }
}

TEST(Outlines, KnowTheirInsideAndTheirCentre) {
    const std::vector<Vec2> ell = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    std::vector<Vec3> onGround;
    for (const Vec2 corner : ell) onGround.emplace_back(corner.x, 0, corner.y);
    for (const auto& [point, inside] : {std::pair(Vec2(1, 3), true), {{3, 3}, false}, {{9, 1}, false}}) {
        // The last argument decides only about points on the border. Passing the opposite of the
        // expected result shows that it has no say elsewhere.
        EXPECT_EQ(Math2d::IsPointInsidePolygon(point, ell, !inside), inside);
        // The ground version reads x and z; the height of 5 plays no part.
        EXPECT_EQ(IsInArea({point.x, 5, point.y}, onGround), inside);
    }
    // (3, 2) lies on the edge from (4, 2) to (2, 2), where the flag gives the answer.
    EXPECT_TRUE(Math2d::IsPointInsidePolygon({3, 2}, ell, true));
    EXPECT_FALSE(Math2d::IsPointInsidePolygon({3, 2}, ell, false));
    EXPECT_EQ(GetCenterPointFunction::GetCenterPoint(onGround), Vec2(2, 2));
    // The outline splits into a 4 by 2 part centred at x 2 and a 2 by 2 part centred at x 1, so x
    // is (8 * 2 + 4 * 1) / 12 = 5/3.
    EXPECT_FLOAT_EQ(GetCenterPointFunction::GetCenterOfGravityPoint(ell).x, 5.0f / 3);
}

TEST(Grids, AreJoinedCutResampledAndBlurred) {
    // Joined along the second index: both rows read 0, 8.
    const Grid<float> steps = Concat1(Grid<float>({2, 1}, 0), Grid<float>({2, 1}, 8));
    EXPECT_EQ(GetPart(steps, {0, 1}, {2, 1}), Grid<float>({2, 1}, 8));
    // Joining along the first index needs equal second sizes, and these are 2 and 3.
    EXPECT_THROW(Concat0(steps, Grid<float>({2, 3})), std::invalid_argument);

    // The outer columns keep their values, so a row of 0, 8 becomes 0, 4, 8.
    Grid<float> wide = Math2d::ZoomBilinearInterpAsync(steps, 4, 3).get();
    EXPECT_EQ(wide(0, 1), 4);
    EXPECT_EQ(wide(0, 2), 8);
    // The blur works in place and may still be running until get returns, so the grid is read only
    // afterwards. The corner keeps its 8, while the cell below it is drawn towards its neighbours.
    Math2d::GaussianBlurAsync(wide, 1.5f, 1, false).get();
    EXPECT_EQ(wide(0, 2), 8);
    EXPECT_THAT(wide(1, 2), testing::AllOf(testing::Gt(4), testing::Lt(8)));
}

}  // namespace
