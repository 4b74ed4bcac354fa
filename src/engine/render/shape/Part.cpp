/*
 * Parses a model's text into a tree of parts. The text is cut into lines, and indentation decides
 * which part a line belongs to. Within a line the first word picks a primitive or a named shape;
 * each later word is offered to the readers for placement, form and finish, which take their
 * numbers from the same cursor, and what they all decline is tried as a repaint, a material or a
 * colour. Faults are thrown as exceptions, and plain runtime errors gain the text of the line on
 * their way out.
 */
#include "engine/render/shape/Part.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/core/Value.h"
#include "engine/render/shape/Shape.h"

namespace {

// Stands for "as many as you like" in the tables below; a longer list is refused.
constexpr size_t kMany = 4096;
constexpr float kDefaultPatternStrength = 0.12f;
constexpr float kDefaultGlassOpacity = 0.45f;

/// How many numbers a word takes: `least`, then more in groups of `step` up to `most`.
struct Arity {
    // So {1, 3, 2} takes one or three numbers but not two, and {7, kMany, 2} takes 7, 9, 11 and so
    // on.
    size_t least;
    size_t most;
    size_t step = 1;
};

const std::map<std::string_view, std::pair<Primitive, Arity>> kPrimitives = {
    {"group", {Primitive::Group, {0, 0}}},        {"box", {Primitive::Box, {3, 3}}},
    {"cyl", {Primitive::Cylinder, {2, 2}}},       {"cone", {Primitive::Cone, {2, 2}}},
    {"ball", {Primitive::Ball, {1, 3, 2}}},       {"dome", {Primitive::Dome, {1, 2}}},
    {"lathe", {Primitive::Lathe, {4, kMany, 2}}}, {"torus", {Primitive::Torus, {2, 2}}},
    {"roof", {Primitive::Roof, {3, 3}}},          {"wedge", {Primitive::Wedge, {3, 3}}},
    {"prism", {Primitive::Prism, {7, kMany, 2}}}, {"slab", {Primitive::Slab, {7, kMany, 2}}},
    {"star", {Primitive::Star, {3, 3}}},          {"rect", {Primitive::Rect, {2, 2}}},
    {"floor", {Primitive::Floor, {4, kMany, 4}}}, {"disc", {Primitive::Disc, {1, 1}}},
    {"ring", {Primitive::Ring, {2, 2}}},          {"poly", {Primitive::Polygon, {6, kMany, 2}}},
    {"road", {Primitive::Road, {5, kMany, 2}}},   {"pipe", {Primitive::Pipe, {7, kMany, 3}}},
};

// The code that builds the moves indexes these numbers without checking, so a count here must not
// fall below what it reads: "repeat" needs a number of copies and three for the shift. "up" and
// "mirror" are missing because ReadPlacement turns them into other placements itself.
const std::map<std::string_view, std::pair<Placement::Kind, Arity>> kPlacements = {
    {"at", {Placement::Kind::At, {3, 3}}},
    {"repeat", {Placement::Kind::Repeat, {4, 4}}},
    {"around", {Placement::Kind::Around, {1, 2}}},
    {"scatter", {Placement::Kind::Scatter, {3, 3}}},

    {"spots", {Placement::Kind::Spots, {2, kMany, 2}}},
    {"along", {Placement::Kind::Along, {5, kMany, 2}}},
    {"jumble", {Placement::Kind::Jumble, {0, 1}}},
};

/// The words of one line, taken from the left.
class Words {
public:
    // Holds a view, as do the words it returns, so the line's text must outlive both. Between
    // calls the rest is either empty or starts with a word, which is what lets Done test for
    // emptiness alone.
    explicit Words(std::string_view line) : rest_(line) { SkipBlanks(); }

    bool Done() const { return rest_.empty(); }
    std::string_view Peek() const { return rest_.substr(0, rest_.find_first_of(kBlanks)); }

