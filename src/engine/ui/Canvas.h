#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiState.h"

class Graphic;

/// `Screen` is a top-level canvas that covers the window. `Nested` only gives part of another canvas a
/// sorting order of its own. `World` stands in the 3D scene, faces the main camera and is drawn over
/// the scene, under every screen canvas; it takes no presses.
QUELLAN_ENUM(CanvasMode, Nested, Screen, World);

/// Where graphics are drawn: in the order of the hierarchy, lower sorting orders first.
class Canvas final : public Component, public UiModifier {
public:
    struct Entry {
        Graphic* graphic = nullptr;
        UiState state;
    };

    /// The visible graphics, back to front; good until the hierarchy next changes.
    static std::vector<Entry> ScreenGraphics();
    static std::vector<Entry> WorldGraphics();
    /// Sizes the screen canvases when the screen has changed. Runs every frame.
    static void FitAllToScreen();
    /// Screen pixels to one UI unit, as the oldest screen canvas has it.
    static float PixelsPerUnit();

    void FitToScreen();
    CanvasMode Mode() const { return mode_; }
    /// Absolute, not relative to the canvas above. Until one is set, that of the canvas above holds.
    int SortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void Modify(UiState& state) const override;

    QUELLAN_FIELDS(mode_, sortingOrder_);

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    float OwnPixelsPerUnit() const;

    CanvasMode mode_ = CanvasMode::Nested;
    std::optional<int> sortingOrder_;
};

/// Beside a screen canvas: keeps a design of `referenceSize` in proportion on any screen.
/// Without one a UI unit is a screen pixel.
class CanvasScaler final : public Component {
public:
    Vec2 ReferenceSize() const { return referenceSize_; }
    /// 0 keeps the reference width and 1 the reference height.
    /// Until one is set, whichever shows the whole design is kept.
    void SetMatch(float match);
    float PixelsPerUnit(Vec2 screenSize) const;

    QUELLAN_FIELDS(referenceSize_, match_);

private:
    Vec2 referenceSize_{720, 1280};
    std::optional<float> match_;
};
