/*
 * Keeps a figure gesturing through two methods that schedule each other: PlayRandomAnim plays a
 * gesture and books PlayIdleAnim for its end, which stands for 3 to 5 seconds and books the next
 * gesture.
 */
#include "factory/scene/ManagerFigure.h"

#include "engine/motion/Animation.h"
#include "factory/scene/EmojiCom.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/RandomUtils.h"

void ManagerFigure::PlayRandomAnim() {
    constexpr float kEmojiChance = 0.3f;
    if (!KeepsGesturing()) return;
    // Drops a gesture that is still booked, so a call from outside does not add a second one.
    SupportBehavior::StaticRemoveCb(Bind(this, &ManagerFigure::PlayRandomAnim));
    SupportBehavior::AddCallbackAfter(PlayGesture(), Bind(this, &ManagerFigure::PlayIdleAnim));
    // A value of 0.8 brings an emoji, 0.5 does not, as the limit is 0.7.
    if (Random::Value() > 1 - kEmojiChance) PlayEmoji();
}

void ManagerFigure::ShowLook(const std::vector<Ref<SceneObject>>& looks, const std::string& name) {
    Name = name;
    // Cleared first, so an unknown name leaves no clip playing through the old look.
    anim_ = nullptr;
    for (const Ref<SceneObject>& look : looks) {
        look->SetActive(look->Name() == name);
        if (look->Name() == name) anim_ = look->GetComponent<Animation>();
    }
}

void ManagerFigure::Play(std::string_view clip) {
    if (anim_) anim_->Play(clip);
}

float ManagerFigure::PlayGesture() {
    static const std::vector<std::string> kGestures = {"animation_Manager1", "animation_Manager2",
                                                       "animation_Manager3"};
    const std::string gesture = RandomUtils::GetRand(kGestures);
    Play(gesture);
    return anim_ ? anim_->Length(gesture) : 0;
}

void ManagerFigure::PlayEmoji() {
    if (emojiCom) emojiCom->PlayRandomEmoji();
}

void ManagerFigure::PlayIdleAnim() {
    constexpr float kShortestRest = 3;
    constexpr float kLongestRest = 5;
    Play("animation_Standing_2");
    SupportBehavior::AddCallbackAfter(Random::Range(kShortestRest, kLongestRest),
                                      Bind(this, &ManagerFigure::PlayRandomAnim));
}