    std::string_view Take() {
        const std::string_view word = Peek();
        rest_.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    // Takes numbers for as long as they come and checks the count afterwards, so a surplus number
    // is reported against the word before it rather than as an unknown word.
    std::vector<float> Numbers(std::string_view of, Arity arity) {
        std::vector<float> numbers;
        while (!Done()) {
            const std::string_view word = Peek();
            float value = 0.0f;
            // The whole word must be a number: "3x" ends the list and stays in place as the next
            // word.
            if (std::from_chars(word.begin(), word.end(), value).ptr != word.end()) break;
            numbers.push_back(value);
            Take();
        }
        const size_t count = numbers.size();
        // The test against the least comes first, as the unsigned subtraction after it would wrap
        // round. With {4, kMany, 2}, five numbers leave a remainder of 1 and are refused.
        if (count < arity.least || count > arity.most || (count - arity.least) % arity.step != 0)
            throw std::runtime_error("'" + std::string(of) + "' cannot take " + std::to_string(count) + " numbers");
        return numbers;
    }

    float Number(std::string_view of) { return Numbers(of, {1, 1})[0]; }

    /// "x", "xz" ... as a vector of ones and zeros.
    Vec3 Axes(std::string_view of) {
        const std::string_view word = Take();
        if (word.empty() || word.find_first_not_of("xyz") != std::string_view::npos)
            throw std::runtime_error("'" + std::string(of) + "' needs an axis: x, y or z");
        Vec3 axes(0.0f);
        // The check above leaves only x, y and z, which map to 0, 1 and 2, so the index stays
        // within the vector. A repeated letter changes nothing.
        for (const char letter : word) axes[letter - 'x'] = 1.0f;
        return axes;
    }

private:
    static constexpr std::string_view kBlanks = " \t,";
    // When only blanks are left the search gives npos, and the minimum then empties the rest.
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kBlanks))); }

    std::string_view rest_;
};

void ReadPattern(std::string_view word, Words& words, Pattern& pattern) {
    const bool crossed = word == "checks" || word == "grid";
    // Crossed patterns run along x and z and take no axis, whereas the others need one before the
    // numbers, as in "stripes x 0.5 0.2".
    const Vec3 axis = crossed ? Vec3(1, 0, 0) : words.Axes(word);
    const auto numbers = words.Numbers(word, {1, 2});
    // The period is a divisor below.
    if (numbers[0] <= 0.0f) throw std::runtime_error("a pattern's period must be above 0");
    pattern.thin = word == "lines" || word == "grid";
    // Stored as cycles per unit: a period of 0.5 along x gives (2, 0, 0). The scroll is left
    // alone, so "scroll" may stand before or after the pattern.
    pattern.u = axis / numbers[0];
    pattern.v = crossed ? Vec3(0, 0, 1) / numbers[0] : Vec3(0.0f);
    pattern.strength = numbers.size() > 1 ? numbers[1] : kDefaultPatternStrength;
}

// Returns false without taking anything when the word is not one of its own, so the caller can
// offer it elsewhere. ReadForm and ReadPlacement keep the same rule.
bool ReadFinish(std::string_view word, Words& words, Finish& finish) {
    if (word == "glow")
        finish.glows = true;
    else if (word == "flat")
        finish.faceted = true;
    else if (word == "noshadow")
        finish.castsShadow = false;
    else if (word == "near")
        finish.nearOnly = true;
    else if (word == "far")
        finish.farOnly = true;
    else if (word == "vary")
        finish.vary = words.Number(word);
    else if (word == "scroll")
        finish.pattern.scroll = words.Number(word);
    else if (word == "stripes" || word == "lines" || word == "checks" || word == "grid")
        ReadPattern(word, words, finish.pattern);
    else if (word == "clear") {
        const auto numbers = words.Numbers(word, {0, 1});
        finish.opacity = numbers.empty() ? kDefaultGlassOpacity : numbers[0];
    } else
        return false;
    return true;
}

bool ReadForm(std::string_view word, Words& words, Part& part) {
    const auto pair = [&] {
        const auto numbers = words.Numbers(word, {1, 2});
        // A single number is both front and back, so "taper 0.5" means "taper 0.5 0.5".
        return Vec2(numbers.front(), numbers.back());
    };
    // Of these, only the sides are adjusted: fractions are cut off and fewer than 3 become 3, so
    // 5.9 gives 5 and 1 gives 3.
    if (word == "bevel")
        part.bevel = words.Number(word);
    else if (word == "round")
        part.round = words.Number(word);
    else if (word == "sides")
        part.sides = std::max(3, static_cast<int>(words.Number(word)));
    else if (word == "taper")
        part.taper = pair();
    else if (word == "lean")
        part.lean = pair();
    else if (word == "arc")
        part.arc = words.Number(word);
    else if (word == "x" || word == "z")
        part.axis = word[0];
    else if (word == "closed")
        part.closed = true;
    else if (word == "offset")
        part.offset = words.Number(word);
    else if (word == "height")
        part.height = words.Number(word);
    else if (word == "dash")
        part.dash = pair();
    else
        return false;
    return true;
}

