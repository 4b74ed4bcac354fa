#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Registry.h"
#include "engine/scene/Component.h"
#include "engine/ui/Typesetter.h"

/// Rich text in the scene, centred on its object and read from the object's front (+z).
class WorldText final : public Component, public Registry<WorldText> {
public:
    std::string text;
    /// The font size in world units.
    float size = 1;
    Color color;
    /// As a share of the size.
    float outline = 0;
    Color outlineColor = Color::FromRgb(0x3B2A4A);
    /// Faces the camera and shows over everything in the scene.
    bool floating = false;
    /// When above 0, the text has shrunk away this many seconds after it was enabled.
    float lifetime = 0;
    /// A floating text whose middle is on screen moves as little as it must to show whole within the room; one whose
    /// middle is off screen is not shown.
    bool keepInView = false;
    QUELLAN_FIELDS(text, size, color, outline, outlineColor, floating, lifetime, keepInView);

    /// Where texts that keep in view may show, as shares of the screen from the bottom left; the whole screen
    /// until the screen over the scene says otherwise.
    static void SetRoom(const Rect& share) { room_ = share; }
    static const Rect& Room() { return room_; }
    /// What the screen over the scene shows there, in pixels from the screen's top left: a figure that rises and goes
    /// keeps clear of it rather than showing behind it. Nothing until the screen says otherwise.
    static void SetKeepOut(std::vector<Rect> places) { keepOut_ = std::move(places); }
    static const std::vector<Rect>& KeepOut() { return keepOut_; }
    /// How far a box centred on `centre`, with half its size `half`, must move to lie within `room`; a box larger
    /// than the room is centred on it.
    static Vec2 ShiftInto(const Rect& room, Vec2 centre, Vec2 half);

    /// Where a floating text showed in the last drawn frame, in pixels from the screen's top left; empty when it did
    /// not show.
    const Rect& ShownRect() const { return shownRect_; }
    void SetShownRect(const Rect& rect) { shownRect_ = rect; }

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// The share of its size that is left.
    float Remaining() const;
    /// On the game's clock.
    double EnabledAt() const { return enabledAt_; }
    /// Set only when asked for, which an undrawn game never does.
    const TextBlock& Block();

private:
    static inline Rect room_{0, 0, 1, 1};
    static inline std::vector<Rect> keepOut_;
    Rect shownRect_{};

    void OnEnable() override;
    void OnDisable() override { Leave(); }

    double enabledAt_ = 0;
    TextBlock block_;
    std::string blockText_;
    std::optional<int> blockRevision_;
};
