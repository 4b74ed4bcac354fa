/*
 * Draws the order tab and passes the player's choices on to the ConstructionManager.
 * UpdateOrderSelect or Select sets orderIndex_, and RefreshView turns it into order_ and draws
 * either the offer or the work on it. DrawWork also leaves behind tarStage_ and buildCostProps_,
 * which Build relies on, so a waiting order has to be drawn before it can be built. The page
 * redraws on events, and OnUpdate moves the progress bar in between.
 */
#include "features/construction/panels/ConstructionOrderPage.h"

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/panels/MaterialRows.h"
#include "features/orders/panels/OrderPanel.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "services/ads/RewardedAdvert.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(ConstructionOrderPage);

namespace {

constexpr int kAdvertSkipSeconds = Const::ConstructionOrderSkipMin * 60;
/// Of an arrow that leads nowhere.
constexpr float kFaintAlpha = 0.3f;

ConstructionManager& Yard() { return ConstructionManager::Inst(); }

std::string BuildTimeText(float seconds) {
    return Localize("ConstructionPanel_BuildTime", TimeUtils::GetTimeStrExact(seconds));
}

// Needs no page: the event it triggers is one the page listens for, and that brings the redraw.
void RefreshByAdvert() {
    RewardedAdvert::ReportAndWatch("RefreshConstructionOrder", [] {
        Yard().RefreshOrders();
        EvtDispatcher::Trigger(Events::RefreshConstruction);
    });
}

}  // namespace

void ConstructionOrderPage::OnBound() {
    leftBtn_->onClick.Set(Closure(this, [this] { Select(orderIndex_ - 1); }));
    rightBtn_->onClick.Set(Closure(this, [this] { Select(orderIndex_ + 1); }));
    AcceptBtn->onClick.Set(Bind(this, &ConstructionOrderPage::Accept));
    buildBtn_->onClick.Set(Bind(this, &ConstructionOrderPage::Build));
    gemSkip_->onClick.Set(Bind(this, &ConstructionOrderPage::SkipByGems));
    claimBtn_->onClick.Set(Bind(this, &ConstructionOrderPage::Claim));
    adSkip_->OnClickCB = Bind(this, &ConstructionOrderPage::SkipByAdvert);
    refreshBtn_->OnClickCB = RefreshByAdvert;
    gemSkip_->SetTitle(ToText(Const::ConstructionOrderGemSkip));

    // Each of these can change the order, the stock or the caps, so they all lead to a full
    // redraw.
    for (const Events event :
         {Events::AcceptConstructionOrder, Events::RefreshConstruction, Events::RefreshVilageCapacity}) {
        Listen(event, Bind(this, &ConstructionOrderPage::RefreshView));
    }
    // Sent by ConstructionOrderSelectItem with the index of the row that was pressed.
    Listen(Events::ChangeNewOrderSelected,
           Closure(this, [this](const Payload& payload) { Select(payload.Get<int>(0)); }));
}

void ConstructionOrderPage::OnUpdate() {
    // order_ is null until the first RefreshView. The bar is redrawn only when the manager's time
    // differs from the one on show.
    if (order_ && order_->IsBuilding() && shownTime_ != Yard().GetOrderBuildTime()) UpdateBuildingBar();
}

void ConstructionOrderPage::UpdateOrderSelect() {
    const auto& orders = Yard().GetAllOrders();
    const auto accepted = std::ranges::find(orders, Yard().GetAcceptOrder());
    // With no accepted order, or one that is not in the list, the search ends at end() and the
    // first order is shown. If the third is accepted the index is 2.
    orderIndex_ = accepted == orders.end() ? 0 : static_cast<int>(accepted - orders.begin());
    RefreshView();
}

void ConstructionOrderPage::Select(int index) {
    // An accepted order fixes the selection. Otherwise the arrows may ask for one step past either
    // end: with three orders, -1 and 3 are ignored. std::ssize is signed, which keeps the
    // comparison with an int free of unsigned conversion.
    if (Yard().GetAcceptOrder() || index < 0 || index >= std::ssize(Yard().GetAllOrders())) return;
    orderIndex_ = index;
    RefreshView();
}