bool ReadPlacement(std::string_view word, Words& words, Part& part) {
    if (const auto found = kPlacements.find(word); found != kPlacements.end()) {
        // Placements are kept in the order written, because each one acts on the copies made by
        // those before it.
        part.placements.push_back({found->second.first, words.Numbers(word, found->second.second)});
    } else if (word == "up") {
        part.placements.push_back({Placement::Kind::At, {0.0f, words.Number(word), 0.0f}});
    } else if (word == "mirror") {
        const Vec3 axes = words.Axes(word);
        // One mirror for each axis, each doubling the copies: "mirror xz" makes four.
        for (int axis = 0; axis < 3; ++axis)
            if (axes[axis] > 0.0f) part.placements.push_back({Placement::Kind::Mirror, {static_cast<float>(axis)}});
    } else if (word == "rot") {
        const auto numbers = words.Numbers(word, {3, 3});
        // Rotation and scale are single values, not placements: they apply before any placement
        // wherever they stand in the line, and a later word overwrites an earlier one. "rot 10 20
        // 30 turn 45" leaves 10, 45, 30.
        part.rotation = {numbers[0], numbers[1], numbers[2]};
    } else if (word == "turn") {
        part.rotation.y = words.Number(word);
    } else if (word == "scale") {
        const auto numbers = words.Numbers(word, {1, 3, 2});
        part.scale = numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
    } else if (word == "avoid") {
        part.avoid = words.Numbers(word, {4, kMany, 4});
    } else if (word == "seed") {
        // Replaces the seed taken from the text, so that a line can be edited and keep its
        // scatter.
        part.seed = static_cast<unsigned>(words.Number(word));
    } else {
        return false;
    }
    return true;
}

/// Scattering depends on a line's own text only, so editing one line moves nothing else.
unsigned SeedOf(std::string_view line) {
    // The caller has already cut off indentation and comment, so changing those keeps the scatter
    // too. Unsigned arithmetic may wrap, and the cast gives letters beyond ASCII the same value
    // whether or not char is signed. "ab" gives 97 * 31 + 98 = 3105.
    unsigned seed = 0;
    for (const char letter : line) seed = seed * 31 + static_cast<unsigned char>(letter);
    return seed;
}

Part ParseLine(std::string_view line) {
    Part part;
    part.seed = SeedOf(line);
    Words words(line);
    const std::string_view head = words.Take();
    // Primitives are looked up first, so a shape with the same name could not be reached. Numbers
    // directly after the head belong to it.
    if (const auto found = kPrimitives.find(head); found != kPrimitives.end()) {
        part.primitive = found->second.first;
        part.numbers = words.Numbers(head, found->second.second);
    } else {
        // Only the address is kept, so the shape must outlive the part.
        part.shape = &Shape::Named(head);
    }
    while (!words.Done()) {
        const std::string_view word = words.Take();
        if (ReadPlacement(word, words, part) || ReadForm(word, words, part) || ReadFinish(word, words, part.finish))
            continue;
        // Materials come before colours, so a word that is both repaints the part instead of
        // colouring it.
        if (word.find('=') != std::string_view::npos || PaintSet::IsMaterial(word))
            part.repaint.Add(word);
        else if (const auto paint = Paint::Parse(word))
            part.paint = paint;
        else
            throw std::runtime_error("unknown colour or word '" + std::string(word) + "'");
    }
    return part;
}

}  // namespace

std::vector<Part> ParseParts(std::string_view text) {
    std::vector<Part> parts;
    // Pointers into vectors that still grow. They hold because a line closes every line at its own
    // depth or deeper before it is added: what stays open are its ancestors, and the vectors they
    // sit in do not grow until they are closed.
    std::vector<std::pair<size_t, Part*>> open;  // The lines that later, deeper lines belong to.
    size_t indent = 0;
    for (bool startsLine = true; !text.empty();) {
        const size_t end = std::min(text.size(), text.find_first_of("\n;"));
        std::string_view line = text.substr(0, end);
        const size_t comment = line.find("//");
        // A comment runs to the end of the text line, so a semicolon inside it starts no new part.
        const size_t next = comment == std::string_view::npos ? end : std::min(text.size(), text.find('\n'));
        line = line.substr(0, comment);
        const size_t first = line.find_first_not_of(' ');
        // Only the first piece of a text line sets the depth. In "box 1 1 1; ball 1" the ball
        // becomes the box's sibling, whatever blanks follow the semicolon.
        if (startsLine) indent = first;
        // Must be worked out before the text is shortened below, since next counts from its
        // present start.
        startsLine = next == text.size() || text[next] == '\n';
        text.remove_prefix(std::min(text.size(), next + 1));
        if (first == std::string_view::npos) continue;
        line.remove_prefix(first);

        while (!open.empty() && open.back().first >= indent) open.pop_back();
        // With depths 0, 2, 2, 0, the second and third lines become members of the first, and the
        // fourth is a new part at the top.
        std::vector<Part>& siblings = open.empty() ? parts : open.back().second->members;
        // A ContentError goes on untouched; a plain runtime error gets the line quoted, as the
        // readers know only their own word.
        try {
            siblings.push_back(ParseLine(line));
        } catch (const ContentError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string(error.what()) + " in \"" + std::string(line) + "\"");
        }
        open.emplace_back(indent, &siblings.back());
    }
    return parts;
}
