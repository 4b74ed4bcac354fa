/*
 * Turns the entries under `tween:` into tweens on the owning object and drives them by id. The raw
 * values in `presets_` become tracks the first time Tracks runs, and a track gets its tween only
 * when Prepared is asked for one. Entries are parsed again at each use, so a track holds just the
 * raw value and its tween. OnEnable restarts the entries that play on activation and OnDisable
 * pauses the same ones. Moves differ from the other changes: they share `offset_` and add to the
 * position instead of setting it.
 */
#include "engine/motion/TweenAnimation.h"

#include <array>
#include <vector>

#include "engine/motion/Tintable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

QUELLAN_COMPONENT(TweenAnimation);

namespace {

const bool kShorthand = Template::AddShorthand("tween", {"TweenAnimation"}, "presets");

/// One entry under `tween:`. It sets exactly one of the changes.
struct Preset {
    std::optional<Vec3> move, rotate, scale, punchPosition, punchRotation, punchScale;
    std::optional<float> fade;
    std::optional<Color> color;
    // Kept raw because its type depends on the change: a vector, a number or a colour. MakeChange
    // converts it.
    const Value* from = nullptr;

    std::string id;
    float seconds = 0.3f;
    float delay = 0;
    std::optional<Ease> ease;
    int loops = 1;
    bool yoyo = false;
    bool realTime = false;
    std::optional<bool> autoPlay;
    int vibrato = 10;
    float elasticity = 1;

    QUELLAN_FIELDS(move, rotate, scale, punchPosition, punchRotation, punchScale, fade, color, from, id, seconds, delay,
                   ease, loops, yoyo, realTime, autoPlay, vibrato, elasticity);

    // An entry without an id starts by itself, as no call could single it out. One with an id
    // waits to be called, unless `autoPlay` decides otherwise.
    bool PlaysOnActivation() const { return autoPlay.value_or(id.empty()); }
};

Preset Read(const Value& value) {
    Preset preset;
    ReadField(value, preset, {});
    // A pair scales a widget in its plane.
    if (preset.scale) preset.scale = value.At("scale").ToVec3(1);
    return preset;
}

// The setter and both ends are captured by value, because the tween goes on calling the lambda
// after this function has returned.
template <class T, class Set>
Tween Between(const Object* target, T from, T to, float seconds, Set set) {
    return Tween::Run(target, seconds, [=](float t) { set(Tween::Blend(from, to, t)); });
}

}  // namespace

void TweenAnimation::Play(std::string_view id) {
    for (Track* track : Tracks(id)) Prepared(*track).Play();
}

void TweenAnimation::Restart(std::string_view id) {
    // Presets with other ids would fight these for the same values.
    Pause();
    const auto tracks = Tracks(id);
    // Every tween is made before the first restarts, so a start taken from the object is not one
    // that a sibling has just written. The restarts then run from last to first: where several
    // presets write the same value, the first in the list has the last word.
    for (Track* track : tracks) Prepared(*track);
    for (auto track = tracks.rbegin(); track != tracks.rend(); ++track) (*track)->tween.Restart();
}

void TweenAnimation::PlayBackwards(std::string_view id) {
    // Uses the tween as it stands and builds none, unlike Play, Restart and Rewind.
    for (Track* track : Tracks(id)) track->tween.PlayBackwards();
}

void TweenAnimation::Pause(std::string_view id) {
    for (Track* track : Tracks(id)) track->tween.Pause();
}

void TweenAnimation::Rewind(std::string_view id) {
    for (Track* track : Tracks(id)) Prepared(*track).Rewind();
}

void TweenAnimation::Kill(std::string_view id) {
    for (Track* track : Tracks(id)) track->tween.Kill();
}

bool TweenAnimation::IsPlaying() const {
    return std::ranges::any_of(tracks_, [](const Track& track) { return track.tween.IsPlaying(); });
}

float TweenAnimation::Duration(std::string_view id) {
    float longest = 0;
    // Only `seconds` counts, not delay or loops: presets of 0.3 and 0.5 seconds give 0.5, even if
    // the first waits a second or loops. Without a match the result is 0.
    for (const Track* track : Tracks(id)) longest = std::max(longest, Read(*track->preset).seconds);
    return longest;
}

void TweenAnimation::OnLoaded() {
    // This also fills `tracks_`. MakeChange relies on the check: it takes the first change it
    // finds, and treats an entry with none of the others as a scale punch.
    for (const Track* track : Tracks({})) {
        const Preset p = Read(*track->preset);
        const std::array changes = {p.move.has_value(),       p.rotate.has_value(),       p.scale.has_value(),
                                    p.fade.has_value(),       p.color.has_value(),        p.punchPosition.has_value(),
                                    p.punchScale.has_value(), p.punchRotation.has_value()};
        if (std::ranges::count(changes, true) != 1) track->preset->Fail("a tween makes exactly one change");
    }
}

