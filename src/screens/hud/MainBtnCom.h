#pragma once

#include "framework/ui/Panel.h"

/// A feature's button in the bottom row. Until the feature opens it is grey, wears a padlock and ignores clicks.
class MainBtnCom final : public ViewCom {
public:
    Action MainBtnCB;

    void SetGray(bool isGray);
    bool IsGray() const { return !MainBtn->IsInteractable(); }

private:
    void OnBound() override;

    Widget<Button> MainBtn{this, ""};
    Widget<> Lock{this, "Lock"};
};
