/*
 * Picks one order to show on the order button and draws its state as a progress ring, a completion
 * mark or a red dot. Each UpdateOrderStage event looks the order up afresh. The count from the
 * look before is kept, so that reaching the target can be told from having been there already.
 */
#include "screens/hud/OrderRingCom.h"

#include "data/RedPointEvent.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/orders/model/OrderManager.h"
#include "features/orders/model/OrderModel.h"
#include "framework/reddot/RedPointHandler.h"
#include "progression/model/GuideManager.h"

QUELLAN_COMPONENT(OrderRingCom);

namespace {

/// So that an order with nothing delivered still shows that it has begun.
constexpr float kLeastFill = 0.05f;

/// The running order, or else one that could be accepted now.
std::shared_ptr<OrderModel> OrderToShow() {
    if (!GuideManager::isPass(GuideId::WarehouseReached)) return nullptr;
    std::shared_ptr<OrderModel> offered;
    for (const auto& order : OrderManager::Ins().GetManualOrders(false)) {
        // A running order wins at once; among those that could be accepted, the last in the list
        // is kept.
        if (order->GetValue() >= 0) return order;
        if (order->GetCD() <= 0) offered = order;
    }
    return offered;
}

}  // namespace

void OrderRingCom::OnBound() { Listen(Events::UpdateOrderStage, Bind(this, &OrderRingCom::UpdateOrderStage)); }

void OrderRingCom::UpdateOrderStage() {
    const auto order = OrderToShow();
    const int delivered = order ? order->GetValue() : -1;
    const int before = std::exchange(curOrderInfoValue_, delivered);
    const bool running = delivered >= 0;
    const bool complete = running && delivered >= order->GetTarNum();

    RedPointHandler::TriggerRed(RedPointEvent::Order, order && !running);
    SetShown(ProgressBg, running && !complete);
    SetShown(CompleterTween, complete);
    if (!running) return;
    OrderProgressBar->SetFillAmount(
        std::max(static_cast<float>(delivered) / static_cast<float>(order->GetTarNum()), kLeastFill));
    // With a target of 20, going from 18 to 20 plays the tweens. Going from 20 to 20 doesn't, nor
    // does a first look at a finished order, where before is -1.
    if (complete && before >= 0 && before < order->GetTarNum()) {
        OrderIconTween->Restart();
        CompleterTween->Restart();
    }
}
