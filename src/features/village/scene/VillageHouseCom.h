#pragma once

#include "factory/scene/BaseObjectCom.h"

class VillageHouseModel;

/// TODO(unbuilt): a village house. Only what the chapter's root uses is here.
class VillageHouseCom final : public BaseObjectCom {
public:
    void RewardComplete() {}
    void Init(std::shared_ptr<VillageHouseModel>) {}
    int GetId() const { return -1; }
};
