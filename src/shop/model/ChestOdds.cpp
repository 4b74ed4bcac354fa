/*
 * Lists what a chest may hold, each entry with its "one in so many", and turns such a number into
 * a percentage text. Of picks the managers or blueprint pieces by chest type. ShareText works in
 * whole numbers, so its rounding does not depend on floating point.
 */
#include "shop/model/ChestOdds.h"

#include "data/Const.h"
#include "engine/core/Format.h"
#include "factory/model/ManagerModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

namespace {

using Cells = std::vector<ProbabilityModel>;

constexpr int kCommon = 0;
constexpr int kLegendary = 2;
constexpr int kPiecesAcross = 3;

Cells WithCards(Cells cells, const ModelList<ManagerModel>& managers) {
    for (const auto& manager : managers) {
        // The count by rarity leaves out the village's and the yard's managers, and may be 0 for one of them.
        const size_t peers = DataStatic::player->GetManagersByRarity(manager->GetStar()).size();
        // Four managers of the same rarity give one in 4 each. When the count is 0, the size of
        // the given list stands in, which cannot be 0 inside this loop.
        cells.push_back(
            {eProbability::manager, {}, manager->GetId(), static_cast<int>(peers ? peers : managers.size())});
    }
    return cells;
}

Cells Pieces() {
    const auto houses = DataStatic::player->GetVillageHouses();
    const int count = static_cast<int>(houses.size()) * Const::MaxBrashNum;
    Cells cells;
    for (const auto& house : houses) {
        for (int piece = 0; piece < Const::MaxBrashNum; ++piece) {
            // Piece 5 becomes column 1, row 2. The count spans all houses, so two houses double
            // it.
            cells.push_back(
                {eProbability::blue, {house->GetId(), piece / kPiecesAcross, piece % kPiecesAcross}, -1, count});
        }
    }
    return cells;
}

}  // namespace

Cells ChestOdds::Of(ChestType type) {
    using enum ChestType;
    const PlayerModel& player = *DataStatic::player;
    // Both keep the default of one in 1, which ShareText writes as "100%".
    const Cells currencies{{eProbability::money}, {eProbability::star}};
    switch (type) {
        case ShopPanel_FREECHEST:
        case ShopPanel_RARECHEST: return WithCards(currencies, player.GetManagersByRarity(kCommon));
        case ShopPanel_EPICCHEST: return WithCards(currencies, player.GetManagersByRarity(kLegendary));
        case ShopPanel_ARCHITECTUREECHEST: return WithCards({}, player.GetManagersByType(eManagerType::Construction));
        case ShopPanel_HOUSEOWNERCHEST: return WithCards({}, player.GetManagersByType(eManagerType::Village));
        case ShopPanel_BLUEPRINTCHEST: return Pieces();
        default: return {};
    }
}

std::string ChestOdds::ShareText(int oneIn) {
    constexpr int kHundredths = 10'000;
    // This also takes 0 and negative numbers, which keeps a zero divisor out of the lines below.
    if (oneIn <= 1) return "100%";
    // Beyond 1, only 2, 5 and 10 divide ten: "50.0%", "20.0%" and "10.0%".
    if (10 % oneIn == 0) return Format("{0}.0%", 100 / oneIn);
    int share = kHundredths / oneIn;
    const int twiceTheRest = kHundredths % oneIn * 2;
    // Comparing twice the remainder with the divisor finds the half exactly. For 6, 1666 leaves 4,
    // and 8 exceeds 6, so it shows "16.67%". For 32, 312 leaves 16, a tie, and the even 312 stays:
    // "3.12%".
    if (twiceTheRest > oneIn || (twiceTheRest == oneIn && share % 2 == 1)) ++share;
    return Format("{0}.{1:00}%", share / 100, share % 100);
}
