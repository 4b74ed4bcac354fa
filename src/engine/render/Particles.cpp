/*
 * Works out, for every frame anew, where the particles of each effect are. `Play` and `Stop` walk
 * the objects from the owner down and merely set times; `Start` also draws a new seed for a fresh
 * run. `Gather` derives each particle's birth and age from those times, and `Pose` rolls its path
 * from a seed that stays the same for that flight, so no particle needs a state of its own.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Clock.h"
#include "engine/render/Frame.h"
#include "engine/render/shape/Dice.h"
#include "engine/render/shape/Shape.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(Particles);

namespace {

/// The shares of its life over which a particle appears and disappears.
constexpr float kSwell = 0.12f;
constexpr float kWane = 0.3f;
/// Successive turns by this angle never bunch up.
constexpr float kGoldenAngle = 2.39996f;

// Stays 1 until 70% of the life is over, then eases to 0: at 85% it gives 0.5.
float Waning(float progress) { return glm::smoothstep(0.0f, kWane, 1 - progress); }

template <class Visit>
void ForEachBelow(const SceneObject& root, Visit visit) {
    root.Walk([&](const SceneObject& object) {
        if (auto* particles = object.ComponentPointer<Particles>()) visit(*particles);
        return true;
    });
}

}  // namespace

void Particles::OnLoaded() {
    if (life <= 0) throw std::invalid_argument("particles need a life above 0");
}

void Particles::OnEnable() {
    Join();
    if (autoPlay) Start();
}

void Particles::OnDisable() {
    Leave();
    // Ends `IsAloft` at once, so enabling the object again shows nothing until the next `Start`.
    startedAt_ = kNever;
}

void Particles::Play() {
    ForEachBelow(Owner(), [](Particles& particles) { particles.Start(); });
}

void Particles::Stop() {
    // The earlier time wins, so a second `Stop` cannot bring back births that the first one
    // prevented.
    ForEachBelow(Owner(),
                 [](Particles& particles) { particles.stoppedAt_ = std::min(particles.stoppedAt_, Clock::Time()); });
}

void Particles::Start() {
    static unsigned plays = 0;
    // A loop with particles in the air keeps its start and seed, or they would jump to other
    // paths.
    if (!loop || !IsAloft()) {
        startedAt_ = Clock::Time();
        seed_ = ++plays;
    }
    stoppedAt_ = kNever;
}

bool Particles::IsPlaying() const { return stoppedAt_ == kNever && IsAloft(); }

bool Particles::IsAloft() const {
    // A one-shot started at 10 with delay 0.5, over 1 and life 2 has its last birth before 11.5
    // and is aloft until 13.5.
    const double lastBirth = std::min(stoppedAt_, loop ? kNever : startedAt_ + delay + over);
    return startedAt_ != kNever && Clock::Time() < lastBirth + life;
}

void Particles::Gather(Frame& frame) const {
    if (!parts || !IsAloft()) return;
    const Mesh& mesh = parts->MeshAt(frame.detail);
    const double now = Clock::Time();
    for (int index = 0; index < count; ++index) {
        // Births are spread evenly. In a loop of 4 with life 2 and no delay, index 1 is first born
        // at 0.5; at 3.2 it is in round 1, born at 2.5 and aged 0.7.
        const double firstBirth =
            startedAt_ + delay + (loop ? life : over) * static_cast<float>(index) / static_cast<float>(count);
        const double round = loop ? std::floor((now - firstBirth) / life) : 0;
        const double birth = firstBirth + round * life;
        const auto age = static_cast<float>(now - birth);
        // A negative round is a loop's particle before its first birth. The last test drops births
        // after `Stop` but keeps earlier ones flying.
        if (round < 0 || age <= 0 || age >= life || birth > stoppedAt_) continue;

        // The round is part of the seed, so a loop's particle takes a new path at each rebirth.
        // Overflow merely wraps, as the type is unsigned.
        const unsigned seed = (seed_ * 7919 + static_cast<unsigned>(round)) * 7919 + static_cast<unsigned>(index);
        const Mat4 matrix = Pose(index, seed, age, frame);
        if (!frame.Sees(mesh.extent.Moved(matrix))) continue;
        const Color colour = colors.empty() ? Color() : colors[index % colors.size()];
        const Coat coat{.tint = {colour.r, colour.g, colour.b}, .opacity = colour.a * (fade ? Waning(age / life) : 1)};
        for (const Mesh::Cluster& cluster : mesh.clusters)
            frame.baker.BakeSurfaces(cluster, matrix, coat, frame.surfaces);
    }
}

Mat4 Particles::Pose(int index, unsigned seed, float age, const Frame& frame) const {
    Dice dice(seed);
    const float progress = age / life;
    // Braces roll the three values from left to right; in parentheses their order would be up to
    // the compiler.
    const Vec3 start = area * Vec3{dice.Signed(), dice.Signed(), dice.Signed()};
    const float heading = static_cast<float>(index) * kGoldenAngle + dice.Signed() * vary;
    Vec3 speed = velocity * (1 + dice.Signed() * vary);
    speed += Vec3(std::sin(heading), 0, std::cos(heading)) * burst * (1 + dice.Signed() * vary);
    // The integral of a speed that decays by `drag`: it nears 1 / drag, and with drag 2 a second's
    // flight covers 0.43 of the undamped way.
    const float flown = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // Gravity is applied after the owner's transform, so particles fall straight down however the
    // owner is turned.
    const Vec3 position = Owner().TransformPoint(start + speed * flown) - kUp * (gravity * age * age / 2);

    // With `fade`, `Gather` applies the waning to the opacity instead.
    const float scale = glm::mix(size.x, size.y, progress) * (1 + dice.Signed() * vary) *
                        glm::smoothstep(0.0f, kSwell, progress) * (fade ? 1 : Waning(progress));
    Mat4 pose = glm::translate(Mat4(1), position);
    // Two axes are negated together, which is a half turn; negating one alone would mirror the
    // shape.
    if (faceCamera) pose *= Mat4(glm::mat3(-frame.cameraAxes[0], frame.cameraAxes[1], -frame.cameraAxes[2]));
    if (spin != 0) {
        // A shape that faces the camera turns within its own plane. For the others, 0.3 keeps the
        // axis from being zero, which cannot be normalised.
        const Vec3 axis = faceCamera ? kForward : Vec3{dice.Signed(), 0.3f, dice.Signed()};
        pose = glm::rotate(pose, glm::radians(spin * (age + dice.Unit())), axis);
    }
    return glm::scale(pose, Owner().WorldScale() * scale);
}
