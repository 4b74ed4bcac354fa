#include <cmath>
#include <memory>

#include "UiFixture.h"
#include "engine/core/Format.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "support/Mutations.h"

using testing::ElementsAre;
using testing::HasSubstr;
using UiDrawing = UiFixture;

namespace {

/// The pixels that one frame's triangles cover, overlaps counted twice.
float PaintedArea() {
    // A new painter for each call, so that no batch of an earlier measurement is counted again.
    UiPainter painter;
    painter.PaintFrame({720, 1280});
    float area = 0;
    for (const UiPainter::Batch& batch : painter.Batches()) {
        for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
            const auto corner = [&](int which) { return Vec3(batch.vertices[batch.indices[i + which]].position, 0); };
            // With z at 0 the cross product is left with a z part alone, which is twice the
            // triangle's signed area. Without abs, triangles wound in opposite directions would
            // cancel out.
            area += std::abs(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z) / 2;
        }
    }
    return area;
}

}  // namespace

TEST_F(UiDrawing, FillsAndMasksCoverWhatTheyShould) {
    Show("Window: {size: [400, 400], components: [Mask], children: {Box: {color: ink, size: [200, 100]}}}");
    const Ref<Image> box = Find<Image>("Window/Box");
    box->SetFillAmount(0.25f);
    // A quarter of 200 x 100 is 5000 pixels, whichever shape the mode cuts. Looping over the enum
    // brings a newly added mode under the same check.
    for (const FillMode mode : EnumValues<FillMode>()) {
        box->SetFillMode(mode);
        EXPECT_NEAR(PaintedArea(), 5000, 1) << EnumName(mode);
    }
    box->SetFillMode(FillMode::Right);
    box->SetFillAmount(1);
    box->SetSprite("kit_card");
    // This centres the box on the mask's top right corner, 200 from the middle of a 400 wide
    // window. One quarter of the full box stays inside, 100 x 50, so the area is 5000 again.
    box->Transform().SetAnchoredPosition({200, 200});
    EXPECT_NEAR(PaintedArea(), 5000, 1);
}

TEST_F(UiDrawing, ANestedCanvasSortsAboveLaterSiblingsAndMasksClipParticles) {
    Show(
        "Over: {order: 3, color: ink, size: [100, 100]}, Under: {color: go, size: [100, 100]},"
        "Window: {size: [100, 100], components: [Mask], children: {"
        "  Sparks: {UiParticles: {count: 40, loop: true, speed: [300, 400]}}}}");
    // ScreenGraphics lists what is drawn from back to front. Over is declared first, but its order
    // of 3 puts it last and so on top, while Sparks, without an order, follows its earlier sibling
    // Under.
    std::vector<std::string> order;
    for (const Canvas::Entry& entry : Canvas::ScreenGraphics()) order.push_back(entry.graphic->Owner().Name());
    EXPECT_THAT(order, ElementsAre("Under", "Sparks", "Over"));

    // With both squares hidden, the particles alone supply the vertices that are measured.
    Find("Over")->SetActive(false);
    Find("Under")->SetActive(false);
    // The greatest distance, along either axis, of a painted vertex from the middle of the screen.
    // Vertices show the mask here because clipping changes the geometry itself.
    const auto reach = [] {
        UiPainter painter;
        painter.PaintFrame({720, 1280});
        float farthest = 0;
        for (const UiPainter::Batch& batch : painter.Batches()) {
            for (const UiPainter::Vertex& vertex : batch.vertices) {
                const Vec2 away = glm::abs(vertex.position - Vec2(360, 640));
                farthest = std::max({farthest, away.x, away.y});
            }
        }
        return farthest;
    };
    RunSeconds(0.5f);
    // The window is 100 wide and centred, so a clipped vertex lies at most 50 away; the 0.01
    // allows for rounding. The same particles must pass 100 once the mask is off, which proves
    // that they had flown far enough to need clipping.
    EXPECT_LE(reach(), 50.01f);
    Find<Mask>("Window")->SetEnabled(false);
    EXPECT_GT(reach(), 100);
}

