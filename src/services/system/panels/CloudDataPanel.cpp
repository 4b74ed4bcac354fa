/*
 * Asks whether to load the cloud save or begin anew, and hands control back through callback_. The
 * new-player path runs the callback at once, whereas the old-player path first lets the load
 * finish and rebinds what depended on the replaced models.
 */
#include "services/system/panels/CloudDataPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/workshop/model/WorkshopManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "save/CloudManager.h"
#include "save/OldUserQuestion.h"
#include "services/ads/GameADManager.h"
#include "services/config/RemoteConfigManager.h"

QUELLAN_COMPONENT(CloudDataPanelCom);

// callback_ is still empty while Add runs, so Init cannot make use of it.
void CloudDataPanel::AddCallBack(Action cb) { Mgr::uiMgr->Add<CloudDataPanel>()->callback_ = std::move(cb); }

CloudDataPanel::CloudDataPanel() {
    uiLayer = eUILayer::Loadinging;
    canBack = false;
}

void CloudDataPanel::Init() {
    m_panel->OldPlayerBtn->onClick.Add(Bind(this, &CloudDataPanel::OnOldPlayer));
    m_panel->NewPlayerBtn->onClick.Add(Bind(this, &CloudDataPanel::OnNewPlayer));
}

void CloudDataPanel::OnOldPlayer() {
    // The closure takes the callback with it and does not touch the panel, which closes below
    // without waiting for the load.
    Mgr::cloudMgr->Load(Unowned([goOn = std::exchange(callback_, {})] {
        // The load has replaced the models that held the remote values.
        if (Mgr::remoteMgr->IsFetched()) Guarded([] { Mgr::adMgr->OnRemoteConfigFetched(); });
        // And those that the supermarket and the workshop run on, unless it has failed.
        if (SupermarketManager::Inst().GetModel() != DataStatic::player->SMModel()) {
            // Both managers are set up again here, before goOn, so that the callback finds them on
            // the loaded models.
            SupermarketManager::Inst().Init();
            WorkshopManager::Inst().Init();
        }
        goOn();
    }));
    CloseSelf();
}

void CloudDataPanel::OnNewPlayer() {
    OldUserQuestion::Close();
    std::exchange(callback_, {})();
    CloseSelf();
}
