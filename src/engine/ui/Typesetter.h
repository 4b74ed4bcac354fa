#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/RichText.h"

/// One glyph of one font, as it is to look. Small enough to be the key of its picture.
struct GlyphShape {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
    bool bold = false;
    bool italic = false;
};

/// Lines of positioned glyphs, in UI units.
struct TextBlock {
    struct Glyph {
        GlyphShape shape;
        /// The pen on the baseline: x from the start of its line, y down from the top of the block.
        Vec2 pen;
        float size;
        float lineWidth;
        std::optional<Color> color;
    };

    void Scale(float factor);

    std::vector<Glyph> glyphs;
    Vec2 extent{0, 0};
    /// The size of unmarked text, after any shrinking.
    float fontSize = 0;
    int lineCount = 0;
    bool missingGlyphs = false;
};

/// Shapes, breaks and draws text in the game's face, falling back on Noto for the scripts it lacks.
/// Measuring needs no window and does not depend on the resolution.
class Typesetter {
public:
    struct Request {
        float fontSize = 0;
        /// Lines break between words to stay within this; 0 for no wrapping.
        float wrapWidth = 0;
        /// A word wider than `wrapWidth` is broken rather than left sticking out.
        bool breakWords = false;
    };

    /// An IETF tag such as "ja" or "zh-TW": it picks the regional forms of Han characters, and where lines break.
    static void SetLanguage(std::string_view tag);
    /// Grows with each change of language, so that kept blocks can tell that they are stale.
    static int Revision();

    static TextBlock Set(const RichText& text, const Request& request);
    /// Loads the fonts for a few more of the sizes, relative to a label's, that spans of another size are shaped at,
    /// so that a label meeting one for the first time does not wait for it. True while some are left.
    static bool WarmSpanScales(int count);

    /// A white picture of the glyph grown by `outline` pixels, its pen `shift` of a pixel to the right. It has this
    /// many clear pixels all round, so that its edge fades when it is drawn off the pixel grid.
    static constexpr int kClearPixels = 1;
    static Bitmap Rasterise(GlyphShape shape, float pixelSize, float outline, float shift);
};
