#pragma once

#include <memory>

struct WorkShopInfo;

/// TODO(unbuilt): the workshop. Only what the player model uses is here.
class WorkShopModel {
public:
    explicit WorkShopModel(std::shared_ptr<WorkShopInfo>) {}

    void AddItem(int /*id*/) {}
};
