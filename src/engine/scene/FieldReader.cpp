/*
 * Turns template values into component fields and into references within the tree being built. The
 * ReadField overloads convert one value each, while ReadContext follows a path step by step from
 * the object or the root. A value that does not fit ends in Value::Fail, with a message that names
 * the choices, path or class involved.
 */
#include "engine/scene/FieldReader.h"

#include <fmt/core.h>

#include "engine/scene/Template.h"

namespace {

bool Matches(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    // The length test stops prefix and suffix from sharing characters: the pattern "a*a" has size
    // 3, so "a" with 1 + 1 = 2 is refused, while "aa" passes with the star standing for nothing.
    return name.size() + 1 >= pattern.size() && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

void CollectMatches(SceneObject& from, const SceneObject* root, std::string_view path,
                    std::vector<SceneObject*>& found) {
    if (path.empty()) return found.push_back(&from);
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (step == ".") {
        CollectMatches(from, root, rest, found);
    } else if (step == "..") {
        // A path cannot climb out of the tree being built: ".." at the root matches nothing.
        if (&from != root && from.ParentPointer()) CollectMatches(*from.ParentPointer(), root, rest, found);
    } else {
        for (const auto& child : from.ChildList()) {
            if (Matches(child->Name(), step)) CollectMatches(*child, root, rest, found);
        }
    }
}

}  // namespace

std::vector<SceneObject*> ReadContext::ResolveAll(const Value& path) const {
    // An explicit null is a valid empty reference, so it yields one null entry instead of failing.
    if (path.IsNull()) return {nullptr};
    if (!object) path.Fail("no object can be referred to from here");
    const std::string_view text = path.Text();
    std::vector<SceneObject*> found;
    if (text.starts_with('/')) {
        CollectMatches(*root, root, text.substr(1), found);
    } else {
        CollectMatches(*object, root, text, found);
    }
    if (found.empty() && !allowDangling)
        path.Fail(fmt::format("\"{}\" leads nowhere from \"{}\"", text, object->Path()));
    return found;
}

// With several matches, the first in tree order wins. Null comes back both for a null value and
// for a dangling path that is allowed.
SceneObject* ReadContext::Resolve(const Value& path) const {
    const auto found = ResolveAll(path);
    return found.empty() ? nullptr : found.front();
}

void ReadField(const Value& value, bool& field, const ReadContext&) { field = value.Bool(); }
void ReadField(const Value& value, std::string& field, const ReadContext&) { field = value.Text(); }
void ReadField(const Value& value, Vec2& field, const ReadContext&) { field = value.ToVec2(); }
void ReadField(const Value& value, Vec3& field, const ReadContext&) { field = value.ToVec3(); }
void ReadField(const Value& value, Vec4& field, const ReadContext&) { field = value.ToVec4(); }
void ReadField(const Value& value, Quat& field, const ReadContext&) { field = FromEuler(value.ToVec3()); }
void ReadField(const Value& value, Color& field, const ReadContext&) { field = value.ToColor(); }
void ReadField(const Value& value, const Value*& field, const ReadContext&) { field = &value; }

void ReadField(const Value& value, Rect& field, const ReadContext&) {
    const Vec4 numbers = value.ToVec4();
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadField(const Value& value, const Template*& field, const ReadContext&) {
    field = Template::TryGet(value.Text());
    if (!field) value.Fail(fmt::format("unknown template \"{}\"", value.Text()));
}

int fields::ReadEnum(const Value& value, const EnumTable& table) {
    if (const auto found = table.LooseValueOf(value.Text())) return *found;
    std::string choices;
    for (const auto& entry : table.Entries()) choices += " " + entry.name;
    // Has to throw, since no value is returned after it.
    value.Fail(fmt::format("\"{}\" is none of:{}", value.Text(), choices));
}

void fields::FailUnknownField(const Value& entry, const std::type_info& type) {
    entry.Fail(fmt::format("{} has no field \"{}\"", TypeName(type), entry.Key()));
}

void fields::FailNoComponent(const Value& path, const SceneObject& object, const std::type_info& type) {
    path.Fail(fmt::format("\"{}\" has no {}", object.Path(), TypeName(type)));
}
