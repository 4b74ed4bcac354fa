/*
 * Parses a JSON list of shop id and product id pairs into a map, and falls back to the built-in
 * text when parsing or a field lookup throws.
 */
#include "shop/model/ProductTable.h"

#include <nlohmann/json.hpp>

#include "data/Const.h"
#include "engine/core/Log.h"

ProductTable::ProductTable(std::string_view json) {
    try {
        Read(json);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The product table cannot be read: " + std::string(error.what()));
        Read(Const::SHOP_IAP_PRODUCTIDS);
    }
}

void ProductTable::Read(std::string_view json) {
    const nlohmann::json table = nlohmann::json::parse(json);
    // A text that breaks off halfway may have left some pairs behind; clearing keeps them out of
    // the fallback table.
    productIds_.clear();
    for (const nlohmann::json& product : table.at("products")) {
        productIds_.emplace(product.at("shopId").get<std::string>(), product.at("productId").get<std::string>());
    }
}

std::string ProductTable::ProductIdOf(const std::string& shopId) const {
    const auto entry = productIds_.find(shopId);
    return entry == productIds_.end() ? "" : entry->second;
}
