#pragma once

#include "framework/ui/Panel.h"
#include "shop/model/ShopItemInfo.h"

class OfflineManagerPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "root/CloseBtn"};
    Widget<SurpButton> BuyBtn{this, "root/BuyBtn"};
    Widget<Text> Cost{this, "root/BuyBtn/Cost"};
};

/// Sells the night manager, with whom the factory earns for longer while the player is away.
class OfflineManagerPanel final : public UIPanel<OfflineManagerPanelCom> {
public:
    OfflineManagerPanel() { uiLayer = eUILayer::Pop; }

    void Init() override;

private:
    void Buy();

    ShopItemPtr offlineMan_;
};
