#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

QUELLAN_ENUM(eGradientType, Vertical, Horizontal);

/// Replaces the colour of the graphic beside it with a blend from its bottom, or left, to the opposite side.
class UIGradient final : public Component {
public:
    eGradientType GradientType = eGradientType::Vertical;
    Color bottomColor, topColor;
    QUELLAN_FIELDS(GradientType, bottomColor, topColor);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace CFramework
