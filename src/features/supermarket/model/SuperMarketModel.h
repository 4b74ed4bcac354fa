#pragma once

#include "factory/model/ForkliftModel.h"
#include "save/PlayerInfo.h"

/// TODO(unbuilt): the supermarket. Only what the player and chapter models use is here.
class SuperMarketModel {
public:
    explicit SuperMarketModel(const std::shared_ptr<SupermarketInfo>& info)
        : forklift_(std::make_shared<ForkliftModel>(info->forkliftInfo)) {}

    const std::shared_ptr<ForkliftModel>& GetForkliftModel() const { return forklift_; }

private:
    std::shared_ptr<ForkliftModel> forklift_;
};
