#pragma once

#include "player/PropModel.h"
#include "save/PlayerInfo.h"

class BlueprintModel;

/// TODO(unbuilt): the construction yard. Only what the player model uses is here.
class ConstructionModel {
public:
    explicit ConstructionModel(std::shared_ptr<ConstructionInfo> info)
        : info_(std::move(info)), propCapacitys_(PropModel::Info2Model(info_->PropCapacity)) {}

    const std::shared_ptr<ConstructionInfo>& Info() const { return info_; }
    const PropList& PropCapacitys() const { return propCapacitys_; }
    void SetCapacity(PropList materials) {
        info_->PropCapacity = PropModel::Model2Info(materials);
        propCapacitys_ = std::move(materials);
    }
    std::shared_ptr<BlueprintModel> GetBlueprintModel(int /*houseId*/) const { return nullptr; }

private:
    std::shared_ptr<ConstructionInfo> info_;
    PropList propCapacitys_;
};
