#pragma once

#include "engine/render/Registry.h"
#include "engine/render/shape/Paint.h"
#include "engine/scene/Component.h"

/// The light of a scene. Level ground shows its colour times `sky + sunlight` in the sun, times `sky` in shadow.
struct Daylight {
    /// The way to the sun.
    Vec3 sun{0.66f, 0.86f, -0.36f};
    Vec3 sunlight{0.34f, 0.3f, 0.17f};
    Vec3 sky{0.67f, 0.7f, 0.83f};
    /// Repaints the whole scene, after each model's own paint: the same tree is green or golden.
    PaintSet paint;

    bool operator==(const Daylight&) const = default;
};

/// Gives its scene a light of its own. Without one, the scene has the default daylight.
class Lighting final : public Component, public Registry<Lighting>, public Daylight {
public:
    QUELLAN_FIELDS(sun, sunlight, sky, paint);

    static Daylight Current();

private:
    void OnLoaded() override;
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};
