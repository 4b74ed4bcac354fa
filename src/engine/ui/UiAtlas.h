#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprites.h"
#include "engine/ui/Typesetter.h"

/// Where a picture lies in the atlas.
struct AtlasRegion {
    /// From fractions of the picture, counted from its bottom left.
    Vec2 Uv(Vec2 fraction) const { return topLeftUv + sizeUv * Vec2(fraction.x, 1 - fraction.y); }

    int page = -1;
    Vec2 topLeftUv{0, 0};
    Vec2 sizeUv{0, 0};
    /// In pixels, as in `Bitmap`; the size is zero when there is nothing to draw.
    Vec2 offset{0, 0};
    Vec2 size{0, 0};
    /// The colour of a nine-sliced sprite's middle, when that is all one colour.
    std::optional<Color> plainMiddle = {};
};

/// Packs sprites and glyphs into shared texture pages, rasterising each the first time it is drawn
/// at a size. It knows nothing of the GPU: the renderer collects what is new.
class UiAtlas {
public:
    static constexpr int kPageSize = 2048;
    /// Glyphs are kept at this many offsets within a pixel, so letters are both sharp and evenly spaced.
    static constexpr int kGlyphPhases = 3;

    struct Upload {
        int page = 0;
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    /// Every page has plain white here, so untextured shapes never break a batch.
    static Vec2 WhiteUv();

    const AtlasRegion& ForSprite(const Sprite& sprite, float pixelsPerUnit);
    const AtlasRegion& ForGlyph(GlyphShape shape, float pixelSize, float outline, int phase);

    /// Starts afresh once too much has piled up. Call between frames: it ends every `AtlasRegion`.
    void Trim();
    std::vector<Upload> TakeUploads();

private:
    struct Shelf {
        int page = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    AtlasRegion Place(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);
    void OpenPage();

    std::map<std::tuple<const Sprite*, int, int>, AtlasRegion> sprites_;
    std::unordered_map<std::uint64_t, AtlasRegion> glyphs_;
    std::vector<Shelf> shelves_;
    /// For each page, the first row that no shelf has taken.
    std::vector<int> freeRows_;
    std::vector<Upload> uploads_;
};
