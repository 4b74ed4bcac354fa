/*
 * Fills the shared list rows, each from the one record handed to its UpdateView. The price row
 * reuses the look of the short prop row but picks its colours by what the player owns. Money takes
 * its icon from the current theme in the short prop row and the bonus row; the other rows use the
 * icon that their data names.
 */
#include "screens/rows/PropRows.h"

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "screens/theme/ThemeCom.h"

QUELLAN_COMPONENT(PropItemCom);
QUELLAN_COMPONENT(PropItem2Com);
QUELLAN_COMPONENT(CurrencyNodeCom);
QUELLAN_COMPONENT(DescItemCom);

namespace {

constexpr Color kRaisedAmount = Color::FromRgb(0xFF7728);
constexpr Color kPlainAmount = Color::FromRgb(0x205FCC);
// Light enough to stand out from its dark outline on a green button, and on one greyed because it cannot be paid.
constexpr Color kUnaffordable = Color::FromRgb(0xFF7A73);

}  // namespace

void PropItem::UpdateView(int, const PropPtr& prop) {
    m_panel->IconImg->SetSprite(prop->GetIconUrl());
    m_panel->NumTxt->SetText(prop->GetPropNum().ToString());
}

void PropItem2::UpdateView(int, const PropPtr& prop) {
    m_panel->IconImg->SetSprite(prop->GetPropId() == Const::Money ? ThemedSprite(ThemeImgType::Money)
                                                                  : prop->GetIconUrl());
    m_panel->ItemNumTxt->SetText("x" + StringUtils::GetNumStr(prop->GetPropNum()));
    // With AutoSetColor off the text keeps the colour it has. A multiple of exactly 1 counts as
    // plain.
    if (m_panel->AutoSetColor) m_panel->ItemNumTxt->SetColor(prop->GetMultiple() > 1 ? kRaisedAmount : kPlainAmount);
}

void CostPropItem::UpdateView(int, const PropPtr& prop) {
    // A hidden price is white whatever the player owns, so its colour gives nothing away.
    const bool secret = prop->GetPropNum() <= 0;
    m_panel->IconImg->SetSprite(prop->GetIconUrl());
    m_panel->ItemNumTxt->SetText(secret ? "????" : StringUtils::GetNumStr(prop->GetPropNum()));
    m_panel->ItemNumTxt->SetColor(secret || DataStatic::player->HasEnoughProp(prop) ? Color::White() : kUnaffordable);
}

void CurrencyNode::UpdateView(int index, const AdditionInfo& info) {
    // Rows 0, 2, 4 and so on show the ground.
    SetShown(m_panel->BgImg, index % 2 == 0);
    m_panel->NameTxt->SetText(Localize(EnumName(info.AdditionType)));
    // The bonus is held as a factor: 2 reads "X 200%".
    m_panel->ValueTxt->SetText(Format("X {0}%", info.Addition * 100));
    m_panel->IconImg->SetSprite(info.AdditionType == AdditionType::Money
                                    ? ThemedSprite(ThemeImgType::Money)
                                    : ImgNameConst::AdditionIcon.at(static_cast<size_t>(info.AdditionType)));
}

void DescItem::UpdateView(int, const DescInfo& info) {
    // Set both ways, so that a later call with an icon brings the picture back.
    SetShown(m_panel->IconImg, !info.IconUrl.empty());
    m_panel->IconImg->SetSprite(info.IconUrl);
    m_panel->DescTxt->SetText(info.Desc);
}
