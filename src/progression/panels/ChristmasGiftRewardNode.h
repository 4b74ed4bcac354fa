/*
 * Declares a list row with an icon and a count, used for mission rewards and for the contents of
 * shop gifts.
 */
#pragma once

#include "framework/ui/Panel.h"
#include "player/PropTypes.h"

class ChristmasGiftRewardNodeCom final : public ViewCom {
public:
    Widget<Image> IconImg{this, "Icon"};
    Widget<Text> NumTxt{this, "Num"};
};

/// One prop of an activity's reward.
class ChristmasGiftRewardNode final : public ListRow<ChristmasGiftRewardNodeCom, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& prop) override;
};
