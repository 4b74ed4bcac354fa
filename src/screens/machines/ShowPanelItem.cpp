/*
 * Draws the rows of the upgrade menus and hands presses back to the panel that described them. The
 * row holds no rules of its own beyond whether the player can pay: the stage picks the visible
 * control, and the stored action does the work. A group row nests a whole list of such rows under
 * a title. Init wires the buttons once, and UpdateView swaps the action behind them at each draw.
 */
#include "screens/machines/ShowPanelItem.h"

#include "data/RedPointEvent.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "screens/machines/UpgradeLooks.h"
#include "screens/managers/ManagerNode.h"
#include "screens/rows/PropRows.h"
#include "services/ads/panels/MoneyPanel.h"

QUELLAN_COMPONENT(ShowPanelItemCom);
QUELLAN_COMPONENT(ShowPanelMusterItemCom);

using enum PanelItemOperationStage;

void ShowPanelItem::Init() {
    manager_ = EmbedRow<ManagerNode>(m_panel->Manager);
    // A press on the manager goes straight to the embedded node and never passes through Act.
    m_panel->Manager->GetComponent<Button>()->onClick.Add(Bind(manager_.get(), &ManagerNode::OnClickItem));
    m_panel->BuildBtn->onClick.Add(Bind(this, &ShowPanelItem::Act));
    m_panel->JumpBtn->onClick.Add(Bind(this, &ShowPanelItem::Act));
    // Runs for a press while the button is disabled, which ShowOffer arranges when money is short.
    m_panel->BuildBtn->onClickDisModel = [] { MoneyPanel::AddMoneyPanel(); };
    m_panel->PriceIcon->SetSprite(UpgradeLooks::MoneyIcon());
}

void ShowPanelItem::UpdateView(int, const PanelItemInfo& info) {
    action_ = info.Stage == Completer ? nullptr : info.ActionCB;
    m_panel->Icon->SetSprite(info.IconUrl);
    m_panel->Title->SetText(info.Name);
    m_panel->Desc->SetData<DescItem>(info.Descs);
    m_panel->ErrorText->SetText(info.ErrorText);
    // Without a level the label below would read "Lv.-1", but it sits inside LvBg and is hidden
    // with it.
    SetShown(m_panel->LvBg, info.Lv != PanelItemInfo::kNone);
    m_panel->Lv->SetText(Format("Lv.{0}", info.Lv));

    const bool isOffer = info.Stage == Build || info.Stage == Upgrade || info.Stage == Expansion;
    SetShown(m_panel->BuildBtn, isOffer);
    SetShown(m_panel->JumpBtn, info.Stage == JumpTo);
    SetShown(m_panel->Completer, info.Stage == Completer);
    // A done row with a level stopped at its cap; one without owns its thing outright.
    SetShown(m_panel->CompleterWord, info.Lv != PanelItemInfo::kNone);
    SetShown(m_panel->Lock, info.Stage == Lock);
    SetShown(m_panel->Manager, info.Stage == Manager);
    if (isOffer) ShowOffer(info);
    if (info.Stage == Manager) manager_->UpdateView(0, DataStatic::player->GetManagerById(info.ExtInt));
}

void ShowPanelItem::ShowOffer(const PanelItemInfo& info) {
    const char* title =
        info.Stage == Build ? "MapPanel_BuildBtn" : (info.Stage == Upgrade ? "MachinePanel_UPGRADE" : "Common_BUY");
    m_panel->BtnTitle->SetText(Localize(title));
    if (info.CostValue != PanelItemInfo::kNone) m_panel->Price->SetText(StringUtils::GetNumStr(info.CostValue));

    // A row that leaves the cost at kNone compares against -1, so it counts as affordable at a
    // balance of 0.
    const bool affordable = DataStatic::player->GetCurrentMoney() >= info.CostValue;
    m_panel->BuildBtn->SetInteractable(affordable);
    // Two rows can share one path, and the one that loses it would otherwise stay lit.
    SetShown(m_panel->redPointCom, affordable);
    if (!affordable) return;
    // Machines on offer register under the left tab by name, other offers under the right by
    // AssetName. A forklift's upgrade and purchase rows carry the same AssetName and so meet on
    // one path.
    m_panel->redPointCom->Regist(info.Stage == Build
                                     ? Format("{0}/{1}", RedPointEvent::MachineVechicles_Left, info.Name)
                                     : Format("{0}/{1}", RedPointEvent::MachineVechicles_Right, info.AssetName));
}

// Calls the action without a check. Build, Upgrade, Expansion and JumpTo are the stages that show
// a button, so their rows must bring an ActionCB.
void ShowPanelItem::Act() { action_(); }

void ShowPanelItem::SetSelect(bool isSelect) {
    if (isSelect) m_panel->TwinkleTween->Restart();
}

void ShowPanelItem::Dispose() {
    manager_->Dispose();
    ListRow::Dispose();
}

void ShowPanelMusterItem::UpdateView(int, const PanelItemMusterInfo& group) {
    m_panel->Title->SetText(group.Name);
    m_panel->Content->SetData<ShowPanelItem>(group.ItemInfos);
}

void ShowPanelMusterItem::SetSelect(bool isSelect) {
    if (isSelect) m_panel->TwinkleTween->Restart();
}

// Goes through two nested lists, so both the group and its rows must have been filled before this
// is called.
Ref<SceneObject> ShowPanelMusterItem::BuildButton(const UGUIListAdapter& list, int group, int row) {
    const auto& rows = list.GetItem<ShowPanelMusterItem>(group)->m_panel->Content;
    return rows->GetItem<ShowPanelItem>(row)->m_panel->BuildBtn->OwnerRef();
}
