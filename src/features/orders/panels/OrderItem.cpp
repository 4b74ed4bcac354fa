/*
 * Draws one order as a row and turns its buttons into calls on OrderManager. UpdateView stores the
 * order and derives the title, the progress and the visible buttons from its stage and kind. The
 * click handlers read the stored order again, so one button accepts an offer or claims a finished
 * order according to the stage at the click. Accepting, completing and removing go through
 * OrderManager, and choosing another offer through an event. UpdateSelectIcon has to follow
 * UpdateView, since it tests the order stored there.
 */
#include "features/orders/panels/OrderItem.h"

#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/orders/model/OrderManager.h"
#include "player/DataStatic.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/rows/PropRows.h"
#include "services/ads/RewardedAdvert.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(OrderItemCom);
QUELLAN_COMPONENT(OrderSelectItemCom);

namespace {

constexpr float kFadedArrow = 0.3f;

// The stage is tested before the kind, so a village order under way reads as in delivery and only
// an unclaimed one gets its own title.
const char* TitleKey(const OrderModel& order) {
    if (order.GetStage() == OrderStage::Claimed) return "OrderPanel_InDelivery";
    if (order.GetStage() == OrderStage::Finish) return "OrderPanel_Completed";
    if (order.IsVillage()) return "OrderPanel_ConstructionOrder";
    return order.IsAuto() ? "OrderPanel_AutoOrder" : "OrderPanel_NewOrder";
}

// True from the unlocking of construction until both guides are passed; one of the two is not
// enough to end it.
bool IsLearningYardOrders() {
    return ConstructionManager::Inst().IsUnlocked() &&
           !(GuideManager::isPass(GuideId::AcceptConstructionOrder) && GuideManager::isPass(GuideId::AcceptOrder));
}

void FadeArrow(const SurpButton& arrow, bool faded) {
    arrow.GetComponent<CanvasGroup>()->SetAlpha(faded ? kFadedArrow : 1);
}

}  // namespace

void OrderItem::Init() {
    m_panel->AcceptBtn->onClick.Add(Bind(this, &OrderItem::OnClickAccept));
    m_panel->CancelBtn->onClick.Add(Bind(this, &OrderItem::OnClickCancel));
    m_panel->RewardBtn->OnClickCB = Bind(this, &OrderItem::OnClickAdvert);
    m_panel->LeftBtn->onClick.Add(Closure(this, [this] { Step(-1); }));
    m_panel->RightBtn->onClick.Add(Closure(this, [this] { Step(1); }));
}

// The order is stored even when it is null, which is what UpdateSelectIcon checks for. The two
// update helpers dereference it and so run only past the null test.
void OrderItem::UpdateView(int, const Element& order) {
    orderModel_ = order;
    SetShown(gameObject, order != nullptr);
    if (!order) return;

    const OrderStage stage = order->GetStage();
    m_panel->HeadIcon->SetSprite(order->GetHeadIconUrl());
    m_panel->TitleImg->SetSprite(ImgNameConst::OrderTitleBgImg[order->IsManual() ? 0 : 1]);
    m_panel->Title->SetText(Localize(TitleKey(*order)));
    m_panel->TargetProps->SetData<PropItem2>({order->GetTarProp()});
    m_panel->ValueProps->SetData<PropItem2>(order->GetRVProps());
    SetShown(m_panel->HeadImg, stage == OrderStage::Finish);
    SetShown(m_panel->Target, stage != OrderStage::Claimed);
    SetShown(m_panel->Bottom, stage == OrderStage::Unclaimed && order->IsManual());
    UpdateProgress();
    UpdateButtons();
}

void OrderItem::UpdateProgress() {
    const OrderModel& order = *orderModel_;
    const bool isDelivering = order.GetStage() == OrderStage::Claimed;
    SetShown(m_panel->Progress, isDelivering);
    if (isDelivering) {
        // Both numbers become floats first: 30 of 120 cases fill 0.25 of the bar, where integer
        // division would leave it empty until the order is full.
        m_panel->ProducePer->SetFillAmount(static_cast<float>(order.GetValue()) /
                                           static_cast<float>(order.GetTarNum()));
        m_panel->ProduceText->SetText(Format("{0}/{1}", order.GetValue(), order.GetTarNum()));
        m_panel->InfoIcon->SetSprite(order.GetTarProp()->GetIconUrl());
    }

    const bool isCountingDown = order.IsAuto() && order.GetStage() == OrderStage::Unclaimed;
    SetShown(m_panel->AutoProgress, isCountingDown);
    if (isCountingDown) {
        const AutoOrderExt timer = OrderManager::Ins().GetAutoOrderCountDownByOrderId(order.GetOrderId());
        m_panel->AutoBar->SetFillAmount(timer.NowTime / timer.MaxTime);
    }
}

