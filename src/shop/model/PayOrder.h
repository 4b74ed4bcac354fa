#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"

/// One purchase for real money, from its submission to the store until it has succeeded or failed.
class PayOrder {
public:
    explicit PayOrder(std::string id) : itemId(std::move(id)) {}
    virtual ~PayOrder() = default;

    /// The order hears its outcome once, on a later frame.
    static void Submit(std::shared_ptr<PayOrder> order);

    virtual void OnBuySuccess(bool) {}
    /// Also when the player cancels.
    virtual void OnBuyFail(bool) {}
    virtual void Dispose() {}

    /// The product id.
    const std::string itemId;
};

/// The shop's order.
class DiamondOrder final : public PayOrder {
public:
    using PayOrder::PayOrder;

    void OnBuySuccess(bool flag) override { OnBuySuccessCB(flag); }

    Callback<bool> OnBuySuccessCB;
};
