/*
 * Shapes marked-up text with Pango into blocks of positioned glyphs, and draws single glyphs with
 * Cairo into white bitmaps. Set prepares one shared layout at a fixed shaping size, then copies
 * its lines into a TextBlock at the requested size. Fonts, layout and language are shared by all
 * calls, so these must come from one thread at a time. A change of language only raises a
 * revision, which the next PrepareLayout applies. Rasterise looks up a face number that Set gave
 * out, so a glyph is typeset before it is drawn.
 */
#include "engine/ui/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Format.h"
#include "engine/ui/CairoPen.h"
#include "engine/ui/Phrases.h"

namespace {

constexpr std::string_view kGameFace = "Quicksand";
/// Everything is shaped unhinted at this one size and scaled, so each font is loaded once.
constexpr float kShapingSize = 64;

// In ems. Lines are placed by these and not by each font's metrics, so a label is as tall in Thai
// as in English, and capitals sit in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;
/// The game's face is fattened with a round pen, which gives it its toy-like weight.
constexpr float kFatten = 0.014f;
constexpr float kBoldFatten = 0.012f;
/// Gives back the air that fattening takes from between the letters.
constexpr float kTracking = 0.015f;
constexpr float kSlant = 0.2f;
/// A span of another size is shaped at the nearest of these steps of scale and its glyphs spaced out to its own: each
/// new size costs the font library a search of every installed font, and a seal's figure meets a new one in each label.
constexpr float kSpanScaleStepsPerOctave = 8;
/// The steps warmed ahead, from a quarter of a label's size to four times it.
constexpr int kWarmedSpanSteps = 2 * static_cast<int>(kSpanScaleStepsPerOctave);

// The steps are even in the logarithm: a scale of 1.5 gives log2 0.585, times 8 is 4.68, so step
// 5, which ShapedScale turns back into 1.542. A scale of 1 is step 0. The scale must be above
// zero.
int SpanScaleStep(float scale) { return static_cast<int>(std::lround(std::log2(scale) * kSpanScaleStepsPerOctave)); }
float ShapedScale(int step) { return std::exp2(static_cast<float>(step) / kSpanScaleStepsPerOctave); }

const char* HanFamily(std::string_view language) {
    if (language.starts_with("ja")) return "Noto Sans CJK JP";
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    if (language == "zh-TW" || language == "zh-HK" || language == "zh-Hant") return "Noto Sans CJK TC";
    return "Noto Sans CJK SC";
}

// Owns the single Pango context and layout, and numbers the faces met so far. A number is an index
// into `faces_`, which only grows, even across a change of language, so the numbers kept in glyph
// shapes stay valid.
class Fonts {
public:
    struct Face {
        cairo_font_face_t* outlines;
        bool fattened;
    };

    static Fonts& Get() {
        static Fonts fonts;
        return fonts;
    }

    void SetLanguage(const std::string& tag) {
        // The held fontsets were loaded for the old families and language. They are dropped here
        // and loaded again by HoldSpanScale when a span next needs them.
        for (const auto& [step, fontset] : heldFontsets_) g_object_unref(fontset);
        heldFontsets_.clear();
        pango_context_set_language(context_, pango_language_from_string(tag.c_str()));
        // Pango tries the families in this order for each character, so the Han family comes last
        // and serves what the others lack.
        const std::string name = Format("{0},Noto Sans,Noto Sans Thai,{1} Bold", kGameFace, HanFamily(tag));
        PangoFontDescription* description = pango_font_description_from_string(name.c_str());
        pango_font_description_set_absolute_size(description, kShapingSize * PANGO_SCALE);
        pango_context_set_font_description(context_, description);
        pango_font_description_free(description);
    }

