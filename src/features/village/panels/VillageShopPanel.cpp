#include "features/village/panels/VillageShopPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/popups/GetPropsPanel.h"
#include "shop/model/ShopSales.h"
#include "shop/panels/BoxItem.h"

QUELLAN_COMPONENT(VillageShopPanelCom);

namespace {

/// A card of the first house's owner, so that the lesson on hiring does not rest on what the chest holds.
constexpr const char* kWelcomeGift = "72_1";
constexpr int kOwnerChestRow = 1;

}  // namespace

void VillageShopPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    m_panel->VillageShopNode->Init();
    InspectGuide();
}

void VillageShopPanel::InspectGuide() {
    if (!DataStatic::player->GetIsAtVillageChapter()) return;
    const bool isFirstVisit = !GuideManager::isPass(GuideId::OpenVillageShop);
    GuideManager::Ins().PassGuide(GuideId::OpenVillageShop);
    if (GuideManager::isPass(GuideId::BuyOwnerChest)) return;

    GuideManager::Ins().FinishGuide(false);
    if (isFirstVisit) {
        const PropPtr gift = PropModel::New(kWelcomeGift);
        const Ledger::SourceScope source(Ledger::Source::VillageShop);
        DataStatic::player->AddProp(gift, true);
        DataStatic::player->Save();
        GetPropsPanel::OpenUI({gift}, true, Localize("Common_REWARDS"));
    }
    StartRoutine(PointAtOwnerChest());
}

Routine VillageShopPanel::PointAtOwnerChest() {
    do {
        co_await NextFrame();
    } while (Mgr::uiMgr->Get<GetPropsPanel>());

    const auto chest = m_panel->VillageShopNode->ChestSellNodeList->GetItem<BoxItem>(kOwnerChestRow);
    if (ShopSales::CanAfford(*chest->Offer())) {
        GuideManager::Ins().InspectGuide(GuideId::BuyOwnerChest, &chest->m_panel->VillageCoinBtn->Owner());
    } else {
        // The gift for the first house has gone on something else, and the step could never end.
        GuideManager::Ins().PassGuide(GuideId::BuyOwnerChest);
    }
}
