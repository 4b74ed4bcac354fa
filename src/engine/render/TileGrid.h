#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Batch.h"

/// Finds the parts of the view that differ from the last frame, and cuts batches down to them.
///
/// The tiles are fixed to the world, so a pan only brings new ones in at the edge. Each frame every triangle adds
/// its hash to the tiles that it can affect; a tile whose sum has changed is stale. Nothing has to report a change.
class TileGrid {
public:
    static constexpr int kTilePixels = 32;

    /// Stale tiles side by side in one row: columns `first` up to but not including `end`.
    struct Run {
        int row;
        int first;
        int end;
    };

    /// Starts a frame for a picture of `pixels`. Every tile is stale when `look` differs from the last frame's.
    void Aim(const Mat4& viewProjection, glm::ivec2 pixels, uint64_t look);
    /// The camera's view, widened to whole tiles.
    const Mat4& Projection() const { return projection_; }
    /// In tiles.
    glm::ivec2 Size() const { return size_; }
    /// Where the picture's bottom left corner lies in the grid, in pixels.
    glm::ivec2 Inset() const { return inset_; }
    /// The place that a tile of the grid keeps, in a store of the grid's size, however the view pans.
    glm::ivec2 SlotOf(glm::ivec2 tile) const { return (firstSlot_ + tile) % size_; }

    /// `seconds` is the clock of the patterns that scroll.
    void AddSurfaces(const Batch& batch, float seconds);
    /// A shadow may lie anywhere between its caster and the ground, and is blurred by `blur` world units.
    void AddCasters(const Batch& batch, Vec3 towardsSun, float blur);
    /// Ends the adding. The caller must redraw these.
    const std::vector<Run>& FindStale();

    /// Drops what is of no use to the stale tiles. What is left may spill over into the others.
    void TrimSurfaces(Batch& batch);
    void TrimCasters(Batch& batch) const;

private:
    /// Tiles from `low` up to but not including `end`.
    struct Box {
        int Area() const { return (end.x - low.x) * (end.y - low.y); }

        glm::ivec2 low;
        glm::ivec2 end;
    };
    /// A vertex of the batch at hand.
    struct Point {
        Vec2 at;
        uint64_t hash;
    };

    template <class Hash>
    void Place(const Batch& batch, Hash hash);
    Box BoxOf(Vec2 low, Vec2 high) const;
    Box SpanIn(int row, const std::array<Vec2, 3>& corners) const;
    void Mark(Box box, uint64_t hash);
    int StaleIn(Box box) const;
    void AddCut(Batch& batch, std::span<const uint32_t, 3> triangle, const std::array<Vec2, 3>& corners, Run run);

    glm::ivec2 size_{0};
    glm::ivec2 inset_{0};
    glm::ivec2 firstSlot_{0};
    Mat4 projection_{1.0f};
    glm::mat4x2 toTiles_{0.0f};

    /// This frame's sums by tile, and by slot those of the tiles as they were drawn.
    std::vector<uint64_t> sums_;
    std::vector<uint64_t> drawn_;
    std::vector<Run> stale_;
    /// For each row, and one more, its first run.
    std::vector<size_t> rowStarts_;
    /// For each corner of a tile, how many stale tiles lie below and left of it.
    std::vector<int> staleBefore_;

    std::vector<Point> points_;
    std::vector<Box> casterBoxes_;
    std::vector<uint32_t> keptIndices_;
};
