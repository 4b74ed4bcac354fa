#pragma once

#include <map>

#include "engine/motion/Clip.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time over the objects below it. Time and events advance with every frame;
/// the parts are posed only when a frame is drawn, so an undrawn game pays for events alone.
class Animation final : public Component {
public:
    /// Brings the parts of every running animation up to date. The renderer calls it before it draws.
    static void PoseAll();

    /// Starts the clip, unless it is playing already. Throws when there is no such clip.
    void Play(std::string_view clip);
    void Restart(std::string_view clip);
    /// Holds the present pose.
    void Stop() { playing_ = false; }
    /// Goes on with the clip that was stopped.
    void Resume() { playing_ = clip_ && time_ < clip_->length; }
    /// Brings the parts up to date now.
    void Pose();

    bool HasClip(std::string_view clip) const;
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clip) const { return playing_ && clip_->name == clip; }
    /// The clip that was started last; empty before the first.
    std::string_view CurrentClip() const { return clip_ ? std::string_view(clip_->name) : std::string_view(); }
    /// In seconds, at speed 1.
    float Length(std::string_view clip) const { return ClipNamed(clip).length; }
    float Speed(std::string_view clip) const { return SpeedOf(ClipNamed(clip)); }
    /// The seconds into the clip, at its speed, of its first event whose text holds `token`; its length without one.
    float SecondsTo(std::string_view clip, std::string_view token) const;
    void SetSpeed(std::string_view clip, float speed) { speeds_[&ClipNamed(clip)] = speed; }
    /// Sets the speed of every clip.
    void SetSpeed(float speed);

    Signal<const std::string&> onEvent;

    QUELLAN_FIELDS(clips_, play_, realTime_);

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    /// An object that some clip moves. Channels that no clip moves are left to the game's code.
    struct Part {
        Ref<SceneObject> object;
        LocalPose rest;
        LocalPose blendFrom;
        std::vector<std::pair<const Clip*, const Clip::Track*>> tracks;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    const std::vector<Clip>& Clips() const;
    const Clip& ClipNamed(std::string_view name) const;
    float SpeedOf(const Clip& clip) const;
    /// False when a listener has started a clip.
    bool RaiseDueEvents();
    void SwitchParts();
    std::vector<Part> FindParts() const;
    std::vector<Part>& Parts();
    void PosePart(const Part& part, float weight) const;

    const Value* clips_ = nullptr;
    /// The clip that starts whenever the object becomes active.
    std::string play_;
    bool realTime_ = false;

    mutable const std::vector<Clip>* set_ = nullptr;
    std::vector<Part> parts_;
    std::map<const Clip*, float> speeds_;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    size_t nextEvent_ = 0;
    int starts_ = 0;
    /// Seconds left of the blend out of the previous clip.
    float blendLeft_ = 0;
    bool playing_ = false;
    bool switchesParts_ = false;
    bool poseStale_ = false;
};
