#pragma once

#include <memory>

#include "engine/core/DateTime.h"
#include "framework/ui/Panel.h"

class ShopItemInfo;

/// The button for the gift bag that is reduced today, with the time left until midnight.
class GiftBagNodeCom final : public ViewCom {
public:
    /// Looks for today's bag, and hides when there is none.
    void InitGiftBag();
    /// At midnight it moves on to the new day's bag.
    void UpdateCountdown();

private:
    void OnBound() override;
    void ShowDiscount();
    void OpenOffer();

    Widget<SurpButton> GiftBagButton{this, ""};
    Widget<Image> GiftIcon{this, "Icon"};
    Widget<Text> HotText{this, "HotImg/HotTitle"};

    std::shared_ptr<ShopItemInfo> shopItemInfo_;
    DateTime day_;
};
