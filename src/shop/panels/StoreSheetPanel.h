#pragma once

#include <functional>

#include "framework/ui/Panel.h"
#include "platform/Store.h"

class StoreSheetPanelCom final : public ViewCom {
public:
    Widget<Image> Icon{this, "Root/Product/Icon"};
    Widget<Text> Name{this, "Root/Product/Name"};
    Widget<Text> Price{this, "Root/Product/Price"};
    Widget<SurpButton> CancelBtn{this, "Root/CancelBtn"};
    Widget<SurpButton> ConfirmBtn{this, "Root/ConfirmBtn"};
};

/// The desktop store's question: buy this, or not? Any way of closing it but the confirm button is a no.
class StoreSheetPanel final : public UIPanel<StoreSheetPanelCom> {
public:
    StoreSheetPanel() { uiLayer = eUILayer::Waiting; }

    static void Present(const platform::Product& product, std::function<void(bool confirmed)> closed);

    void Init() override;

private:
    bool confirmed_ = false;
};
