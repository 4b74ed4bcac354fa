/*
 * Answers product queries and purchases from memory, taking prices from the queries themselves.
 * RequestProducts fills products_ and Purchase sells only what is in it, so a product must be
 * requested before it can be bought. Answers are given from the loop, never inside the call
 * itself.
 */
#include "platform/desktop/PretendStore.h"

#include <cctype>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"

namespace platform {
namespace {

/// The same on every run, because saves count purchases by product.
std::string OwnProductId(const std::string& shopId) {
    std::string id = "desktop.";
    for (const unsigned char letter : shopId) {
        // Other characters become their number between dashes, so "a_b" gives "desktop.a-95-b". A
        // dash is escaped too, which keeps different shop ids from sharing a product id.
        id += std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : "-" + std::to_string(letter) + "-";
    }
    return id;
}

Transaction Book(const Product& product) {
    return {PurchaseResult::Bought, product, product.id + " " + Clock::Now().ToString(), "No money changed hands."};
}

}  // namespace

void PretendStore::RequestProducts(const std::vector<ProductQuery>& queries,
                                   std::function<void(const std::vector<Product>&)> done) {
    std::vector<Product> found;
    if (!failProducts) {
        for (const ProductQuery& query : queries) {
            const bool isUsable = !query.productId.empty() && query.productId.find_first_of("_;") == std::string::npos;
            const std::string id = isUsable ? query.productId : OwnProductId(query.shopId);
            found.push_back(products_[id] = {query.shopId, id, query.listPrice, "USD"});
        }
    }
    Loop::Post([done = std::move(done), found = std::move(found)] { done(found); });
}

void PretendStore::Purchase(const std::string& productId, std::function<void(const Transaction&)> done) {
    Loop::Post([=, this] {
        const auto product = products_.find(productId);
        // Checked when the posted task runs. Only one sheet may be open, so a second purchase
        // fails while the first is being asked about.
        if (failPurchases || asking_ || product == products_.end()) return done({PurchaseResult::Failed});
        asking_ = true;
        const Transaction bought = Book(product->second);
        presenter_(bought.product, [=, this](bool confirmed) {
            // Cleared before the answer is posted, so the callback may start another purchase.
            asking_ = false;
            Loop::Post([=] { done(confirmed ? bought : Transaction{PurchaseResult::Cancelled}); });
        });
    });
}

}  // namespace platform
