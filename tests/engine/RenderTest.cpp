/*
 * Checks what is drawn by reading pixels back from a hidden window, and checks camera conversions
 * and shape meshes without drawing. In the Drawing fixture, Stage puts the given children under a
 * fixed light and camera, and ColourAt draws a frame and samples it. One renderer serves a whole
 * test, so a change made between two draws also tests what the renderer keeps from the frame
 * before. The room and the keep-out areas of WorldText are shared by all texts, so tests that set
 * them put them back.
 */
#include <numeric>

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/WorldText.h"
#include "engine/render/shape/Shape.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 0.01f; }

Ref<SceneObject> Build(const std::string& yaml) {
    Template::AddFile(yaml, "stage.yaml");
    return Template::Get("stage").Instantiate();
}

/// Looks straight down on 20 by 20 units, x to the right and z up, with the sun on the right.
class Drawing : public testing::Test {
protected:
    // The children are pasted in after Camera, so their text must be indented by two spaces.
    Ref<SceneObject> Stage(const std::string& children) {
        return Build(R"(
Lighting: {sun: [1, 1, 0]}
children:
  Camera: {at: [0, 50, 0], rot: [90, 0, 0], Camera: {orthographicSize: 10, background: "#000000"}}
)" + children);
    }

    // A unit is 10 pixels and row 0 is z = 10, so (4, 5) reads row 50, column 140. Keep x within
    // -10 to 9 and z within -9 to 10; an x of 10 would read the start of the next row.
    glm::ivec3 ColourAt(int x, int z) {
        renderer.Draw();
        const uint32_t pixel = renderer.Pixels().at((100 - z * 10) * 200 + 100 + x * 10);
        return {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF};
    }

    // Declared before the renderer, so it is open when the renderer is made and closes after the
    // renderer is gone.
    Window window{{.size = {200, 200}, .hidden = true}};
    Renderer renderer;
};

}  // namespace

TEST(Camera, ConvertsInLogicalPixelsWithNoWindow) {
    Screen::SetPixelSize(1080, 1920);
    Screen::SetResolution(720, 1280);
    Build("{at: [10, 20, 10], rot: [45, 225, 0], Camera: {orthographicSize: 32}}");
    const auto camera = Camera::Main();
    const SceneObject& eye = camera->Owner();
    // The view is 32 units high to each side of its middle and, at 720 by 1280, 18 wide. So 9 to
    // the right and 16 up are halfway to the edges: 360 + 180 = 540 and 640 + 320 = 960. In the
    // window's own pixels it would be 810 and 1440.
    const Vec3 point = eye.Position() + eye.Forward() * 30.0f + eye.Right() * 9.0f + eye.Up() * 16.0f;

    EXPECT_THAT(camera->WorldToScreenPoint(point), IsAt(Vec3(540, 960, 30)));
    EXPECT_THAT(camera->ScreenPointToRay({540, 960}).At(30 - camera->nearClipPlane), IsAt(point));
}

// Boxes stand on the ground and are centred in x and z. In the first case the turn lays the length
// of 4 along x, so the box spans 3 - 2 = 1 to 3 + 2 = 5. In the third, three copies 2 apart in z
// end at 4 + 0.5 = 4.5.
TEST(Shape, PlacesAndSizesItsParts) {
    const struct {
        const char* parts;
        Vec3 low, high;
    } cases[] = {
        {"box 2 1 4 at 3 0 0 turn 90", {1, 0, -1}, {5, 1, 1}},
        {"cyl 1 4 x sides 4", {-2, -1, -1}, {2, 1, 1}},
        {"box 1 1 1 at 2 0 0 mirror x repeat 3 0 0 2", {-2.5, 0, -0.5}, {2.5, 1, 4.5}},
        {"group up 5 // a note; with a mark\n  ball 1 sides 4; rect 4 4\nrect 1 1", {-2, 0, -2}, {2, 6, 2}},
        {"group avoid 1 -1 9 1\n  rect 1 1 spots 0 0 5 0", {-0.5, 0, -0.5}, {0.5, 0, 0.5}},
        {"road 2 0 0 0 10 10 10 height 1", {-1, 0, 0}, {10, 1, 11}},
    };
    for (const auto& [parts, low, high] : cases) {
        const Extent extent = Shape::FromText(parts).MeshAt(Detail::Fine).extent;
        EXPECT_THAT(extent.low, IsAt(low)) << parts;
        EXPECT_THAT(extent.high, IsAt(high)) << parts;
    }
}

