/*
 * Runs the three tabs of the finished yard and keeps their contents up to date. UpdatePage records
 * the tab in page_, shows its node and then fills it; the blueprint and manager updates also
 * answer to events and check page_ themselves, so a hidden list is not rebuilt. The order tab is
 * left to ConstructionOrderPage, which reports back through onLeave. Guides are offered only on
 * the order tab.
 */
#include "features/construction/panels/ConstructionPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/panels/BlueprintItem.h"
#include "features/construction/panels/ConstructionOrderPage.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "screens/managers/DetailsPanel.h"
#include "screens/managers/ManagerPanel.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(ConstructionPanelCom);

namespace {

/// The manager whose skills raise the caps.
constexpr int kStorekeeperId = 30;

}  // namespace

void ConstructionPanel::Init() {
    // Must be set before the first UpdatePage, which calls the page at once.
    orderPage_ = m_panel->OrderNode->Find<ConstructionOrderPage>("");
    orderPage_->onLeave = Bind(this, &ConstructionPanel::CloseSelf);
    CloseOn(m_panel->CloseBtn);
    m_panel->OrderBtn->onClick.Set(Closure(this, [this] { UpdatePage(ConstructionPage::Order); }));
    m_panel->BlueprintBtn->onClick.Set(Closure(this, [this] { UpdatePage(ConstructionPage::Blueprint); }));
    m_panel->ManagerBtn->onClick.Set(Closure(this, [this] { UpdatePage(ConstructionPage::Manager); }));
    m_panel->MoreBtn->onClick.Set(Bind(this, &ConstructionPanel::MoreCapacity));
    m_panel->HireBtn->onClick.Set([] { ShopPanel::OpenUI("", true); });
    Listen(Events::RefreshBlueprintNode, Bind(this, &ConstructionPanel::UpdateBluePrintNode));
    Listen(Events::OnRefreshMgrCard, Bind(this, &ConstructionPanel::UpadteManagerNode));
    Listen(Events::InspectGuide, Bind(this, &ConstructionPanel::InspectGuide));
    // page_ is still empty, so this counts as a change and draws the tab. InspectGuide comes after
    // it because it requires page_ to be the order tab.
    UpdatePage(ConstructionPage::Order);
    InspectGuide();
}

void ConstructionPanel::Close() {
    UIPanel::Close();
    // The guide step is completed on closing by whatever route, including when the order page
    // sends the player away.
    GuideManager::Ins().CompleteStep(GuideId::CloseYard);
    EvtDispatcher::Trigger(Events::ShowUnlockManger, {-1});
}

void ConstructionPanel::UpdatePage(ConstructionPage page) {
    // Stores the new tab and compares the old one in a single step. Pressing the open tab does
    // nothing, so its list and selection stay as they are; an empty page_ equals no tab.
    if (std::exchange(page_, page) == page) return;
    const auto show = [](const Ref<SurpButton>& tab, const Ref<SceneObject>& node, bool chosen) {
        SetShown(tab->Owner().Find<SceneObject>("On"), chosen);
        SetShown(node, chosen);
    };
    show(m_panel->OrderBtn, m_panel->OrderNode, page == ConstructionPage::Order);
    show(m_panel->BlueprintBtn, m_panel->BlueprintNode, page == ConstructionPage::Blueprint);
    show(m_panel->ManagerBtn, m_panel->ManagerNode, page == ConstructionPage::Manager);

    // The node has to be shown first, because the page does not redraw while its object is
    // inactive.
    if (page == ConstructionPage::Order) orderPage_->UpdateOrderSelect();
    UpdateBluePrintNode();
    UpadteManagerNode();
}

void ConstructionPanel::UpdateBluePrintNode() {
    if (page_ != ConstructionPage::Blueprint) return;
    // Brings the blueprint information up to date before the models are read for the list.
    ConstructionManager::Inst().UpdateBlueprintInfo();
    m_panel->Blueprints->SetData<BlueprintItem>(ConstructionManager::Inst().GetBlueprintModels());
}

void ConstructionPanel::UpadteManagerNode() {
    // Stands before the test of the tab, so the red point is checked even when the managers are
    // not on show.
    RedPointManager::InspectManager();
    if (page_ != ConstructionPage::Manager) return;
    // The list gets a single row, a muster that holds all the managers of this type.
    m_panel->Managers->SetData<ManagerMuster>(
        {ManagerMusterModel(DataStatic::player->GetManagersByType(eManagerType::Construction))});
}

void ConstructionPanel::MoreCapacity() {
    // Changes the tab first, so the manager list is what remains when the details are closed.
    UpdatePage(ConstructionPage::Manager);
    DetailsPanel::AddDetailPanel(DataStatic::player->GetManagerById(kStorekeeperId));
}

void ConstructionPanel::InspectGuide() {
    if (!IsOpen() || page_ != ConstructionPage::Order) return;
    GuideManager& guide = GuideManager::Ins();
    // One guide at a time, in order: the opening until the materials guide is passed, then
    // accepting an order, and closing the yard once one is accepted.
    if (!GuideManager::isPass(GuideId::YardMaterials)) {
        guide.InspectGuide(GuideId::YardOpened);
    } else if (!ConstructionManager::Inst().GetAcceptOrder()) {
        guide.InspectGuide(GuideId::AcceptHouseOrder, &orderPage_->AcceptBtn->Owner());
    } else {
        guide.InspectGuide(GuideId::CloseYard, &m_panel->CloseBtn->Owner());
    }
}