void OrderItem::UpdateButtons() {
    const OrderModel& order = *orderModel_;
    const bool isDone = order.GetStage() == OrderStage::Finish;
    const bool isOffer = order.GetStage() == OrderStage::Unclaimed && !order.IsAuto();
    const bool needsAdvert = isOffer && order.PaysChest();
    // Excludes needsAdvert, as one asks for a finished order and the other for an unclaimed one.
    // That lets RewardBtn serve both, with isDone choosing its title. Only the doubling depends on
    // HasNoad; an offer that pays a chest shows the advert button either way.
    const bool canDouble = isDone && !order.IsVillage() && !order.PaysChest() && !DataStatic::shop->HasNoad();

    SetShown(m_panel->AcceptBtn, isDone || (isOffer && !needsAdvert));
    m_panel->AcceptBtn->SetTitle(Localize(isDone ? "Common_Claim" : "Common_Accept"));
    SetShown(m_panel->CancelBtn, order.GetStage() == OrderStage::Claimed);
    SetShown(m_panel->RewardBg, needsAdvert);
    SetShown(m_panel->RewardBtn, needsAdvert || canDouble);
    if (needsAdvert || canDouble) m_panel->RewardBtn->SetTitle(Localize(isDone ? "Common_Valuex2" : "Common_Accept"));
}

// Without an unclaimed order in the row the strip keeps its earlier contents and index, which
// SelectIndex goes on reporting.
void OrderItem::UpdateSelectIcon(const ModelList<OrderModel>& orders, int selectIndex) {
    if (!orderModel_ || orderModel_->GetStage() != OrderStage::Unclaimed) return;
    m_panel->Content->SetData<OrderSelectItem>(orders);
    m_panel->Content->SetSelectIndex(selectIndex);
    FadeArrow(*m_panel->LeftBtn, selectIndex == 0);
    // The last of three offers has index 2. The signed size keeps an empty list at -1 instead of
    // wrapping round to a huge number.
    FadeArrow(*m_panel->RightBtn, selectIndex == std::ssize(orders) - 1);
}

void OrderItem::Step(int direction) {
    const int index = SelectIndex() + direction;
    // The strip does not wrap round: with three offers, a step right from index 2 gives 3 and is
    // dropped. The arrows are only faded at the ends, not disabled, so such clicks do arrive.
    if (index >= 0 && index < m_panel->Content->Count())
        EvtDispatcher::Trigger(Events::ChangeNewOrderSelected, {index});
}

void OrderItem::OnClickAccept() {
    // The guide may have the board redrawn, with another order in this row.
    const int orderId = orderModel_->GetOrderId();
    if (orderModel_->GetStage() == OrderStage::Finish) {
        if (!GuideManager::isPass(GuideId::FirstOrderClaim)) GuideManager::Ins().NextGuideModel(false);
        OrderManager::Ins().CompleteOrderById(orderId, false);
    } else {
        if (IsLearningYardOrders()) GuideManager::Ins().NextGuideModel(true);
        OrderManager::Ins().AcceptOrderById(orderId, false);
    }
}

void OrderItem::OnClickAdvert() {
    // The callbacks capture the id alone and not the row, which may show another order by the time
    // the advert has been watched.
    const int orderId = orderModel_->GetOrderId();
    if (orderModel_->GetStage() == OrderStage::Finish) {
        RewardedAdvert::Watch("GetOrderProfitDouble",
                              Unowned([orderId] { OrderManager::Ins().CompleteOrderById(orderId, true); }));
    } else {
        RewardedAdvert::Watch("OrderProfitDouble", Unowned([orderId] {
                                  OrderManager::Ins().AcceptOrderById(orderId, orderId <= OrderModel::kIdsPerKind);
                              }));
    }
}

void OrderItem::OnClickCancel() {
    // This copy keeps the order alive and the same for both calls, even if a listener redraws the
    // row and replaces orderModel_. The event goes out before the removal, so listeners receive
    // the order ahead of the manager's own changes.
    const Element order = orderModel_;
    EvtDispatcher::Trigger(Events::CancelOrder, {order});
    OrderManager::Ins().RemoveOrderByOrderId(order->GetOrderId(), true);
}

void OrderSelectItem::UpdateView(int index, const Element& order) {
    index_ = index;
    m_panel->HeadIcon->SetSprite(order->GetHeadIconUrl());
    if (order->GetOrderType() == OrderType::Senior) {
        m_panel->IconTween->Play();
    } else {
        // The row can be given another order later, so a tween started for a senior one has to be
        // taken back.
        m_panel->IconTween->Rewind();
    }
}

void OrderSelectItem::OnClickItem() { EvtDispatcher::Trigger(Events::ChangeNewOrderSelected, {index_}); }
