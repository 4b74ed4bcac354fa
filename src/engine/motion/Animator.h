#pragma once

#include <set>

#include "engine/scene/Component.h"

class Animation;

/// Chooses the clip of its object's Animation from triggers and bools. Its states are the clips.
class Animator final : public Component {
public:
    /// Plays `play` when every condition that is filled in holds. The first such rule wins.
    struct Rule {
        std::string play;
        /// This trigger is set; the rule uses it up.
        std::string trigger;
        /// This bool is true, or false.
        std::string when, unless;
        /// This clip is the current one, or has ended.
        std::string from, after;

        QUELLAN_FIELDS(play, trigger, when, unless, from, after);
    };

    /// A trigger stays set until a rule uses it.
    void SetTrigger(const std::string& name) { flags_.insert(name); }
    void ResetTrigger(const std::string& name) { flags_.erase(name); }
    void SetBool(const std::string& name, bool value) { value ? SetTrigger(name) : ResetTrigger(name); }
    bool GetBool(const std::string& name) const { return flags_.contains(name); }

    /// Plays a state from its start.
    void Play(std::string_view state);
    std::string_view CurrentState() const;
    /// Applies the rules and poses the parts now instead of with the frame.
    void Refresh();

    QUELLAN_FIELDS(rules_);

private:
    void OnLoaded() override;
    void OnUpdate() override;

    Animation& Player() const;
    bool Holds(const Rule& rule) const;

    std::vector<Rule> rules_;
    std::set<std::string> flags_;
};