TEST_F(UiDrawing, TheHoleMaskCoversAllButItsHole) {
    Show("Dark: {HoleMask: {cornerRadius: 0}}");
    Find<HoleMask>("Dark")->SetHole({-200, 500}, {200, 100});
    // The screen's 921600 pixels less the hole's 20000. A corner radius of 0 keeps the hole a
    // plain rectangle, so that the sum is exact but for rounding.
    EXPECT_NEAR(PaintedArea(), 720 * 1280 - 200 * 100, 10);
}

TEST_F(UiDrawing, AWorldCanvasFacesTheCameraAndZoomsWithIt) {
    // The empty canvas only sets the 720 x 1280 screen and paints nothing, so the area measured
    // below is the sign's alone.
    Show("");
    Template::AddFile(
        "children: {Eye: {at: [0, 50, -50], rot: [45, 0, 0], Camera: {orthographicSize: 16}},"
        "           Van: {rot: 70, children: {Sign: {use: WorldCanvas, color: ink}}}}",
        "yard.yaml");
    const Ref<SceneObject> yard = Template::Get("yard").Instantiate();
    // The van is turned by 70 degrees and the camera tilted by 45, yet the sign covers an upright
    // 400 x 120. A sign that kept its parent's rotation would be foreshortened and cover less.
    EXPECT_NEAR(PaintedArea(), 400 * 120, 1);
    // A canvas below a plain object must not turn that object into a UI element.
    EXPECT_FALSE(yard->TryFind<RectTransform>("Van"));
}

TEST_F(UiDrawing, TextWrapsThenShrinksInEveryScript) {
    Show("Label: {text: '', fontSize: 30, size: [200, 120]}");
    const Ref<Text> label = Find<Text>("Label");
    for (const char* text : {"Upgrade the washing machine", "Улучшить мою машину", "อัปเกรดเครื่องซักผ้าของคุณตอนนี้",
                             "升级你的清洗机以获得收入", "洗浄機をアップグレード", "세척기를 지금 업그레이드"}) {
        label->SetText(text);
        EXPECT_EQ(label->ShownFontSize(), 30) << text;
        // More than twice the font size in height means that the text wrapped, and the unchanged
        // size above means that it did so before any shrinking.
        EXPECT_GT(label->ShownArea().height, 60) << text;
        EXPECT_FALSE(label->Overflows() || label->HasMissingGlyphs()) << text;
    }

    label->SetText("Geschwindigkeitsbonus");
    EXPECT_LT(label->ShownFontSize(), 30);
    // Less than 30 high leaves room for one line only, so the word was made smaller and not split.
    EXPECT_LT(label->ShownArea().height, 30) << "a word shrinks before it breaks";

    // Too long to fit even after shrinking, so the label has to own up to the overflow.
    label->SetText(std::string(500, 'W'));
    EXPECT_TRUE(label->Overflows());
    // A private use code point, which fonts are not expected to have a glyph for.
    label->SetText("\U0010FFFD");
    EXPECT_TRUE(label->HasMissingGlyphs());
}

TEST(Typesetter, BreaksJapaneseAndKoreanOnlyBetweenPhrases) {
    const auto linesWhenSqueezed = [](const char* language, const char* text) {
        Typesetter::SetLanguage(language);
        // A wrap width of 1 is narrower than any glyph here, so a line ends wherever a break is
        // allowed and the line count is the number of unbreakable pieces.
        return Typesetter::Set(RichText::Plain(text), {.fontSize = 30, .wrapWidth = 1}).lineCount;
    };
    EXPECT_EQ(linesWhenSqueezed("ja", "キャンセル"), 1);
    // The pieces are 接続を, 確認して、 and 再度お試しください。 Korean splits at its spaces below, whereas Chinese
    // may break between any two of its four characters.
    EXPECT_EQ(linesWhenSqueezed("ja", "接続を確認して、再度お試しください。"), 3);
    EXPECT_EQ(linesWhenSqueezed("ko", "보석 10개를 받으세요."), 3);
    EXPECT_EQ(linesWhenSqueezed("zh", "观看广告"), 4);
}

