#pragma once

#include "engine/scene/Component.h"

/// Offers the offline earnings on the player's return, and keeps the time of their leaving up to date.
class OfflineTimeCounter final : public Component {
public:
    static inline Ref<OfflineTimeCounter> Inst;

    /// Makes the one instance, which survives scene loads.
    static void Init();
    static void CheckOffline();

    void HandleOfflineReward();
    /// Records that the player was here just now, unless a scene is loading or an absence waits to be paid.
    void Save();

private:
    void OnStart() override { HandleOfflineReward(); }
    void OnAppFocus(bool focused) override { focused ? HandleOfflineReward() : Save(); }
    void OnAppQuit() override { Save(); }
    void OnUpdate() override;

    float sinceSave_ = 0;
};