    /// A span of another size has a font of its own, with the same outlines: it shares their index, and so the glyphs
    /// already made of them.
    std::uint16_t FaceIndex(PangoFont* font) {
        // The zero is a placeholder, overwritten below when the font is new. A font met before
        // costs one lookup and no description.
        const auto [known, isNew] = faceIndices_.try_emplace(font, 0);
        if (isNew) {
            // The reference keeps both the key's address and the outlines valid.
            g_object_ref(font);
            PangoFontDescription* description = pango_font_describe(font);
            // With the size removed, two sizes of one font give the same description and so find
            // the same entry in `faceOfOutlines_`. The description stays part of the key because
            // one file can hold several looks.
            pango_font_description_unset_fields(description, PANGO_FONT_MASK_SIZE);
            char* look = pango_font_description_to_string(description);
            const auto [outlines, isNewFace] =
                faceOfOutlines_.try_emplace({hb_font_get_face(pango_font_get_hb_font(font)), look}, faces_.size());
            g_free(look);
            if (isNewFace) {
                faces_.push_back(
                    {cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font))),
                     pango_font_description_get_family(description) == kGameFace});
            }
            pango_font_description_free(description);
            known->second = outlines->second;
        }
        return known->second;
    }

    /// The font library keeps only the sizes met last; holding their fonts keeps a step that was met cheap to meet
    /// again.
    void HoldSpanScale(int step) {
        if (heldFontsets_.contains(step)) return;
        PangoFontDescription* description = pango_font_description_copy(pango_context_get_font_description(context_));
        // An absolute size is in device units, so no screen resolution enters into it. Step 8 is a
        // scale of 2, hence a font of 128.
        pango_font_description_set_absolute_size(description, ShapedScale(step) * kShapingSize * PANGO_SCALE);
        heldFontsets_.emplace(step,
                              pango_context_load_fontset(context_, description, pango_context_get_language(context_)));
        pango_font_description_free(description);
    }

    const Face& FaceAt(std::uint16_t index) const { return faces_.at(index); }
    const cairo_font_options_t* Options() const { return options_; }
    PangoLayout* Layout() const { return layout_; }

private:
    // The members below are initialised in the order they are declared: the layout is built from
    // the context, so it must come after it. Unhinted metrics and unrounded positions let the
    // advances be scaled to any size without uneven gaps.
    Fonts() {
        cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options_);
        pango_context_set_round_glyph_positions(context_, false);
    }

    cairo_font_options_t* options_ = cairo_font_options_create();
    PangoContext* context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout_ = pango_layout_new(context_);
    std::unordered_map<PangoFont*, std::uint16_t> faceIndices_;
    std::map<std::pair<const hb_face_t*, std::string>, std::uint16_t> faceOfOutlines_;
    std::vector<Face> faces_;
    std::map<int, PangoFontset*> heldFontsets_;
};

std::string language = "en";
int revision = 0;
// Differs from `revision` at the start, so that the first layout sets up the fonts even if
// SetLanguage is never called.
int appliedRevision = -1;
int nextWarmedSpanStep = -kWarmedSpanSteps;

/// Byte for byte, so that the spans keep their places.
std::string ValidUtf8(std::string text) {
    // Each failed check leaves `bad` on the first invalid byte; that byte becomes a question mark
    // and the check resumes there. A zero byte counts as invalid too, so the text cannot end early
    // when it is passed on as a C string.
    for (const char* bad = text.data(); !g_utf8_validate(bad, text.data() + text.size() - bad, &bad);) {
        text[bad - text.data()] = '?';
    }
    return text;
}

void KeepPhrasesWhole(PangoAttrList* attributes, std::string_view text) {
    // The offsets are pointer differences, so the phrases have to be views into this same text.
    // Forbidding breaks within each one leaves only the places between phrases for a line to end.
    for (const std::string_view phrase : SplitIntoPhrases(text, language)) {
        PangoAttribute* whole = pango_attr_allow_breaks_new(false);
        whole->start_index = phrase.data() - text.data();
        whole->end_index = whole->start_index + phrase.size();
        pango_attr_list_insert(attributes, whole);
    }
}