TEST(Typesetter, ASpanOfAnotherSizeIsAsWideAsItsOwnSize) {
    Typesetter::SetLanguage("en");
    const auto widthAt = [](float size) {
        const RichText text = RichText::Parse(Format("80% <size={0}>OFF</size>", size));
        return Typesetter::Set(text, {.fontSize = 40}).extent.x;
    };
    // Half way between two of the sizes that spans are shaped at, and those two.
    const float smaller = 40 * std::exp2(-5.0f / 8), between = 40 * std::exp2(-4.5f / 8),
                larger = 40 * std::exp2(-0.5f);
    // Half way in the exponent is not half way in size: the sizes are about 25.9, 27.1 and 28.3,
    // which makes the share about 0.49.
    const float share = (between - smaller) / (larger - smaller);
    EXPECT_NEAR(widthAt(between), std::lerp(widthAt(smaller), widthAt(larger), share), 0.1f);
    // The lerp alone would also hold if all three widths were equal. This rules out a span that is
    // snapped to the smaller size.
    EXPECT_GT(widthAt(between), widthAt(smaller) + 0.5f);
}

TEST(RichText, SurvivesAnyMarkup) {
    // Stray closing tags vanish, unknown or unfinished tags stay as text, and known tags with a
    // bad value are dropped. In the last case, removing <i> leaves <>, which is not parsed a
    // second time.
    const std::pair<const char*, const char*> cases[] = {{"<b>a</i></b></b>c", "ac"},
                                                         {"1 < 2 <3> <b", "1 < 2 <3> <b"},
                                                         {"<size=x><color=>a</color=>", "a"},
                                                         {"<<i>>", "<>"}};
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).plain, plain);

    // The tags overlap on purpose. Closing the inner colour gives c the outer red back without
    // ending the size, and after the second close d has no colour but is still 40 in size.
    const RichText text = RichText::Parse(R"(<color="#FF0000">a<color=#00FF00><size=40>b</color>c</color=>d)");
    EXPECT_EQ(text.StyleAt(1).color, Color::FromRgb(0x00FF00));
    EXPECT_EQ(text.StyleAt(2).color, Color::FromRgb(0xFF0000));
    EXPECT_FALSE(text.StyleAt(3).color);
    EXPECT_EQ(text.StyleAt(3).size, 40);
}

TEST_F(UiDrawing, MutatedMarkupIsStillSetAndPainted) {
    Show("Label: {text: '', fontSize: 30, size: [300, 200]}");
    const std::string markup = "<b>Up <size=40>升级 <color=\"#FF0000\">อัปเกรด</color></size></b>\n<i>мою</i> machine";
    ForEachMutation(markup, 300, [&](const std::string& damaged) {
        Find<Text>("Label")->SetText(damaged);
        const float area = PaintedArea();
        EXPECT_TRUE(std::isfinite(area)) << damaged;
        // The first 升 starts at byte 15, after "<b>Up <size=40>". Damaged text shorter than that
        // may have nothing visible left, so only longer text must paint something.
        EXPECT_TRUE(area > 0 || damaged.size() < markup.find("升")) << damaged;
    });
}

TEST(Sprites, VariantsRecolourWhatTheyBorrowFromOtherSheets) {
    // Both sheets name their gradient "paint". The borrowed dot must keep the red of its own
    // sheet, while the rect beside it takes the green of the second.
    Sprites::AddSheet(R"svg(<svg><defs><linearGradient id="paint"><stop stop-color="#ff0000"/></linearGradient></defs>
        <symbol id="test/dot" viewBox="0 0 1 1"><rect width="1" height="1" fill="url(#paint)"/></symbol></svg>)svg",
                      "a.svg");
    Sprites::AddSheet(R"svg(<svg><defs><linearGradient id="paint"><stop stop-color="#00FF00"/></linearGradient></defs>
        <symbol id="test pair" viewBox="0 0 2 1">
          <use href="#test/dot" width="1" height="1"/><rect x="1" width="1" height="1" fill="url(#paint)"/></symbol>
        <symbol id="test blue" data-base="test pair" data-recolor="#FF0000=#0000FF"/></svg>)svg",
                      "b.svg");
    EXPECT_THAT(Sprites::Rasterise(*Sprites::Find("test pair"), 2, 1).pixels, ElementsAre(0xFFFF0000, 0xFF00FF00));
    // The recolouring reaches through the base into the other sheet's gradient, and matches
    // #FF0000 with the #ff0000 written there. Pixels are alpha, red, green, blue from the highest
    // byte down, so blue is 0xFF0000FF.
    EXPECT_THAT(Sprites::Rasterise(*Sprites::Find("test blue"), 2, 1).pixels, ElementsAre(0xFF0000FF, 0xFF00FF00));
}

