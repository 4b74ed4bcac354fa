/*
 * Reads a content tree on demand: scalars stay text until an accessor asks for a type, so a
 * malformed number is reported when it is read. Vector and colour accessors build on the number
 * accessors, so a bad list element is blamed on that element's own line. Failed accessors end in
 * Fail, which throws with the place. Set and Erase edit a map's items in their written order. The
 * palette is a single table for the whole program, and ToColor asks it before trying hex.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // "12px" yields 12 but leaves ptr at the "p", so it is rejected. Empty text and numbers out of
    // T's range set ec instead.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::map<std::string, Color, std::less<>>& NamedColors() {
    // Built on the first call, so the table is ready even for a caller that runs during static
    // initialisation.
    static std::map<std::string, Color, std::less<>> colors{
        {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}};
    return colors;
}

}  // namespace

const std::string& Value::Text() const {
    // YAML takes a "#" after a space as the start of a comment, so an unquoted hex colour arrives
    // as null.
    if (!IsScalar()) Fail(IsNull() ? "a value is missing (a \"#\" needs quotes)" : "expected a single value");
    return text_;
}

bool Value::Bool() const {
    if (!Is("true") && !Is("false")) Fail("expected true or false");
    return Is("true");
}

long long Value::Integer() const {
    const auto number = ParseWhole<long long>(Text());
    if (!number) Fail(fmt::format("\"{}\" is not a whole number", text_));
    return *number;
}

double Value::Number() const {
    const auto number = ParseWhole<double>(Text());
    if (!number) Fail(fmt::format("\"{}\" is not a number", text_));
    return *number;
}

Vec2 Value::ToVec2() const {
    if (IsScalar()) return Vec2(Float());
    if (!IsList() || items_.size() != 2) Fail("expected [x, y]");
    return {items_[0].Float(), items_[1].Float()};
}

Vec3 Value::ToVec3(float z) const {
    if (IsScalar()) return Vec3(Float());
    if (IsList() && items_.size() == 2) return {ToVec2(), z};
    if (!IsList() || items_.size() != 3) Fail("expected [x, y, z]");
    return {items_[0].Float(), items_[1].Float(), items_[2].Float()};
}

Vec4 Value::ToVec4() const {
    if (IsScalar()) return Vec4(Float());
    if (!IsList() || items_.size() != 4) Fail("expected four numbers");
    return {items_[0].Float(), items_[1].Float(), items_[2].Float(), items_[3].Float()};
}

Color Value::ToColor() const {
    if (IsList()) {
        // Three channels get alpha 1; ToVec4 rejects a list of any other length than four.
        const Vec4 channels = items_.size() == 3 ? Vec4(ToVec3(), 1) : ToVec4();
        return {channels.r, channels.g, channels.b, channels.a};
    }
    const std::string_view text = Text();
    const size_t slash = text.find('/');
    // Without a slash the count is npos, which takes the whole text.
    const std::string_view name = text.substr(0, slash);
    std::optional<Color> color = Palette::Find(name);
    if (!color) color = Color::FromHex(name);
    const auto opacity = slash == std::string_view::npos ? 1.0f : ParseWhole<float>(text.substr(slash + 1));
    if (!color || !opacity) Fail(fmt::format("\"{}\" is not a colour", text));
    // Opacity scales the alpha that the colour already has: "/0.5" on alpha 0.8 gives 0.4.
    return color->WithAlpha(color->a * *opacity);
}

const std::vector<Value>& Value::Items() const {
    if (IsScalar()) Fail(fmt::format("expected a list or a map, not \"{}\"", text_));
    return items_;
}

std::vector<Value>& Value::Items() { return const_cast<std::vector<Value>&>(std::as_const(*this).Items()); }

const Value* Value::Find(std::string_view key) const {
    // A linear search in which null and scalars simply find nothing. The pointer that Find returns
    // lasts only until the items are next added to or erased.
    const auto found = std::ranges::find(items_, key, &Value::key_);
    return found == items_.end() ? nullptr : &*found;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::At(std::string_view key) const {
    const Value* found = Find(key);
    if (!found) Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

Value& Value::Set(std::string key, Value value) {
    if (IsNull()) kind_ = Kind::Map;
    if (!IsMap()) Fail("expected a map");
    Value* existing = Find(key);
    // The lookup has to come first, because this move empties `key`. The returned reference may
    // dangle after a later append, which can reallocate the items.
    value.key_ = std::move(key);
    if (!existing) return items_.emplace_back(std::move(value));
    return *existing = std::move(value);
}

void Value::Erase(std::string_view key) {
    const auto found = std::ranges::find(items_, key, &Value::key_);
    if (found != items_.end()) items_.erase(found);
}

std::string Value::Where() const { return file_ ? fmt::format("{}:{}", *file_, line_) : "(no file)"; }

void Value::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", Where(), problem)); }

void Palette::Define(const std::string& name, Color color) { NamedColors()[name] = color; }

std::optional<Color> Palette::Find(std::string_view name) {
    const auto found = NamedColors().find(name);
    return found == NamedColors().end() ? std::nullopt : std::optional(found->second);
}
