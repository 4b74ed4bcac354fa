/*
 * Plays a random emoji on demand, or in a loop in which each turn books the next through
 * SupportBehavior until the loop is stopped.
 */
#include "factory/scene/EmojiCom.h"

#include "engine/render/Particles.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/RandomUtils.h"

QUELLAN_COMPONENT(EmojiCom);

void EmojiCom::PlayRandomEmoji() {
    if (!emojis.empty()) RandomUtils::GetRand(emojis)->Play();
}

void EmojiCom::PlayLoopRandomEmoji() {
    constexpr float kShortestPause = 3;
    constexpr float kLongestPause = 5;
    PlayRandomEmoji();
    SupportBehavior::AddCallbackAfter(Random::Range(kShortestPause, kLongestPause),
                                      Bind(this, &EmojiCom::PlayLoopRandomEmoji));
}

// The pending turn is removed by an equal binding, so it must name the same object and method.
void EmojiCom::StopLoopRandomEmoji() { SupportBehavior::StaticRemoveCb(Bind(this, &EmojiCom::PlayLoopRandomEmoji)); }

void EmojiCom::OnEnable() {
    if (autoPlayLoopEmoji) PlayLoopRandomEmoji();
}
