#pragma once

#include "engine/scene/Component.h"

class Image;
class UiParticles;

inline namespace CFramework {

/// A control that triggers once for a tap, and ever faster while it is held.
class UIMultiClickButton final : public Component {
public:
    static constexpr float MIN_CLICK_GAP = 0.05f;
    static constexpr float MAX_CLICK_GAP = 0.5f;

    Ref<Image> bg;
    /// Played on every trigger.
    Ref<UiParticles> clickEff;
    QUELLAN_FIELDS(bg, clickEff);

    void SetCallback(Action callback) { callback_ = std::move(callback); }
    /// It starts switched off.
    void SetActive(bool flag);
    bool IsActive() const { return isActive_; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDown();
    void OnUp();
    void Trigger();

    Action callback_;
    bool isActive_ = false;
    bool isPressed_ = false;
    bool isLongTap_ = false;
    /// Both how long a press takes to become a hold, and the time between a hold's triggers.
    float currentGap_ = 0.2f;
    double startTapTime_ = 0;
    double lastTriggerTime_ = 0;
};

}  // namespace CFramework
