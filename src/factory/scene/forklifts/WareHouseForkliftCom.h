#pragma once

#include <optional>

#include "factory/scene/forklifts/GoodsForkliftCom.h"

class LineCom;

/// Stacks what its lines make in the warehouse. Take route i leads to the mouth of line i's aisle, and give route i to
/// warehouse pile i.
class WareHouseForkliftCom final : public GoodsForkliftCom {
public:
    void GoToTake() override;
    void GoToGive() override;

    /// The pile with the *fewest* cases among those that have room, or among all when none has.
    size_t GetMaxCasePileIndex() const;
    /// The most that the next trip may carry.
    int GetMaxTransportNum() const;
    bool WarehouseHasRoom() const;

    std::vector<Ref<LineCom>> takeLines;
    /// Set while it is up an aisle, which it must leave the way it came: machines stand on either side.
    std::optional<Vec3> aisleMouth;
    /// The line of its last trip.
    std::optional<size_t> lastLine;

    QUELLAN_DERIVED_FIELDS(GoodsForkliftCom, takeLines);

private:
    void OnUpdate() override;
};
