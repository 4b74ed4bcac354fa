/*
 * Advances a clip's time, raises its events and poses the objects its tracks name. OnUpdate moves
 * time on and marks the pose stale; PoseAll or Pose later applies it at most once per mark. Clips
 * are told apart by address, so the speeds, the tracks of each part and the current clip all rely
 * on the clip set staying where it is. Listeners may start another clip from within an event, and
 * the update code checks for that.
 */
#include "engine/motion/Animation.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

QUELLAN_COMPONENT(Animation);

namespace {

constexpr float kBlendSeconds = 0.12f;

const bool kClipsShorthand = Template::AddShorthand("clips", {"Animation"}, "clips");

std::vector<Animation*>& Enabled() {
    static std::vector<Animation*> enabled;
    return enabled;
}

}  // namespace

void Animation::PoseAll() {
    for (Animation* animation : Enabled()) animation->Pose();
}

void Animation::Play(std::string_view clip) {
    if (!IsPlaying(clip)) Restart(clip);
}

void Animation::Restart(std::string_view clip) {
    // An unknown name throws here, before any state has changed.
    const Clip& next = ClipNamed(clip);
    // Only a change to a different clip blends; the first clip, or the same one again, starts at
    // full weight.
    blendLeft_ = clip_ && clip_ != &next ? kBlendSeconds : 0;
    for (Part& part : Parts()) {
        if (const SceneObject* object = part.object.Get()) {
            // The blend starts from where the object stands now, so interrupting a blend causes no
            // jump back to an earlier pose.
            part.blendFrom = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
        }
    }
    clip_ = &next;
    time_ = 0;
    nextEvent_ = 0;
    // Counted even when the same clip restarts, which comparing clip_ would miss.
    ++starts_;
    playing_ = poseStale_ = true;
    switchesParts_ = std::ranges::count(next.tracks, Clip::Channel::Active, &Clip::Track::channel) > 0;
}

void Animation::Pose() {
    if (!std::exchange(poseStale_, false)) return;
    // With 0.03 of the 0.12 seconds left the weight is 0.75. An ended clip no longer counts its
    // blend down, so it takes full weight; otherwise one shorter than the blend would rest
    // partway.
    const float weight = playing_ ? 1 - blendLeft_ / kBlendSeconds : 1;
    for (const Part& part : Parts()) {
        if (part.object) PosePart(part, weight);
    }
}

float Animation::SecondsTo(std::string_view clip, std::string_view token) const {
    const Clip& named = ClipNamed(clip);
    const auto event = std::ranges::find_if(
        named.events, [token](const Clip::Event& each) { return each.text.find(token) != std::string::npos; });
    // An event at 0.6 seconds, at speed 2, is 0.3 seconds away from the clip's start.
    return (event == named.events.end() ? named.length : event->time) / SpeedOf(named);
}

bool Animation::HasClip(std::string_view clip) const { return std::ranges::count(Clips(), clip, &Clip::name) > 0; }

void Animation::SetSpeed(float speed) {
    for (const Clip& clip : Clips()) speeds_[&clip] = speed;
}

void Animation::OnLoaded() {
    // Finds the parts at load so that their rest poses are taken before this animation moves them.
    // The next line makes a wrong start clip fail at load too.
    Parts();
    if (!play_.empty()) ClipNamed(play_);
}

void Animation::OnEnable() {
    Enabled().push_back(this);
    if (!play_.empty()) Restart(play_);
}

void Animation::OnDisable() { std::erase(Enabled(), this); }

void Animation::OnUpdate() {
    if (!playing_) return;
    const float delta = realTime_ ? Clock::RealDeltaTime() : Clock::DeltaTime();
    // The blend runs on unscaled time; the clip's speed affects only time_.
    blendLeft_ = std::max(blendLeft_ - delta, 0.0f);
    time_ += delta * SpeedOf(*clip_);
    poseStale_ = true;

    while (clip_->loops && time_ >= clip_->length) {
        // Each finished lap raises its remaining events before time wraps: with length 1 and time
        // 2.3, two laps are closed and 0.3 is left. If a listener started a clip, time_ already
        // belongs to that start and must not be wrapped.
        if (!RaiseDueEvents()) return;
        time_ -= clip_->length;
        nextEvent_ = 0;
    }
    // Stopped before its last events, so that their listeners can play the same clip again.
    if (time_ >= clip_->length) playing_ = false;
    // Done here and not in PosePart, so objects are switched on and off even in frames that are
    // not drawn.
    if (switchesParts_) SwitchParts();
    RaiseDueEvents();
}

