#pragma once

#include "framework/ui/Panel.h"

class ShopItemInfo;

/// TODO(unbuilt): only the way in is here.
class RecommendedPanel final : public UIObject {
public:
    static void OpenByShopInfo(std::shared_ptr<ShopItemInfo>) {}
};
