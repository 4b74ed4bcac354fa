/*
 * Draws the rows that set an amount owned against an amount wanted, and the plain reward row. Most
 * go through DrawShare and differ in where the owned amount comes from and whether a shortage is
 * marked in red.
 */
#include "features/construction/panels/MaterialRows.h"

#include "engine/core/Format.h"
#include "features/construction/model/ConstructionManager.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

namespace {

constexpr const char* kPlain = "{0}/{1}";
constexpr const char* kShort = "<color=\"#dc143C\">{0}</color>/{1}";

// Currencies are held by the player, while other props are looked up in the yard's stock by id.
BigInt Holding(const PropPtr& prop) {
    if (prop->GetPropType() == PropType::Currency) return DataStatic::player->GetCurrencyByPropModel(prop);
    return ConstructionManager::Inst().GetStock(prop->GetPropId());
}

void DrawShare(const PropItem2Com& view, const BigInt& have, const std::string& icon, const BigInt& wanted,
               const char* whileShort) {
    const bool isReached = have >= wanted;
    view.IconImg->SetSprite(icon);
    // The owned amount is cut off at the wanted one: 70 of 50 reads 50/50 with the tick, and 30 of
    // 50 reads 30/50 in the format for a shortage.
    view.ItemNumTxt->SetText(
        Format(isReached ? kPlain : whileShort, std::min(have, wanted).ToString(), wanted.ToString()));
    SetShown(view.Owner().Find<SceneObject>("Icon/Completer"), isReached);
}

}  // namespace

void PropItemCapacity::UpdateView(int, const PropPtr& need) {
    DrawShare(*m_panel, Holding(need), need->GetIconUrl(), need->GetPropNum(), kShort);
}

// Reads the holding once. The share does not follow later changes, unlike PropItemCapacity, which
// reads it at each update.
MaterialShare MaterialShare::Of(const PropPtr& need) { return {need->GetIconUrl(), Holding(need), need->GetPropNum()}; }

void PropItemShare::UpdateView(int, const MaterialShare& share) {
    DrawShare(*m_panel, share.have, share.icon, share.need, kShort);
}

void PropItemMaterial::UpdateView(int, const MaterialItemModel& material) {
    const PropModel& need = *material.NeedCost;
    // Counts what the order has used as well as what is in stock: 20 used and 15 held of 50 read
    // 35/50. A shortage stays uncoloured here.
    DrawShare(*m_panel, material.HaveCost->GetPropNum() + Holding(material.NeedCost), need.GetIconUrl(),
              need.GetPropNum(), kPlain);
}

void PropItemReward::UpdateView(int, const PropPtr& prop) {
    m_panel->IconImg->SetSprite(prop->GetIconUrl());
    m_panel->ItemNumTxt->SetText(StringUtils::GetNumStr(prop->GetPropNum()));
}
