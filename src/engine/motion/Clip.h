#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/motion/Ease.h"

/// A named motion of an object's parts with timed text events, as written under `clips:` (docs/motion.md).
struct Clip {
    enum class Channel { Move, Rotate, Scale, Active };

    struct Key {
        float time;
        Vec3 value;
    };

    struct Track {
        Vec3 At(float time) const;

        /// The path of the parts that it moves, as written.
        Value path;
        Channel channel;
        Ease ease;
        std::vector<Key> keys;
    };

    struct Event {
        float time;
        std::string text;
    };

    /// The clips of a map, of a named set under `animations:`, or of a list of those. Read once for
    /// each `source`, which must live as long as the process.
    static const std::vector<Clip>& SetOf(const Value& source);

    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    /// In the order of their times.
    std::vector<Event> events;
};
