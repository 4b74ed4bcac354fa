/*
 * Builds prop amounts from numbers, big numbers or text, keeping PropNum and BigPropNum in step.
 * The other GetNew overloads go through the plain int one.
 */
#include "save/PropInfo.h"

#include <limits>
#include <stdexcept>

#include "engine/core/BigInt.h"

void PropInfo::InitDefault() {
    *this = {};
    Multiple = 1;
}

std::shared_ptr<PropInfo> PropInfo::GetNew(int id, int amount) {
    auto prop = NewRecord<PropInfo>();
    prop->PropId = id;
    prop->PropNum = amount;
    prop->BigPropNum = std::to_string(amount);
    return prop;
}

std::shared_ptr<PropInfo> PropInfo::GetNew(int id, const BigInt& amount) {
    // An amount of 3000000000 leaves PropNum at 0, and only the text set below holds it.
    auto prop = GetNew(id, amount < std::numeric_limits<int>::max() ? amount.ToInt() : 0);
    prop->BigPropNum = amount.ToString();
    return prop;
}

std::shared_ptr<PropInfo> PropInfo::GetNew(std::string_view text) {
    const std::size_t split = text.find('_');
    if (split == std::string_view::npos) throw std::invalid_argument(fmt::format("\"{}\" is no prop text", text));
    // Anything after a second underscore is dropped: "63_4000_5" gives prop 63 with amount 4000.
    const std::string_view rest = text.substr(split + 1);
    return GetNew(BigInt::Parse(text.substr(0, split)).ToInt(), BigInt::Parse(rest.substr(0, rest.find('_'))).ToInt());
}

std::shared_ptr<PropInfo> PropInfo::Copy(const PropInfo& prop) {
    auto copy = std::make_shared<PropInfo>(prop);
    // With the text empty, PropNum is the amount that counts in the copy.
    copy->BigPropNum.clear();
    return copy;
}
