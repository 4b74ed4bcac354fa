/*
 * Tracks how much of a text's lifetime is left and keeps its typeset form until the text or the
 * typesetter's revision changes.
 */
#include "engine/render/WorldText.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(WorldText);

namespace {

/// What a <size> tag is relative to.
constexpr float kFontSize = 32;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

void WorldText::OnEnable() {
    enabledAt_ = Clock::Time();
    Join();
}

float WorldText::Remaining() const {
    // With a lifetime of 2 the share is 1 up to 1.75 seconds, 0.4 at 1.9 and 0 from 2 on.
    return lifetime > 0 ? Clamp01(static_cast<float>(enabledAt_ + lifetime - Clock::Time()) / kShrinkSeconds) : 1;
}

const TextBlock& WorldText::Block() {
    // The revision starts out empty, so the first call sets even an empty text.
    if (blockText_ != text || blockRevision_ != Typesetter::Revision()) {
        block_ = Typesetter::Set(RichText::Parse(text), {.fontSize = kFontSize});
        blockText_ = text;
        blockRevision_ = Typesetter::Revision();
    }
    return block_;
}

Vec2 WorldText::ShiftInto(const Rect& room, Vec2 centre, Vec2 half) {
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        // In a room from 0 to 100, a half of 10 allows centres from 10 to 90, so one at 95 shifts
        // by -5.
        const float low = room.Min()[axis] + half[axis], high = room.Max()[axis] - half[axis];
        if (low > high)
            shift[axis] = room.Center()[axis] - centre[axis];
        else
            shift[axis] = std::clamp(centre[axis], low, high) - centre[axis];
    }
    return shift;
}
