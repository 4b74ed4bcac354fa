#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

struct TextBlock;

/// A label. It wraps between words and then shrinks, down to `minSize`, until it fits its rectangle.
/// Setting the text is cheap: it is only shaped when drawn or measured. For the markup see RichText.
class Text : public Graphic {
public:
    Text() : Graphic(kInk, false) {}

    const std::string& GetText() const { return text_; }
    virtual void SetText(std::string text);
    /// Without its markup.
    std::string PlainText() const;
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    void SetAlignment(Alignment align) { align_ = align; }
    void SetOutlineColor(Color color) { outlineColor_ = color; }
    void SetRich(bool rich);

    /// The size after shrinking.
    float ShownFontSize() const;
    /// Where the text lies in the object's space.
    Rect ShownArea() const;
    /// Even at its smallest it sticks out of its rectangle.
    bool Overflows() const;
    /// No installed font has one of its characters.
    bool HasMissingGlyphs() const;

    std::optional<Vec2> PreferredSize(std::optional<float> width) const override;
    void Draw(UiPainter& painter, const Rect& area) const override;

    QUELLAN_DERIVED_FIELDS(Graphic, text_, fontSize_, minSize_, align_, margin_, wrap_, bold_, rich_, outline_,
                           outlineColor_, shadow_);

private:
    static constexpr Color kInk = Color::FromRgb(0x3B2A4A);

    struct Fitted;

    void Invalidate();
    /// The margin, and room for the outline.
    Edges Border() const;
    const TextBlock& Block() const;
    TextBlock FitInto(Vec2 room) const;
    void DrawGlyphs(UiPainter& painter, Vec2 topLeft, float outline) const;
    TextBlock Typeset(float wrapWidth, bool breakWords) const;

    std::string text_;
    float fontSize_ = 26;
    float minSize_ = 14;
    Alignment align_;
    /// Keeps the text off the edges, for a label that shares its object with a background.
    Edges margin_;
    bool wrap_ = true;
    bool bold_ = false;
    bool rich_ = true;
    /// The outline's width, and how far a second one drops below it, at the full font size.
    float outline_ = 0;
    float shadow_ = 0;
    Color outlineColor_ = kInk;

    mutable std::shared_ptr<const Fitted> fitted_;
};
