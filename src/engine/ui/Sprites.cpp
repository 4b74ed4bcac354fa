/*
 * Gathers the symbols of all added SVG sheets into one library and draws them on request. AddSheet
 * indexes the pieces by id, and Find follows a symbol's data-base chain for its size and borders,
 * then caches the sprite. For drawing, Include copies the piece and whatever it refers to into a
 * small document, with colours swapped and ids renumbered, which Rasterise hands to librsvg. The
 * indexes point into the stored sheets, so a sheet must neither move nor change once added.
 */
#include "engine/ui/Sprites.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Value.h"
#include "engine/ui/CairoPen.h"
#include "engine/ui/SvgSheet.h"

namespace {

// Counts the symbol itself, so at most seven bases are followed. It also ends a chain whose
// data-base links run in a circle.
constexpr int kLongestAliasChain = 8;

// The transparent comparison lets Find look up a string_view without building a string.
template <typename Value>
using NameMap = std::map<std::string, Value, std::less<>>;

// Accepts commas or white space between numbers and stops at the first thing that is not one. The
// classic locale keeps the point as decimal sign whatever the global locale is.
std::vector<float> Numbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return {std::istream_iterator<float>(stream), {}};
}

/// Applies "#OLD=#NEW #OLD=#NEW" in one pass, so that two colours can change places.
std::string Recolored(std::string xml, const std::string& swaps) {
    constexpr std::size_t kHexLength = 7;
    for (std::size_t at = xml.find('#'); at != xml.npos; at = xml.find('#', at + 1)) {
        for (std::size_t equals = swaps.find('='); equals != swaps.npos; equals = swaps.find('=', equals + 1)) {
            // Ignores case. The first match wins, so swaps nearer the start of the list take
            // precedence. The bound on `equals` keeps the old colour's start inside the list.
            if (equals >= kHexLength && g_ascii_strncasecmp(&xml[at], &swaps[equals - kHexLength], kHexLength) == 0) {
                xml.replace(at, kHexLength, swaps, equals + 1, kHexLength);
                break;
            }
        }
    }
    return xml;
}

class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    void AddSheet(std::string_view svg, const std::string& fileName) {
        // Stored before it is indexed, because the maps below keep pointers to this sheet and its
        // pieces.
        Sheet& sheet = sheets_.emplace_back(Sheet{fileName, SvgSheet::Parse(svg), {}});
        if (!sheet.svg.error.empty()) problems_.push_back(fileName + ": " + sheet.svg.error);
        for (const SvgSheet::Piece& piece : sheet.svg.pieces) {
            const Source source{&sheet, &piece};
            for (const std::string& id : piece.ids) {
                sheet.byId.emplace(id, &piece);
                // A later sheet with the same id does not replace the first, so the order in which
                // sheets are added decides.
                anywhere_.emplace(id, source);
            }
            if (piece.tag != "symbol") continue;
            const auto [first, isNew] = symbols_.emplace(piece.Attribute("id"), source);
            if (!isNew) problems_.push_back(source.Where() + " is already defined at " + first->second.Where());
        }
    }

    const Sprite* Find(std::string_view name) {
        // Only successes are kept, so a symbol that failed is tried again after more sheets
        // arrive. A cached sprite keeps the size and borders it was first given.
        if (const auto known = sprites_.find(name); known != sprites_.end()) return &known->second;
        const auto symbol = symbols_.find(name);
        if (symbol == symbols_.end()) return nullptr;
        const std::vector<Source> chain = AliasChain(symbol->second);
        const std::vector<float> box = Numbers(Inherited(chain, "viewBox"));
        const std::vector<float> slice = Numbers(Inherited(chain, "data-slice"));
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) return nullptr;

        Sprite sprite{symbol->first, {box[2], box[3]}, {}};
        // One number serves all four sides and four numbers set them singly; any other count
        // leaves the sprite without borders.
        if (slice.size() == 1) sprite.border = {slice[0], slice[0], slice[0], slice[0]};
        if (slice.size() == 4) sprite.border = {slice[0], slice[1], slice[2], slice[3]};
        return &sprites_.emplace(symbol->first, sprite).first->second;
    }

    std::vector<const Sprite*> All() {
        std::vector<const Sprite*> all;
        for (const auto& [name, source] : symbols_) {
            if (const Sprite* sprite = Find(name)) all.push_back(sprite);
        }
        return all;
    }

    std::vector<std::string> Problems() {
        std::vector<std::string> problems = problems_;
        for (const auto& [name, source] : symbols_) {
            // A trial run: the document is built as if for drawing and thrown away, for the sake
            // of the names it could not resolve.
            Document document;
            Include(document, source, "");
            for (const std::string& id : document.unresolved) {
                problems.push_back(source.Where() + " refers to unknown #" + id);
            }
            if (!Find(name)) problems.push_back(source.Where() + " needs a viewBox, or a data-base that has one");
        }
        return problems;
    }

    /// A stand-alone SVG of the sprite with only what it uses, so that librsvg never parses a whole sheet.
    std::string DocumentOf(const Sprite& sprite) const {
        Document document;
        const Source& source = symbols_.at(sprite.name);
        Include(document, source, "");
        // The view box is the native size and the aspect ratio is not preserved, so the picture
        // stretches to fill whatever width and height Rasterise is given.
        return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" preserveAspectRatio="none">)"
                      R"(<defs>{2}</defs><use href="#{3}" width="{0}" height="{1}"/></svg>)",
                      sprite.size.x, sprite.size.y, document.defs, document.IdFor(source, sprite.name, ""));
    }

