#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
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
///
/// A picture made ahead with `Warm` stands in for its sprite or glyph at every other size until that size is made:
/// the miss is only noted, and `MakeNoted` makes a few of them after each frame. A panel that opens on a hundred new
/// pictures is drawn at once that way, a little soft for some frames where a size differs.
class UiAtlas {
public:
    static constexpr int kPageSize = 2048;
    /// Glyphs are kept at this many offsets within a pixel, so letters are both sharp and evenly spaced.
    static constexpr int kGlyphPhases = 3;

    struct Upload {
        int page;
        int x;
        int y;
        Bitmap bitmap;
    };

    /// Every page has plain white here, so untextured shapes never break a batch.
    static Vec2 WhiteUv();

    const AtlasRegion& ForSprite(const Sprite& sprite, float pixelsPerUnit);
    /// A stand-in is scaled to the size asked for, so the region is a copy.
    AtlasRegion ForGlyph(GlyphShape shape, float pixelSize, float outline, int phase);

    /// Makes the picture now, for drawing at this size and standing in at any other.
    void Warm(const Sprite& sprite, float pixelsPerUnit);
    void Warm(GlyphShape shape, float pixelSize);
    /// Makes some of the pictures that stand-ins were drawn for since the last call and the one before, in the order
    /// drawn: sprites until about as much time as filling `spritePixels` has gone on them, and up to `glyphs` glyphs.
    /// It forgets the rest, so that time goes to what stays on screen, and none to the frame in which a panel opens.
    void MakeNoted(int spritePixels, int glyphs);
    bool HasNoted() const { return !notedSprites_.empty() || !notedGlyphs_.empty(); }
    /// Off, every picture is made at its own size when first asked for, as for a frame that is saved.
    void LendStandIns(bool lends) { lends_ = lends; }

    /// Starts afresh once too much has piled up. Call between frames: it ends every `AtlasRegion`.
    void Trim();
    std::vector<Upload> TakeUploads();

private:
    struct Shelf {
        int page;
        int y;
        int height;
        int used;
    };

    using SpriteKey = std::tuple<const Sprite*, int, int>;

    struct NotedGlyph {
        std::uint64_t key;
        GlyphShape shape;
        int phase;
    };

    struct StandIn {
        AtlasRegion region;
        float pixelSize;
    };

    static SpriteKey KeyOf(const Sprite& sprite, float pixelsPerUnit);
    static std::uint64_t KeyOf(GlyphShape shape, float pixelSize, float outline, int phase);
    static std::uint32_t StandInKeyOf(GlyphShape shape) { return std::uint32_t{shape.face} << 16 | shape.index; }
    AtlasRegion& Make(const SpriteKey& key);
    AtlasRegion& Make(std::uint64_t key, GlyphShape shape, int phase);
    AtlasRegion Place(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);
    void OpenPage();

    std::map<SpriteKey, AtlasRegion> sprites_;
    std::unordered_map<std::uint64_t, AtlasRegion> glyphs_;
    std::map<const Sprite*, AtlasRegion> spriteStandIns_;
    std::unordered_map<std::uint32_t, StandIn> glyphStandIns_;
    /// Each miss once, in the order met.
    std::vector<SpriteKey> notedSprites_;
    std::vector<NotedGlyph> notedGlyphs_;
    std::set<SpriteKey> spritesNoted_;
    std::unordered_set<std::uint64_t> glyphsNoted_;
    std::set<SpriteKey> spritesNotedBefore_;
    std::unordered_set<std::uint64_t> glyphsNotedBefore_;
    bool lends_ = true;
    std::vector<Shelf> shelves_;
    /// For each page, the first row that no shelf has taken.
    std::vector<int> freeRows_;
    std::vector<Upload> uploads_;
};
