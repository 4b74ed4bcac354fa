/*
 * Sums the hashes of triangles into the tiles they can touch, compares the sums with the last
 * frame's, and cuts batches down to the tiles that changed. The order in a frame is fixed: Aim
 * seeds the sums, AddSurfaces and AddCasters add to them, FindStale compares and stores them, and
 * only then can the Trim calls ask what is stale. Place refills one shared list of points for the
 * batch at hand, while TrimCasters relies on the boxes that AddCasters left.
 */
#include "engine/render/TileGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Hash.h"

namespace {

/// A triangle that spans no more tiles than this is cheaper to treat as its box, and to draw whole.
constexpr int kLargestWhole = 6;
/// Near the edge of the view a tall thing's shadow can lie off the shadow map, so a tile that came in through
/// this border is drawn once more.
constexpr int kBorderTiles = 4;

using Corners = std::array<Vec2, 3>;

Vec2 Lowest(const Corners& corners) { return glm::min(corners[0], glm::min(corners[1], corners[2])); }
Vec2 Highest(const Corners& corners) { return glm::max(corners[0], glm::max(corners[1], corners[2])); }

std::span<const uint32_t, 3> TriangleAt(const Batch& batch, size_t index) {
    return std::span<const uint32_t, 3>(&batch.indices[index], 3);
}

/// What is left of a triangle after up to four straight cuts.
class Offcut {
public:
    /// `weights` are the shares of the triangle's three corners.
    struct Corner {
        Vec2 at;
        Vec3 weights;
    };

    explicit Offcut(const Corners& at) : corners_{{{at[0], {1, 0, 0}}, {at[1], {0, 1, 0}}, {at[2], {0, 0, 1}}}} {}

    void KeepBetween(int axis, int low, int high) {
        Cut(axis, static_cast<float>(low), 1);
        Cut(axis, static_cast<float>(high), -1);
    }

    std::span<const Corner> Outline() const { return std::span(corners_).first(count_); }

private:
    // A cut adds at most one corner to a convex outline, so four cuts bring a triangle to seven at
    // most.
    static constexpr size_t kMostCorners = 8;

    // Keeps what is at or above the limit when `inwards` is 1, at or below it when -1, and puts a
    // new corner where an edge crosses. With the limit at 2, an edge from 1 to 5 has depths -1 and
    // 3, so t is 0.25 and the new corner lands on 2.
    void Cut(int axis, float limit, float inwards) {
        const auto uncut = corners_;
        const size_t count = std::exchange(count_, 0);
        const auto depth = [&](const Corner& corner) { return (corner.at[axis] - limit) * inwards; };
        for (size_t i = 0; i < count && count_ + 1 < kMostCorners; ++i) {
            const Corner &from = uncut[i > 0 ? i - 1 : count - 1], &to = uncut[i];
            if ((depth(from) < 0) != (depth(to) < 0)) {
                const float t = depth(from) / (depth(from) - depth(to));
                corners_[count_++] = {glm::mix(from.at, to.at, t), glm::mix(from.weights, to.weights, t)};
            }
            if (depth(to) >= 0) corners_[count_++] = to;
        }
    }

    std::array<Corner, kMostCorners> corners_;
    size_t count_ = 3;
};

/// Written from the first corner so that what all three share, such as a floor's height, stays exact.
template <class Value>
Value Blend(Vec3 weights, Value a, Value b, Value c) {
    return a + (b - a) * weights.y + (c - a) * weights.z;
}

}  // namespace

void TileGrid::Aim(const Mat4& viewProjection, glm::ivec2 pixels, uint64_t look) {
    const Vec2 half = Vec2(pixels) / 2.0f;
    // The view moves by whole pixels, or no tile could be kept through a pan.
    const glm::ivec2 corner(glm::round(-(Vec2(viewProjection[3]) + 1.0f) * half));
    const glm::ivec2 firstTile(glm::floor(Vec2(corner) / Vec2(kTilePixels)));
    // Rounded up, and one more because the picture can start inside a tile: 1080 pixels fill 34
    // tiles and get 35.
    size_ = (pixels + kTilePixels - 1) / kTilePixels + 1;
    inset_ = corner - firstTile * kTilePixels;
    // The remainder of a negative number is not positive, hence the second step: tile -3 in a grid
    // of 35 gets slot 32.
    firstSlot_ = (firstTile % size_ + size_) % size_;

    projection_ = viewProjection;
    // Only the last column carries the pan, and it becomes a whole number of tiles. No division by
    // w is made, so the projection must be one without perspective.
    for (int column = 0; column < 4; ++column) {
        const bool isShift = column == 3;
        toTiles_[column] = isShift ? -Vec2(firstTile) : Vec2(viewProjection[column]) * half / Vec2(kTilePixels);
        const Vec2 clip = toTiles_[column] * 2.0f / Vec2(size_) - (isShift ? 1.0f : 0.0f);
        projection_[column].x = clip.x;
        projection_[column].y = clip.y;
    }

    // The shift is left out, so a pan keeps the sums, while a zoom, a turn or a new size changes
    // them.
    const uint64_t view = HashOf(look, size_, toTiles_[0], toTiles_[1], toTiles_[2]);
    sums_.clear();
    for (int row = 0; row < size_.y; ++row) {
        for (int column = 0; column < size_.x; ++column) {
            // A tile that moves out of the border loses this 1, and so its sum differs and it is
            // redrawn.
            const bool inBorder = std::min({row, column, size_.y - 1 - row, size_.x - 1 - column}) < kBorderTiles;
            sums_.push_back(HashOf(view, firstTile + glm::ivec2(column, row)) + inBorder);
        }
    }
    drawn_.resize(sums_.size());
    casterBoxes_.clear();
}

