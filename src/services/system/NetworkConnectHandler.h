#pragma once

#include "engine/scene/Component.h"

/// Watches the connection once a second. When it has been gone for a while, and remote configuration asks for it, a
/// dialog says so until it is back.
class NetworkConnectHandler final : public Component {
public:
    static inline Ref<NetworkConnectHandler> Inst;

    /// In game seconds.
    float startCheckTimer = 5;
    float autoRefreshTimeGap = 1;
    /// Failed checks in a row that are let pass.
    int tryMaxTimes = 20;
    bool isAutoClosePanel = true;
    QUELLAN_FIELDS(startCheckTimer, autoRefreshTimeGap, tryMaxTimes, isAutoClosePanel);

    /// Closes the dialog if the connection is back.
    void TryNetworkConnect();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Routine KeepChecking();
    void CheckNetworkConnect();
    void Dismiss();

    /// Stays set when the player closes the dialog, so that it does not come back during the same outage.
    bool isOpenPanel_ = false;
    int tryTimes_ = 0;
};
