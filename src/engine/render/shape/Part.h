#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/shape/Paint.h"

class Shape;

enum class Primitive {
    Group,
    Box,
    Cylinder,
    Cone,
    Ball,
    Dome,
    Lathe,
    Torus,
    Roof,
    Wedge,
    Prism,
    Slab,
    Star,
    Rect,
    Floor,
    Disc,
    Ring,
    Polygon,
    Road,
    Pipe
};

/// Light and dark bands that the shader lays over a surface at no cost in triangles.
struct Pattern {
    float strength = 0.0f;  ///< How much darker the dark bands are; 0 is no pattern.
    bool thin = false;      ///< Hairlines in place of even bands.
    Vec3 u{0.0f};           ///< Periods per unit along the part's own axes.
    Vec3 v{0.0f};
    float scroll = 0.0f;  ///< Periods per second.
};

/// How a part takes the light. A group hands its finish down to its members.
struct Finish {
    float opacity = 1.0f;
    float vary = 0.0f;  ///< Each copy is up to this much lighter or darker.
    bool glows = false;
    bool faceted = false;
    bool castsShadow = true;
    bool nearOnly = false;
    bool farOnly = false;
    Pattern pattern;
};

/// One step that moves a part or makes copies of it.
struct Placement {
    enum class Kind { At, Mirror, Repeat, Around, Scatter, Spots, Along, Jumble };
    Kind kind;
    std::vector<float> numbers;
};

/// One line of a model's `parts` (docs/models.md).
struct Part {
    Primitive primitive = Primitive::Group;
    std::vector<float> numbers;
    const Shape* shape = nullptr;  ///< What a group shows besides its members.
    std::vector<Part> members;

    std::optional<Paint> paint;
    PaintSet repaint;
    Finish finish;

    std::optional<float> bevel;
    float round = 0.0f;
    int sides = 0;
    Vec2 taper{1.0f};
    Vec2 lean{0.0f};
    float arc = 360.0f;
    char axis = 'y';
    bool closed = false;
    float offset = 0.0f;
    float height = 0.0f;
    Vec2 dash{0.0f};

    Vec3 rotation{0.0f};
    Vec3 scale{1.0f};
    std::vector<Placement> placements;
    std::vector<float> avoid;
    unsigned seed = 0;
};

/// Reads `parts` text. Throws, quoting the line at fault.
std::vector<Part> ParseParts(std::string_view text);
