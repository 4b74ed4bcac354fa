#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// A text parted from its markup: <b>, <i>, <size=N> and <color=#RRGGBB>, values quoted or not.
/// Nothing is an error: an unknown tag is ordinary text, a stray closing tag is dropped, and an
/// unclosed one runs to the end.
struct RichText {
    struct Style {
        bool bold = false;
        bool italic = false;
        std::optional<float> size;
        std::optional<Color> color;
    };

    /// A style and the byte of `plain` at which it takes over.
    struct Span {
        std::size_t start = 0;
        Style style;
    };

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text) { return {std::string(text), {Span{}}}; }

    const Style& StyleAt(std::size_t byte) const;

    std::string plain;
    std::vector<Span> spans;
};
