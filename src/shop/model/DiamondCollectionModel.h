#pragma once

#include <memory>

struct DiamondCollectionInfo;

/// TODO(unbuilt): the piggy bank. Only what the player model uses is here.
class DiamondCollectionModel {
public:
    explicit DiamondCollectionModel(std::shared_ptr<DiamondCollectionInfo>) {}

    void AddDiamondCost(int /*gemsSpent*/) {}
    void LevelCheck(int /*lv*/) {}
};
