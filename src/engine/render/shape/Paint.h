#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class Value;
struct ReadContext;

/// A colour as a model names it: "violet", "violet--" (two steps darker), "cream+" or "#8A5CD6".
struct Paint {
    /// The palette's entry; null for a hex colour, which cannot be repainted.
    const Value* name = nullptr;
    Vec3 base{1.0f};
    int steps = 0;

    /// Empty when the word is neither a palette name nor a hex colour.
    static std::optional<Paint> Parse(std::string_view word);
    Vec3 Rgb() const;
    bool operator==(const Paint&) const = default;
};

/// Replacements for named colours, written "shirt=sky hat=gold-". A material is such a set with a name.
class PaintSet {
public:
    static bool IsMaterial(std::string_view name);

    /// Adds replacements and materials, parted by blanks; the later win. Throws on an unknown name.
    void Add(std::string_view text);
    void Add(const Paint& replaced, const Paint& by);
    Paint Apply(const Paint& paint) const;
    bool operator==(const PaintSet&) const = default;

private:
    std::vector<std::pair<const Value*, Paint>> swaps_;
};

void ReadField(const Value& value, PaintSet& field, const ReadContext&);
