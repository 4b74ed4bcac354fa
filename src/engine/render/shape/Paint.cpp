/*
 * Reads colour words into paints, and repaint text into a list of swaps. A named colour is known
 * by the address of its palette entry, so swaps are matched by pointer and the entries must stay
 * in place while paints refer to them.
 */
#include "engine/render/shape/Paint.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/scene/Template.h"

namespace {

constexpr float kLighterStep = 0.2f;
/// Darker shades lose more red and green than blue, which keeps them from turning muddy.
constexpr Vec3 kDarkerStep{0.87f, 0.87f, 0.9f};

Paint Require(std::string_view word) {
    if (const auto paint = Paint::Parse(word)) return *paint;
    throw std::runtime_error(fmt::format("unknown colour \"{}\"", word));
}

}  // namespace

std::optional<Paint> Paint::Parse(std::string_view word) {
    Paint paint;
    // Signs come off before the lookup, which needs the bare word: "violet--" becomes violet with
    // -2 steps, and "+-" cancels out.
    for (; word.ends_with('+') || word.ends_with('-'); word.remove_suffix(1))
        paint.steps += word.back() == '+' ? 1 : -1;
    paint.name = Template::Definition("palette", word);
    const auto colour = word.starts_with('#') ? Color::FromHex(word) : Palette::Find(word);
    if (!colour) return std::nullopt;
    paint.base = {colour->r, colour->g, colour->b};
    return paint;
}

Vec3 Paint::Rgb() const {
    Vec3 colour = base;
    // Each lighter step goes a fifth of the way to white: 0.5 becomes 0.6, then 0.68.
    for (int step = 0; step < steps; ++step) colour = glm::mix(colour, Vec3(1.0f), kLighterStep);
    for (int step = 0; step > steps; --step) colour *= kDarkerStep;
    return colour;
}

bool PaintSet::IsMaterial(std::string_view name) { return Template::Definition("materials", name); }

void PaintSet::Add(std::string_view text) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (const size_t equals = word.find('='); equals != std::string::npos) {
            Add(Require(word.substr(0, equals)), Require(word.substr(equals + 1)));
        } else if (const Value* material = Template::Definition("materials", word)) {
            // A material's text is read like any other, so it may name further materials.
            Add(material->Text());
        } else {
            throw std::runtime_error(fmt::format("unknown material \"{}\"", word));
        }
    }
}

void PaintSet::Add(const Paint& replaced, const Paint& by) {
    if (!replaced.name) throw std::runtime_error("only a named colour can be repainted");
    // Removing the older swap lets the later one win and leaves at most one for each name.
    std::erase_if(swaps_, [&](const auto& swap) { return swap.first == replaced.name; });
    swaps_.emplace_back(replaced.name, by);
}

Paint PaintSet::Apply(const Paint& paint) const {
    const auto swap = std::ranges::find(swaps_, paint.name, &std::pair<const Value*, Paint>::first);
    if (swap == swaps_.end()) return paint;
    Paint result = swap->second;
    // Steps add up: under shirt=gold-, "shirt--" becomes gold three steps darker. The result is
    // not looked up again in the same set. Hex colours have no name and Add refuses such swaps, so
    // they pass unchanged.
    result.steps += paint.steps;
    return result;
}

void ReadField(const Value& value, PaintSet& field, const ReadContext&) {
    const std::string& text = value.Text();
    try {
        field.Add(text);
    } catch (const std::runtime_error& problem) {
        value.Fail(problem.what());
    }
}
