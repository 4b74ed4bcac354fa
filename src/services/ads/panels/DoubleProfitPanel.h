#pragma once

#include "services/ads/panels/BuffOfferPanel.h"

/// Offers a spell of doubled income.
class DoubleProfitPanel final : public BuffOfferPanel {
public:
    DoubleProfitPanel() : BuffOfferPanel(BuffType::Double, "DoubleReward", "Common_DoubleProfitDes") {}
};
