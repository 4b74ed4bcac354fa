#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiState.h"

/// Turns what graphics draw, in their own units, into batches of triangles in the window's pixels.
class UiPainter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
        float grey;
    };

    /// Triangles that share an atlas page.
    struct Batch {
        int page = 0;
        std::vector<Vertex> vertices = {};
        std::vector<std::uint32_t> indices = {};
    };

    /// For shapes with no picture, whose corners take `UiAtlas::WhiteUv()`.
    static constexpr int kAnyPage = -1;

    /// Paints every canvas, back to front, for a picture of this many pixels.
    void PaintFrame(Vec2 pixelSize);
    const std::vector<Batch>& Batches() const { return batches_; }
    UiAtlas& Atlas() { return atlas_; }

    // For the graphic being drawn.

    /// A convex shape.
    void Polygon(int page, std::span<const Corner> corners);
    /// `uv` runs the same way as `area`: its minimum belongs to the bottom left corner.
    void Quad(int page, Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax, Color color);

    /// Pixels to the unit at which to rasterise. It moves in steps, so that a scaling widget reuses its pictures.
    float Detail() const { return detail_; }
    /// Where a point lands, in pixels, when a unit is exactly `Detail()` upright pixels.
    std::optional<Vec2> ExactPixel(Vec2 point) const;
    /// How far the graphic is pressed down, when it is the face of a held button.
    float Sink() const { return state_.sink; }

private:
    Vertex ToVertex(const Corner& corner) const;
    void Clip(std::vector<Vertex>& polygon);

    UiAtlas atlas_;
    std::vector<Batch> batches_;
    std::vector<Vertex> polygon_;
    std::vector<Vertex> clipped_;
    UiState state_;
    Vec2 toPixels_{1, 1};
    float detail_ = 1;
};
