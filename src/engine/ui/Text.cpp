/*
 * Fits a text into its rectangle and draws it glyph by glyph. Typeset shapes it at its full size
 * through a shared cache, FitInto shrinks or wraps the result, and Block keeps the outcome until
 * the room, the typesetter's revision or the text itself changes. Drawing and the queries about
 * what is shown go through Block; PreferredSize asks Typeset directly, as its answer must not
 * depend on the present rectangle.
 */
#include "engine/ui/Text.h"

#include <map>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Typesetter.h"
#include "engine/ui/UiPainter.h"

QUELLAN_COMPONENT(Text);

namespace {

constexpr std::size_t kMostKeptBlocks = 2048;
/// The air above and below the letters, in ems, which need not fit the rectangle.
constexpr float kLeading = 0.2f;
constexpr float kTolerance = 0.5f;

// At size 20, an extent 24 high counts as 20, since 0.2 of an em is air.
Vec2 InkExtent(const TextBlock& block) { return block.extent - Vec2(0, kLeading * block.fontSize); }

bool FitsIn(const TextBlock& block, Vec2 room) {
    return glm::all(glm::lessThanEqual(InkExtent(block), room + kTolerance));
}

TextBlock AtSize(TextBlock block, float fontSize) {
    block.Scale(fontSize / block.fontSize);
    return block;
}

}  // namespace

struct Text::Fitted {
    Vec2 room;
    int revision;
    TextBlock block;
};

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(fontSize_, size) != size) Invalidate();
}

void Text::SetRich(bool rich) {
    if (std::exchange(rich_, rich) != rich) Invalidate();
}

void Text::Invalidate() {
    fitted_.reset();
    if (Owner().ComponentPointer<ContentFitter>()) Layout::MarkDirty(Owner());
}

Edges Text::Border() const { return {margin_.left + outline_, margin_.top, margin_.right + outline_, margin_.bottom}; }

std::string Text::PlainText() const { return rich_ ? RichText::Parse(text_).plain : text_; }

float Text::ShownFontSize() const { return Block().fontSize; }

// Block must be called first, as it is what fills fitted_.
bool Text::Overflows() const { return !Block().glyphs.empty() && !FitsIn(Block(), fitted_->room); }

bool Text::HasMissingGlyphs() const { return Block().missingGlyphs; }

Rect Text::ShownArea() const {
    const Rect room = Border().Inset(Transform().Area());
    const Vec2 extent = Block().extent;
    // Shares out the spare room: 100 wide with 60 of text and an alignment of 0.5 starts 20 in.
    // When the text is too large the spare is negative, and it spills over by the same shares.
    const Vec2 min = room.Min() + (room.Size() - extent) * align_.point;
    return Rect::FromCorners(min, min + extent);
}

std::optional<Vec2> Text::PreferredSize(std::optional<float> width) const {
    // Zero means no wrapping, so a width used up by the border is raised to 1 rather than left to
    // reach it.
    const float wrapWidth = width && wrap_ ? std::max(*width - Border().Total().x, 1.0f) : 0;
    return glm::ceil(Typeset(wrapWidth, false).extent + Border().Total());
}

/// Rows of a list and labels that are measured again and again share their shaping.
TextBlock Text::Typeset(float wrapWidth, bool breakWords) const {
    static std::map<std::tuple<std::string, float, float, bool, bool, int>, TextBlock> kept;
    // Cleared before the lookup, so that the entry returned below is not lost with the rest.
    if (kept.size() > kMostKeptBlocks) kept.clear();
    const auto [entry, isNew] =
        kept.try_emplace({text_, fontSize_, wrapWidth, breakWords, rich_, Typesetter::Revision()});
    if (isNew) {
        const RichText text = rich_ ? RichText::Parse(text_) : RichText::Plain(text_);
        entry->second = Typesetter::Set(text, {fontSize_, wrapWidth, breakWords});
    }
    return entry->second;
}

const TextBlock& Text::Block() const {
    const Vec2 room = Transform().Size() - Border().Total();
    if (!fitted_ || fitted_->room != room || fitted_->revision != Typesetter::Revision()) {
        fitted_ = std::make_shared<Fitted>(Fitted{room, Typesetter::Revision(), FitInto(room)});
    }
    return fitted_->block;
}

