#include "framework/ui/PanelChrome.h"

#include <algorithm>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

inline namespace CFramework {

QUELLAN_COMPONENT(PanelSheet);
QUELLAN_COMPONENT(PanelChrome);

namespace {

/// The shared mask settles at 0.52 and the kit's shade at 0.69: either hides the chrome beneath once it has faded in.
constexpr float kModalAlpha = 0.5f;

std::vector<Ref<PanelSheet>> runningSheets;

int SortingOrderOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

/// Its groups' alphas as well as its own: a panel that fades in fades its shade in too.
float Opacity(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* above = &object; above; above = above->ParentPointer()) {
        if (const auto* group = above->ComponentPointer<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

}  // namespace

float PanelSheet::DarknessOver(int sortingOrder) {
    float darkness = 0;
    for (const Ref<PanelSheet>& sheet : runningSheets) {
        if (SortingOrderOf(sheet->Owner()) > sortingOrder) darkness = std::max(darkness, sheet->Darkness());
    }
    return darkness;
}

void PanelSheet::OnEnable() { runningSheets.push_back(this); }

void PanelSheet::OnDisable() { std::erase(runningSheets, Ref(this)); }

float PanelSheet::Darkness() const {
    const auto* graphic = Owner().ComponentPointer<Graphic>();
    const float alpha = graphic ? graphic->Alpha() * Opacity(Owner()) : 0;
    return std::min(alpha / kModalAlpha, 1.0f);
}

float PanelChrome::Shown() const { return 1 - PanelSheet::DarknessOver(SortingOrderOf(Owner())); }

void PanelChrome::Modify(UiState& state) const { state.tint.a *= Shown(); }

}  // namespace CFramework
