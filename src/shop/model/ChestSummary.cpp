/*
 * Folds the rewards of several chests into one list for display. A single pass adds currencies and
 * cards to running sums found by prop id and sets blueprint pieces aside; the three groups are
 * then joined in a fixed order.
 */
#include "shop/model/ChestSummary.h"

#include "data/Const.h"
#include "factory/model/ManagerModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

PropList SummariseChests(const PropList& rewards) {
    // Both sums start in the list at zero, which fixes their order and lets the search below find
    // them. Those still at zero are dropped after the pass.
    PropList currencies{PropModel::New(Const::Money, 0), PropModel::New(Const::Star, 0)};
    PropList pieces;
    PropList cards;
    for (const PropPtr& reward : rewards) {
        const PropType type = reward->GetPropType();
        if (const PropPtr sum = PropModel::Find(type == PropType::Currency ? currencies : cards, reward->GetPropId())) {
            // What each chest paid, the workshop's bonus on stars included.
            sum->SetPropNum(sum->GetPropNum() + DataStatic::player->GrantedAmount(*reward));
        } else if (type == PropType::ManagerSoul) {
            // Later cards of the same id are added to this entry, so it has to be a copy;
            // otherwise the caller's reward would grow.
            cards.push_back(reward->Copy());
        } else if (type == PropType::HouseDebris) {
            // Pieces are not summed, so the caller's object can be shared.
            pieces.push_back(reward);
        }
    }
    std::erase_if(currencies, [](const PropPtr& sum) { return sum->GetPropNum() == 0; });
    // A stable sort keeps managers with equal stars in the order in which they first appeared.
    std::ranges::stable_sort(cards, std::greater{}, [](const PropPtr& card) {
        return DataStatic::player->GetManagerById(card->GetType2())->GetStar();
    });

    PropList summary = std::move(currencies);
    summary.insert(summary.end(), pieces.begin(), pieces.end());
    summary.insert(summary.end(), cards.begin(), cards.end());
    return summary;
}
