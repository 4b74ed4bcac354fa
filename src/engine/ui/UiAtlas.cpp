#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t kMostPages = 4;
constexpr int kWhiteSide = 4;
constexpr int kGutter = 1;
// The largest side that still fits a fresh page, below the white block and with a gutter on both
// sides.
constexpr int kLargestSprite = UiAtlas::kPageSize - kWhiteSide - 2 * kGutter;
/// Shelves come in multiples of this height, so that pictures of like size share one.
constexpr int kShelfStep = 8;
/// Glyph sizes and outlines are kept to a quarter of a pixel.
constexpr float kSizeSteps = 4;
constexpr float kLargestGlyph = 512;
// In quarter pixels this is 252, which fits the key's 8 bits, as the largest glyph's 2048 fits its
// 16.
constexpr float kWidestOutline = 63;
/// Reading a sprite costs about as much as filling this many of its pixels.
constexpr int kSpriteCostInPixels = 16384;

/// A glyph's key keeps its size and outline to a quarter of a pixel, and its picture is made at what the key keeps.
float KeptSize(std::uint64_t glyphKey) { return static_cast<float>(glyphKey >> 16 & 0xffff) / kSizeSteps; }
float KeptOutline(std::uint64_t glyphKey) { return static_cast<float>(glyphKey >> 8 & 0xff) / kSizeSteps; }

/// Repeats the edge pixels outwards, so that filtering never reaches a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2 * kGutter, bitmap.height + 2 * kGutter);
    auto pixel = padded.pixels.begin();
    for (int y = 0; y < padded.height; ++y) {
        // The clamp maps the gutter rows above and below onto the first and last row. The bitmap
        // must have at least one pixel.
        const auto row = bitmap.pixels.begin() + std::clamp(y - kGutter, 0, bitmap.height - 1) * bitmap.width;
        pixel = std::fill_n(pixel, kGutter, row[0]);
        pixel = std::copy_n(row, bitmap.width, pixel);
        pixel = std::fill_n(pixel, kGutter, row[bitmap.width - 1]);
    }
    return padded;
}

// Gives the single colour of a sliced sprite's stretched middle, or nothing if its pixels differ
// or the borders leave no middle. Rounding outwards includes pixels that the middle only partly
// covers.
std::optional<Color> PlainMiddle(const Sprite& sprite, const Bitmap& bitmap) {
    const Vec2 scale = Vec2(bitmap.width, bitmap.height) / sprite.size;
    const glm::ivec2 first(Vec2(sprite.border.left, sprite.border.top) * scale);
    const glm::ivec2 end(glm::ceil((sprite.size - Vec2(sprite.border.right, sprite.border.bottom)) * scale));
    if (first.x < 0 || first.y < 0 || first.x >= end.x || first.y >= end.y) return {};

    const std::uint32_t pixel = bitmap.pixels[first.y * bitmap.width + first.x];
    for (int y = first.y; y < std::min(end.y, bitmap.height); ++y) {
        for (int x = first.x; x < std::min(end.x, bitmap.width); ++x) {
            if (bitmap.pixels[y * bitmap.width + x] != pixel) return {};
        }
    }
    const float alpha = static_cast<float>(pixel >> 24) / 255;
    // Cairo's pixels hold colour already multiplied by alpha, so it is divided out again: 0.25 at
    // an alpha of 0.5 becomes 0.5. An alpha of zero is handled apart, as it cannot be divided by.
    return alpha > 0 ? Color::FromRgb(pixel) * Color{1 / alpha, 1 / alpha, 1 / alpha, alpha} : Color::Clear();
}

}  // namespace

// The centre of the white block in the page's corner. OpenPage puts one on each page, so this
// holds whichever page is bound, and filtering there meets only white.
Vec2 UiAtlas::WhiteUv() { return Vec2(kWhiteSide / 2.0f / kPageSize); }

