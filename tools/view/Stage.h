#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// Sets things before a camera at the game's angle.
namespace Stage {

struct Options {
    float zoom = 30;
    float turn = 0;
    std::string clip;
};

/// Everything where it puts itself, seen as a player would see the point `at`.
void SetScene(const std::vector<std::string>& names, Vec3 at, const Options& options);
/// A contact sheet: each fitted to a cell of its own, over its name.
void SetSheet(const std::vector<std::string>& names, const Options& options);
/// Panels and other widgets as they are written, one over another on a canvas that covers the picture.
void SetPanels(const std::vector<std::string>& names);
/// Steps the loop for that long, and at least once.
void Run(float seconds);

}  // namespace Stage
