#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiAtlas.h"

/// Turns what graphics draw, in their own units, into batches of triangles in the window's pixels.
/// Masks are applied here, by cutting the triangles, so they never break a batch.
class UiPainter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv = UiAtlas::WhiteUv();
        /// In place of the graphic's colour or gradient.
        std::optional<Color> color = {};
    };

    struct Vertex {
        /// From the bottom left.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        Vec4 color;
        float grey;
    };

    /// Without a GPU, the texture look-up and the blending are most of what a pixel costs, so wide
    /// stretches of one colour do without the first, and when they can without both.
    enum class Ink { Textured, Plain, Opaque };

    /// Triangles that are drawn alike.
    struct Batch {
        Ink ink = Ink::Textured;
        int page = 0;
        std::vector<Vertex> vertices = {};
        std::vector<std::uint32_t> indices = {};
    };

    /// For shapes with no picture.
    static constexpr int kAnyPage = -1;

    /// Has the frames from now on make a few of these pictures each, ahead of need, so that a panel which opens later
    /// finds a picture of every sprite and letter it shows: the sprites at the finest detail at which they all fit in
    /// a part of the atlas, and the glyphs of every character of `texts` at one size, in the current language.
    static void WarmUp(std::vector<const Sprite*> sprites, std::string_view texts);
    static bool IsWarmingUp();
    /// Has the next frame make every picture at its own size, as an `exact` one does. For the frame in which a loading
    /// screen goes: the player sees it whole for the first time, and would see its new pictures soft, where the launch
    /// has time to spare.
    static void PaintNextExactly();

    /// Paints every canvas, back to front, for a picture of this many pixels. Then makes a few of the pictures that
    /// were drawn by a stand-in, and of those still to be warmed. An `exact` frame has none stand in.
    void PaintFrame(Vec2 pixelSize, bool exact = false);
    const std::vector<Batch>& Batches() const { return batches_; }
    UiAtlas& Atlas() { return atlas_; }

    // For the graphic that is being drawn.

    /// A convex shape.
    void Polygon(int page, std::span<const Corner> corners);
    /// Covers `area` with `part` of a picture, given in fractions from its bottom left.
    void Quad(const Rect& area, const AtlasRegion& picture, const Rect& part = {0, 0, 1, 1},
              std::optional<Color> color = {});
    /// The sprite, rasterised for drawing at `zoom` times its native size. Plain white for none.
    AtlasRegion Picture(const Sprite* sprite, float zoom);

    /// Pixels to the unit at which to rasterise. It moves in steps, so a scaling widget reuses its pictures.
    float Detail() const { return detail_; }
    /// Where a point lands, in pixels; nothing unless a unit is exactly `Detail()` upright pixels.
    std::optional<Vec2> ExactPixel(Vec2 point) const;
    /// How far the graphic has been pushed down, when it is the face of a held button.
    float Sink() const;

private:
    void WarmSome();
    void Paint(const Canvas::Entry& entry);
    Vertex ToVertex(const Corner& corner) const;
    Ink InkFor(int page) const;
    Batch& BatchFor(Ink ink, int page);
    void CutPolygonAt(int axis, float limit, float inwards);

    UiAtlas atlas_;
    std::vector<Batch> batches_;
    Vec2 pixelSize_;
    float pixelsPerUnit_ = 1;

    const Canvas::Entry* entry_ = nullptr;
    Rect area_;
    Rect clip_;
    glm::mat3x2 toPixels_;
    float detail_ = 1;
    std::vector<Vertex> polygon_;
    std::vector<Vertex> uncut_;
};