TextBlock Text::FitInto(Vec2 room) const {
    const TextBlock unwrapped = Typeset(0, false);
    if (unwrapped.glyphs.empty() || FitsIn(unwrapped, room)) return unwrapped;

    // Whole sizes only, so that a counter which keeps changing reuses its glyphs.
    const Vec2 ratio = room / InkExtent(unwrapped);
    // Size 30 with ink 200 by 30 in a room of 150 by 40 has ratios 0.75 and 1.33, which gives 22.5
    // and so 22.
    const float unwrappedSize = std::floor(fontSize_ * std::min(ratio.x, ratio.y));
    // Text set smaller than the minimum is not enlarged to meet it.
    const float least = std::min(minSize_, fontSize_);
    if (wrap_ && ratio.x < 1 && room.x > 0) {
        const auto wrappedAt = [&](float size, bool breakWords) {
            // Shaping is done at the full size, so the width is scaled up first: to show size 10
            // of a size 20 text in 100 units, it wraps at 200 and is then halved.
            return AtSize(Typeset(room.x * fontSize_ / size, breakWords), size);
        };
        const float largestOnTwoLines = std::min(fontSize_, std::floor(room.y / (2 + kLeading)));
        // Tries the largest size first, and only sizes above what a single line would reach, as
        // wrapping gains nothing below that.
        for (float size = largestOnTwoLines; size > unwrappedSize && size >= least; --size) {
            if (TextBlock block = wrappedAt(size, false); FitsIn(block, room)) return block;
        }
        // Nothing fits at the least size, so words may be broken as well; the result can still
        // overflow.
        if (unwrappedSize < least) return wrappedAt(least, true);
    }
    return AtSize(unwrapped, std::max(unwrappedSize, least));
}

void Text::Draw(UiPainter& painter, const Rect&) const {
    if (text_.empty() || fontSize_ <= 0) return;
    const Rect shown = ShownArea();
    const Vec2 topLeft(shown.x, shown.Max().y);
    // Keeps the outline and shadow in proportion: size 40 shown at 30 turns an outline of 4 into
    // 3.
    const float shrink = Block().fontSize / fontSize_;
    if (outline_ > 0 && shadow_ > 0) DrawGlyphs(painter, topLeft - Vec2(0, shadow_ * shrink), outline_ * shrink);
    // Outlines are drawn for the whole text before any letter is filled, so that none covers its
    // neighbour.
    if (outline_ > 0) DrawGlyphs(painter, topLeft, outline_ * shrink);
    DrawGlyphs(painter, topLeft, 0);
}

void Text::DrawGlyphs(UiPainter& painter, Vec2 topLeft, float outline) const {
    const TextBlock& block = Block();
    const float detail = painter.Detail();
    for (const TextBlock::Glyph& glyph : block.glyphs) {
        // Lines are aligned within the block by their own widths. The glyph's y counts downwards
        // from the top, hence the minus.
        Vec2 pen = topLeft + Vec2(glyph.pen.x + (block.extent.x - glyph.lineWidth) * align_.point.x, -glyph.pen.y);
        int phase = 0;
        if (const std::optional<Vec2> pixel = painter.ExactPixel(pen)) {
            // Across, the fraction of a pixel is kept as one of the atlas's phases: with 4 of
            // them, x = 10.6 would give pixel 10 and phase 2. Upright, the pen goes to the nearest
            // whole pixel.
            const Vec2 snapped(std::floor(pixel->x), std::round(pixel->y));
            phase =
                std::min(static_cast<int>((pixel->x - snapped.x) * UiAtlas::kGlyphPhases), UiAtlas::kGlyphPhases - 1);
            pen += (snapped - *pixel) / detail;
        }
        GlyphShape shape = glyph.shape;
        shape.bold |= bold_;
        // The picture is made at its size on screen, so its offset and size are divided by
        // `detail` to return to UI units.
        const AtlasRegion& picture = painter.Atlas().ForGlyph(shape, glyph.size * detail, outline * detail, phase);
        const Vec2 min = pen + Vec2(picture.offset.x, -picture.offset.y - picture.size.y) / detail;

        std::optional<Color> color = outline > 0 ? outlineColor_ : glyph.color;
        if (color) color->a *= Alpha();
        painter.Quad(Rect::FromCorners(min, min + picture.size / detail), picture, {0, 0, 1, 1}, color);
    }
}
