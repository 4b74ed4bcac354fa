#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Image;

inline namespace CFramework {

/// A bar whose pattern scrolls, and which can fill itself. Its speeds are for each frame.
class AnimatedProgressbar final : public Component {
public:
    Ref<Image> m_barUI;
    bool isNeedSelfInit = false;
    /// The fill is set from outside; otherwise it grows by itself up to `MaxAmount`.
    bool isSet = false;
    float MaxAmount = 1;
    float Addspeed = 0;
    float UVspeed = 0;
    float CurFillAmount = 0;
    QUELLAN_FIELDS(m_barUI, isNeedSelfInit, isSet, MaxAmount, Addspeed, UVspeed, CurFillAmount);

    void Init(float curFillAmount, float maxAmount, bool set, float addSpeed, float uvSpeed);
    float FillAmount() const { return CurFillAmount; }
    void SetFillAmount(float amount);

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Set by the first fill.
    std::optional<float> fullUvWidth_;
    bool filling_ = false;
};

/// Sets a bar up from its own fields.
class AnimatedProgressExample final : public Component {
public:
    Ref<AnimatedProgressbar> m_progressbarUI;
    bool isSet = false;
    float MaxAmount = 1;
    float Addspeed = 0;
    float UVspeed = 0;
    float CurFillAmount = 0;
    QUELLAN_FIELDS(m_progressbarUI, isSet, MaxAmount, Addspeed, UVspeed, CurFillAmount);

private:
    void OnCreate() override { m_progressbarUI->Init(CurFillAmount, MaxAmount, isSet, Addspeed, UVspeed); }
};

}  // namespace CFramework