const std::vector<Clip>& Animation::Clips() const {
    static const std::vector<Clip> kNone;
    if (!set_) set_ = clips_ ? &Clip::SetOf(*clips_) : &kNone;
    return *set_;
}

const Clip& Animation::ClipNamed(std::string_view name) const {
    const auto clip = std::ranges::find(Clips(), name, &Clip::name);
    if (clip == Clips().end()) throw std::out_of_range(Owner().Path() + " has no clip \"" + std::string(name) + "\"");
    return *clip;
}

float Animation::SpeedOf(const Clip& clip) const {
    const auto speed = speeds_.find(&clip);
    return speed == speeds_.end() ? 1 : speed->second;
}

bool Animation::RaiseDueEvents() {
    const int starts = starts_;
    while (starts == starts_ && nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time_) {
        // The index moves on before listeners run, so a Restart inside one leaves it at 0. Events
        // are taken in list order: one that is not yet due holds back those after it.
        onEvent(clip_->events[nextEvent_++].text);
    }
    return starts == starts_;
}

void Animation::SwitchParts() {
    for (const Part& part : Parts()) {
        for (const auto& [clip, track] : part.tracks) {
            // A part lists the tracks of all clips, so those of the others are passed over.
            if (clip == clip_ && track->channel == Clip::Channel::Active && part.object) {
                part.object->SetActive(track->At(time_).x > 0);
            }
        }
    }
}

std::vector<Animation::Part> Animation::FindParts() const {
    std::vector<Part> parts;
    const ReadContext context{&Owner(), &Owner()};
    for (const Clip& clip : Clips()) {
        for (const Clip::Track& track : clip.tracks) {
            for (SceneObject* object : context.ResolveAll(track.path)) {
                // An object reached by several tracks or clips gets a single Part, so its rest
                // pose is recorded once.
                auto part = std::ranges::find(parts, object, [](const Part& known) { return known.object.Get(); });
                if (part == parts.end()) {
                    const LocalPose rest{object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
                    part = parts.insert(part, {object, rest, rest, {}});
                }
                part->tracks.emplace_back(&clip, &track);
            }
        }
    }
    return parts;
}

std::vector<Animation::Part>& Animation::Parts() {
    // An empty result is not remembered, so the search is repeated at the next call.
    if (parts_.empty()) parts_ = FindParts();
    return parts_;
}

void Animation::PosePart(const Part& part, float weight) const {
    // Starts from the rest pose, so offsets do not pile up from frame to frame. With rest x 2, a
    // move of 3 and a blend from 1 at weight 0.75, x becomes 1 + 0.75 * 4 = 4.
    LocalPose pose = part.rest;
    bool moves = false, rotates = false, scales = false;
    for (const auto& [clip, track] : part.tracks) {
        // Noted before other clips are skipped: a channel that only another clip moves is still
        // written, which brings it back to rest.
        moves |= track->channel == Clip::Channel::Move;
        rotates |= track->channel == Clip::Channel::Rotate;
        scales |= track->channel == Clip::Channel::Scale;
        if (clip != clip_) continue;
        if (track->channel == Clip::Channel::Move) pose.position += track->At(time_);
        if (track->channel == Clip::Channel::Rotate) pose.rotation *= FromEuler(track->At(time_));
        if (track->channel == Clip::Channel::Scale) pose.scale *= track->At(time_);
    }
    if (moves) part.object->SetLocalPosition(Lerp(part.blendFrom.position, pose.position, weight));
    if (rotates) part.object->SetLocalRotation(Lerp(part.blendFrom.rotation, pose.rotation, weight));
    if (scales) part.object->SetLocalScale(Lerp(part.blendFrom.scale, pose.scale, weight));
}
