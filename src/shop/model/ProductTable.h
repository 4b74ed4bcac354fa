#pragma once

#include <map>
#include <string>
#include <string_view>

/// The product under which each offer is sold, read from a text like Const::SHOP_IAP_PRODUCTIDS.
class ProductTable {
public:
    /// The text may come from remote configuration. The built-in table stands in for a broken one, so that past
    /// purchases still count.
    explicit ProductTable(std::string_view json);

    /// Empty for a shop id that the table lacks.
    std::string ProductIdOf(const std::string& shopId) const;

private:
    void Read(std::string_view json);

    std::map<std::string, std::string> productIds_;
};
