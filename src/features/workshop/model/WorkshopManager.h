#pragma once

#include "data/Kinds.h"

/// TODO(unbuilt): the workshop's service. It answers as for a player who owns no item.
class WorkshopManager {
public:
    bool IsUnlocked() const { return false; }
    static WorkshopManager& Inst() {
        static WorkshopManager instance;
        return instance;
    }

    void Init() {}
    void AddItem(int /*id*/) {}
    float GetAdditionByType(AdditionType type) const { return type == AdditionType::OrderMoney ? 1 : 0; }
    float GetAdditionByType(eMachineType) const { return 1; }
};
