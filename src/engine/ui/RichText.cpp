/*
 * Splits markup into plain text and spans, each holding the complete style in force from its byte
 * on. Parse keeps the open tags in order and works the style out afresh after each tag, so an
 * inner tag overrides an outer one, and closing it brings the outer one back. Whatever LeadingTag
 * does not accept is copied byte by byte. StyleAt relies on the spans being in order of start with
 * the first at 0, which Plain provides.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr float kLargestSize = 400;

// The views point into the markup being parsed, and `length` counts the brackets too.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
    std::size_t length = 0;
};

std::string_view Unquoted(std::string_view value) {
    constexpr std::string_view kWrapping = "\"'\\ ";
    value.remove_prefix(std::min(value.find_first_not_of(kWrapping), value.size()));
    // For a value of nothing but quotes and spaces the search finds nothing, and npos + 1 wraps to
    // 0, giving an empty view.
    return value.substr(0, value.find_last_not_of(kWrapping) + 1);
}

std::optional<Tag> LeadingTag(std::string_view markup) {
    if (!markup.starts_with('<')) return {};
    const std::size_t end = markup.find_first_of("<>", 1);
    // A second < before any > makes the first one ordinary text, as in "a < b <b>c</b>".
    if (end == markup.npos || markup[end] != '>') return {};

    std::string_view inside = markup.substr(1, end - 1);
    const bool closing = inside.starts_with('/');
    if (closing) inside.remove_prefix(1);
    const std::string_view name = inside.substr(0, inside.find('='));
    if (name != "b" && name != "i" && name != "size" && name != "color") return {};
    // Without an equals sign the name fills the inside, and the minimum keeps the start within
    // bounds, so the value is empty.
    return Tag{name, Unquoted(inside.substr(std::min(name.size() + 1, inside.size()))), closing, end + 1};
}

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNamed{{{"red", "#F0544F"},
                                                                                   {"green", "#3FA535"},
                                                                                   {"blue", "#2F8FDB"},
                                                                                   {"yellow", "#FFC53D"},
                                                                                   {"orange", "#F58A2E"},
                                                                                   {"white", "#FFFFFF"},
                                                                                   {"black", "#000000"}}};
    for (const auto& [name, hex] : kNamed) {
        if (value == name) return Color::FromHex(hex);
    }
    return Color::FromHex(value);
}

RichText::Style StyleOf(const std::vector<Tag>& openTags) {
    RichText::Style style;
    for (const Tag& tag : openTags) {
        if (tag.name == "b") style.bold = true;
        if (tag.name == "i") style.italic = true;
        if (tag.name == "color") {
            // An unreadable colour leaves the one from the enclosing tag in force.
            if (const auto color = ReadColor(tag.value)) style.color = color;
        }
        if (tag.name == "size") {
            float size = 0;
            std::from_chars(tag.value.begin(), tag.value.end(), size);
            // A value that does not parse leaves 0 and is ignored like any size below 1, while 999
            // becomes 400.
            if (size >= 1) style.size = std::min(size, kLargestSize);
        }
    }
    return style;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text = Plain({});
    std::vector<Tag> open;
    while (!markup.empty()) {
        const std::optional<Tag> tag = LeadingTag(markup);
        if (!tag) {
            text.plain += markup.front();
            markup.remove_prefix(1);
            continue;
        }
        markup.remove_prefix(tag->length);
        if (!tag->closing) {
            open.push_back(*tag);
        } else if (const auto opener = std::ranges::find(open.rbegin(), open.rend(), tag->name, &Tag::name);
                   opener != open.rend()) {
            // Closes the innermost tag of that name, wherever it stands: in <b><i></b> the italic
            // stays open. Stepping on before base() gives the forward iterator to the same
            // element.
            open.erase(std::next(opener).base());
        }
        text.spans.push_back({text.plain.size(), StyleOf(open)});
    }
    return text;
}

// Tags that meet at one byte leave several spans with the same start; stepping back from the upper
// bound picks the last, which has them all applied.
const RichText::Style& RichText::StyleAt(std::size_t byte) const {
    return std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::start))->style;
}
