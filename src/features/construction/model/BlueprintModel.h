#pragma once

/// TODO(unbuilt): one house's blueprint. Only what the player model uses is here.
class BlueprintModel {
public:
    void UpdateBarsh() {}
    bool CanGetBluePrint() const { return false; }
};
