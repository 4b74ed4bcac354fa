/*
 * Rolls what a chest holds from its row in Const::TBoxSoulParams. RollChest has the blueprint
 * chest draw house pieces and any other chest draw manager cards, then adds money and order coins
 * from columns of the same row. Both kinds of draw go through Pool, which picks by weight from the
 * reward tables. Player state is only read, to decide which cards and pieces may enter the pool
 * and how much money to add.
 */
#include "shop/model/ChestRoll.h"

#include "data/Const.h"
#include "data/DicStatic.h"
#include "engine/core/Random.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/BlueprintModel.h"
#include "features/construction/model/ConstructionModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"

namespace {

using ChestRow = std::array<int, 8>;

/// Rewards with their weights.
class Pool {
public:
    // The reward is built before the test because `accepts` has to look at it. Rows with a weight
    // of zero or less stay out, so the totals in ends_ rise strictly and each reward owns at least
    // one roll.
    void Add(int poolType, auto&& accepts) {
        for (const auto& row : DicStatic::GetTCPDataByType(poolType)) {
            PropPtr reward = PropModel::New(row->Reward);
            if (row->Probability <= 0 || !accepts(*reward)) continue;
            rewards_.push_back(std::move(reward));
            // Weights of 5, 3 and 2 give the running totals 5, 8 and 10.
            ends_.push_back(Total() + row->Probability);
        }
    }

    bool IsEmpty() const { return rewards_.empty(); }

    // Needs a pool that is not empty. The roll stays below Total(), and the first total above it
    // names the reward: with totals 5, 8 and 10, a roll of 4 takes the first reward and a roll of
    // 5 the second. Handing out a copy lets AddCard raise a count without changing the pool.
    PropPtr Draw() const {
        return rewards_.at(std::ranges::upper_bound(ends_, Random::Range(0, Total())) - ends_.begin())->Copy();
    }

private:
    int Total() const { return ends_.empty() ? 0 : ends_.back(); }

    // Runs parallel to ends_: the reward at an index is drawn up to the total at the same index.
    PropList rewards_;
    std::vector<int> ends_;  ///< The running total of the weights.
};

/// From the row's value in that column to its value in the next, both included.
int RollBetween(const ChestRow& row, int column) { return Random::Range(row[column], row[column + 1] + 1); }

/// A chest holds no card that the player could not use yet.
bool IsEligible(const PropModel& card) {
    constexpr int kFieldForklifts = 11, kLineForklifts = 12, kWarehouse = 13;
    const auto manager = DataStatic::player->GetManagerById(card.GetType2());
    if (!manager) return false;
    // Manager types up to Pack are tied to a machine, so their cards wait until that machine
    // exists and is unlocked.
    if (manager->GetManagerType() <= eManagerType::Pack) {
        const auto machine = DataStatic::player->GetMachineByManager(manager);
        return machine && machine->IsUnlocked();
    }
    const PlayerRecordModel& record = *DataStatic::playerRecord;
    // These three managers wait for a milestone in the player's record; the rest are open at once.
    switch (manager->GetId()) {
        case kFieldForklifts: return record.GetProducedQuellanNum() >= Const::MaxProducedQuellanNum;
        case kLineForklifts: return record.GetSoldQuellanNum() >= Const::MaxSoldQuellanNum;
        case kWarehouse: return record.GetOrderFinishedNum() >= Const::MaxOrderFinishedNum;
        default: return true;
    }
}

// Keeps one entry per manager by adding repeats to its count. RollCards relies on this when it
// takes the list's size for the number of kinds.
void AddCard(PropList& cards, PropPtr card) {
    const auto same = std::ranges::find(cards, card->GetType2(), &PropModel::GetType2);
    if (same == cards.end()) {
        cards.push_back(std::move(card));
    } else {
        (*same)->SetPropNum((*same)->GetPropNum() + card->GetPropNum());
    }
}

PropList RollCards(const ChestRow& row) {
    Pool pool;
    pool.Add(row[Const::TBoxToolIndex], IsEligible);
    PropList cards;
    for (int draws = RollBetween(row, Const::TBoxSoulNumIndex); draws > 0 && !pool.IsEmpty(); --draws) {
        // Once the chest holds BoxMaxSoulNum managers, each further draw adds one card to a random
        // one of them instead of bringing in a new one. The number of draws is therefore kept
        // while the number of kinds is capped.
        const bool hasAllKinds = std::ssize(cards) >= Const::BoxMaxSoulNum;
        AddCard(cards, hasAllKinds ? PropModel::New(cards[Random::Range(0, Const::BoxMaxSoulNum)]->GetPropId(), 1)
                                   : pool.Draw());
    }
    return cards;
}

// No yard, or no blueprint for the house, counts as no.
bool CanGetBlueprint(const VillageHouseModel& house) {
    const auto yard = DataStatic::player->VModel();
    const auto blueprint = yard ? yard->GetBlueprintModel(house.GetId()) : nullptr;
    return blueprint && blueprint->CanGetBluePrint();
}

PropList RollPieces(const ChestRow& row) {
    Pool pool;
    size_t houseRow = Const::TBoxBlue_VHouse1;
    for (const auto& house : DataStatic::player->GetVillageHouses()) {
        // The first house takes part without the blueprint check.
        if (houseRow == Const::TBoxBlue_VHouse1 || CanGetBlueprint(*house)) {
            pool.Add(Const::TBoxSoulParams.at(houseRow)[Const::TBoxToolIndex], [](const PropModel&) { return true; });
        }
        // Moves on for skipped houses too, because the rows match the houses by position.
        // Advancing only for accepted houses would give the later ones a wrong table.
        ++houseRow;
    }
    PropList pieces;
    // Equal pieces stay separate entries here, unlike cards.
    for (int draws = RollBetween(row, Const::TBoxBlueNumIndex); draws > 0 && !pool.IsEmpty(); --draws) {
        pieces.push_back(pool.Draw());
    }
    return pieces;
}

}  // namespace

ChestReward RollChest(ChestType type) {
    const ChestRow& row = Const::TBoxSoulParams.at(static_cast<size_t>(type));
    PropList rewards = type == ChestType::ShopPanel_BLUEPRINTCHEST ? RollPieces(row) : RollCards(row);
    // The column multiplies the player's summed income: an income of 200 and a value of 30 give
    // 6000. At zero the chest has no money entry.
    if (const int minutes = row[Const::TBoxMoneyPerIndex]; minutes > 0) {
        rewards.push_back(PropModel::New(Const::Money, DataStatic::player->GetSumIncome() * minutes));
    }
    // Tests the upper end of the range, so a range from 0 to 5 still adds an entry, whose amount
    // may be 0.
    if (row[Const::TBoxStarNumIndex + 1] > 0) {
        rewards.push_back(PropModel::New(Const::Star, RollBetween(row, Const::TBoxStarNumIndex)));
    }
    return {std::move(rewards), type};
}
