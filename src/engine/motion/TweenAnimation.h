#pragma once

#include "engine/core/Value.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

/// Tweens that a template presets on its object with the shorthand `tween:` (docs/motion.md).
/// Each operation acts on the presets with that id, or on all of them when it is given none.
class TweenAnimation final : public Component {
public:
    /// Goes on from where it is.
    void Play(std::string_view id = {});
    void Restart(std::string_view id = {});
    void PlayBackwards(std::string_view id = {});
    void Pause(std::string_view id = {});
    /// Shows the start and stays there.
    void Rewind(std::string_view id = {});
    void Kill(std::string_view id = {});

    bool IsPlaying() const;
    /// The seconds of one pass of the longest preset.
    float Duration(std::string_view id = {});

    /// Raised when the last preset that was playing forwards comes to its end.
    Signal<> onComplete;

    QUELLAN_FIELDS(presets_);

private:
    struct Track {
        const Value* preset = nullptr;
        Tween tween;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Kill(); }

    std::vector<Track*> Tracks(std::string_view id);
    const Tween& Prepared(Track& track);
    Tween MakeChange(const Value& preset);
    Tween MakeMove(Vec3 from, Vec3 to, float seconds);
    void OnTrackComplete();

    const Value* presets_ = nullptr;
    std::vector<Track> tracks_;
    /// Moves add to the position, so that they hold when an anchor shifts the object meanwhile.
    Vec3 offset_{0};
};
