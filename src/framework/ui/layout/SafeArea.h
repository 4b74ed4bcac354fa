#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Fits its object, once, to the part of the screen that no notch or system bar covers.
class SafeArea final : public Component {
public:
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;
    QUELLAN_FIELDS(ConformX, ConformY, Logging);

    void Refresh();
    /// In screen pixels, from the bottom left.
    void ApplySafeArea(Rect area);
    /// Stretches a background that lies in an object of this one's size back out to the top and bottom of the screen.
    void CheckSafeArea(SceneObject& background) const;

private:
    void OnCreate() override { Refresh(); }

    Rect lastSafeArea_;
    Vec2 lastScreenSize_;
    /// What the fit took away, in UI units.
    float lostBelow_ = 0;
    float lostAbove_ = 0;
};

/// A panel's background, which covers the whole screen although the panel keeps to the safe area.
class SafeAreaBackGroundFitCom final : public Component {
    void OnCreate() override;
};

/// Has its canvas keep the design's width on a narrower screen and its height on a wider one.
class ScreenScaler final : public Component {
    void OnCreate() override;
};

/// Moves its object down, clear of the notch, on a screen that has one.
class IOSShapedScreenFitCom final : public Component {
    void OnStart() override;
};

}  // namespace CFramework
