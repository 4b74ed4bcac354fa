#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/ui/Panel.h"
#include "framework/ui/widgets/DismissOnPress.h"

/// Answers `UpdateShopTipsView` with a bubble under the button that asked. It fills its panel, and keeps the bubble
/// inside that.
class ShopTipCom final : public ViewCom {
private:
    void OnBound() override;
    void UpdateTipView(const Payload& payload);

    Widget<RectTransform> area_{this, ""};
    Widget<RectTransform> bubble_{this, "TipNode"};
    Widget<DismissOnPress> tip_{this, "TipNode"};
    Widget<Text> title_{this, "TipNode/TipTitile"};
    Widget<Text> desc_{this, "TipNode/Desc"};
};
