#pragma once

#include <string>

#include "engine/ui/Button.h"

class Text;

inline namespace CFramework {

QUELLAN_ENUM(ActionType, None, Scale, Brightness);

/// The game's button: it sounds, vibrates, gives under the finger and repeats while held.
class SurpButton : public Button {
public:
    Ref<Text> Title;
    std::string AudioName = "button";
    /// A preset of platform::Haptics.
    int hapticTypes = 0;
    /// Seconds between repeats while held. Anything that must happen once for a press needs 0, as the kit's buttons
    /// have.
    float TrigerEvtTime = 0.15f;
    /// Held for this many seconds, it repeats twice as fast.
    float TriggerTime = 3;
    ActionType AnimationType = ActionType::None;
    /// The scale at rest, and the scale or brightness while pressed.
    float OriginPer = 1;
    float ChangePer = 0.9f;
    QUELLAN_DERIVED_FIELDS(Button, Title, AudioName, hapticTypes, TrigerEvtTime, TriggerTime, AnimationType, OriginPer,
                           ChangePer);

    /// Runs in place of `onClick` while the button is not interactable.
    Action onClickDisModel;

    /// Hears every click that counts, ahead of `onClick`. The game answers with the sound and the vibration.
    static Signal<const SurpButton&>& OnAnyClick();

    void TriggerClick();
    /// Ignores the rest of this press, its repeats and its release.
    void StopClick() { stopClick_ = true; }
    void SetTitle(std::string text);
    void SetTitleColor(Color color);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void ShowPressed(bool pressed);
    void RepeatWhileHeld();

    Color restColor_;
    bool shownPressed_ = false;
    bool stopClick_ = false;
    float sinceRepeat_ = 0;
    float heldFor_ = 0;
};

}  // namespace CFramework
