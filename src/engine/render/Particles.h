#pragma once

#include <limits>

#include "engine/render/Registry.h"
#include "engine/render/shape/ShapeField.h"
#include "engine/scene/Component.h"

struct Frame;

/// Throws small copies of a shape out of its object; they swell, fly and shrink away. Where each one is follows
/// from the time since `Play` alone, so nothing is stepped and an effect that nobody draws costs nothing.
class Particles final : public Component, public Registry<Particles> {
public:
    /// Without one, the effect only starts and stops those below it.
    const Shape* parts = nullptr;
    /// Tints that the particles take in turn.
    std::vector<Color> colors;
    int count = 8;
    float life = 1;
    float delay = 0;
    /// The seconds over which a one-shot effect lets its particles go. A loop lets them go evenly.
    float over = 0;
    bool loop = false;
    bool autoPlay = false;

    /// Half the size of the box that they start in.
    Vec3 area{0};
    Vec3 velocity{0};
    /// Speed away from the upright axis.
    float burst = 0;
    float gravity = 0;
    /// How quickly the air stops them.
    float drag = 0;
    /// The share by which speeds and sizes differ.
    float vary = 0.3f;
    /// At birth and at death.
    Vec2 size{1};
    /// Degrees a second, about an axis of each particle's own.
    float spin = 0;
    /// Turns the shape's front to the camera.
    bool faceCamera = false;
    /// Fades out in place of shrinking.
    bool fade = false;
    QUELLAN_FIELDS(parts, colors, count, life, delay, over, loop, autoPlay, area, velocity, burst, gravity, drag, vary,
                   size, spin, faceCamera, fade);

    /// Starts this effect and those below it. A one-shot starts afresh; a running loop goes on.
    void Play();
    /// Lets no more particles go, here or below; those in the air finish their flight.
    void Stop();
    bool IsPlaying() const;

    void Gather(Frame& frame) const;

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start();
    bool IsAloft() const;
    Mat4 Pose(int index, unsigned seed, float age, const Frame& frame) const;

    double startedAt_ = kNever;
    double stoppedAt_ = kNever;
    unsigned seed_ = 0;
};