TEST(Shape, SolidsAreClosedAndFaceOutwards) {
    for (const char* parts :
         {"box 2 1 3", "box 2 1 3 round .5 taper .7", "cyl 1 2 z", "cone 1 2", "ball 1 2 1 flat", "torus 2 .5",
          "wedge 1 2 3", "slab 1 0 0 4 0 4 4 2 1 0 4", "pipe .3 0 0 0 0 2 0 2 2 1 round .5"}) {
        // Over a closed surface the areas, each along its outward normal, cancel.
        Vec3 sum(0);
        for (const Mesh::Piece& piece : Shape::FromText(parts).MeshAt(Detail::Fine).clusters.at(0).pieces) {
            for (const auto& [corners, normal] : piece.solid->triangles) {
                const auto at = [&](int corner) { return piece.solid->vertices[corners[corner]].position; };
                // The length of the cross product is twice the area, which does not matter for a
                // sum of zero. It ignores the winding of the corners, so the direction comes from
                // the stored normal alone.
                sum += normal * glm::length(glm::cross(at(1) - at(0), at(2) - at(0)));
            }
        }
        EXPECT_THAT(sum, IsAt(Vec3(0))) << parts;
    }
}

TEST(Shape, MistakesAreNamed) {
    Template::AddFile("shapes:\n  Loop: Loop up 1", "loop.yaml");
    const std::pair<const char*, const char*> cases[] = {
        {"box 1 1", "'box' cannot take 2 numbers"},
        {"blob 1", "\"blob\""},
        {"box 1 1 1 mauvish", "'mauvish'"},
        {"box 1 1 1 mirror q", "needs an axis"},
        {"Loop", "loop.yaml:2: a shape contains itself"},
    };
    for (const auto& [parts, message] : cases) {
        EXPECT_THAT([&] { Shape::FromText(parts); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(Drawing, ABoxCastsItsShadowAwayFromTheSun) {
    Stage("  Scene: {parts: 'rect 20 20 #C8C8C8; box 4 4 4 #C8C8C8 at 0 0 5'}");
    // The sun stands at 45 degrees on the right, so the box, 4 high and 2 to each side, shades the
    // floor from x = -6 to -2. The point at -4 is in the middle of that, the one at 4 in full
    // light.
    EXPECT_LT(ColourAt(-4, 5).r, ColourAt(4, 5).r - 30);
    EXPECT_EQ(ColourAt(-4, -5), ColourAt(4, 5));
    EXPECT_EQ(ColourAt(0, 5), ColourAt(4, 5)) << "the top must not shade itself";
}

TEST_F(Drawing, APictureKeptThroughChangesMatchesOneDrawnAfresh) {
    Screen::SetPixelSize(500, 420);
    const auto stage = Stage(R"(
  Floor: {parts: 'rect 90 90 #C8C8C8 checks 3 .2; road .2 -30 -25 30 28 #FF0000; box 2 3 2 #40C040 at -4 0 3'}
  Belt: {parts: 'road 1 -9 -8 9 -3 #4040C0 stripes x 1 .5 scroll 1 up .1'}
  Glass: {parts: 'box 9 1 9 #FFFFFF clear .4 at 3 0 4'}
  Cart: {parts: 'box 1 1 1 #C04040 up 3'})");
    const auto cart = stage->Find("Cart"), camera = stage->Find("Camera");
    // The changes add up: each one starts from the scene that those before it left, so their order
    // matters.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move",
         [&] {
             cart->SetPosition({4, 0, 3});
         }},
        {"time", [] { RunSeconds(0.3f); }},
        {"a short pan",
         [&] {
             camera->SetPosition({0.73f, 50, -0.31f});
         }},
        {"a long pan",
         [&] {
             camera->SetPosition({-7.1f, 50, 9.4f});
         }},
        {"a removal", [&] { cart->SetActive(false); }},
        {"a zoom", [] { Camera::Main()->orthographicSize = 11; }},
    };
    const auto differs = [](uint32_t a, uint32_t b) {
        constexpr int kRounding = 3;
        constexpr glm::ivec4 kShifts(0, 8, 16, 24);
        const glm::ivec4 apart = (glm::ivec4(a) >> kShifts & 0xFF) - (glm::ivec4(b) >> kShifts & 0xFF);
        return glm::any(glm::greaterThan(glm::abs(apart), glm::ivec4(kRounding)));
    };
    // Gives the renderer a picture to keep. Without it the first change would be drawn afresh on
    // both sides and prove nothing.
    renderer.Draw();
    for (const auto& [name, change] : changes) {
        change();
        renderer.Draw();
        Renderer fresh;
        fresh.Draw();
        const std::vector<uint32_t> kept = renderer.Pixels(), wanted = fresh.Pixels();
        // Where an edge was cut at a tile's border, a sample may fall on its other side.
        constexpr int kStraySamples = 40;
        // Compares the two pictures pixel by pixel and adds up the pairs in which some channel is
        // more than kRounding apart.
        EXPECT_LT(std::transform_reduce(kept.begin(), kept.end(), wanted.begin(), 0, std::plus(), differs),
                  kStraySamples)
            << name;
    }
}

// The glow keeps light and shade out of the colour, so the pixels can be compared exactly with the
// paint.
TEST_F(Drawing, ChangesToAModelShowInTheNextFrame) {
    const auto model = Stage("  Box: {parts: box 2 1 2 body glow, paint: 'body=#FF0000'}")->Find<Model>("Box");
    EXPECT_EQ(ColourAt(0, 0), glm::ivec3(255, 0, 0));
    model->SetMaterial("body=#00FF00");
    EXPECT_EQ(ColourAt(0, 0), glm::ivec3(0, 255, 0));
    model->Owner().SetPosition({5, 0, 0});
    EXPECT_EQ(ColourAt(0, 0), glm::ivec3(0));
    EXPECT_EQ(ColourAt(5, 0), glm::ivec3(0, 255, 0));
    model->Owner().SetActive(false);
    EXPECT_EQ(ColourAt(5, 0), glm::ivec3(0));
}

TEST_F(Drawing, FloatingSceneTextShowsOverTheSceneWithItsOutline) {
    const auto sign = Stage(R"(
  Roof: {parts: 'box 20 1 20 #0000FF at 0 5 0'}
  Sign: {rot: [-90, 0, 0], WorldText: {text: "█", size: 8, color: "#FFFFFF", floating: true}})")
                          ->Find<WorldText>("Sign");
    const auto redPixels = [&] {
        renderer.Draw();
        return std::ranges::count_if(renderer.Pixels(), [](uint32_t pixel) {
            return (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) < 60 && (pixel & 0xFF) < 60;
        });
    };
    EXPECT_EQ(ColourAt(0, 0), glm::ivec3(255));
    // The roof shows beside the text, so the white in the middle is not due to the roof being left
    // out.
    EXPECT_GT(ColourAt(8, 0).b, 200);
    EXPECT_EQ(redPixels(), 0);
    sign->outline = 0.2f;
    sign->outlineColor = Color::FromRgb(0xFF0000);
    EXPECT_GT(redPixels(), 100);
    EXPECT_EQ(ColourAt(0, 0), glm::ivec3(255));
}

// A figure that rises from the scene is drawn with the scene, under every panel: a pop-up's card over one of its ends
// hides that end, and the rest shows beside the card.
TEST_F(Drawing, FiguresThatRiseFromTheSceneLieUnderThePanels) {
    Stage(R"(
  Figure: {WorldText: {text: "█", size: 8, color: "#FFFFFF", floating: true, keepInView: true, lifetime: 3}})");
    // The card takes the left half of the screen, up to x = 0, while the figure reaches to both
    // sides of it.
    Template::AddFile("use: ScreenCanvas\nchildren: {Card: {color: '#FF0000', anchor: [0, 0, 0.5, 1]}}", "card.yaml");
    EXPECT_EQ(ColourAt(-2, 0), glm::ivec3(255));
    const Ref<SceneObject> card = Template::Get("card").Instantiate();
    EXPECT_EQ(ColourAt(-2, 0), glm::ivec3(255, 0, 0));
    EXPECT_EQ(ColourAt(2, 0), glm::ivec3(255));
    card->Destroy();
}

// Payments that rise from one place, or from two places side by side, ran their figures into one ("1.5B7.2B"). A
// figure that stays is never moved; one that rises and goes steps up clear of those that came before it.
TEST_F(Drawing, FiguresThatRiseAndGoStepClearOfTheOthers) {
    const auto stage = Stage(R"(
  Board: {at: [0, 1, 0], WorldText: {text: "8888", size: 2, color: "#FFFFFF", floating: true}}
  First: {at: [0.5, 1, 0], WorldText: {text: "1.5B", size: 2, color: "#FFFFFF", floating: true, lifetime: 3}}
  Second: {at: [1, 1, -0.5], active: false, WorldText: {text: "7.2B", size: 2, color: "#FFFFFF", floating: true,
                                                        lifetime: 3}})");
    const auto shown = [&](const char* name) { return stage->Find<WorldText>(name)->ShownRect(); };
    // Hidden first so that the board is measured with no other figure near it.
    stage->Find("First")->SetActive(false);
    renderer.Draw();
    const Rect board = shown("Board");
    stage->Find("First")->SetActive(true);
    renderer.Draw();
    const Rect first = shown("First");
    RunSeconds(0.5f);
    stage->Find("Second")->SetActive(true);
    renderer.Draw();

    EXPECT_EQ(shown("Board"), board);
    EXPECT_EQ(shown("First"), first);
    // Screen y grows downwards, so a bottom edge with a smaller y than the board's top lies wholly
    // above the board.
    EXPECT_LT(first.Max().y, board.y);
    EXPECT_LT(shown("Second").Max().y, first.y);
    // The two are placed 0.5 units apart in x, which is 5 pixels.
    EXPECT_NEAR(shown("Second").Center().x, first.Center().x + 5, 0.5f) << "it only rises";

    // Side by side and nearly touching, two figures read as one.
    stage->Find("Second")->SetActive(false);
    const Ref<SceneObject> beside = stage->Find("Second");
    // The width is in pixels and 10 of them make a unit. The places end up one width and 2 pixels
    // apart, at the same height, so a plain test for overlap might let them pass.
    beside->SetPosition(stage->Find("First")->Position() + Vec3((first.width + 2) / 10, 0, 0));
    beside->SetActive(true);
    renderer.Draw();
    EXPECT_LT(shown("Second").Max().y, first.y);
}

// Nor does it show behind what the screen over the scene puts there, such as a machine's upgrade arrow.
TEST_F(Drawing, FiguresThatRiseAndGoKeepOutOfWhatCoversTheScene) {
    const auto figure = Stage(R"(
  Figure: {at: [0, 1, 0], WorldText: {text: "2.5K", size: 2, color: "#FFFFFF", floating: true, lifetime: 3}})")
                            ->Find<WorldText>("Figure");
    renderer.Draw();
    const Rect alone = figure->ShownRect();
    const Rect arrow = Rect::FromCorners(alone.Center() - Vec2(10), alone.Center() + Vec2(10));
    WorldText::SetKeepOut({arrow});
    renderer.Draw();
    // Cleared before the expectations, since it applies to every text and would otherwise carry
    // over into the tests that follow.
    WorldText::SetKeepOut({});
    EXPECT_LT(figure->ShownRect().Max().y, arrow.y);
    EXPECT_NEAR(figure->ShownRect().x, alone.x, 0.01f);
}

TEST_F(Drawing, StoppedParticlesFinishTheirFlight) {
    const auto smoke =
        Stage("  Smoke: {Particles: {parts: ball 3 glow, count: 1, loop: true}}")->Find<Particles>("Smoke");
    smoke->Play();
    RunSeconds(2.3f);
    smoke->Stop();
    RunSeconds(0.2f);
    // Stopping ends the playing at once, while the particle already in the air is still drawn. It
    // has gone 0.7 seconds later, and no new one has followed despite the loop.
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_EQ(ColourAt(0, 0), glm::ivec3(255));
    RunSeconds(0.7f);
    EXPECT_EQ(ColourAt(0, 0), glm::ivec3(0));
}

TEST_F(Drawing, AFigureThatKeepsInViewShowsWholeWithinItsRoom) {
    // The columns that a white text lights, and how many pixels.
    struct Lit {
        // The bounds start outside the picture on the wrong sides, so the first lit pixel sets
        // both; with none lit, pixels stays 0.
        int left = 200, right = -1, pixels = 0;
    };
    const auto lit = [&] {
        renderer.Draw();
        Lit found;
        const std::vector<uint32_t> pixels = renderer.Pixels();
        for (int i = 0; i < std::ssize(pixels); ++i) {
            if (((pixels[i] >> 8) & 0xFF) < 128) continue;
            found.left = std::min(found.left, i % 200);
            found.right = std::max(found.right, i % 200);
            ++found.pixels;
        }
        return found;
    };
    const auto figure = Stage(R"(
  Figure: {at: [0, 1, 0], WorldText: {text: "8888", size: 2.5, color: "#FFFFFF", floating: true, keepInView: true}})")
                            ->Find<WorldText>("Figure");
    const Lit whole = lit();
    ASSERT_GT(whole.right - whole.left, 40);

    // This is column 195. The text is more than 40 pixels wide, so over half of it would not fit
    // unless it were moved.
    figure->Owner().SetPosition({9.5f, 1, 0});
    const Lit atEdge = lit();
    EXPECT_LT(atEdge.right, 199);
    EXPECT_EQ(atEdge.pixels, whole.pixels);
    EXPECT_EQ(atEdge.right - atEdge.left, whole.right - whole.left);

    figure->keepInView = false;
    EXPECT_EQ(lit().right, 199) << "only figures that ask to are moved";
    figure->keepInView = true;

    // Whatever it rises from must be on screen; rising from beyond the edge, it shows no part of itself.
    figure->keepInView = false;
    // The place itself is now at column 205, just off the screen, but more than 20 pixels of text
    // extend to its left.
    figure->Owner().SetPosition({10.5f, 1, 0});
    ASSERT_GT(lit().pixels, 0) << "half of it reaches into the screen";
    figure->keepInView = true;
    EXPECT_EQ(lit().pixels, 0);

    // The room is given in fractions of the screen, here the left half, so the text has to end
    // before column 100.
    WorldText::SetRoom({0, 0, 0.5f, 1});
    figure->Owner().SetPosition({0, 1, 0});
    const Lit inRoom = lit();
    WorldText::SetRoom({0, 0, 1, 1});
    EXPECT_LT(inRoom.right, 100);
    EXPECT_EQ(inRoom.pixels, whole.pixels);
}