TEST(Sprites, MistakesAreReportedWithTheirPlace) {
    Sprites::AddSheet(
        "<svg>\n<symbol id='kit_card'/>\n<symbol id='lost' viewBox='0 0 1 1'><use href='#nowhere'/></symbol></svg>",
        "bad.svg");
    EXPECT_THAT(Sprites::Problems(), ElementsAre(HasSubstr("bad.svg:2"), HasSubstr("bad.svg:3")));

    Template::AddFile("sprite: nowhere", "typo.yaml");
    EXPECT_THAT([] { Template::Get("typo").Check(); },
                testing::ThrowsMessage<ContentError>(HasSubstr("typo.yaml:1: unknown sprite \"nowhere\"")));
}

TEST(UiAtlas, AWarmedPictureStandsInUntilItsOwnSizeIsMade) {
    Sprites::AddSheet(R"svg(<svg><symbol id="test/halves" viewBox="0 0 2 1">
        <rect width="1" height="1" fill="#ff0000"/><rect x="1" width="1" height="1" fill="#0000ff"/></symbol></svg>)svg",
                      "halves.svg");
    const Sprite& halves = *Sprites::Find("test/halves");
    const auto madeAlone = [&](float pixelsPerUnit) {
        UiAtlas alone;
        alone.Trim();
        alone.ForSprite(halves, pixelsPerUnit);
        return alone.TakeUploads().back().bitmap.pixels;
    };

    UiAtlas atlas;
    atlas.Trim();
    atlas.Warm(halves, 4);
    const AtlasRegion warmed = atlas.ForSprite(halves, 4);
    EXPECT_EQ(atlas.TakeUploads().back().bitmap.pixels, madeAlone(4));
    // The size asked for was the size warmed, so nothing is left to make.
    EXPECT_FALSE(atlas.HasNoted());

    // 16 is not there yet, so the region of the 4 is lent, with the same place in the texture, and
    // 16 is noted for later.
    const AtlasRegion lent = atlas.ForSprite(halves, 16);
    EXPECT_EQ(lent.topLeftUv, warmed.topLeftUv);
    EXPECT_EQ(lent.sizeUv, warmed.sizeUv);
    atlas.ForSprite(halves, 16);
    atlas.MakeNoted(1, 0);
    EXPECT_TRUE(atlas.TakeUploads().empty()) << "nothing is made in the frame that first wants it";

    // A noted size is made only when it is wanted again after a MakeNoted has passed. A size
    // needed for one frame therefore costs nothing.
    atlas.ForSprite(halves, 16);
    atlas.MakeNoted(1, 0);
    const std::vector<UiAtlas::Upload> made = atlas.TakeUploads();
    ASSERT_EQ(made.size(), 1) << "a size asked for twice is made once";
    EXPECT_EQ(made[0].bitmap.pixels, madeAlone(16));
    EXPECT_EQ(atlas.ForSprite(halves, 16).sizeUv, warmed.sizeUv * 4.0f);
    EXPECT_FALSE(atlas.HasNoted());

    // Without lending, a size that is absent is made inside ForSprite itself, and so leaves no
    // note behind.
    atlas.LendStandIns(false);
    EXPECT_EQ(atlas.ForSprite(halves, 8).sizeUv, warmed.sizeUv * 2.0f) << "a frame to keep has no stand-ins";
    EXPECT_FALSE(atlas.HasNoted());
}

