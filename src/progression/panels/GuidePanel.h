#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"

class GuideModel;

/// TODO(unbuilt): the guide's overlay.
class GuidePanel {
public:
    static void AddGuide(std::shared_ptr<GuideModel>) {}
    static void Dismiss() {}
    static bool IsOpen() { return false; }
    /// No overlay is open and the HUD is the top panel.
    static bool IsHudFree() { return false; }
    static void LookAtHouse(int /*id*/) {}
    /// Where a tap would move the guide on, in screen pixels; nothing while it wants none.
    static std::optional<Vec2> WantedTap() { return {}; }
};