const AtlasRegion& UiAtlas::ForSprite(const Sprite& sprite, float pixelsPerUnit) {
    const SpriteKey key = KeyOf(sprite, pixelsPerUnit);
    if (const auto made = sprites_.find(key); made != sprites_.end()) return made->second;
    const auto standIn = spriteStandIns_.find(&sprite);
    if (standIn == spriteStandIns_.end() || !lends_) return Make(key);
    // The set turns away repeats, while the list keeps the order in which the pictures were asked
    // for.
    if (spritesNoted_.insert(key).second) notedSprites_.push_back(key);
    return standIn->second;
}

AtlasRegion UiAtlas::ForGlyph(GlyphShape shape, float pixelSize, float outline, int phase) {
    const std::uint64_t key = KeyOf(shape, pixelSize, outline, phase);
    if (const auto made = glyphs_.find(key); made != glyphs_.end()) return made->second;
    const auto standIn = glyphStandIns_.find(StandInKeyOf(shape));
    if (standIn == glyphStandIns_.end() || !lends_) return Make(key, shape, phase);
    if (glyphsNoted_.insert(key).second) notedGlyphs_.push_back({key, shape, phase});

    // Scaled about the pen, then grown by the outline, as the glyph itself would be. The clear edge keeps its width.
    AtlasRegion region = standIn->second.region;
    // A glyph without ink must stay empty; the sums below would give it a visible size.
    if (region.size == Vec2(0, 0)) return region;
    const float scale = pixelSize / standIn->second.pixelSize;
    const Vec2 clear(Typesetter::kClearPixels);
    region.offset = (region.offset + clear) * scale - clear - Vec2(outline);
    region.size = (region.size - 2.0f * clear) * scale + 2.0f * clear + Vec2(2 * outline);
    return region;
}

void UiAtlas::Warm(const Sprite& sprite, float pixelsPerUnit) {
    const SpriteKey key = KeyOf(sprite, pixelsPerUnit);
    const auto made = sprites_.find(key);
    spriteStandIns_.insert_or_assign(&sprite, made != sprites_.end() ? made->second : Make(key));
}

void UiAtlas::Warm(GlyphShape shape, float pixelSize) {
    const std::uint64_t key = KeyOf(shape, pixelSize, 0, 0);
    const auto made = glyphs_.find(key);
    const AtlasRegion& region = made != glyphs_.end() ? made->second : Make(key, shape, 0);
    // Stores the size the picture was really made at, after rounding, because ForGlyph divides by
    // it.
    glyphStandIns_.insert_or_assign(StandInKeyOf(shape), StandIn{region, KeptSize(key)});
}

void UiAtlas::MakeNoted(int spritePixels, int glyphs) {
    for (const SpriteKey& key : notedSprites_) {
        if (spritePixels <= 0) break;
        // Only a key that was also noted in the round before is made, so a size that passes by
        // once, as during a zoom, costs no picture.
        if (sprites_.contains(key) || !spritesNotedBefore_.contains(key)) continue;
        Make(key);
        // The budget is checked before each picture, so the last may overrun it. A sprite of 100
        // by 100 costs 16384 + 10000 = 26384.
        spritePixels -= kSpriteCostInPixels + std::get<1>(key) * std::get<2>(key);
    }
    for (const NotedGlyph& glyph : notedGlyphs_) {
        if (glyphs <= 0) break;
        if (glyphs_.contains(glyph.key) || !glyphsNotedBefore_.contains(glyph.key)) continue;
        Make(glyph.key, glyph.shape, glyph.phase);
        --glyphs;
    }
    notedSprites_.clear();
    notedGlyphs_.clear();
    // What the budget left over is not queued, but its key counts as noted before, so it can be
    // made next round if it is asked for again.
    spritesNotedBefore_ = std::exchange(spritesNoted_, {});
    glyphsNotedBefore_ = std::exchange(glyphsNoted_, {});
}

void UiAtlas::Trim() {
    if (freeRows_.size() > kMostPages) *this = {};
    if (freeRows_.empty()) OpenPage();
}

std::vector<UiAtlas::Upload> UiAtlas::TakeUploads() { return std::exchange(uploads_, {}); }