TEST_F(UiDrawing, TheFrameAfterALoadingScreenMakesItsPicturesAtTheirOwnSize) {
    Show("Card: {sprite: kit_card, size: [200, 200]}");
    const Sprite& card = *Sprites::Find("kit_card");
    const auto warmedPainter = [&] {
        auto painter = std::make_unique<UiPainter>();
        painter->Atlas().Trim();
        painter->Atlas().Warm(card, 0.25f);
        // Discards the uploads of the warming, so that madeInAFrame counts only what painting
        // made.
        painter->Atlas().TakeUploads();
        return painter;
    };
    const auto madeInAFrame = [](UiPainter& painter) {
        painter.PaintFrame({720, 1280});
        return painter.Atlas().TakeUploads().size();
    };

    EXPECT_EQ(madeInAFrame(*warmedPainter()), 0) << "a coarse warmed card stands in";
    // The request is static and waits for the next painted frame, whichever painter paints it.
    // Warming another painter in between does not use it up.
    UiPainter::PaintNextExactly();
    const auto painter = warmedPainter();
    EXPECT_EQ(madeInAFrame(*painter), 1);
    EXPECT_EQ(madeInAFrame(*warmedPainter()), 0) << "only the one frame is exact";
}

TEST(UiAtlas, AWarmedGlyphStandsInScaledAndOutlined) {
    const TextBlock block = Typesetter::Set(RichText::Plain("H "), {.fontSize = 20});
    ASSERT_EQ(block.glyphs.size(), 2);
    const GlyphShape letter = block.glyphs[0].shape;
    const GlyphShape space = block.glyphs[1].shape;

    UiAtlas atlas;
    atlas.Trim();
    atlas.Warm(letter, 20);
    atlas.Warm(space, 20);
    const AtlasRegion warmed = atlas.ForGlyph(letter, 20, 0, 0);
    const AtlasRegion lent = atlas.ForGlyph(letter, 40, 3, 1);
    // The quad borrows the warmed letter's texture, but its size and offset must fit the larger,
    // outlined one. The border of 1 on each side comes off, the rest doubles from 20 to 40, then
    // the border and an outline of 3 go back on. A warmed width of 16 would give 14 * 2 + 8 = 36.
    EXPECT_EQ(lent.topLeftUv, warmed.topLeftUv);
    EXPECT_EQ(lent.size, (warmed.size - Vec2(2)) * 2.0f + Vec2(2 + 6));
    EXPECT_EQ(lent.offset, (warmed.offset + Vec2(1)) * 2.0f - Vec2(1 + 3));
    EXPECT_EQ(atlas.ForGlyph(space, 40, 3, 1).size, Vec2(0, 0)) << "a blank glyph stays blank";

    // The first round finds a fresh note and makes nothing; the second makes the letter. One glyph
    // is allowed per round, so an empty list afterwards means that the blank left no note either.
    for (int frame = 0; frame < 2; ++frame) {
        atlas.ForGlyph(letter, 40, 3, 1);
        atlas.MakeNoted(0, 1);
    }
    EXPECT_FALSE(atlas.HasNoted());
    const AtlasRegion made = atlas.ForGlyph(letter, 40, 3, 1);
    EXPECT_NE(made.topLeftUv, warmed.topLeftUv);
    // The letter is now drawn at 40 itself, so its edges may round differently from the doubled
    // ones, but text must not visibly jump when it takes over.
    EXPECT_NEAR(made.size.x, lent.size.x, 2);
    EXPECT_NEAR(made.size.y, lent.size.y, 2);
}

namespace {

/// A picture that fills the screen; the sheet has a small `test/dot` too.
const Sprite& Backdrop() {
    // A static local adds the sheet once, however many tests ask for the picture. Callers that
    // want `test/dot` from it have to call this first.
    static const Sprite& backdrop = []() -> const Sprite& {
        Sprites::AddSheet(R"svg(<svg>
            <symbol id="test/backdrop" viewBox="0 0 9 16"><rect width="9" height="16" fill="#00ff00"/></symbol>
            <symbol id="test/dot" viewBox="0 0 1 1"><rect width="1" height="1" fill="#ff0000"/></symbol></svg>)svg",
                          "backdrop.svg");
        return *Sprites::Find("test/backdrop");
    }();
    return backdrop;
}

}  // namespace

