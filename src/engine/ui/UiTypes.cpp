/*
 * Teaches templates the short names of UI fields and reads the layout types from template values.
 * The shorthands are added once, during static initialization. Alignment is read through the
 * Anchors reader, so both accept the same words, and only then is it checked to be a single point.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Value.h"
#include "engine/scene/Template.h"

namespace {

bool AddShorthands() {
    for (const char* field : {"size", "anchor", "pivot", "dock", "inset"}) {
        Template::AddShorthand(field, {"RectTransform"}, field);
    }
    Template::AddShorthand("text", {"Text"}, "text");
    Template::AddShorthand("fontSize", {"Text"}, "fontSize");
    Template::AddShorthand("alpha", {"CanvasGroup"}, "alpha");
    Template::AddShorthand("order", {"Canvas"}, "sortingOrder");
    Template::AddShorthand("row", {"RowLayout"}, "spacing");
    Template::AddShorthand("column", {"ColumnLayout"}, "spacing");
    Template::AddShorthand("grid", {"GridLayout"}, "cell");
    Template::AddShorthand("fit", {"ContentFitter"}, "fit");
    Template::AddShorthand("grow", {"LayoutElement"}, "grow");
    Template::AddShorthand("sprite", {"Image", "UiParticles"}, "sprite");
    Template::AddShorthand("color", {"Image", "Text", "UiParticles", "HoleMask"}, "color");
    Template::AddShorthand("raycast", {"Image", "Text", "HoleMask"}, "raycast");
    Template::AddShorthand("align", {"Text", "RowLayout", "ColumnLayout", "GridLayout"}, "align");
    return Template::AddShorthand("padding", {"ColumnLayout", "RowLayout", "GridLayout"}, "padding");
}

// Exists for its initializer, which is why AddShorthands returns a value.
[[maybe_unused]] const bool kShorthandsAdded = AddShorthands();

/// Reads words joined by "-". "stretch" spans each axis that no side has claimed.
Anchors NamedAnchors(const Value& value) {
    // An axis that no word claims stays in the middle, so "top" gives (0.5, 1) for both corners.
    Anchors anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    glm::bvec2 claimed(false);
    bool stretch = false;
    const auto claim = [&](int axis, float at) {
        anchors.min[axis] = anchors.max[axis] = at;
        claimed[axis] = true;
    };
    for (std::string_view rest = value.Text(); !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find('-'));
        // The last word has no "-" after it; the min keeps the cut within the text.
        rest.remove_prefix(std::min(word.size() + 1, rest.size()));
        if (word == "left" || word == "right") {
            // The comparison gives the fraction: left is 0, right is 1.
            claim(0, word == "right");
        } else if (word == "bottom" || word == "top") {
            claim(1, word == "top");
        } else if (stretch && (word == "x" || word == "y")) {
            // Naming one axis pins the other: "stretch-x" claims y at 0.5 and leaves x to span,
            // giving (0, 0.5) to (1, 0.5). The axis counts only after "stretch".
            claim(word == "x" ? 1 : 0, 0.5f);
        } else if (word == "stretch") {
            stretch = true;
        } else if (word != "center") {
            value.Fail("\"" + value.Text() + "\" is no place: use center, top, top-left, stretch, top-stretch ...");
        }
    }
    // Runs after all words are read, so "top-stretch" and "stretch-top" both give (0, 1) to (1,
    // 1).
    for (const int axis : {0, 1}) {
        if (!stretch || claimed[axis]) continue;
        anchors.min[axis] = 0;
        anchors.max[axis] = 1;
    }
    return anchors;
}

}  // namespace

void ReadField(const Value& value, Edges& field, const ReadContext&) {
    // A pair serves opposite sides alike: [10, 4] gives left and right 10, top and bottom 4.
    const bool isPair = value.IsScalar() || value.Items().size() == 2;
    const Vec4 sides = isPair ? Vec4(value.ToVec2(), value.ToVec2()) : value.ToVec4();
    field = {sides.x, sides.y, sides.z, sides.w};
}

void ReadField(const Value& value, Anchors& field, const ReadContext&) {
    if (value.IsScalar()) {
        field = NamedAnchors(value);
    } else if (value.Items().size() == 2) {
        // Two numbers name one point, so both corners are the same and the rectangle is tied
        // without stretching.
        field = {value.ToVec2(), value.ToVec2()};
    } else {
        const Vec4 corners = value.ToVec4();
        field = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void ReadField(const Value& value, Alignment& field, const ReadContext& context) {
    Anchors anchors;
    ReadField(value, anchors, context);
    // A stretch has two different corners and so names no single point.
    if (anchors.min != anchors.max) value.Fail("expected a single point, such as top-left or [0.5, 1]");
    field.point = anchors.min;
}
