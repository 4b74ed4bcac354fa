#include "UiFixture.h"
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
    UiPainter painter;
    painter.PaintFrame({720, 1280});
    float area = 0;
    for (const UiPainter::Batch& batch : painter.Batches()) {
        for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
            const auto corner = [&](int which) { return Vec3(batch.vertices[batch.indices[i + which]].position, 0); };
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
    for (const FillMode mode : EnumValues<FillMode>()) {
        box->SetFillMode(mode);
        EXPECT_NEAR(PaintedArea(), 5000, 1) << EnumName(mode);
    }
    box->SetFillMode(FillMode::Right);
    box->SetFillAmount(1);
    box->SetSprite("kit_card");
    box->Transform().SetAnchoredPosition({200, 200});
    EXPECT_NEAR(PaintedArea(), 5000, 1);
}

TEST_F(UiDrawing, ANestedCanvasSortsAboveLaterSiblingsAndMasksClipParticles) {
    Show(
        "Over: {order: 3, color: ink, size: [100, 100]}, Under: {color: go, size: [100, 100]},"
        "Window: {size: [100, 100], components: [Mask], children: {"
        "  Sparks: {UiParticles: {count: 40, loop: true, speed: [300, 400]}}}}");
    std::vector<std::string> order;
    for (const Canvas::Entry& entry : Canvas::ScreenGraphics()) order.push_back(entry.graphic->Owner().Name());
    EXPECT_THAT(order, ElementsAre("Under", "Sparks", "Over"));

    Find("Over")->SetActive(false);
    Find("Under")->SetActive(false);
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
    EXPECT_LE(reach(), 50.01f);
    Find<Mask>("Window")->SetEnabled(false);
    EXPECT_GT(reach(), 100);
}

TEST_F(UiDrawing, TheHoleMaskCoversAllButItsHole) {
    Show("Dark: {HoleMask: {cornerRadius: 0}}");
    Find<HoleMask>("Dark")->SetHole({-200, 500}, {200, 100});
    EXPECT_NEAR(PaintedArea(), 720 * 1280 - 200 * 100, 10);
}

TEST_F(UiDrawing, AWorldCanvasFacesTheCameraAndZoomsWithIt) {
    Show("");
    Template::AddFile(
        "children: {Eye: {at: [0, 50, -50], rot: [45, 0, 0], Camera: {orthographicSize: 16}},"
        "           Van: {rot: 70, children: {Sign: {use: WorldCanvas, color: ink}}}}",
        "yard.yaml");
    const Ref<SceneObject> yard = Template::Get("yard").Instantiate();
    EXPECT_NEAR(PaintedArea(), 400 * 120, 1);
    EXPECT_FALSE(yard->TryFind<RectTransform>("Van"));
}

TEST_F(UiDrawing, TextWrapsThenShrinksInEveryScript) {
    Show("Label: {text: '', fontSize: 30, size: [200, 120]}");
    const Ref<Text> label = Find<Text>("Label");
    for (const char* text : {"Upgrade the washing machine", "Улучшить мою машину", "อัปเกรดเครื่องซักผ้าของคุณตอนนี้",
                             "升级你的清洗机以获得收入", "洗浄機をアップグレード", "세척기를 지금 업그레이드"}) {
        label->SetText(text);
        EXPECT_EQ(label->ShownFontSize(), 30) << text;
        EXPECT_GT(label->ShownArea().height, 60) << text;
        EXPECT_FALSE(label->Overflows() || label->HasMissingGlyphs()) << text;
    }

    label->SetText("Geschwindigkeitsbonus");
    EXPECT_LT(label->ShownFontSize(), 30);
    EXPECT_LT(label->ShownArea().height, 30) << "a word shrinks before it breaks";

    label->SetText(std::string(500, 'W'));
    EXPECT_TRUE(label->Overflows());
    label->SetText("\U0010FFFD");
    EXPECT_TRUE(label->HasMissingGlyphs());
}

TEST(Typesetter, BreaksJapaneseAndKoreanOnlyBetweenPhrases) {
    const auto linesWhenSqueezed = [](const char* language, const char* text) {
        Typesetter::SetLanguage(language);
        return Typesetter::Set(RichText::Plain(text), {.fontSize = 30, .wrapWidth = 1}).lineCount;
    };
    EXPECT_EQ(linesWhenSqueezed("ja", "キャンセル"), 1);
    EXPECT_EQ(linesWhenSqueezed("ja", "接続を確認して、再度お試しください。"), 3);
    EXPECT_EQ(linesWhenSqueezed("ko", "보석 10개를 받으세요."), 3);
    EXPECT_EQ(linesWhenSqueezed("zh", "观看广告"), 4);
}

TEST(RichText, SurvivesAnyMarkup) {
    const std::pair<const char*, const char*> cases[] = {{"<b>a</i></b></b>c", "ac"},
                                                         {"1 < 2 <3> <b", "1 < 2 <3> <b"},
                                                         {"<size=x><color=>a</color=>", "a"},
                                                         {"<<i>>", "<>"}};
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).plain, plain);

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
        EXPECT_TRUE(area > 0 || damaged.size() < markup.find("升")) << damaged;
    });
}

TEST(Sprites, VariantsRecolourWhatTheyBorrowFromOtherSheets) {
    Sprites::AddSheet(R"svg(<svg><defs><linearGradient id="paint"><stop stop-color="#ff0000"/></linearGradient></defs>
        <symbol id="test/dot" viewBox="0 0 1 1"><rect width="1" height="1" fill="url(#paint)"/></symbol></svg>)svg",
                      "a.svg");
    Sprites::AddSheet(R"svg(<svg><defs><linearGradient id="paint"><stop stop-color="#00FF00"/></linearGradient></defs>
        <symbol id="test pair" viewBox="0 0 2 1">
          <use href="#test/dot" width="1" height="1"/><rect x="1" width="1" height="1" fill="url(#paint)"/></symbol>
        <symbol id="test blue" data-base="test pair" data-recolor="#FF0000=#0000FF"/></svg>)svg",
                      "b.svg");
    EXPECT_THAT(Sprites::Rasterise(*Sprites::Find("test pair"), 2, 1).pixels, ElementsAre(0xFFFF0000, 0xFF00FF00));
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
