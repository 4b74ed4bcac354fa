/*
 * Sizes up one list of goods that the constructor fetches once.
 */
#include "features/orders/model/WarehouseStock.h"

#include <cmath>

#include "data/Const.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

WarehouseStock::WarehouseStock() : goods_(DataStatic::player->GetWareHouseProps()) {}

int WarehouseStock::Total() const {
    int total = 0;
    for (const PropPtr& good : goods_) total += good->GetPropNumToInt();
    return total;
}

PropPtr WarehouseStock::Largest() const {
    // max_element gives the end iterator for an empty list, so that case answers with zero cases
    // of Const::Cutted.
    if (goods_.empty()) return PropModel::New(Const::Cutted, 0);
    return (*std::ranges::max_element(goods_, {}, &PropModel::GetPropNumToInt))->Copy();
}

PropPtr WarehouseStock::Demand(float minutes) const {
    const PropPtr produce = DataStatic::player->GetProduceHighest();
    const PropPtr stored = PropModel::Find(goods_, produce->GetPropId());
    // A stock of 100, an output of 12 and 2.5 minutes give 33 + 30 = 63 cases; without stock only
    // the output counts.
    const int third = stored ? stored->GetPropNumToInt() / 3 : 0;
    const float cases = static_cast<float>(third) + static_cast<float>(produce->GetPropNumToInt()) * minutes;
    return PropModel::New(produce->GetPropId(), static_cast<int>(std::ceil(cases)));
}
