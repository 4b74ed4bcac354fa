#pragma once

#include <map>
#include <string_view>

#include "engine/core/BigInt.h"
#include "engine/core/Enum.h"

/// The currency codes of a cost text. Gems and order coins are the reverse of their prop ids.
QUELLAN_ENUM(eRes, Money = 1, Gem, OrderCoin, ConstructionPoints = 15, Honor = 71);

/// A price in one or more currencies.
class CostRes {
public:
    CostRes() = default;
    CostRes(eRes res, BigInt amount) : resDic_{{res, std::move(amount)}} {}
    /// From a cost text such as "1:500,15:20"; throws std::invalid_argument when it is none.
    explicit CostRes(std::string_view text);

    std::map<eRes, BigInt>& GetResDic() { return resDic_; }
    const std::map<eRes, BigInt>& GetResDic() const { return resDic_; }

    bool ContainKey(eRes res) const { return resDic_.contains(res); }
    /// 0 for a currency that is no part of the price.
    BigInt GetRes(eRes res) const;
    /// Never adds a currency.
    void UpdateRes(eRes res, const BigInt& amount);

private:
    std::map<eRes, BigInt> resDic_;
};
