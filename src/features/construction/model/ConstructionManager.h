#pragma once

/// TODO(unbuilt): the construction yard's service. Only what the boot, the scene changes and the orders use is here.
class ConstructionManager {
public:
    static ConstructionManager& Inst() {
        static ConstructionManager instance;
        return instance;
    }

    void Init() {}
    void Destory() {}

    bool IsUnlocked() const { return false; }
    int GetMaxNumByPropId(int /*propId*/) const { return 0; }
    int GetOrderNum() const { return 0; }
    void SetOrderNum(int /*num*/) {}
};
