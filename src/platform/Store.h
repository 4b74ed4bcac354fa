#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace platform {

/// Something that the game wants to sell.
struct ProductQuery {
    std::string shopId;
    /// Empty when the game knows none: the store then names the product itself.
    std::string productId;
    /// In US dollars.
    double listPrice = 0;
};

/// Something that the store sells, at the player's own price.
struct Product {
    std::string shopId;
    /// Never empty, and holds neither "_" nor ";".
    std::string id;
    double price = 0;
    /// ISO 4217.
    std::string currencyCode;
};

enum class PurchaseResult { Bought, Cancelled, Failed };

/// How a purchase ended. Only one that went through has more than its result.
struct Transaction {
    PurchaseResult result = PurchaseResult::Failed;
    Product product{};
    std::string id{};
    std::string receipt{};
};

/// Where offers are bought for real money.
class Store : public Service {
public:
    virtual void RequestProducts(const std::vector<ProductQuery>& queries,
                                 std::function<void(const std::vector<Product>&)> done) = 0;
    /// `done` is called once. A product that the store never described fails.
    virtual void Purchase(const std::string& productId, std::function<void(const Transaction&)> done) = 0;
};

}  // namespace platform
