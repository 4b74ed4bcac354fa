#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;

inline namespace CFramework {

class UIMultiClickButton;

/// Beside a button or a UIMultiClickButton: gives it another background while it is disabled.
class GreyButtonCom final : public Component {
public:
    std::string disableImgPath = "grey_btn_bg";
    QUELLAN_FIELDS(disableImgPath);

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsTargetEnabled() const;
    void Refresh();

    Ref<Button> target_;
    Ref<UIMultiClickButton> multiBtnTarget_;
    Ref<Image> background_;
    std::string enableImgPath_;
    bool lastEnable_ = true;
};

}  // namespace CFramework