UiAtlas::SpriteKey UiAtlas::KeyOf(const Sprite& sprite, float pixelsPerUnit) {
    // Sizes that round to the same pixels share a picture. The key holds the sprite's address, so
    // the sprite must stay in place as long as its entries.
    const glm::ivec2 size(glm::clamp(glm::round(sprite.size * pixelsPerUnit), Vec2(1), Vec2(kLargestSprite)));
    return {&sprite, size.x, size.y};
}

std::uint64_t UiAtlas::KeyOf(GlyphShape shape, float pixelSize, float outline, int phase) {
    const std::uint64_t sizeSteps = std::lround(std::clamp(pixelSize, 1.0f, kLargestGlyph) * kSizeSteps);
    const std::uint64_t outlineSteps = std::lround(std::clamp(outline, 0.0f, kWidestOutline) * kSizeSteps);
    // The phase has the six bits between the outline and the two style flags, so it must stay
    // below 64 or it would spill into the outline.
    return std::uint64_t{shape.face} << 48 | std::uint64_t{shape.index} << 32 | sizeSteps << 16 | outlineSteps << 8 |
           phase << 2 | shape.bold << 1 | shape.italic;
}

AtlasRegion& UiAtlas::Make(const SpriteKey& key) {
    const auto& [sprite, width, height] = key;
    const Bitmap bitmap = Sprites::Rasterise(*sprite, width, height);
    AtlasRegion& region = sprites_[key] = Place(bitmap);
    if (sprite->IsSliced()) region.plainMiddle = PlainMiddle(*sprite, bitmap);
    return region;
}

AtlasRegion& UiAtlas::Make(std::uint64_t key, GlyphShape shape, int phase) {
    const float shift = static_cast<float>(phase) / kGlyphPhases;
    return glyphs_[key] = Place(Typesetter::Rasterise(shape, KeptSize(key), KeptOutline(key), shift));
}

AtlasRegion UiAtlas::Place(const Bitmap& bitmap) {
    // The empty region is stored under its key like any other, so the picture is not attempted
    // again at each request.
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > kLargestSprite) return {};
    Bitmap padded = WithGutter(bitmap);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    const int x = std::exchange(shelf.used, shelf.used + padded.width);
    uploads_.push_back({shelf.page, x, shelf.y, std::move(padded)});

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 corner(x + kGutter, shelf.y + kGutter);
    // The region leaves out the gutter, which only the texture filter should reach.
    return {shelf.page, corner / Vec2(kPageSize), size / Vec2(kPageSize), Vec2(bitmap.left, bitmap.top), size};
}

UiAtlas::Shelf& UiAtlas::ShelfFor(int width, int height) {
    // A padded height of 33 is rounded up to 40 and accepts shelves from 40 to 50 high. The cap
    // keeps the rounding from making the tallest pictures too high for a page.
    height = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, kPageSize - kWhiteSide);
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height >= height && shelf.height <= height + height / 4;
        if (snug && shelf.used + width <= kPageSize) return shelf;
    }
    const auto hasRoom = [height](int freeRow) { return freeRow + height <= kPageSize; };
    // A new page has room for any capped height, so the search below always finds one.
    if (std::ranges::none_of(freeRows_, hasRoom)) OpenPage();
    const auto freeRow = std::ranges::find_if(freeRows_, hasRoom);
    const int page = static_cast<int>(freeRow - freeRows_.begin());
    return shelves_.emplace_back(Shelf{page, std::exchange(*freeRow, *freeRow + height), height, 0});
}

void UiAtlas::OpenPage() {
    Bitmap white(kWhiteSide, kWhiteSide);
    std::ranges::fill(white.pixels, ~std::uint32_t{0});
    // The count of pages before the push is the new page's number. Its shelves start below the
    // white block.
    uploads_.push_back({static_cast<int>(freeRows_.size()), 0, 0, std::move(white)});
    freeRows_.push_back(kWhiteSide);
}
