/*
 * Parses a price into amounts per currency, and later reads or changes only the currencies that
 * the price already has.
 */
#include "factory/model/CostRes.h"

#include <stdexcept>

#include "data/TableText.h"

CostRes::CostRes(std::string_view text) {
    for (std::string_view pair : TableText::Entries(text, ',')) {
        const auto parts = TableText::Entries(pair, ':');
        if (parts.size() != 2) throw std::invalid_argument(fmt::format("'{}' is not a cost text", text));
        // A currency listed twice is summed: "1:500,1:20" gives 520 Money.
        resDic_[static_cast<eRes>(TableText::Int(parts[0]))] += BigInt::Parse(parts[1]);
    }
}

BigInt CostRes::GetRes(eRes res) const { return ContainKey(res) ? resDic_.at(res) : BigInt(); }

void CostRes::UpdateRes(eRes res, const BigInt& amount) {
    if (ContainKey(res)) resDic_[res] = amount;
}
