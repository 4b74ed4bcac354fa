/*
 * Picks the first rule that holds on every update and plays its clip on the Animation that Player
 * finds. Triggers and bools share one set of names, so using up a trigger also clears a bool of
 * that name.
 */
#include "engine/motion/Animator.h"

#include "engine/motion/Animation.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(Animator);

void Animator::Play(std::string_view state) { Player().Restart(state); }

std::string_view Animator::CurrentState() const { return Player().CurrentClip(); }

void Animator::Refresh() {
    OnUpdate();
    Player().Pose();
}

void Animator::OnLoaded() {
    for (const Rule& rule : rules_) {
        if (!Player().HasClip(rule.play)) throw std::invalid_argument("there is no clip \"" + rule.play + "\"");
    }
}

void Animator::OnUpdate() {
    const auto rule = std::ranges::find_if(rules_, [this](const Rule& each) { return Holds(each); });
    if (rule == rules_.end()) return;
    const bool triggered = flags_.erase(rule->trigger) > 0;
    // A trigger restarts even the current clip; without one the current clip is left alone, or it
    // would restart every frame.
    if (triggered || CurrentState() != rule->play) Play(rule->play);
}

Animation& Animator::Player() const { return *Find<Animation>(""); }

bool Animator::Holds(const Rule& rule) const {
    // `after` asks only that the clip is not playing, so one halted by Stop counts as ended.
    return (rule.trigger.empty() || GetBool(rule.trigger)) && (rule.when.empty() || GetBool(rule.when)) &&
           (rule.unless.empty() || !GetBool(rule.unless)) && (rule.from.empty() || CurrentState() == rule.from) &&
           (rule.after.empty() || (CurrentState() == rule.after && !Player().IsPlaying()));
}
