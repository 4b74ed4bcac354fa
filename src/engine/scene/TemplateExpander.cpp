/*
 * Turns a template's written source into a plain tree of nodes that no longer contains uses,
 * shorthands, repeats or removals. Each node is settled from the top down: the templates it uses
 * are merged in, shorthands move into components, entries marked for removal go, and then its
 * children are merged and expanded the same way. Overrides are laid on with the merge functions,
 * which keep "remove" as an ordinary value until the merging at that level is done. All work is on
 * copies, so a source can be used again by other templates.
 */
#include "engine/scene/TemplateExpander.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Template.h"

namespace {

/// The value that takes an inherited child, component or field away.
constexpr std::string_view kRemove = "remove";
/// No honest template nests this deep: one that does uses itself.
constexpr int kDeepestNesting = 64;

void MergeNode(Value& base, Value over);

// Recurses only where both sides are maps: {Text: {size: 30}} over {Text: {size: 20, color: red}}
// gives size 30 and keeps the colour. A null over a map keeps what was inherited, so naming a
// component without fields does not reset it. Lists and scalars replace, which is how "remove"
// takes the place of a whole component.
void MergeFields(Value& base, Value over) {
    for (Value& field : over.Items()) {
        Value* inherited = base.Find(field.Key());
        if (inherited && inherited->IsMap() && (field.IsMap() || field.IsNull())) {
            MergeFields(*inherited, std::move(field));
        } else {
            // The key belongs to the field, so it is copied out before the field is moved.
            std::string key = field.Key();
            base.Set(std::move(key), std::move(field));
        }
    }
}

/// "A/B: x" stands for "A: {children: {B: x}}".
void MergeChild(Value& children, const std::string& path, Value child) {
    // Splits at the first slash only. "A/B/C" becomes A with a child "B/C", which MergeNode hands
    // back here to be split again.
    if (const size_t slash = path.find('/'); slash != std::string::npos) {
        Value outer(Value::Kind::Map, child);
        Value& inner = outer.Set("children", Value(Value::Kind::Map, child));
        inner.Set(path.substr(slash + 1), std::move(child));
        MergeChild(children, path.substr(0, slash), std::move(outer));
        return;
    }
    Value* inherited = children.Find(path);
    // A child with its own "use" does not merge with the inherited one but replaces it, since it
    // starts from another template.
    if (inherited && !inherited->IsScalar() && !child.IsScalar() && !child.Find("use")) {
        MergeNode(*inherited, std::move(child));
    } else if (child.IsScalar()) {
        children.Set(path, std::move(child));
    } else {
        // Merged into an empty map rather than stored as it is, so that paths and component lists
        // inside the new child are resolved too.
        Value& added = children.Set(path, Value(Value::Kind::Map, child));
        MergeNode(added, std::move(child));
    }
}

/// Lays `over` on `base`: children merge by name, maps by key, and anything else replaces.
void MergeNode(Value& base, Value over) {
    if (over.IsList()) over.Fail("expected an object's keys, not a list");
    // Collects everything but the children, so that a component list and the components' own
    // fields are combined before they meet the base.
    Value fields(Value::Kind::Map, over);
    for (Value& entry : over.Items()) {
        std::string key = entry.Key();
        if (key == "children") {
            if (entry.IsList()) entry.Fail("children are a map from name to object");
            if (!base.Find(key)) base.Set(key, Value(Value::Kind::Map, entry));
            for (Value& child : entry.Items()) {
                const std::string path = child.Key();
                MergeChild(*base.Find(key), path, std::move(child));
            }
        } else if (key == "components") {
            for (const Value& name : entry.Items()) {
                if (!IsComponentKey(name.Text())) name.Fail(fmt::format("unknown component \"{}\"", name.Text()));
                // "components: [Button, Image]" beside "Image: {color: red}" adds an empty Button
                // and leaves Image alone. If Image is written after the list, its fields replace
                // the empty map.
                if (!fields.Find(name.Text())) fields.Set(name.Text(), Value(Value::Kind::Map, name));
            }
        } else {
            fields.Set(std::move(key), std::move(entry));
        }
    }
    MergeFields(base, std::move(fields));
}

/// The body of a template, with its parameters taken out of `user`'s keys or else from their defaults.
Value BodyOf(const Value& source, Value& user) {
    Value body(Value::Kind::Map, source);
    const Value* params = source.Find("params");
    if (!params) {
        MergeNode(body, source);
        return body;
    }
    Value arguments = *params;
    for (const Value& param : params->Items()) {
        if (const Value* given = user.Find(param.Key())) arguments.Set(param.Key(), *given);
        user.Erase(param.Key());
    }
    Value filled = Substituted(source, arguments);
    filled.Erase("params");
    MergeNode(body, std::move(filled));
    return body;
}

void InlineUses(Value& node) {
    // Loops because the body may itself use a template. If the node uses B and B uses A, the first
    // pass leaves A as the node's "use", with the node's keys over B's; the second lays both over
    // A. The outermost user wins.
    for (int depth = 0; node.Find("use"); ++depth) {
        const Value use = node.At("use");
        const Template* used = Template::TryGet(use.Text());
        if (!used) use.Fail(fmt::format("unknown template \"{}\"", use.Text()));
        if (depth > kDeepestNesting) use.Fail(fmt::format("\"{}\" uses itself", use.Text()));
        // Must go before the merge: left in, it would override the body's own "use" and inline the
        // same template again.
        node.Erase("use");
        Value body = BodyOf(used->Source(), node);
        Value overrides(Value::Kind::Map, node);
        overrides.Items() = std::move(node.Items());
        MergeNode(body, std::move(overrides));
        node.Items() = std::move(body.Items());
    }
}

// With "color" for Image or Text and "text" for Text alone, a node with both keys gets its Text
// from "text" first, and the colour then lands there. In the other order "color" would add an
// Image.
void ApplyShorthands(Value& node, const std::vector<Shorthand>& shorthands) {
    // Those that name one component go first: they decide where the ambiguous ones land.
    for (const bool ambiguous : {false, true}) {
        for (const Shorthand& shorthand : shorthands) {
            if ((shorthand.components.size() > 1) != ambiguous || !node.Find(shorthand.key)) continue;
            Value value = node.At(shorthand.key);
            node.Erase(shorthand.key);
            // Removing a shorthand drops the key itself and adds no component.
            if (value.Is(kRemove)) continue;
            const auto present =
                std::ranges::find_if(shorthand.components, [&](const auto& name) { return node.Find(name); });
            // With none present the first is taken, so a shorthand needs at least one component.
            const std::string& name = present == shorthand.components.end() ? shorthand.components.front() : *present;
            Value& component = node.Find(name) ? *node.Find(name) : node.Set(name, Value(Value::Kind::Map, value));
            // A component marked for removal keeps its mark and swallows the shorthand; setting a
            // field would spoil the mark.
            if (!component.Is(kRemove)) component.Set(shorthand.field, std::move(value));
        }
    }
}

void DropRemoved(Value& map) {
    std::erase_if(map.Items(), [](const Value& item) { return item.Is(kRemove); });
}

/// The offset of each copy: a list of places, or a block filled along x, then z, then y.
std::vector<Vec3> RepeatOffsets(const Value& repeat) {
    if (repeat.IsScalar()) return std::vector<Vec3>(std::max(repeat.Integer(), 0LL), Vec3(0));
    std::vector<Vec3> offsets;
    if (const Value* places = repeat.Find("at")) {
        for (const Value& place : places->Items()) offsets.push_back(place.ToVec3());
        return offsets;
    }
    const Value& count = repeat.At("count");
    const Vec3 step = repeat.Find("step") ? repeat.At("step").ToVec3() : Vec3(0);
    if (count.IsScalar()) {
        for (int i = 0; i < count.Integer(); ++i) offsets.push_back(step * static_cast<float>(i));
        return offsets;
    }
    const glm::ivec3 block(count.ToVec3(1));
    for (int y = 0; y < block.y; ++y) {
        for (int z = 0; z < block.z; ++z) {
            for (int x = 0; x < block.x; ++x) offsets.push_back(step * Vec3(x, y, z));
        }
    }
    return offsets;
}

void MoveBy(Value& node, Vec3 offset) {
    if (offset == Vec3(0)) return;
    const Vec3 position = offset + (node.Find("at") ? node.At("at").ToVec3() : Vec3(0));
    Value at(Value::Kind::List, node);
    for (int axis = 0; axis < 3; ++axis) at.Items().emplace_back(fmt::format("{}", position[axis]), node);
    node.Set("at", std::move(at));
}

class Expander {
public:
    explicit Expander(const std::vector<Shorthand>& shorthands) : shorthands_(shorthands) {}