TEST(UiAtlas, ATallPictureHasAPageOfItsOwnUntilAFrameGoesWithoutIt) {
    const Sprite& backdrop = Backdrop();
    const Sprite& dot = *Sprites::Find("test/dot");
    UiAtlas atlas;
    atlas.Trim();
    atlas.Warm(dot, 16);
    atlas.Warm(backdrop, 80);
    atlas.TakeUploads();

    const int page = atlas.ForSprite(backdrop, 80).page;
    EXPECT_FALSE(UiAtlas::IsShared(page));
    const std::vector<UiAtlas::Upload> made = atlas.TakeUploads();
    ASSERT_EQ(made.size(), 1) << "a tall picture is never warmed, nor stands in";
    EXPECT_EQ(made[0].page, page);
    // 9 x 16 units at 80 pixels each are 720 x 1280.
    EXPECT_EQ(made[0].bitmap.width, 720);
    EXPECT_EQ(made[0].bitmap.height, 1280);

    // Trim marks the turn of a frame. The picture is drawn after this one, so the next Trim keeps
    // its page; nothing draws it between the second and the third, so the third drops it.
    atlas.Trim();
    EXPECT_EQ(atlas.ForSprite(backdrop, 80).page, page) << "kept while it is drawn";
    atlas.Trim();
    EXPECT_TRUE(atlas.TakeDroppedPages().empty());
    EXPECT_TRUE(atlas.TakeUploads().empty());
    atlas.Trim();
    EXPECT_THAT(atlas.TakeDroppedPages(), ElementsAre(page));

    EXPECT_TRUE(UiAtlas::IsShared(atlas.ForSprite(dot, 32).page));
    EXPECT_TRUE(atlas.HasNoted()) << "the warmed dot still stands in";
    atlas.ForSprite(backdrop, 80);
    // The one upload is the backdrop. The dot at 32 was lent from its warmed 16 and only noted.
    EXPECT_EQ(atlas.TakeUploads().size(), 1) << "made again when it is back";
}

TEST_F(UiDrawing, AShapeDrawnOverATallPictureTakesItsWhiteFromASharedPage) {
    Backdrop();
    Show("Back: {sprite: test/backdrop, size: [720, 1280]}, Box: {color: ink, size: [10, 10]}");
    UiPainter painter;
    painter.PaintFrame({720, 1280});
    // A batch has a single page, so the box cannot join the backdrop's batch: that page holds
    // nothing but the picture.
    ASSERT_EQ(painter.Batches().size(), 2);
    EXPECT_FALSE(UiAtlas::IsShared(painter.Batches()[0].page));
    EXPECT_TRUE(UiAtlas::IsShared(painter.Batches()[1].page));
}

TEST(UiAtlas, WarmingEverySpriteLeavesRoomAtAnyScreenSize) {
    const std::vector<const Sprite*> all = Sprites::All();
    ASSERT_GT(all.size(), 100);
    const Sprite& icon = **std::ranges::find_if(all, [](const Sprite* sprite) { return sprite->size.x <= 64; });
    for (const Vec2 screen : {Vec2(720, 1280), Vec2(1440, 2560), Vec2(2160, 3840)}) {
        Screen::SetPixelSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        UiPainter::WarmUp(all, "Quellan 工厂 0123456789");
        UiPainter painter;
        // Warming advances as frames are painted. The limit of 1000 makes a warm-up that never
        // ends fail the next check, not hang the test.
        for (int frame = 0; frame < 1000 && UiPainter::IsWarmingUp(); ++frame) painter.PaintFrame(screen);
        EXPECT_FALSE(UiPainter::IsWarmingUp());

        int pages = 0;
        // Pages count from 0, so the highest page in the uploads plus one is how many are in use.
        // One means that everything warmed fitted on the first.
        for (const UiAtlas::Upload& upload : painter.Atlas().TakeUploads()) pages = std::max(pages, upload.page + 1);
        EXPECT_EQ(pages, 1) << screen.x;
        // At a detail that no warming picks.
        EXPECT_GE(painter.Atlas().ForSprite(icon, 5.5f).page, 0) << screen.x;
        EXPECT_TRUE(painter.Atlas().HasNoted()) << "the warmed picture stood in, so none was lost to a trim";
    }
}
