#pragma once

#include <optional>

#include "engine/core/Math.h"

class SceneObject;

/// What a widget inherits from the objects above it.
struct UiState {
    /// From the object's own space to UI space.
    Mat4 ToUi(const SceneObject& object) const;
    /// The box around an area of the object, in UI space.
    Rect BoundsOf(const SceneObject& object, const Rect& area) const;

    /// Set inside a canvas that stands in the 3D scene.
    std::optional<Mat4> worldToUi;
    /// In UI space.
    std::optional<Rect> clip;
    Color tint;
    /// How far a held button has pushed its contents down.
    float sink = 0;
    const SceneObject* heldButton = nullptr;
    int sortingOrder = 0;
    bool grey = false;
    bool blocksRaycasts = true;
};

/// A component that changes how its object and everything below it is drawn and hit.
class UiModifier {
public:
    virtual void Modify(UiState& state) const = 0;

protected:
    ~UiModifier() = default;
};
