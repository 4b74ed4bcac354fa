/*
 * Picks a spot for a customer at a row of shelves or at a counter, drawn afresh on each call.
 */
#include "features/supermarket/scene/ShopFittings.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/motion/Animation.h"
#include "engine/motion/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/ProviderCom.h"
#include "factory/scene/ReceiverCom.h"

QUELLAN_COMPONENT(GoodsShelvesCom);
QUELLAN_COMPONENT(ShopWorkerCom);

Vec3 GoodsShelvesCom::GetPos() const {
    constexpr float kStandOff = 1.5f;
    const Vec3 centre = Owner().Position();
    // The row's own x starts both bounds, so a row without children still gives a place; children
    // at 3 and 7 around 5 give an x from 3 to 7.
    float least = centre.x;
    float most = centre.x;
    for (const auto& child : Owner().ChildList()) {
        least = std::min(least, child->Position().x);
        most = std::max(most, child->Position().x);
    }
    return {Random::Range(least, most), centre.y, centre.z + kStandOff};
}

Vec3 ShopWorkerCom::GetCheckoutPos() const {
    constexpr float kAcrossCounter = 2.2f;
    return Owner().Position() + Vec3(kAcrossCounter, 0, Random::Range(-2.0f, 1.0f));
}
