#pragma once

#include <map>

#include "platform/Store.h"

namespace platform {

/// Stands in for a store: it sells everything at its list price, asks the player to confirm, and takes no money.
class PretendStore final : public Store {
public:
    /// Puts the sheet on screen and reports, when it has gone, whether the player confirmed.
    using Presenter = std::function<void(const Product& product, std::function<void(bool confirmed)> closed)>;

    explicit PretendStore(Presenter presenter) : presenter_(std::move(presenter)) {}

    void RequestProducts(const std::vector<ProductQuery>& queries,
                         std::function<void(const std::vector<Product>&)> done) override;
    void Purchase(const std::string& productId, std::function<void(const Transaction&)> done) override;

    // Set by tests.
    bool failProducts = false;
    bool failPurchases = false;

private:
    Presenter presenter_;
    std::map<std::string, Product> products_;
    bool asking_ = false;
};

}  // namespace platform