private:
    struct Sheet {
        std::string fileName;
        SvgSheet svg;
        NameMap<const SvgSheet::Piece*> byId;
    };

    struct Source {
        std::string Where() const {
            return Format("{0}:{1}: sprite \"{2}\"", sheet->fileName, piece->line, piece->Attribute("id"));
        }

        const Sheet* sheet;
        const SvgSheet::Piece* piece;
    };

    /// A piece appears once for each set of colour swaps that it is seen through.
    struct Document {
        std::string IdFor(Source owner, const std::string& id, const std::string& swaps) {
            // The size is read before the insertion, so new keys get n0, n1 and so on, while a
            // known key gets its earlier number again. The letter is there because an XML id may
            // not begin with a digit.
            return "n" + std::to_string(ids.try_emplace({owner.piece, id, swaps}, ids.size()).first->second);
        }

        std::string defs;
        std::map<std::tuple<const SvgSheet::Piece*, std::string, std::string>, std::size_t> ids;
        std::set<std::pair<const SvgSheet::Piece*, std::string>> included;
        std::set<std::string> unresolved;
    };

    Library() {
        const std::filesystem::path folder = Paths::Assets() / "sprites";
        if (!std::filesystem::is_directory(folder)) return;
        // The set sorts the files. A directory is listed in no particular order, and the first
        // definition of a name wins, so unsorted files could give different sprites on different
        // machines.
        const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
        for (const std::filesystem::path& file : files) {
            if (file.extension() != ".svg") continue;
            // A file that cannot be read is parsed as empty text, which GLib rejects, so it turns
            // up among the problems.
            AddSheet(ReadFile(file).value_or(""), "content" / file.lexically_relative(Paths::Assets()));
        }
    }

    /// The symbol, its data-base, that one's data-base and so on.
    std::vector<Source> AliasChain(Source source) const {
        std::vector<Source> chain{source};
        while (chain.size() < kLongestAliasChain) {
            const std::string baseName = chain.back().piece->Attribute("data-base");
            const auto base = symbols_.find(baseName);
            if (baseName.empty() || base == symbols_.end()) break;
            chain.push_back(base->second);
        }
        return chain;
    }

    static std::string Inherited(const std::vector<Source>& chain, const std::string& attribute) {
        // The nearest link with a value wins, so an alias can override its base's viewBox or
        // data-slice and inherit the other.
        for (const Source& source : chain) {
            if (std::string value = source.piece->Attribute(attribute); !value.empty()) return value;
        }
        return "";
    }

    std::optional<Source> Resolve(Source from, const std::string& id) const {
        // Goes from near to far, as ids are only unique within a sheet: the piece itself, its
        // sheet, the symbols of all sheets, then any id anywhere.
        if (std::ranges::count(from.piece->ids, id) > 0) return from;
        if (const auto near = from.sheet->byId.find(id); near != from.sheet->byId.end()) {
            return Source{from.sheet, near->second};
        }
        if (const auto symbol = symbols_.find(id); symbol != symbols_.end()) return symbol->second;
        if (const auto far = anywhere_.find(id); far != anywhere_.end()) return far->second;
        return {};
    }

    void Include(Document& document, Source source, const std::string& outerSwaps) const {
        // Marked as included before its references are followed, so that pieces which refer to
        // each other do not recurse for ever.
        if (!document.included.emplace(source.piece, outerSwaps).second) return;
        const std::vector<Source> chain = AliasChain(source);
        std::string swaps = outerSwaps;
        for (const Source& link : chain) {
            const std::string own = link.piece->Attribute("data-recolor");
            // Outer swaps stay in front and so take precedence in Recolored. A swap already listed
            // is not added again; otherwise a circle of references could lengthen the list on
            // every round, and the check above would never see a repeat.
            if (!own.empty() && swaps.find(own) == swaps.npos) swaps += own + ' ';
        }

        // Only the last link's XML is drawn; the aliases before it give just their id and their
        // swaps. If A is based on B and B on C, the picture is C's, recoloured by A first and then
        // B.
        const Source drawn = chain.back();
        std::string xml;
        bool isId = false;
        std::istringstream parts(Recolored(drawn.piece->xml, swaps));
        // The marks come in pairs and the XML starts outside them, so the parts alternate between
        // plain XML and names.
        for (std::string part; std::getline(parts, part, SvgSheet::kIdMark); isId = !isId) {
            if (!isId) {
                xml += part;
            } else if (part == drawn.piece->Attribute("id")) {
                // The drawn symbol appears under the alias's id, which is the one that DocumentOf
                // or the referring piece asked for. Two aliases of one base thus stay apart.
                xml += document.IdFor(source, source.piece->Attribute("id"), outerSwaps);
            } else if (const std::optional<Source> target = Resolve(drawn, part)) {
                const bool isOwn = target->piece == drawn.piece;
                // Both ends of a reference must build the same key. A reference to another piece
                // uses `swaps`, which the call below receives as its outerSwaps and uses when it
                // writes that id.
                xml += isOwn ? document.IdFor(source, part, outerSwaps) : document.IdFor(*target, part, swaps);
                if (!isOwn) Include(document, *target, swaps);
            } else {
                document.unresolved.insert(part);
            }
        }
        // Added whole at the end, since the nested calls append to the same string and would
        // otherwise land in the middle of this element.
        document.defs += xml;
    }

    // A deque does not move its elements when it grows at the end, which keeps every Source valid;
    // a vector would not do.
    std::deque<Sheet> sheets_;
    NameMap<Source> symbols_;
    NameMap<Source> anywhere_;
    NameMap<Sprite> sprites_;
    std::vector<std::string> problems_;
};

}  // namespace

