#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t kMostPages = 4;
constexpr int kWhiteSide = 4;
constexpr int kGutter = 1;
constexpr int kLargestSprite = UiAtlas::kPageSize - kWhiteSide - 2 * kGutter;
/// Shelves come in multiples of this height, so that pictures of like size share one.
constexpr int kShelfStep = 8;
/// Glyph sizes and outlines are kept to a quarter of a pixel.
constexpr float kSizeSteps = 4;
constexpr float kLargestGlyph = 512;
constexpr float kWidestOutline = 63;

/// Repeats the edge pixels outwards, so that filtering never reaches a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2 * kGutter, bitmap.height + 2 * kGutter);
    auto pixel = padded.pixels.begin();
    for (int y = 0; y < padded.height; ++y) {
        const auto row = bitmap.pixels.begin() + std::clamp(y - kGutter, 0, bitmap.height - 1) * bitmap.width;
        pixel = std::fill_n(pixel, kGutter, row[0]);
        pixel = std::copy_n(row, bitmap.width, pixel);
        pixel = std::fill_n(pixel, kGutter, row[bitmap.width - 1]);
    }
    return padded;
}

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
    return alpha > 0 ? Color::FromRgb(pixel) * Color{1 / alpha, 1 / alpha, 1 / alpha, alpha} : Color::Clear();
}

}  // namespace

Vec2 UiAtlas::WhiteUv() { return Vec2(kWhiteSide / 2.0f / kPageSize); }

const AtlasRegion& UiAtlas::ForSprite(const Sprite& sprite, float pixelsPerUnit) {
    const glm::ivec2 size(glm::clamp(glm::round(sprite.size * pixelsPerUnit), Vec2(1), Vec2(kLargestSprite)));
    const auto [entry, isNew] = sprites_.try_emplace({&sprite, size.x, size.y});
    if (isNew) {
        const Bitmap bitmap = Sprites::Rasterise(sprite, size.x, size.y);
        entry->second = Place(bitmap);
        if (sprite.IsSliced()) entry->second.plainMiddle = PlainMiddle(sprite, bitmap);
    }
    return entry->second;
}

const AtlasRegion& UiAtlas::ForGlyph(GlyphShape shape, float pixelSize, float outline, int phase) {
    const std::uint64_t sizeSteps = std::lround(std::clamp(pixelSize, 1.0f, kLargestGlyph) * kSizeSteps);
    const std::uint64_t outlineSteps = std::lround(std::clamp(outline, 0.0f, kWidestOutline) * kSizeSteps);
    const std::uint64_t key = std::uint64_t{shape.face} << 48 | std::uint64_t{shape.index} << 32 | sizeSteps << 16 |
                              outlineSteps << 8 | phase << 2 | shape.bold << 1 | shape.italic;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        const float shift = static_cast<float>(phase) / kGlyphPhases;
        entry->second = Place(Typesetter::Rasterise(shape, sizeSteps / kSizeSteps, outlineSteps / kSizeSteps, shift));
    }
    return entry->second;
}

void UiAtlas::Trim() {
    if (freeRows_.size() > kMostPages) *this = {};
    if (freeRows_.empty()) OpenPage();
}

std::vector<UiAtlas::Upload> UiAtlas::TakeUploads() { return std::exchange(uploads_, {}); }

AtlasRegion UiAtlas::Place(const Bitmap& bitmap) {
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > kLargestSprite) return {};
    Bitmap padded = WithGutter(bitmap);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    const int x = std::exchange(shelf.used, shelf.used + padded.width);
    uploads_.push_back({shelf.page, x, shelf.y, std::move(padded)});

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 corner(x + kGutter, shelf.y + kGutter);
    return {shelf.page, corner / Vec2(kPageSize), size / Vec2(kPageSize), Vec2(bitmap.left, bitmap.top), size};
}

UiAtlas::Shelf& UiAtlas::ShelfFor(int width, int height) {
    height = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, kPageSize - kWhiteSide);
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height >= height && shelf.height <= height + height / 4;
        if (snug && shelf.used + width <= kPageSize) return shelf;
    }
    const auto hasRoom = [height](int freeRow) { return freeRow + height <= kPageSize; };
    if (std::ranges::none_of(freeRows_, hasRoom)) OpenPage();
    const auto freeRow = std::ranges::find_if(freeRows_, hasRoom);
    const int page = static_cast<int>(freeRow - freeRows_.begin());
    return shelves_.emplace_back(Shelf{page, std::exchange(*freeRow, *freeRow + height), height, 0});
}

void UiAtlas::OpenPage() {
    Bitmap white(kWhiteSide, kWhiteSide);
    std::ranges::fill(white.pixels, ~std::uint32_t{0});
    uploads_.push_back({static_cast<int>(freeRows_.size()), 0, 0, std::move(white)});
    freeRows_.push_back(kWhiteSide);
}