void TweenAnimation::OnEnable() {
    const std::vector<Track*> tracks = Tracks({});
    for (auto track = tracks.rbegin(); track != tracks.rend(); ++track) {
        if (Read(*(*track)->preset).PlaysOnActivation()) Prepared(**track).Restart();
    }
}

void TweenAnimation::OnDisable() {
    // Only what OnEnable would start is paused, so OnEnable can bring it back. Presets that wait
    // for a call are left as they are.
    for (const Track& track : tracks_) {
        if (Read(*track.preset).PlaysOnActivation()) track.tween.Pause();
    }
}

std::vector<TweenAnimation::Track*> TweenAnimation::Tracks(std::string_view id) {
    // Filled from a single map or a list of entries, and not resized once it has any. The pointers
    // returned here depend on that.
    if (tracks_.empty() && presets_) {
        if (presets_->IsMap()) tracks_.push_back({presets_, {}});
        if (presets_->IsList()) {
            for (const Value& preset : presets_->Items()) tracks_.push_back({&preset, {}});
        }
    }
    std::vector<Track*> found;
    for (Track& track : tracks_) {
        const Value* own = track.preset->Find("id");
        // An empty id matches every track. An entry without an id can be reached in no other way.
        if (id.empty() || (own && own->Is(id))) found.push_back(&track);
    }
    return found;
}

const Tween& TweenAnimation::Prepared(Track& track) {
    // An active tween is reused with the start it was made with. Otherwise a new one is built,
    // which reads its start from the object as it is now.
    if (track.tween.IsActive()) return track.tween;
    const Preset preset = Read(*track.preset);
    track.tween = MakeChange(*track.preset).SetDelay(preset.delay).RealTime(preset.realTime).Keep();
    // Paused at once, so that the caller decides whether it plays, restarts or only shows its
    // start.
    track.tween.OnComplete(Bind(this, &TweenAnimation::OnTrackComplete)).Pause();
    if (preset.ease) track.tween.SetEase(*preset.ease);
    preset.yoyo ? track.tween.Yoyo(preset.loops) : track.tween.Loop(preset.loops);
    return track.tween;
}

Tween TweenAnimation::MakeChange(const Value& preset) {
    const Preset p = Read(preset);
    SceneObject* o = &Owner();
    if (p.move) return MakeMove(p.from ? p.from->ToVec3() : Vec3(0), *p.move, p.seconds);
    if (p.rotate) {
        const Vec3 from = p.from ? p.from->ToVec3() : o->LocalEulerAngles();
        return Between(o, from, *p.rotate, p.seconds, [o](Vec3 now) { o->SetLocalEulerAngles(now); });
    }
    if (p.scale) {
        // Filled up with 1, as Read does for the target, so a pair leaves the depth unscaled.
        const Vec3 from = p.from ? p.from->ToVec3(1) : o->LocalScale();
        return Between(o, from, *p.scale, p.seconds, [o](Vec3 now) { o->SetLocalScale(now); });
    }
    if (p.fade) {
        const float from = p.from ? p.from->Float() : FadeableOf(*o).Alpha();
        // The clamp keeps alpha within 0 to 1 even if the blend overshoots its ends.
        return Between(o, from, *p.fade, p.seconds, [o](float now) { FadeableOf(*o).SetAlpha(Clamp01(now)); });
    }
    if (p.color) {
        const Color from = p.from ? p.from->ToColor() : TintableOf(*o).GetColor();
        return Between(o, from, *p.color, p.seconds, [o](Color now) { TintableOf(*o).SetColor(now); });
    }
    if (p.punchPosition) return Tween::PunchPosition(o, *p.punchPosition, p.seconds, p.vibrato, p.elasticity);
    if (p.punchRotation) return Tween::PunchRotation(o, *p.punchRotation, p.seconds, p.vibrato, p.elasticity);
    return Tween::PunchScale(o, p.punchScale.value(), p.seconds, p.vibrato, p.elasticity);
}

// Both ends are offsets, not positions. Each step adds only the difference from the last offset:
// going from 4 to 6 moves the object by 2, so one that was shifted from 14 to 24 meanwhile lands
// on 26. All moves of this component share `offset_`, so a later move replaces the offset an
// earlier one left and does not add to it.
Tween TweenAnimation::MakeMove(Vec3 from, Vec3 to, float seconds) {
    return Between(&Owner(), from, to, seconds, [this](Vec3 offset) {
        Owner().SetLocalPosition(Owner().LocalPosition() + offset - std::exchange(offset_, offset));
    });
}

void TweenAnimation::OnTrackComplete() {
    // Any track still playing holds the signal back, whatever its id.
    if (!IsPlaying()) onComplete();
}