template <class Hash>
void TileGrid::Place(const Batch& batch, Hash hash) {
    if (points_.size() < batch.vertices.size()) points_.resize(batch.vertices.size());
    std::ranges::transform(batch.vertices, points_.begin(), [toTiles = toTiles_, hash](const Batch::Vertex& vertex) {
        return Point{toTiles * Vec4(vertex.position, 1), hash(vertex)};
    });
}

void TileGrid::AddSurfaces(const Batch& batch, float seconds) {
    const uint64_t moment = HashOf(seconds);
    Place(batch,
          [moment](const Batch::Vertex& vertex) { return HashOf(vertex) + (vertex.pattern.w != 0 ? moment : 0); });
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
        const auto triangle = TriangleAt(batch, i);
        const Point &a = points_[triangle[0]], &b = points_[triangle[1]], &c = points_[triangle[2]];
        const Corners corners{a.at, b.at, c.at};
        // Addition ignores order, so the same triangles in another order leave the sums as they
        // were.
        const uint64_t hash = a.hash + b.hash + c.hash;
        const Box box = BoxOf(Lowest(corners), Highest(corners));
        if (box.Area() <= kLargestWhole) {
            Mark(box, hash);
        } else {
            for (int row = box.low.y; row < box.end.y; ++row) Mark(SpanIn(row, corners), hash);
        }
    }
}

void TileGrid::AddCasters(const Batch& batch, Vec3 towardsSun, float blur) {
    // The slide along the sunlight for each unit of height, so towardsSun.y must not be 0. With
    // the sun towards (1, 2, 0), a point 4 up casts its shadow 2 back along x, at height 0.
    const Vec2 fallPerHeight = toTiles_ * Vec4(-towardsSun / towardsSun.y, 0);
    const float margin = blur * glm::length(Vec3(toTiles_[0].x, toTiles_[1].x, toTiles_[2].x));
    Place(batch, [](const Batch::Vertex& vertex) { return HashOf(vertex.position); });
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
        Vec2 low(INFINITY), high(-INFINITY);
        uint64_t hash = 0;
        for (const uint32_t corner : TriangleAt(batch, i)) {
            const Point& point = points_[corner];
            const Vec2 onGround = point.at + fallPerHeight * batch.vertices[corner].position.y;
            low = glm::min(low, glm::min(point.at, onGround));
            high = glm::max(high, glm::max(point.at, onGround));
            hash += point.hash;
        }
        // One box for each triangle, in order: TrimCasters pairs them by position, so the batch's
        // indices must not change in between.
        Mark(casterBoxes_.emplace_back(BoxOf(low - margin, high + margin)), hash);
    }
}

// Stores each sum as it compares it, so a second call in the same frame would find nothing. It
// also builds a running count of stale tiles, from which StaleIn answers for a box of any size
// with four reads.
const std::vector<TileGrid::Run>& TileGrid::FindStale() {
    const int stride = size_.x + 1;
    stale_.clear();
    rowStarts_.assign(1, 0);
    staleBefore_.assign(stride * (size_.y + 1), 0);
    for (int row = 0; row < size_.y; ++row) {
        int staleInRow = 0;
        for (int column = 0; column < size_.x; ++column) {
            const glm::ivec2 slot = SlotOf({column, row});
            const uint64_t sum = sums_[row * size_.x + column];
            if (std::exchange(drawn_[slot.y * size_.x + slot.x], sum) != sum) {
                // Stale columns 2, 3 and 5 give runs 2 to 4 and 5 to 6. The first test stops a run
                // from carrying on out of the row before.
                if (staleInRow++ == 0 || stale_.back().end != column) stale_.push_back({row, column, column});
                ++stale_.back().end;
            }
            staleBefore_[(row + 1) * stride + column + 1] = staleBefore_[row * stride + column + 1] + staleInRow;
        }
        rowStarts_.push_back(stale_.size());
    }
    return stale_;
}

