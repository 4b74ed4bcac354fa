/*
 * Shows the workshop's current offers in two sections, bargains and the rest, with the wait for
 * the next set and ways to cut it short. UpdateView does the whole redraw, every second from
 * CountDown and again on two events. It first settles builds and waits that are due, and only then
 * reads the list, so that both sections come from the same state. Refreshing costs an advert or
 * gems, and InspectGuide points the tutorial at the first bargain.
 */
#include "features/workshop/panels/WorkShopPanel.h"

#include "data/Const.h"
#include "data/ConstStr.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/workshop/model/WorkshopManager.h"
#include "features/workshop/panels/WorkShopNode.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "services/ads/RewardedAdvert.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(WorkShopPanelCom);

namespace {

constexpr int kRefreshGems = 20;
/// Long enough for the rows to have been laid out.
constexpr float kGuideDelaySeconds = 0.1f;

WorkshopManager& Workshop() { return WorkshopManager::Inst(); }
CostRes RefreshCost() { return {eRes::Gem, kRefreshGems}; }
void RefreshOffers() { Workshop().RefreshWSItems(); }

bool IsOnSale(const WorkShopItemModel& offer) { return offer.Stage() == WorkItemStage::Nomarl; }
// A discounted offer stops being a bargain once it is being built, and then moves to the other
// section.
bool IsBargain(const WorkShopItemModel& offer) { return IsOnSale(offer) && offer.GetDiscount() != 1; }

/// Asking for the time left is what ends a build or a wait. Done ahead of a redraw, the offers hold still during it.
void SettleWhatIsDue() {
    for (const WorkItemPtr& offer : Workshop().GetShowWorkShopItem()) {
        if (offer->Stage() == WorkItemStage::Upgrading) offer->GetRemainingTime();
    }
    // The result is dropped: the call is made for its effect of ending a wait that is over.
    Workshop().GetRefreshhTime();
}

}  // namespace

void WorkShopPanel::Init() {
    RewardedAdvert::ReportShown(Const::RefreshWSItems);
    // Both sections have to exist before CountDown starts and before InspectGuide runs, since
    // these use them without a null check.
    discountNode_ = EmbedRow<WorkShopMenu>(m_panel->DiscountNode);
    nomarlNode_ = EmbedRow<WorkShopMenu>(m_panel->NomarlNode);
    m_panel->TipDesc->SetText(
        Localize(ConstStr::WSTitle[Random::Range(0, static_cast<int>(ConstStr::WSTitle.size()))]));

    CloseOn(m_panel->CloseBtn);
    m_panel->RefreshBtn->SetTitle(Localize("WorkShopPanel_RefreshNow"));
    m_panel->RefreshBtn->OnClickCB = Unowned([] { RewardedAdvert::Watch(Const::RefreshWSItems, RefreshOffers); });
    m_panel->RefreshGem->onClick.Add(Bind(this, &WorkShopPanel::GemRefresh));
    StartRoutine(CountDown());
    Listen(Events::RefreshWorkShop, Bind(this, &WorkShopPanel::UpdateView));
    Listen(Events::RefreshWorkShopItems, Bind(this, &WorkShopPanel::UpdateView));
    Listen(Events::InspectGuide, Bind(this, &WorkShopPanel::InspectGuide));
    InspectGuide();
}

Routine WorkShopPanel::CountDown() {
    for (;;) {
        UpdateView();
        co_await Seconds(1);
    }
}

void WorkShopPanel::UpdateView() {
    SettleWhatIsDue();
    const double untilRefresh = Workshop().GetRefreshhTime();

    const WorkItemList offers = Workshop().GetShowWorkShopItem();
    WorkItemList others = AllWhere(offers, std::not_fn(IsBargain));
    // Higher stages come first, and offers of the same stage keep the manager's order.
    std::ranges::stable_sort(others, std::greater(), &WorkShopItemModel::Stage);
    discountNode_->UpdateView(0, AllWhere(offers, IsBargain));
    nomarlNode_->UpdateView(1, others);
    SetShown(m_panel->NoOffers, offers.empty());

    // A refresh is offered while something is still on sale or the list is not at its set size. If
    // that size were four and all four offers were being built or finished, the node would be
    // hidden.
    const bool hasRoom = FirstWhere(offers, IsOnSale) || std::ssize(offers) != Const::WorkShopShowItemCount;
    const bool hasNoAds = DataStatic::shop->HasNoad();
    SetShown(m_panel->PassNode, untilRefresh > 0 && hasRoom);
    // Exactly one of the two refresh buttons is shown: adverts by default, gems for a player with
    // HasNoad.
    SetShown(m_panel->RefreshBtn, !hasNoAds);
    SetShown(m_panel->RefreshGem, hasNoAds);
    m_panel->RefreshGem->SetInteractable(DataStatic::player->HasEnoughRes(RefreshCost()));
    m_panel->Time->SetText(TimeUtils::GetTimeStrExact(untilRefresh));
}

void WorkShopPanel::GemRefresh() {
    // The button's state dates from the last redraw, so the balance is tested again before paying.
    if (!DataStatic::player->HasEnoughRes(RefreshCost())) return;
    const Ledger::SourceScope source(Ledger::Source::Workshop);
    DataStatic::player->ReduceRes(RefreshCost());
    Mgr::analyMgr->Event(Const::DM_T_WorkShop_ListRefresh);
    RefreshOffers();
}

void WorkShopPanel::InspectGuide() {
    const auto bargain = discountNode_->FirstRow();
    // At most one guide is started per call, in a fixed order. The later two also need a bargain
    // row to point at, and without one they wait for another InspectGuide event.
    if (!GuideManager::isPass(GuideId::WorkshopOffers)) {
        GuideManager::Ins().StartGuide(GuideId::WorkshopIntro);
    } else if (bargain && !GuideManager::isPass(GuideId::SpecialOffer)) {
        StartRoutine(ShowSpecialOffer());
    } else if (bargain && !GuideManager::isPass(GuideId::TakeFreeBox)) {
        GuideManager::Ins().StartGuide(GuideId::TakeFreeBox, bargain->m_panel->DiscountBtn->OwnerRef());
    }
}

Routine WorkShopPanel::ShowSpecialOffer() {
    co_await RealSeconds(kGuideDelaySeconds);
    // The row is looked up again after the delay, as a redraw in the meantime may have emptied the
    // section.
    if (const auto bargain = discountNode_->FirstRow()) {
        GuideManager::Ins().StartGuide(GuideId::SpecialOffer, bargain->gameObject, true);
    }
}
