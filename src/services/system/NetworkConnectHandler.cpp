/*
 * Polls the connection from a routine and raises a dialog after a long enough run of failed
 * checks. OnCreate publishes the instance and starts the routine, while OnUpdate looks every
 * frame, so an open dialog need not wait for the next check to close. Both paths work on
 * isOpenPanel_ and tryTimes_, which Dismiss resets together.
 */
#include "services/system/NetworkConnectHandler.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/Device.h"
#include "player/DataStatic.h"
#include "services/config/RemoteConfigManager.h"
#include "services/system/panels/NetworkConnectPanel.h"

QUELLAN_COMPONENT(NetworkConnectHandler);

namespace {

bool IsOnline() { return platform::Get<platform::Device>().IsOnline(); }

void OnRCFetched() { DataStatic::IsOpenNetConnect = Mgr::remoteMgr->GetBoolValue(RemoteKey::CHECK_NETWORK); }

}  // namespace

void NetworkConnectHandler::TryNetworkConnect() {
    if (isOpenPanel_ && IsOnline()) Dismiss();
}

void NetworkConnectHandler::OnCreate() {
    Inst = this;
    EvtDispatcher::AddListener(Events::OnRCFetched, Closure(this, OnRCFetched));
    StartRoutine(KeepChecking());
}

void NetworkConnectHandler::OnUpdate() {
    if (isAutoClosePanel) TryNetworkConnect();
}

Routine NetworkConnectHandler::KeepChecking() {
    co_await Seconds(startCheckTimer);
    while (true) {
        CheckNetworkConnect();
        co_await Seconds(autoRefreshTimeGap);
    }
}

void NetworkConnectHandler::CheckNetworkConnect() {
    if (IsOnline()) {
        tryTimes_ = 0;
        if (isOpenPanel_ && isAutoClosePanel) Dismiss();
        isOpenPanel_ = false;
    } else if (!Mgr::inited) {
        // Failures before the managers are ready are not counted, so a slow start does not use up
        // the allowance.
        return;
    } else if (!DataStatic::IsOpenNetConnect) {
        // The remote switch can go off during an outage, and the dialog then goes with it.
        if (isOpenPanel_) Dismiss();
    } else if (isOpenPanel_ || tryTimes_ <= tryMaxTimes) {
        ++tryTimes_;
    } else {
        isOpenPanel_ = true;
        Mgr::uiMgr->Add<NetworkConnectPanel>();
    }
}

void NetworkConnectHandler::Dismiss() {
    tryTimes_ = 0;
    isOpenPanel_ = false;
    Mgr::uiMgr->Close<NetworkConnectPanel>();
}
