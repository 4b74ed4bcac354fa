/*
 * Runs the shop screen with its two tabs. Opening sets the tab and the wanted shop id, then
 * InitView makes sure of a coupon for the tutorial and RefreshShopProps draws. On the left tab
 * that arranges window_ afresh, hands its parts to the gift bags, the banner, the VIP node, the
 * night manager and the card groups, and starts a scroll to the wanted group; on the right it
 * leaves the work to VillageShopNodesCom. A RefreshShopPanel event takes the same path, so
 * purchases and ended countdowns redraw the open tab.
 */
#include "shop/panels/ShopPanel.h"

#include "data/ConstStr.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/village/panels/VillageShopNodesCom.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "services/system/panels/TipPanel.h"
#include "shop/model/ShopModel.h"
#include "shop/model/ShopSales.h"
#include "shop/panels/BoxItem.h"
#include "shop/panels/GiftBagItem.h"
#include "shop/panels/OfflineManagerPanel.h"
#include "shop/panels/ShopNode.h"
#include "shop/panels/VipNoAdPanel.h"

QUELLAN_COMPONENT(ShopPanelCom);

namespace {

/// Long enough for a freshly filled list to be laid out.
constexpr float kSettleSeconds = 0.05f;
constexpr float kUnchosenTabAlpha = 0.3f;
/// From the middle of a tip's button to its bubble, and from the bubble to the edge of the screen.

bool IsFirstChestOpened() { return GuideManager::isPass(GuideId::ChestOpened); }

void DrawTab(const SurpButton& tab, bool chosen) {
    SetShown(tab.Find("ShowButton"), chosen);
    SetShown(tab.Find("BackGround"), !chosen);
    tab.Find<Text>("Text")->SetColor({1, 1, 1, chosen ? 1 : kUnchosenTabAlpha});
}

}  // namespace

void ShopPanel::OpenUI(std::string shopId, bool isLeft) {
    if (!GuideManager::isPass(GuideId::OrdersLearnt)) return;
    const auto panel = Mgr::uiMgr->Add<ShopPanel>();
    // The tab is set first because SetJumpProductId draws at once.
    panel->isLeft_ = isLeft;
    panel->SetJumpProductId(std::move(shopId));
}

void ShopPanel::SetJumpProductId(std::string shopId) {
    showShopId_ = std::move(shopId);
    InitView();
}

void ShopPanel::Init() {
    newGiftBag_ = EmbedRow<NewGiftBag>(m_panel->NewGiftBagNode);
    CloseOn(m_panel->CloseBtn);
    m_panel->ShopBtn->onClick.Set(Bind(this, &ShopPanel::LeftCB));
    m_panel->VillageShopBtn->onClick.Set(Bind(this, &ShopPanel::RightCB));
    m_panel->GetBtn->onClick.Set([] { Mgr::uiMgr->Add<VipNoAdPanel>(); });
    m_panel->Extend->onClick.Set([] { Mgr::uiMgr->Add<OfflineManagerPanel>(); });
    Listen(Events::RefreshShopPanel, Bind(this, &ShopPanel::RefreshShopProps));
}

void ShopPanel::Close() {
    // The banner is embedded rather than made by a list, so the panel disposes of it itself before
    // closing.
    newGiftBag_->Dispose();
    UIPanel::Close();
    RedPointManager::InspectShop();
    if (GuideManager::isPass(GuideId::FirstManager)) return EvtDispatcher::Trigger(Events::LoadPanelRemove);
    EvtDispatcher::Trigger(Events::InspectGuide);
    EvtDispatcher::Trigger(Events::OnShopPanelTutorialFinish);
}

void ShopPanel::InitView() {
    // The tutorial's chest must not depend on an advert.
    if (!IsFirstChestOpened() && DataStatic::shop->GetCoupons() == 0) {
        // The scope has to be open while the coupon is set, so that the ledger books it under
        // Guide.
        const Ledger::SourceScope source(Ledger::Source::Guide);
        DataStatic::shop->SetCoupons(1);
    }
    RefreshShopProps();
    // RefreshShopProps has filled the card lists by now, but only on the left tab, where the free
    // chest is.
    if (!IsFirstChestOpened() && isLeft_) StartRoutine(PointAtFreeChest());
}

