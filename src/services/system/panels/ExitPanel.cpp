/*
 * Fills the exit dialog once, in Init: the offline terms depend on whether the player is at a
 * village chapter, the manager row on whether the offline manager is hired. Leaving goes through
 * the loop's quit request, while taking up the offer puts another panel in this one's place.
 */
#include "services/system/panels/ExitPanel.h"

#include "engine/core/Loop.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "screens/offline/OfflinePanel.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/OfflineManagerPanel.h"

QUELLAN_COMPONENT(ExitPanelCom);

void ExitPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    CloseOn(m_panel->CancelBtn);
    m_panel->ExitBtn->onClick.Add(Loop::RequestQuit);
    m_panel->Extend->onClick.Add(Bind(this, &ExitPanel::OpenOffer));

    const bool inVillage = DataStatic::player->GetIsAtVillageChapter();
    m_panel->Desc->SetText(OfflinePanel::Terms(inVillage ? "ExitPanel_DescVillage" : "ExitPanel_Desc", inVillage));

    const bool hired = DataStatic::shop->HasOfflineManager();
    m_panel->ManagerDesc->SetText(Localize(hired ? "OfflineManager_Desc3" : "OfflineManager_Desc2"));
    // Just one of the two shows: the offer button before hiring, the sold mark after it.
    SetShown(m_panel->Extend, !hired);
    m_panel->Sold->SetActive(hired);
}

void ExitPanel::OpenOffer() {
    Mgr::uiMgr->Add<OfflineManagerPanel>();
    CloseSelf();
}
