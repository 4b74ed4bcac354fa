/*
 * Fills the collection panel once, from Init: bonuses go into one list, and faction items and
 * souvenirs into a list each, with a count of how many of those shown are owned. Each row keeps
 * the item it was last given, so that a tap can clear its new mark and open its details. Nothing
 * here listens for changes, so the lists stay as Init filled them.
 */
#include "features/workshop/panels/WorkItemPanel.h"

#include "data/DataSources.h"
#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/workshop/model/WorkShopModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "features/workshop/panels/WorkItemDetailPanel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "save/TransientRecords.h"
#include "screens/rows/PropRows.h"

QUELLAN_COMPONENT(WorkItemCom);
QUELLAN_COMPONENT(WorkItemPanelCom);

namespace {

bool IsOwned(const WorkShopItemModel& item) { return item.GetLv() > 0; }

std::vector<AdditionInfo> BonusesWorthShowing() {
    using enum AdditionType;
    std::vector<AdditionInfo> bonuses;
    for (const AdditionType type : {Money, Gem, Star, ConstructionPoints}) {
        const float addition = WorkshopManager::Inst().GetAdditionByType(type);
        // An addition of exactly 1 is left out. When none is higher the result is empty, and Init
        // hides the whole bonus block.
        if (addition > 1) bonuses.push_back({type, addition});
    }
    return bonuses;
}

void ShowSection(WorkItemType type, UGUIListAdapter& list, Text& count) {
    // Items of level 0 get in only if they can be unlocked. With three owned and two unlockable
    // items, the count reads 3 and 5.
    WorkItemList items = AllWhere(WorkshopManager::Inst().GetWorkShopItems(), [type](const WorkShopItemModel& item) {
        return item.WSType() == type && (IsOwned(item) || item.CanUnlock());
    });
    // Owned items have a level above 0, so they come before the blanks, and equal levels keep the
    // manager's order.
    std::ranges::stable_sort(items, std::greater(), &WorkShopItemModel::GetLv);
    list.Owner().Parent()->SetActive(!items.empty());
    count.SetText(Localize("WorkItemPanel_Unlocked", AllWhere(items, IsOwned).size(), items.size()));
    list.SetData<WorkItem>(items);
}

}  // namespace

void WorkItem::UpdateView(int, const WorkItemPtr& item) {
    wsiModel_ = item;
    const bool isOwned = IsOwned(*item);
    m_panel->Btn->SetInteractable(isOwned);
    m_panel->Icon->SetSprite(isOwned ? item->ItemModel().Data->BigIcon : ImgNameConst::DefaultItem);
    m_panel->Lv->SetText(Localize("Common_Lv", item->GetLv()));
    SetShown(m_panel->LvBg, isOwned);
    SetShown(m_panel->RedPoint, item->IsNew());
}

void WorkItem::OnClickItem() {
    DataStatic::player->WSModel()->ClearItemNew(wsiModel_->GetId());
    SetShown(m_panel->RedPoint, false);
    WorkItemDetailPanel::OpenUI(*wsiModel_);
}

void WorkItemPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    const std::vector<AdditionInfo> bonuses = BonusesWorthShowing();
    SetShown(m_panel->TotalBonus, !bonuses.empty());
    m_panel->BonusList->SetData<CurrencyNode>(bonuses);
    ShowSection(WorkItemType::FactionItem, *m_panel->FactionList, *m_panel->ItemUnlock);
    ShowSection(WorkItemType::Souvenir, *m_panel->SouvenirList, *m_panel->SouvenirUnlock);
}
