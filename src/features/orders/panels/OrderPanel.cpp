/*
 * Fetches the orders from OrderManager and spreads them over two embedded rows, a list and two
 * wait cards. ShowOrders is the full redraw, run at the start, on UpdateOrderStage and when an
 * offer is chosen. ShowWaits is the light one, run about every tenth of a second for the
 * countdowns and the automatic orders. Both work from manualOrders_ and villageOrder_, the result
 * of the last full redraw, as do the guide steps. Init embeds the rows before the first redraw
 * because ShowOrders uses them.
 */
#include "features/orders/panels/OrderPanel.h"

#include "data/Const.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "features/orders/model/OrderManager.h"
#include "features/orders/panels/OrderItem.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/rows/PropRows.h"

QUELLAN_COMPONENT(OrderPanelCom);

namespace {

constexpr float kRefreshSeconds = 0.1f;
constexpr float kGuideDelay = 0.05f;
/// The middle of what an ordinary order pays.
constexpr float kStockWorth = 0.4f;

int WaitFor(const std::shared_ptr<OrderModel>& order) { return order ? order->GetCD() : 0; }

// A null order has no wait and comes back as null, so the row is hidden both when there is no
// order and when it is still to come.
std::shared_ptr<OrderModel> IfAvailable(const std::shared_ptr<OrderModel>& order) {
    return WaitFor(order) > 0 ? nullptr : order;
}

bool IsAccepted(const OrderModel& order) { return order.GetStage() != OrderStage::Unclaimed; }

}  // namespace

void OrderPanel::Init() {
    ownOrderItem_ = EmbedRow<OrderItem>(m_panel->NewOrderItem);
    villageOrderItem_ = EmbedRow<OrderItem>(m_panel->VillageOrder);
    m_panel->NewOrderNode->onSkipped = Bind(&OrderManager::Ins(), &OrderManager::ClearManualOrderCD);
    m_panel->VillageCDNode->onSkipped = Bind(&OrderManager::Ins(), &OrderManager::ClearVillageOrderCD);
    CloseOn(m_panel->CloseBtn);
    Listen(Events::ChangeNewOrderSelected, Bind(this, &OrderPanel::OnOfferChosen));
    Listen(Events::UpdateOrderStage, Bind(this, &OrderPanel::UpdateOrders));
    Listen(Events::OnWareHousePileNumChange, Bind(this, &OrderPanel::UpdateWarehouse));
    EveryFrame(Bind(this, &OrderPanel::OnUpdate));
    UpdateWarehouse();
    UpdateOrders();
}

void OrderPanel::Close() {
    ownOrderItem_->Dispose();
    villageOrderItem_->Dispose();
    // Closing the board after at least two finished orders ends this lesson; the event then lets
    // the guide look for its next step.
    if (!GuideManager::isPass(GuideId::OrdersLearnt) && DataStatic::playerRecord->GetOrderFinishedNum() > 1) {
        GuideManager::Ins().PassGuide(GuideId::OrdersLearnt);
        EvtDispatcher::Trigger(Events::InspectGuide);
    }
    UIObject::Close();
}

void OrderPanel::OnUpdate() {
    time_ += Clock::DeltaTime();
    if (time_ < kRefreshSeconds) return;
    // Subtracting keeps the remainder: frames of 0.04 s refresh at 0.12 and carry 0.02 over, so
    // the average pace holds.
    time_ -= kRefreshSeconds;
    ShowWaits();
}

void OrderPanel::UpdateWarehouse() {
    // Only goods with an id above Const::Washed are listed, and the same selection feeds the free
    // room and the money below.
    const PropList goods = AllWhere(DataStatic::player->GetWareHouseProps(),
                                    [](const PropModel& good) { return good.GetPropId() > Const::Washed; });
    int cases = 0;
    for (const PropPtr& good : goods) cases += good->GetPropNumToInt();

    m_panel->WarehouseList->SetData<PropItem>(goods);
    const int room = DataStatic::player->GetWarehouseCapacity() - cases;
    m_panel->AllNums->SetText(Format("{0}:{1}", Localize("Common_Capacity"), room));
    m_panel->MoneyNum->SetText(StringUtils::GetNumStr(OrderTerms::MoneyFor(cases, kStockWorth)));
}

