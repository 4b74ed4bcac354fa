#pragma once

#include "framework/ui/Panel.h"

class ADPanelCom final : public ViewCom {
public:
    Widget<SurpButton> RewardBtn{this, "Root/RewardBtn"};
    Widget<SurpButton> NoBtn{this, "Root/NoBtn"};
    Widget<SurpButton> CloseBtn{this, "Root/CloseRoot/CloseBtn"};
};

/// Asks for a rewarded advert, ready or not, and gives nothing for it: for trying the advert service.
class ADPanel final : public UIPanel<ADPanelCom> {
public:
    void Init() override;
};