void ConstructionOrderPage::RefreshView() {
    // A hidden page skips its redraws. ConstructionPanel calls UpdateOrderSelect after showing it
    // again, which makes up for them.
    if (!Owner().IsActiveSelf()) return;
    // Taken from the list anew at each redraw, so that order_ follows a list that has changed.
    order_ = Yard().GetAllOrders().at(orderIndex_);
    capacities_->SetData<PropItemCapacity>(Yard().GetCapacityMax());
    UpdateDetailView();

    const bool isAccepted = order_->GetIsAccept();
    SetShown(buildNode_, isAccepted);
    SetShown(acceptNode_, !isAccepted);
    SetShown(selector_, !isAccepted);
    SetShown(refreshNode_, !isAccepted);
    isAccepted ? DrawWork() : DrawOffer();
}

void ConstructionOrderPage::UpdateDetailView() {
    std::vector<MaterialItemModel> materials;
    for (const PropPtr& need : order_->GetAllCostProps()) {
        // Pairs what the order has already used with what it needs in all. A material without a
        // record of use gets no row.
        if (const PropPtr used = order_->GetConsumeProp(need->GetPropId())) materials.push_back({used, need});
    }
    drawing_->SetSprite(Format(ImgNameConst::ConstructionDraw, order_->GetDrawId()));
    houseIcon_->SetSprite(order_->GetIconUrl());
    houseName_->SetText(Localize(order_->GetName()));
    materials_->SetData<PropItemMaterial>(std::move(materials));
    rewards_->SetData<PropItemReward>(order_->GetRewardProps());
}

void ConstructionOrderPage::DrawOffer() {
    buildTime_->SetText(BuildTimeText(order_->GetMaxTime()));
    refreshBtn_->SetTitle(Localize("WorkShopPanel_RefreshNow"));
    choices_->SetData<ConstructionOrderSelectItem>(Yard().GetAllOrders());
    choices_->SetSelectIndex(orderIndex_);
    // An arrow at its end is only faded, not disabled; Select ignores the press. With three orders
    // and index 2, 3 < 3 fails and the right arrow goes faint. Count() is read after SetData so
    // that it fits the new list.
    leftBtn_->Find<CanvasGroup>("")->SetAlpha(orderIndex_ > 0 ? 1 : kFaintAlpha);
    rightBtn_->Find<CanvasGroup>("")->SetAlpha(orderIndex_ + 1 < choices_->Count() ? 1 : kFaintAlpha);
}

void ConstructionOrderPage::DrawWork() {
    const bool isBuilding = order_->IsBuilding();
    // Neither building nor finished: the order waits for the player to pay for its next stages.
    const bool isWaiting = !isBuilding && !order_->IsFinished();
    SetShown(adSkip_, isBuilding && !DataStatic::shop->HasNoad());
    SetShown(gemSkip_, isBuilding);
    SetShown(claimBtn_, order_->IsFinished());
    SetShown(buildBtn_, isWaiting);
    SetShown(desc_, !isWaiting);
    UpdateBuildingBar();

    if (isBuilding) {
        adSkip_->SetTitle(Localize("Common_SkipMinutes", Const::ConstructionOrderSkipMin));
        // Stages count from 0, so stage 0 is shown as 1.
        desc_->SetText(Localize("ConstructionPanel_BuildDesc", order_->GetStage() + 1));
    } else if (isWaiting) {
        // One press may build several stages. The target and the cost from the present stage up to
        // it are kept together, because Build charges this list and then builds to this stage.
        tarStage_ = Yard().GetMaxTarStage(order_->GetOrderId());
        buildCostProps_ = Yard().GetTarProps(order_->GetOrderId(), order_->GetStage(), tarStage_);
        buildCosts_->SetData<PropItemCapacity>(buildCostProps_);
    } else {
        desc_->SetText(Localize("OrderPanel_Completed"));
    }
}

