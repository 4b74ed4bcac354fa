/*
 * Gives access to the tab's click signal and switches its looks.
 */
#include "screens/rows/MenuTabCom.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(MenuTabCom);

Signal<>& MenuTabCom::Clicked() const { return Find<SurpButton>("")->onClick; }

void MenuTabCom::SetChosen(bool chosen) const {
    constexpr float kFaint = 0.3f;
    // Opposites, so one call sets either state completely.
    face_->SetActive(chosen);
    mask_->SetActive(!chosen);
    icon_->SetAlpha(chosen ? 1 : kFaint);
    title_->SetAlpha(chosen ? 1 : kFaint);
}
