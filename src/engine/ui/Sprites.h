#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/UiTypes.h"

/// A named picture: one <symbol> of an SVG sheet.
struct Sprite {
    bool IsSliced() const { return border.Total() != Vec2(0, 0); }

    std::string name;
    /// The native size, in UI units.
    Vec2 size{0, 0};
    /// The nine-slice borders.
    Edges border;
};

/// From its name; an unknown one is a content error.
void ReadField(const Value& value, const Sprite*& field, const ReadContext&);

/// Every sprite of the game by name. The sheets in the assets' sprites/ folder are read on first use.
class Sprites {
public:
    /// Null for an unknown name; otherwise valid for the life of the process.
    static const Sprite* Find(std::string_view name);
    static bool Exists(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<const Sprite*> All();

    static void AddSheet(std::string_view svg, const std::string& fileName);
    /// "file:line: what is wrong" for bad XML, a name used twice or a reference that leads nowhere.
    static std::vector<std::string> Problems();

    static Bitmap Rasterise(const Sprite& sprite, int width, int height);
};
