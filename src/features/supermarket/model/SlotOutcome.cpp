/*
 * Holds the slot machine's odds and prizes in one constant table. Draw picks a row by weight, and
 * Reward turns that row into the prop to pay out.
 */
#include "features/supermarket/model/SlotOutcome.h"

#include "data/Const.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

namespace {

constexpr int kHammer = Const::ConstructionPoints;
constexpr int kGem = Const::Gem;
constexpr int kCash = Const::Money;

// Weights are relative and add up to 98, so three hammers come up 23 times in 98. In a pair row
// the odd symbol stands last, because IsBig compares the first reel with the third.
constexpr SlotOutcome kOutcomes[] = {
    {{kHammer, kHammer, kHammer}, 23, 100, Const::Out_Slot_ConstructionPoints_01},
    {{kGem, kGem, kGem}, 6, 100, Const::Out_Slot_Gem_01},
    {{kCash, kCash, kCash}, 15, 5, Const::Out_Slot_Cash_01},
    {{kHammer, kHammer, kCash}, 11, 25, Const::Out_Slot_ConstructionPoints_02},
    {{kHammer, kHammer, kGem}, 11, 25, Const::Out_Slot_ConstructionPoints_02},
    {{kGem, kGem, kCash}, 5, 25, Const::Out_Slot_Gem_02},
    {{kGem, kGem, kHammer}, 5, 25, Const::Out_Slot_Gem_02},
    {{kCash, kCash, kGem}, 11, 2, Const::Out_Slot_Cash_02},
    {{kCash, kCash, kHammer}, 11, 2, Const::Out_Slot_Cash_02},
};

}  // namespace

std::span<const SlotOutcome> SlotOutcome::All() { return kOutcomes; }

int SlotOutcome::Draw() {
    std::vector<float> weights;
    for (const SlotOutcome& outcome : kOutcomes) weights.push_back(outcome.weight);
    const int index = AppUtils::GetRandomIndex(weights);
    // A negative index falls back to the last row, so the result can index All.
    return index >= 0 ? index : static_cast<int>(weights.size()) - 1;
}

PropPtr SlotOutcome::Reward() const {
    if (symbols[0] != kCash) return PropModel::New(symbols[0], amount);
    return PropModel::New(kCash,
                          NumberUtils::Mutifloat(DataStatic::player->GetSumIncome(), static_cast<float>(amount)));
}
