#pragma once

#include "services/ads/panels/BuffOfferPanel.h"

/// Offers a spell of faster work, which one manager's skill makes longer.
class AcceleratePanel final : public BuffOfferPanel {
public:
    AcceleratePanel() : BuffOfferPanel(BuffType::Accel, "ACCEl", "Common_SpeedUpDes") {}
};
