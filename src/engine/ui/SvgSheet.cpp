/*
 * Cuts an SVG into pieces as GLib's markup parser walks it, writing each element back out as XML.
 * Top-level svg and defs tags are passed over, so that their children start pieces; the depth
 * tells whether a tag begins a new piece or belongs to the last one. Ids and references are
 * wrapped in marks on the way, for the sprite library to rename.
 */
#include "engine/ui/SvgSheet.h"

#include <glib.h>

namespace {

std::string Marked(std::string_view id) { return SvgSheet::kIdMark + std::string(id) + SvgSheet::kIdMark; }

std::string AttributeXml(std::string_view name, std::string_view value) {
    if (name == "id") return " id=\"" + Marked(value) + '"';
    // Written as plain href whatever its prefix, since the svg tag that declares a prefix is not
    // copied into the piece.
    if (name.ends_with("href") && value.starts_with('#')) return " href=\"#" + Marked(value.substr(1)) + '"';

    constexpr std::string_view kUrl = "url(#";
    std::string xml = ' ' + std::string(name) + "=\"";
    while (!value.empty()) {
        if (const std::size_t close = value.starts_with(kUrl) ? value.find(')') : value.npos; close != value.npos) {
            xml += std::string(kUrl) + Marked(value.substr(kUrl.size(), close - kUrl.size()));
            // Leaves the closing bracket at the front, to be copied as an ordinary letter just
            // below. An unclosed url is copied letter by letter too.
            value.remove_prefix(close);
        }
        const char letter = value.front();
        // GLib hands over values with their entities decoded, so these must be escaped again.
        xml += letter == '"' ? "&quot;" : letter == '<' ? "&lt;" : letter == '&' ? "&amp;" : std::string(1, letter);
        value.remove_prefix(1);
    }
    return xml + '"';
}

struct Reader {
    static void Open(GMarkupParseContext* context, const char* tag, const char** names, const char** values, void* self,
                     GError**) {
        Reader& reader = *static_cast<Reader*>(self);
        const bool startsPiece = reader.depth == 0;
        if (startsPiece && (tag == std::string_view("svg") || tag == std::string_view("defs"))) return;
        if (startsPiece) {
            SvgSheet::Piece& piece = reader.sheet.pieces.emplace_back();
            piece.tag = tag;
            g_markup_parse_context_get_position(context, &piece.line, nullptr);
        }
        ++reader.depth;

        SvgSheet::Piece& piece = reader.sheet.pieces.back();
        piece.xml += std::string("<") + tag;
        for (; *names; ++names, ++values) {
            piece.xml += AttributeXml(*names, *values);
            if (*names == std::string_view("id")) piece.ids.push_back(*values);
            if (startsPiece) piece.attributes[*names] = *values;
        }
        piece.xml += '>';
    }

    static void Close(GMarkupParseContext*, const char* tag, void* self, GError**) {
        Reader& reader = *static_cast<Reader*>(self);
        // The end of a skipped svg or defs tag, which was not counted when it opened.
        if (reader.depth == 0) return;
        --reader.depth;
        reader.sheet.pieces.back().xml += std::string("</") + tag + '>';
    }

    SvgSheet sheet;
    /// How deep inside a piece the parser is.
    int depth = 0;
};

}  // namespace

std::string SvgSheet::Piece::Attribute(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

SvgSheet SvgSheet::Parse(std::string_view svg) {
    Reader reader;
    const GMarkupParser handlers{Reader::Open, Reader::Close, nullptr, nullptr, nullptr};
    GMarkupParseContext* context = g_markup_parse_context_new(&handlers, GMarkupParseFlags{}, &reader, nullptr);
    GError* error = nullptr;
    if (!g_markup_parse_context_parse(context, svg.data(), std::ssize(svg), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        reader.sheet.error = error->message;
        g_error_free(error);
    }
    g_markup_parse_context_free(context);
    return std::move(reader.sheet);
}