void ShopPanel::RefreshShopProps() {
    DrawTab(*m_panel->ShopBtn, isLeft_);
    DrawTab(*m_panel->VillageShopBtn, !isLeft_);
    SetShown(m_panel->ItemList_left, isLeft_);
    SetShown(m_panel->ItemList_right, !isLeft_);
    // The wanted id stays in showShopId_ until the left tab is drawn.
    if (!isLeft_) return m_panel->ItemList_right->GetOrAddComponent<VillageShopNodesCom>()->Init();

    ShopSales::ReportInterest("Shop");
    window_ = ShopWindow::Arrange();
    for (const ShopItemList& group : window_.cardGroups) {
        // The marks must be in place before SetData, as ShopNode looks for them when it is
        // selected. Offers that no longer match lose theirs.
        for (const ShopItemPtr& offer : group) offer->SetShowShine(offer->ShopId() == showShopId_);
    }
    SetShown(m_panel->GiftBagContent, !window_.giftBags.empty());
    m_panel->GiftBagContent->SetData<GiftBagItem>(window_.giftBags);
    DrawVip();
    newGiftBag_->UpdateInfo(window_.newcomerGift);
    DrawOfflineManager();
    m_panel->shopNodeList->SetData<ShopNode>(window_.cardGroups);
    RedPointManager::InspectShop();
    // Taken out on use, so that later refreshes do not jump to it again. Until the first chest is
    // opened, the free chest overrides it.
    const std::string wanted = std::exchange(showShopId_, "");
    StartRoutine(JumpTo(IsFirstChestOpened() ? wanted : Const::ShopId_FreeChest));
}

void ShopPanel::DrawVip() {
    const bool owned = DataStatic::shop->HasNoad();
    // The node depends on the arranged offers and not on ownership: an owner loses the button and
    // sees another title.
    SetShown(m_panel->VipNodeImg, window_.vip != nullptr);
    SetShown(m_panel->GetBtn, !owned);
    m_panel->VipTitleText->SetText(Localize(owned ? "ShopPanel_VIPDESC1" : "ShopPanel_VIPDESC"));
}

void ShopPanel::DrawOfflineManager() {
    const bool owned = DataStatic::shop->HasOfflineManager();
    SetShown(m_panel->OfflineManGobj, window_.offlineManager != nullptr);
    SetShown(m_panel->Extend, !owned);
    SetShown(m_panel->Sold, owned);
    m_panel->ManagerDesc->SetText(Localize(owned ? "OfflineManager_Desc3" : "OfflineManager_Desc2"));
}

void ShopPanel::LeftCB() {
    // The exchange gives the old tab, so a press on the open tab redraws nothing.
    if (!std::exchange(isLeft_, true)) RefreshShopProps();
}

void ShopPanel::RightCB() {
    if (!isLeft_) return;
    // Checked before isLeft_ changes, so a locked village leaves the left tab as it was.
    if (!ConstructionManager::Inst().IsUnlocked()) return TipPanel::Show(Localize("ShopPanel_VillageUnlockTip"));
    isLeft_ = false;
    PlayerRecordModel& record = *DataStatic::playerRecord;
    if (record.CanResetLastManagerSellDate()) record.ResetLastManagerSellDate();
    RefreshShopProps();
}

// Takes the id by value, because the coroutine can outlive the caller's string.
Routine ShopPanel::JumpTo(std::string shopId) {
    const auto group = std::ranges::find_if(window_.cardGroups, [&](const ShopItemList& offers) {
        return std::ranges::count(offers, shopId, &ShopItemInfo::ShopId) > 0;
    });
    if (group == window_.cardGroups.end()) co_return;
    // A plain index survives the wait, whereas a refresh in the meantime replaces window_ and
    // would leave the iterator dangling.
    const int index = static_cast<int>(group - window_.cardGroups.begin());
    co_await RealSeconds(kSettleSeconds);
    m_panel->shopNodeList->MoveIndex(index, true, true);
}

Routine ShopPanel::PointAtFreeChest() {
    co_await RealSeconds(kSettleSeconds);
    // Relies on the free chest being the first card of the first group.
    const auto card = m_panel->shopNodeList->GetItem<ShopNode>(0)->m_panel->Content->GetItem<BoxItem>(0);
    GuideManager::Ins().StartGuide(GuideId::FirstChest, &card->m_panel->RewardBtn->Owner());
}
