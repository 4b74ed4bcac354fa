/*
 * Shows the player's managers grouped by kind on two tabs, and leads a new player through a first
 * hire. RefreshView is the hub: Init, the tab buttons and Redraw all go through it, and it hands
 * managerMuster_ to the list of the chosen tab, whose ManagerMuster rows fill an inner list with
 * cards. Init has to refresh before it calls InspectGuide, because the guide reads the first group
 * and the first drawn card.
 */
#include "screens/managers/ManagerPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "screens/managers/ManagerNode.h"
#include "services/system/VibrationUtils.h"
#include "services/system/panels/RateUsPanel.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(ManagerMusterCom);
QUELLAN_COMPONENT(ManagerPanelCom);

namespace {

using enum eManagerType;

// In a village only the Village type passes; elsewhere the types up to Warehouse do, so the result
// depends on the order of the values in eManagerType. Groups follow the order in which their type
// first turns up: managers of types A, B, A give two groups, A with two managers and B with one.
std::vector<ManagerMusterModel> ProductionGroups() {
    const bool inVillage = DataStatic::player->GetIsAtVillageChapter();
    std::vector<ManagerMusterModel> groups;
    for (const auto& manager : DataStatic::player->GetAllManager()) {
        const eManagerType type = manager->GetManagerType();
        if (inVillage ? type != Village : type > Warehouse) continue;
        const auto group = std::ranges::find(groups, type, &ManagerMusterModel::ManagerType);
        if (group == groups.end()) {
            groups.emplace_back(manager);
        } else {
            group->Managers.push_back(manager);
        }
    }
    return groups;
}

std::vector<ManagerMusterModel> SalesGroups() {
    return {ManagerMusterModel(DataStatic::player->GetManagersByType(Selling)),
            ManagerMusterModel(DataStatic::player->GetManagersByType(Supermarket))};
}

}  // namespace

void ManagerMuster::UpdateView(int, const ManagerMusterModel& group) {
    m_panel->TitleTxt->SetText(Localize(Format("ManagerPanel_MgrType{0}", static_cast<int>(group.ManagerType))));
    m_panel->Content->SetData<ManagerNode>(group.Managers);
}

void ManagerPanel::Init() {
    m_panel->CloseBtn->onClick.Add(Bind(this, &ManagerPanel::OnClickCloseBtn));
    m_panel->ProductionBtn->Clicked().Add(Bind(this, &ManagerPanel::OnClickProductionBtn));
    m_panel->SalesBtn->Clicked().Add(Bind(this, &ManagerPanel::OnClickSalesBtn));
    m_panel->HireBtn->onClick.Add(Bind(this, &ManagerPanel::OnClickHireBtn));
    Listen(Events::OnRefreshMgrCard, Bind(this, &ManagerPanel::Redraw));
    Listen(Events::CloseUIPanel, Bind(this, &ManagerPanel::Redraw));
    RefreshView(true);
    InspectGuide();
}

void ManagerPanel::RefreshView(bool isLeft) {
    const bool hasTabs = !DataStatic::player->GetIsAtVillageChapter();
    SetShown(m_panel->ProductionBtn, hasTabs);
    SetShown(m_panel->SalesBtn, hasTabs);
    // The groups are rebuilt and the scroll position reset only when the tab changes. Redraw
    // passes the current tab, so it draws the same models again and leaves the player where they
    // had scrolled to.
    if (std::exchange(isLeft_, isLeft) != isLeft) {
        managerMuster_ = isLeft ? ProductionGroups() : SalesGroups();
        m_panel->ProductionBtn->SetChosen(isLeft);
        m_panel->SalesBtn->SetChosen(!isLeft);
        m_panel->ContentLygp->SetAnchoredPosition({0, 0});
    }
    SetShown(m_panel->LeftCont, isLeft);
    SetShown(m_panel->RightCont, !isLeft);
    (isLeft ? m_panel->LeftCont : m_panel->RightCont)->SetData<ManagerMuster>(managerMuster_);
    RedPointManager::InspectManager();
    EvtDispatcher::Trigger(Events::UpdateThemeColor);
}

void ManagerPanel::OnClickHireBtn() { ShopPanel::OpenUI(isLeft_ ? "RareChest" : "EpicChest", true); }

void ManagerPanel::OnClickCloseBtn() {
    VibrationUtils::Vibrate(0.1f);
    CloseSelf();
}

void ManagerPanel::InspectGuide() {
    const bool isFirstHire = !GuideManager::isPass(GuideId::FirstManager);
    const bool isFirstVillageHire =
        DataStatic::player->GetIsAtVillageChapter() && !GuideManager::isPass(GuideId::HireVillageManager);
    if (!isFirstHire && !isFirstVillageHire) return;

    // The lesson needs a manager to point at: at() throws when there is no group or the group is
    // empty. The free card is given only at zero unused cards, so a player who already has some
    // keeps their count.
    ManagerModel& first = *managerMuster_.at(0).Managers.at(0);
    if (first.GetUnusedCardNum() == 0) first.SetUnusedCardNum(1);
    // The gift can be what makes the card touchable.
    Redraw();
    const Ref<SceneObject> card =
        m_panel->LeftCont->GetItem<ManagerMuster>(0)->m_panel->Content->GetItem(0)->gameObject;
    // When both lessons are still open, the first hire wins and the village one waits for a later
    // opening of the panel.
    if (isFirstHire) {
        GuideManager::Ins().StartGuide(GuideId::FirstManagerCard, card);
    } else {
        GuideManager::Ins().InspectGuide(GuideId::VillageManagerCard, card);
    }
}

void ManagerPanel::Close() {
    EvtDispatcher::Trigger(Events::ShowUnlockManger, {-1});
    // The rating request needs both conditions: no score recorded yet and the first manager lesson
    // passed.
    if (!DataStatic::playerRecord->GetIsScore() && GuideManager::isPass(GuideId::FirstManager))
        Mgr::uiMgr->Add<RateUsPanel>();
    UIPanel::Close();
}
