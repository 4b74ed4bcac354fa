/*
 * Fills a row from one prop, with its reward icon and its count behind an X, such as X5.
 */
#include "progression/panels/ChristmasGiftRewardNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/StringUtils.h"
#include "player/PropModel.h"

QUELLAN_COMPONENT(ChristmasGiftRewardNodeCom);

void ChristmasGiftRewardNode::UpdateView(int, const PropPtr& prop) {
    m_panel->IconImg->SetSprite(prop->GetRewardIconUrl());
    m_panel->NumTxt->SetText("X" + StringUtils::GetNumStr(prop->GetPropNum()));
}