PangoLayout* PrepareLayout(const RichText& text, const Typesetter::Request& request) {
    Fonts& fonts = Fonts::Get();
    // The exchange marks the revision as applied in the same step. Warming starts over as well,
    // since SetLanguage releases the fonts it had loaded.
    if (std::exchange(appliedRevision, revision) != revision) {
        fonts.SetLanguage(language);
        nextWarmedSpanStep = -kWarmedSpanSteps;
    }

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_attr_list_insert(attributes,
                           pango_attr_letter_spacing_new(std::lround(kTracking * kShapingSize * PANGO_SCALE)));
    for (std::size_t i = 0; i < text.spans.size(); ++i) {
        const RichText::Span& span = text.spans[i];
        if (!span.style.size) continue;
        // Span sizes are in the same units as the label's size, so only their ratio matters: a
        // span of 30 in a label of 20 has a scale of 1.5, whatever the shaping size.
        const int step = SpanScaleStep(*span.style.size / request.fontSize);
        fonts.HoldSpanScale(step);
        PangoAttribute* scale = pango_attr_scale_new(ShapedScale(step));
        scale->start_index = span.start;
        // The last span gets no end, and Pango then applies the attribute up to the end of the
        // text.
        if (i + 1 < text.spans.size()) scale->end_index = text.spans[i + 1].start;
        pango_attr_list_insert(attributes, scale);
    }
    if (request.wrapWidth > 0 && !request.breakWords) KeepPhrasesWhole(attributes, text.plain);

    PangoLayout* layout = fonts.Layout();
    pango_layout_set_text(layout, ValidUtf8(text.plain).c_str(), -1);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    // Converts UI units into Pango units at the shaping size: a width of 130 at font size 26 is 5
    // ems, so 5 * 64 * 1024 = 327680. Rounding up keeps a line that just fits from being wrapped
    // by a fraction of a unit.
    const float width = std::ceil(request.wrapWidth / request.fontSize * kShapingSize * PANGO_SCALE);
    pango_layout_set_width(layout, request.wrapWidth > 0 ? static_cast<int>(width) : -1);
    pango_layout_set_wrap(layout, request.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    return layout;
}

void AppendLine(TextBlock& block, const PangoLayoutLine& line, const RichText& text) {
    const float unit = block.fontSize / (kShapingSize * PANGO_SCALE);
    const std::size_t first = block.glyphs.size();
    float penX = 0;
    // A line without runs, as between two line breaks, still takes the height of the label's own
    // size.
    float tallest = line.runs ? 0 : block.fontSize;
    for (const GSList* link = line.runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            // A cluster is a byte offset within its item, so the item's own offset is added to
            // find the place in the whole text.
            const RichText::Style& style = text.StyleAt(run.item->offset + run.glyphs->log_clusters[i]);
            const float size = style.size.value_or(block.fontSize);
            tallest = std::max(tallest, size);
            const float scale = size / block.fontSize;
            // Corrects for the rounding to a step. In a label of 20, a span of 30 was shaped at
            // 1.542 instead of 1.5, so its advances are multiplied by 1.5 / 1.542 = 0.973, while
            // the glyph gets the exact size of 30.
            const float spacing = style.size ? unit * scale / ShapedScale(SpanScaleStep(scale)) : unit;
            // A missing character adds no glyph, but the pen still moves on by its width below.
            if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                block.missingGlyphs = true;
            } else if (info.glyph != PANGO_GLYPH_EMPTY) {
                const GlyphShape shape{Fonts::Get().FaceIndex(run.item->analysis.font),
                                       static_cast<std::uint16_t>(info.glyph), style.bold, style.italic};
                const Vec2 pen{penX + info.geometry.x_offset * spacing, info.geometry.y_offset * spacing};
                block.glyphs.push_back({shape, pen, size, 0, style.color});
            }
            penX += info.geometry.width * spacing;
        }
    }
    // The baseline and the line's width are known only once the whole line has been walked, hence
    // a second pass. With two lines of size 20, the first baseline is at 19, the line ends at 24,
    // and the second baseline is at 43.
    for (std::size_t i = first; i < block.glyphs.size(); ++i) {
        block.glyphs[i].pen.y += block.extent.y + tallest * kBaseline;
        block.glyphs[i].lineWidth = penX;
    }
    block.extent = {std::max(block.extent.x, penX), block.extent.y + tallest * kLineHeight};
    ++block.lineCount;
}

void TraceGlyph(cairo_t* pen, GlyphShape shape, float pixelSize, Vec2 origin) {
    // Cairo's y axis points down, so the negative slant moves points above the baseline to the
    // right and leaves the baseline itself in place.
    const cairo_matrix_t matrix{pixelSize, 0, shape.italic ? -kSlant * pixelSize : 0, pixelSize, 0, 0};
    const cairo_glyph_t glyph{shape.index, origin.x, origin.y};
    cairo_set_font_face(pen, Fonts::Get().FaceAt(shape.face).outlines);
    cairo_set_font_options(pen, Fonts::Get().Options());
    cairo_set_font_matrix(pen, &matrix);
    // Adds the outline to the current path without painting it, so that Rasterise can measure it
    // once and later fill and stroke it.
    cairo_glyph_path(pen, &glyph, 1);
}

}  // namespace