    // The order is essential: uses bring in keys that shorthands must see, and shorthands must see
    // removed components before those disappear. The depth check catches a template whose child
    // uses it again, while InlineUses catches a chain of uses on one node.
    void ExpandNode(Value& node, int depth) const {
        if (depth > kDeepestNesting) node.Fail("this object contains itself");
        if (!node.IsMap()) node.Fail("expected an object's keys");
        InlineUses(node);
        ApplyShorthands(node, shorthands_);
        DropRemoved(node);
        for (Value& entry : node.Items()) {
            if (IsComponentKey(entry.Key()) && entry.IsMap()) DropRemoved(entry);
        }
        if (Value* children = node.Find("children")) ExpandChildren(*children, depth);
    }

private:
    void ExpandChildren(Value& children, int depth) const {
        Value expanded(Value::Kind::Map, children);
        for (Value& child : children.Items()) {
            const std::string name = child.Key();
            if (child.Find("repeat")) {
                AddCopies(expanded, name, std::move(child));
            } else {
                // Merging lets "Slot2: {...}" adjust one copy of a repeated "Slot".
                MergeChild(expanded, name, std::move(child));
            }
        }
        // Waits until all children are merged, so that "Slot2: remove" can take away one copy of a
        // repeated "Slot". Such an entry has to follow the repeated one, whose copies would
        // otherwise overwrite it.
        DropRemoved(expanded);
        for (Value& child : expanded.Items()) ExpandNode(child, depth + 1);
        children.Items() = std::move(expanded.Items());
    }