void OrderPanel::UpdateOrders() { ShowOrders(ownOrderItem_->SelectIndex()); }

void OrderPanel::OnOfferChosen(const Payload& payload) { ShowOrders(payload.Get<int>(0)); }

void OrderPanel::ShowOrders(int chosenOffer) {
    OrderManager& orders = OrderManager::Ins();
    // The exchange passes true on the first redraw of this panel and false on later ones.
    manualOrders_ = orders.GetManualOrders(std::exchange(isFirst_, false));
    const bool isFactory = DataStatic::player->GetCurrentNormalChapter()->GetChapterType() == eChapterType::Normal;
    villageOrder_ = isFactory ? orders.GetVillageOrder() : nullptr;
    FillGuideOrder();

    // The list may have shrunk since the choice was made: index 2 with one offer left falls back
    // to 0. An empty list gives 0 too, and the next line then passes null.
    const int index = chosenOffer < std::ssize(manualOrders_) ? chosenOffer : 0;
    ownOrderItem_->UpdateView(index, manualOrders_.empty() ? nullptr : IfAvailable(manualOrders_[index]));
    ownOrderItem_->UpdateSelectIcon(manualOrders_, index);
    villageOrderItem_->UpdateView(0, IfAvailable(villageOrder_));
    ShowWaits();
    InspectGuide();
    EvtDispatcher::Trigger(Events::UpdateThemeColor);
}

void OrderPanel::ShowWaits() {
    // The front order's wait stands for the whole manual group.
    m_panel->NewOrderNode->ShowWait(manualOrders_.empty() ? 0 : WaitFor(manualOrders_.front()));
    m_panel->VillageCDNode->ShowWait(WaitFor(villageOrder_));
    m_panel->AutoOrder->SetData<OrderItem>(OrderManager::Ins().GetAutoOrders());
}

void OrderPanel::FillGuideOrder() {
    // Applies once a manual order has been accepted while the first claim is still to be learnt.
    // ShowOrders calls this before it draws the rows.
    if (!GuideManager::isPass(GuideId::FirstOrderClaim) && FirstWhere(manualOrders_, IsAccepted)) {
        OrderManager::Ins().CompeleteGuideOrder();
    }
}

void OrderPanel::InspectGuide() {
    if (GuideManager::isPass(GuideId::FirstOrderClaim)) return InspectYardGuide();
    // Redraws can come in quick succession, so a pointer that is still waiting out its delay is
    // not started a second time.
    if (FirstWhere(manualOrders_, IsAccepted) && !guideWait_.IsRunning()) guideWait_ = StartRoutine(PointAtClaim());
}

Routine OrderPanel::PointAtClaim() {
    co_await RealSeconds(kGuideDelay);
    GuideManager::Ins().StartGuide(GuideId::FirstOrderClaim, ownOrderItem_->m_panel->AcceptBtn->OwnerRef());
}

void OrderPanel::InspectYardGuide() {
    if (!villageOrder_) return;
    OrderManager& orders = OrderManager::Ins();
    GuideManager& guide = GuideManager::Ins();

    // Each change to the orders redraws the board and so comes back here.
    if (!GuideManager::isPass(GuideId::AcceptConstructionOrder)) {
        // Returns at once, since clearing the wait brings a redraw that carries on from here with
        // the order available.
        if (villageOrder_->GetCD() > 0) return orders.ClearVillageOrderCD();
        if (villageOrder_->GetStage() != OrderStage::Unclaimed)
            return guide.PassGuide(GuideId::AcceptConstructionOrder);
        guide.InspectGuide(GuideId::AcceptConstructionOrder, villageOrderItem_->m_panel->AcceptBtn->OwnerRef());
    } else if (!GuideManager::isPass(GuideId::AcceptOrder) && manualOrders_.size() >= 2) {
        // The lesson needs an offer in front that pays material and has no wait. Until there is
        // one, the offers are refreshed, and the redraw tests the new front.
        if (!manualOrders_.front()->PaysMaterial() || manualOrders_.front()->GetCD() > 0) {
            return orders.RefreshManualOrder();
        }
        guide.InspectGuide(GuideId::AcceptOrder, ownOrderItem_->m_panel->AcceptBtn->OwnerRef());
    }
}
