#include "shop/model/PayOrder.h"

#include "engine/core/Loop.h"
#include "platform/Store.h"

void PayOrder::Submit(std::shared_ptr<PayOrder> order) {
    const auto finish = [order](platform::PurchaseResult result) {
        if (result == platform::PurchaseResult::Bought) {
            order->OnBuySuccess(true);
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
        Loop::Post([finish] { finish(platform::PurchaseResult::Failed); });
    }
}
