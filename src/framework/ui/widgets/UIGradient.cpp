#include "framework/ui/widgets/UIGradient.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

inline namespace CFramework {

QUELLAN_COMPONENT(UIGradient);

void UIGradient::OnEnable() {
    Find<Graphic>("")->SetGradient({{bottomColor, topColor, GradientType == eGradientType::Horizontal}});
}

void UIGradient::OnDisable() {
    if (const auto graphic = GetComponent<Graphic>()) graphic->SetGradient(std::nullopt);
}

}  // namespace CFramework