void ReadField(const Value& value, const Sprite*& field, const ReadContext&) {
    field = value.IsNull() ? nullptr : Sprites::Find(value.Text());
    // Null and the empty name both mean no picture; other names must exist.
    if (!field && !value.IsNull() && !value.Is("")) value.Fail(Format("unknown sprite \"{0}\"", value.Text()));
}

const Sprite* Sprites::Find(std::string_view name) { return name.empty() ? nullptr : Library::Get().Find(name); }

std::vector<const Sprite*> Sprites::All() { return Library::Get().All(); }

void Sprites::AddSheet(std::string_view svg, const std::string& fileName) { Library::Get().AddSheet(svg, fileName); }

std::vector<std::string> Sprites::Problems() { return Library::Get().Problems(); }

Bitmap Sprites::Rasterise(const Sprite& sprite, int width, int height) {
    Bitmap bitmap(width, height);
    const std::string svg = Library::Get().DocumentOf(sprite);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        // GLib wants `error` to be null on entry. That holds here, as a handle is only returned
        // when the first call has set no error. On failure the bitmap is still returned, with
        // whatever was drawn.
        rsvg_handle_render_document(handle, PenOn(bitmap).get(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        Log::Error(Format("Sprite \"{0}\" cannot be drawn: {1}", sprite.name, error->message));
        g_error_free(error);
    }
    return bitmap;
}
