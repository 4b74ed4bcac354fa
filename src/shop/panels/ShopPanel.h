#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): only the way in is here.
class ShopPanel final : public UIObject {
public:
    static void OpenUI(const std::string& /*shopId*/, bool /*isLeft*/) {}
};
