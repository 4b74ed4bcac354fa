/*
 * Polls the control on each update and swaps the background when its enabled state has changed, so
 * the code that disables it need not tell this component.
 */
#include "framework/ui/widgets/GreyButtonCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UIMultiClickButton.h"

inline namespace CFramework {

QUELLAN_COMPONENT(GreyButtonCom);

void GreyButtonCom::OnCreate() {
    target_ = GetComponent<Button>();
    multiBtnTarget_ = GetComponent<UIMultiClickButton>();
    // A Button wins when both are present; without one there must be a UIMultiClickButton.
    background_ = target_ ? target_->TargetGraphic().As<Image>() : multiBtnTarget_->bg;
    // Read before Refresh, which may replace this sprite.
    enableImgPath_ = background_->SpriteName();
    Refresh();
}

void GreyButtonCom::OnUpdate() {
    if (IsTargetEnabled() != lastEnable_) Refresh();
}

bool GreyButtonCom::IsTargetEnabled() const {
    return target_ ? target_->IsInteractable() : multiBtnTarget_->IsActive();
}

void GreyButtonCom::Refresh() {
    lastEnable_ = IsTargetEnabled();
    background_->SetSprite(lastEnable_ ? enableImgPath_ : disableImgPath);
}

}  // namespace CFramework
