/*
 * Hands an order to the platform's store and turns the resulting transaction into calls on the
 * order. Both the store and the local failure path end in the same handler.
 */
#include "shop/model/PayOrder.h"

#include "engine/core/Loop.h"
#include "framework/events/EvtDispatcher.h"
#include "platform/Store.h"
#include "services/analytics/Revenue.h"

namespace {

void ReportRevenue(const platform::Transaction& sale) {
    const PurchaseContext purchase{sale.product.price, sale.product.currencyCode, sale.id, sale.receipt};
    EvtDispatcher::Trigger(Events::OnGameRevenue, {eRevenueType::IAP, purchase});
}

}  // namespace

void PayOrder::Submit(std::shared_ptr<PayOrder> order) {
    // Holding the order by shared pointer keeps it alive until the store answers. Dispose comes
    // last, after the outcome and the revenue report.
    const auto finish = [order](const platform::Transaction& transaction) {
        if (transaction.result == platform::PurchaseResult::Bought) {
            order->OnBuySuccess(true);
            ReportRevenue(transaction);
        } else {
            order->OnBuyFail(false);
        }
        order->Dispose();
    };
    platform::Store* store = platform::Find<platform::Store>();
    // Offers that the store never described all have the empty id, and would share one purchase record.
    if (store && !order->itemId.empty()) {
        store->Purchase(order->itemId, finish);
    } else {
        // Posted rather than called directly, so that Submit returns before the order hears of the
        // failure.
        Loop::Post([finish] { finish({platform::PurchaseResult::Failed}); });
    }
}