void TileGrid::TrimSurfaces(Batch& batch) {
    // The points may still be those of another batch, so they are placed again.
    Place(batch, [](const Batch::Vertex&) { return uint64_t{0}; });
    keptIndices_.clear();
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
        const auto triangle = TriangleAt(batch, i);
        const Corners corners{points_[triangle[0]].at, points_[triangle[1]].at, points_[triangle[2]].at};
        const Box box = BoxOf(Lowest(corners), Highest(corners));
        const int stale = StaleIn(box);
        if (stale == 0) continue;
        if (box.Area() <= kLargestWhole || stale == box.Area()) {
            for (const uint32_t corner : triangle) keptIndices_.push_back(corner);
            continue;
        }
        for (int row = box.low.y; row < box.end.y; ++row) {
            const Box span = SpanIn(row, corners);
            for (size_t run = rowStarts_[row]; run < rowStarts_[row + 1]; ++run) {
                if (stale_[run].first < span.end.x && stale_[run].end > span.low.x)
                    AddCut(batch, triangle, corners, stale_[run]);
            }
        }
    }
    batch.indices.swap(keptIndices_);
}

void TileGrid::TrimCasters(Batch& batch) const {
    auto kept = batch.indices.begin();
    for (size_t i = 0; i < casterBoxes_.size(); ++i) {
        if (StaleIn(casterBoxes_[i]) == 0) continue;
        // The write position never passes the triangle being read, so the indices can be packed in
        // place.
        for (const uint32_t corner : TriangleAt(batch, i * 3)) *kept++ = corner;
    }
    batch.indices.erase(kept, batch.indices.end());
}

inline TileGrid::Box TileGrid::BoxOf(Vec2 low, Vec2 high) const {
    // In this order a corner that is not a number comes out as 0.
    const auto tile = [](float at, int most) {
        return static_cast<int>(std::min(std::max(0.0f, at), static_cast<float>(most)));
    };
    return {{tile(low.x, size_.x), tile(low.y, size_.y)}, {tile(high.x + 1, size_.x), tile(high.y + 1, size_.y)}};
}

// Finds the columns a triangle covers in one row by cutting each edge to that row. For row 2, an
// edge from (0, 0) to (8, 4) is cut at heights 2 and 3, which gives x from 4 to 6. When no edge
// counts, the infinities leave a box that ends before it starts, and loops pass over it.
TileGrid::Box TileGrid::SpanIn(int row, const Corners& corners) const {
    const auto bottom = static_cast<float>(row), top = bottom + 1;
    float left = INFINITY, right = -INFINITY;
    for (size_t edge = 0; edge < corners.size(); ++edge) {
        const Vec2 from = corners[edge], to = corners[(edge + 1) % corners.size()];
        // The ends of a level edge are ends of the other two.
        if (from.y == to.y || std::max(from.y, to.y) < bottom || std::min(from.y, to.y) > top) continue;
        const float slope = (to.x - from.x) / (to.y - from.y);
        for (const float y : {from.y, to.y}) {
            const float x = from.x + (std::clamp(y, bottom, top) - from.y) * slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return BoxOf({left, bottom}, {right, bottom});
}

inline void TileGrid::Mark(Box box, uint64_t hash) {
    for (int row = box.low.y; row < box.end.y; ++row) {
        for (int column = box.low.x; column < box.end.x; ++column) sums_[row * size_.x + column] += hash;
    }
}

inline int TileGrid::StaleIn(Box box) const {
    const auto before = [this](int column, int row) { return staleBefore_[row * (size_.x + 1) + column]; };
    // The part below and left of the box is taken away twice, so it is added back once.
    return before(box.end.x, box.end.y) - before(box.low.x, box.end.y) - before(box.end.x, box.low.y) +
           before(box.low.x, box.low.y);
}

void TileGrid::AddCut(Batch& batch, std::span<const uint32_t, 3> triangle, const Corners& corners, Run run) {
    Offcut offcut(corners);
    offcut.KeepBetween(1, run.row, run.row + 1);
    offcut.KeepBetween(0, run.first, run.end);

    // Copies, because push_back below can move the vertices.
    const Batch::Vertex a = batch.vertices[triangle[0]], b = batch.vertices[triangle[1]],
                        c = batch.vertices[triangle[2]];
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    for (const auto& [at, weights] : offcut.Outline()) {
        batch.vertices.push_back({Blend(weights, a.position, b.position, c.position),
                                  glm::u8vec4(Blend<Vec4>(weights, a.colour, b.colour, c.colour) + 0.5f),
                                  Blend(weights, a.pattern, b.pattern, c.pattern)});
    }
    // The outline is convex, so a fan from its first corner fills it: five corners give three
    // triangles, and fewer than three give none.
    for (uint32_t last = first + 2; last < batch.vertices.size(); ++last) {
        for (const uint32_t corner : {first, last - 1, last}) keptIndices_.push_back(corner);
    }
}