void ConstructionOrderPage::UpdateBuildingBar() {
    shownTime_ = order_->IsBuilding() ? Yard().GetOrderBuildTime() : order_->GetTotalTime();
    // The residue still includes the whole of the present stage, so taking that off leaves the
    // stages after it. With a maximum of 300, a residue of 200, a stage of 100 and 40 seconds
    // left, the bar stands at 1 - (40 + 100) / 300, about 0.53.
    const float afterThisStage = order_->GetResidueTime() - order_->GetTotalTime();
    remainder_->SetText(BuildTimeText(shownTime_));
    progress_->SetValue(1 - (shownTime_ + afterThisStage) / order_->GetMaxTime());
}

void ConstructionOrderPage::Accept() {
    Yard().AcceptOrder(order_->GetOrderId());
    GuideManager::Ins().CompleteStep(GuideId::AcceptHouseOrder);
}

void ConstructionOrderPage::Build() {
    // A player who is short is sent to the order board, and onLeave closes the panel around this
    // page. ConstructionPanel sets onLeave in its Init, before the page is first drawn.
    if (!DataStatic::player->HasEnoughProps(buildCostProps_)) {
        Mgr::uiMgr->Add<OrderPanel>();
        return onLeave();
    }
    // Stops a press that comes when building has already begun or no further stage can be reached,
    // before anything is charged.
    if (order_->IsBuilding() || order_->GetStage() >= tarStage_) return;
    for (const PropPtr& cost : buildCostProps_) {
        if (const PropPtr used = order_->GetConsumeProp(cost->GetPropId())) {
            // What is about to leave the stock is recorded as used by the order. PropItemMaterial
            // adds the two, so paying 20 from a stock of 30 with 10 used still shows 40.
            used->SetPropNum(used->GetPropNum() + cost->GetPropNum());
        }
    }
    const Ledger::SourceScope source(Ledger::Source::Yard);
    DataStatic::player->ReduceProps(buildCostProps_);
    Yard().BuildOrder(order_->GetOrderId(), tarStage_);
}

void ConstructionOrderPage::SkipByAdvert() {
    // The callback holds the order itself and not the page, so the time goes to the order that was
    // on show at the press.
    RewardedAdvert::ReportAndWatch("PassConstructionTime", Unowned([order = order_] {
                                       Yard().AccelBuildOrder(
                                           order->GetOrderId(),
                                           NumberUtils::SaturatedAdd(order->GetAccelTime(), kAdvertSkipSeconds));
                                   }));
}

void ConstructionOrderPage::SkipByGems() {
    // Building may have ended since the button was drawn, and then no gems are taken.
    if (!order_->IsBuilding() || !DataStatic::player->HasEnoughProp(Const::Gem, Const::ConstructionOrderGemSkip))
        return;
    const Ledger::SourceScope source(Ledger::Source::Yard);
    DataStatic::player->ReduceProp(Const::Gem, Const::ConstructionOrderGemSkip);
    Yard().GemSkipBuildOrder(order_->GetOrderId());
}

void ConstructionOrderPage::Claim() {
    if (order_->IsFinished()) Yard().ClaimOrder(order_->GetOrderId());
}

void ConstructionOrderSelectItem::UpdateView(int index, const Element& order) {
    // Kept for OnClickItem, which has to tell the page which row was pressed.
    index_ = index;
    m_panel->HeadIcon->SetSprite(Format(ImgNameConst::ConstructionOrderIconUrl, order->GetDrawId()));
}

void ConstructionOrderSelectItem::SetSelect(bool isSelect) { SetShown(m_panel->Select, isSelect); }

// The row does not mark itself as chosen. The page's Select decides, and its redraw sets the
// selection.
void ConstructionOrderSelectItem::OnClickItem() { EvtDispatcher::Trigger(Events::ChangeNewOrderSelected, {index_}); }