    static void AddCopies(Value& children, const std::string& name, Value node) {
        const Value repeat = node.At("repeat");
        node.Erase("repeat");
        // "Slot" repeated 3 times gives Slot0, Slot1 and Slot2, or Slot1 to Slot3 when "first" is
        // 1. A name that contains "${i}" puts the number there instead.
        const Value pattern(name.find("${i}") == std::string::npos ? name + "${i}" : name, node);
        long long index = repeat.Find("first") ? repeat.At("first").Integer() : 0;
        for (const Vec3& offset : RepeatOffsets(repeat)) {
            Value arguments;
            arguments.Set("i", Value(std::to_string(index++), repeat));
            // Fills the whole subtree, so "${i}" inside a nested repeat takes the outer index.
            Value copy = Substituted(node, arguments);
            MoveBy(copy, offset);
            children.Set(Substituted(pattern, arguments).Text(), std::move(copy));
        }
    }

    const std::vector<Shorthand>& shorthands_;
};

std::string Interpolated(std::string text, const Value& arguments) {
    for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start + 1)) {
        const size_t end = text.find('}', start);
        if (end == std::string::npos) break;
        // Unknown names stay as written, which lets "${i}" pass through the filling of a
        // template's parameters until AddCopies supplies it.
        if (const Value* argument = arguments.Find(text.substr(start + 2, end - start - 2))) {
            text.replace(start, end + 1 - start, argument->IsNull() ? "" : argument->Text());
        }
    }
    return text;
}

}  // namespace

Value Substituted(const Value& value, const Value& arguments) {
    if (value.IsNull()) return value;
    if (value.IsScalar()) {
        const std::string& text = value.Text();
        // A text that is exactly "$name" yields the argument itself, which may be a map or a list.
        // Within longer text only "${name}" is replaced, and always by text.
        const Value* whole = text.starts_with('$') ? arguments.Find(std::string_view(text).substr(1)) : nullptr;
        return whole ? *whole : Value(Interpolated(text, arguments), value);
    }
    Value result(value.IsMap() ? Value::Kind::Map : Value::Kind::List, value);
    for (const Value& item : value.Items()) {
        Value filled = Substituted(item, arguments);
        // Drops only what an argument made null; a null that was written stays, since it can stand
        // for a component without fields.
        if (filled.IsNull() && !item.IsNull()) continue;
        if (value.IsMap()) {
            result.Set(Interpolated(item.Key(), arguments), std::move(filled));
        } else {
            result.Items().push_back(std::move(filled));
        }
    }
    return result;
}

Value ExpandTemplate(const Value& source, const std::vector<Shorthand>& shorthands) {
    Value noArguments;
    // No user supplies arguments here, so each parameter takes its default.
    Value root = BodyOf(source, noArguments);
    Expander(shorthands).ExpandNode(root, 0);
    return root;
}
