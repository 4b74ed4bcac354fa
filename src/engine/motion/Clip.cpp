/*
 * Reads clips from Values into tracks of timed keys, and samples those tracks. SetOf is the way
 * in: it follows names and lists down to maps of clips, reads each clip and its parts, and keeps
 * the result under the address of the source. Reading leaves keys and events in order of time and
 * gives each track at least one key, and Track::At relies on both.
 */
#include "engine/motion/Clip.h"

#include <unordered_map>

#include "engine/scene/FieldReader.h"
#include "engine/scene/Template.h"

namespace {

float TimeOf(const Value& entry, float length) {
    const float time = Value(entry.Key(), entry).Float();
    if (time < 0 || time > length) entry.Fail("this time is outside the clip");
    return time;
}

Vec3 KeyValue(const Value& value, Clip::Channel channel) {
    // A flag is stored as 1 or 0 in all three components, so that every channel shares one key
    // type.
    if (channel == Clip::Channel::Active) return Vec3(value.Bool() ? 1 : 0);
    return value.ToVec3(channel == Clip::Channel::Scale ? 1 : 0);
}

/// A map from time to value, a list of values spread evenly over the clip, or one value.
std::vector<Clip::Key> ReadKeys(const Value& value, Clip::Channel channel, float length) {
    std::vector<Clip::Key> keys;
    if (value.IsMap()) {
        for (const Value& key : value.Items()) keys.push_back({TimeOf(key, length), KeyValue(key, channel)});
        std::ranges::stable_sort(keys, {}, &Clip::Key::time);
    } else if (value.IsList() && value.Items().size() > 1 && std::ranges::any_of(value.Items(), &Value::IsList)) {
        const float spacing = length / static_cast<float>(value.Items().size() - 1);
        for (const Value& key : value.Items())
            keys.push_back({spacing * static_cast<float>(keys.size()), KeyValue(key, channel)});
    } else {
        keys.push_back({0, KeyValue(value, channel)});
    }
    // Track::At reads a key without checking that there is one, so an empty map must not get
    // through.
    if (keys.empty()) value.Fail("expected at least one key");
    return keys;
}

Ease EaseOf(const Value& map, Ease otherwise) {
    // The parameter is a copy, so it can serve as both the default and the result.
    if (const Value* ease = map.Find("ease")) ReadField(*ease, otherwise, {});
    return otherwise;
}

void ReadPart(const Value& part, Ease ease, Clip& clip) {
    using enum Clip::Channel;
    static const std::unordered_map<std::string, Clip::Channel> kChannels = {
        {"move", Move}, {"rot", Rotate}, {"scale", Scale}, {"active", Active}};
    const Value path(part.Key(), part);
    for (const Value& entry : part.Items()) {
        if (const auto channel = kChannels.find(entry.Key()); channel != kChannels.end()) {
            clip.tracks.push_back(
                {path, channel->second, EaseOf(part, ease), ReadKeys(entry, channel->second, clip.length)});
        } else if (entry.Key() == "spin") {
            // A spin becomes two rotation keys, from zero at the start to the given angles at the
            // end. It is linear unless the part sets its own ease; the clip's ease does not reach
            // it.
            clip.tracks.push_back(
                {path, Rotate, EaseOf(part, Ease::Linear), {{0, Vec3(0)}, {clip.length, entry.ToVec3()}}});
        } else if (entry.Key() != "ease") {
            entry.Fail("a part has move, rot, spin, scale, active and ease, but no \"" + entry.Key() + "\"");
        }
    }
}

Clip ReadClip(const Value& source) {
    Clip clip;
    clip.name = source.Key();
    // Read ahead of the other entries, wherever it is written, because key and event times are
    // checked against it.
    clip.length = source.At("length").Float();
    if (clip.length <= 0) source.Fail("a clip's length must be above 0");
    const Ease ease = EaseOf(source, Ease::InOutSine);
    for (const Value& entry : source.Items()) {
        if (entry.Key() == "loop") {
            clip.loops = entry.Bool();
        } else if (entry.Key() == "events") {
            for (const Value& event : entry.Items()) clip.events.push_back({TimeOf(event, clip.length), event.Text()});
        } else if (entry.Key() != "length" && entry.Key() != "ease") {
            ReadPart(entry, ease, clip);
        }
    }
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    return clip;
}

void ReadSet(const Value& source, std::vector<Clip>& clips) {
    if (source.IsScalar()) {
        const Value* shared = Template::Definition("animations", source.Text());
        if (!shared) source.Fail("unknown animations \"" + source.Text() + "\"");
        return ReadSet(*shared, clips);
    }
    for (const Value& item : source.Items()) {
        if (source.IsList()) {
            ReadSet(item, clips);
        } else {
            // A later clip replaces an earlier one of the same name and takes its place at the
            // end, so a list can start from a shared set and override parts of it.
            std::erase_if(clips, [&](const Clip& earlier) { return earlier.name == item.Key(); });
            clips.push_back(ReadClip(item));
        }
    }
}

}  // namespace

Vec3 Clip::Track::At(float time) const {
    // Finds the first key later than `time`. A key exactly at `time` therefore counts as passed,
    // and the two keys mixed below never share a time, which keeps the divisor above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    // A flag holds its value until the next key instead of blending towards it.
    if (next == keys.end() || channel == Channel::Active) return last.value;
    return glm::mix(last.value, next->value, ApplyEase(ease, (time - last.time) / (next->time - last.time)));
}

const std::vector<Clip>& Clip::SetOf(const Value& source) {
    static std::unordered_map<const Value*, std::vector<Clip>> sets;
    if (const auto known = sets.find(&source); known != sets.end()) return known->second;
    std::vector<Clip> clips;
    ReadSet(source, clips);
    return sets[&source] = std::move(clips);
}