// All lengths grow by the same factor, so the line breaks stay as they were and nothing is shaped
// again.
void TextBlock::Scale(float factor) {
    for (Glyph& glyph : glyphs) {
        glyph.pen *= factor;
        glyph.size *= factor;
        glyph.lineWidth *= factor;
    }
    extent *= factor;
    fontSize *= factor;
}

void Typesetter::SetLanguage(std::string_view tag) {
    // Setting the same tag again leaves the revision alone, and blocks kept by callers stay
    // current.
    if (tag == language) return;
    language = tag;
    ++revision;
}

int Typesetter::Revision() { return revision; }

TextBlock Typesetter::Set(const RichText& text, const Request& request) {
    TextBlock block;
    block.fontSize = request.fontSize;
    // Returns a block with no lines and no extent. It also keeps a size of zero out of the
    // divisions in PrepareLayout and AppendLine.
    if (text.plain.empty() || request.fontSize <= 0) return block;
    // The lines belong to the shared layout and last only until it is next prepared, so AppendLine
    // copies out all that the block needs.
    for (const GSList* line = pango_layout_get_lines_readonly(PrepareLayout(text, request)); line; line = line->next) {
        AppendLine(block, *static_cast<const PangoLayoutLine*>(line->data), text);
    }
    return block;
}

bool Typesetter::WarmSpanScales(int count) {
    for (; count > 0 && nextWarmedSpanStep <= kWarmedSpanSteps; --count, ++nextWarmedSpanStep) {
        constexpr float kSize = 1;
        const float spanSize = ShapedScale(nextWarmedSpanStep) * kSize;
        // With a label size of 1 the span's size is its scale, so PrepareLayout computes this very
        // step again and holds its fonts. The block itself is thrown away.
        Set(RichText{"0", {{0, {.size = spanSize}}}}, {.fontSize = kSize});
    }
    return nextWarmedSpanStep <= kWarmedSpanSteps;
}

Bitmap Typesetter::Rasterise(GlyphShape shape, float pixelSize, float outline, float shift) {
    const float fatten = (Fonts::Get().FaceAt(shape.face).fattened ? kFatten : 0) + (shape.bold ? kBoldFatten : 0);
    // How far the shape spreads on each side, in pixels. A bold glyph of the game's face at 100
    // pixels grows by (0.014 + 0.012) * 100 = 2.6, plus the outline.
    const float growth = fatten * pixelSize + outline;

    // Only the path is measured with this pen, so a single pixel is enough to draw on.
    Bitmap scratch(1, 1);
    const CairoPen ruler = PenOn(scratch);
    TraceGlyph(ruler.get(), shape, pixelSize, {shift, 0});
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(ruler.get(), &left, &top, &right, &bottom);
    // A glyph without ink gives an empty bitmap, which callers have to expect.
    if (right <= left) return {};

    const double margin = growth + kClearPixels;
    // Rounding outwards on all sides keeps the full margin: a left edge at 0.3 with a margin of 3
    // starts at -3, not -2. The corner is kept relative to the pen, so that the picture can be
    // placed from the pen later.
    const int x = static_cast<int>(std::floor(left - margin));
    const int y = static_cast<int>(std::floor(top - margin));
    Bitmap bitmap(static_cast<int>(std::ceil(right + margin)) - x, static_cast<int>(std::ceil(bottom + margin)) - y);
    bitmap.left = x;
    bitmap.top = y;

    const CairoPen pen = PenOn(bitmap);
    // Moves the pen by the corner's offset, so that the box measured above begins at the bitmap's
    // first pixel.
    TraceGlyph(pen.get(), shape, pixelSize, {shift - x, -y});
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_fill_preserve(pen.get());
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on the path and half of it falls inside the shape, so twice the growth
    // is needed to spread by the growth. The fill before it keeps the path for this.
    cairo_set_line_width(pen.get(), 2 * growth);
    cairo_stroke(pen.get());
    return bitmap;
}
