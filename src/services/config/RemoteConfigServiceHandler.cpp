/*
 * Chains the start of the remote configuration through callbacks, so each step begins only when
 * the one before has answered. The caller's callback comes last, after activation.
 */
#include "services/config/RemoteConfigServiceHandler.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsServiceInstance.h"

namespace {

platform::RemoteConfig& Service() { return platform::Get<platform::RemoteConfig>(); }

}  // namespace

void RemoteConfigServiceHandler::Init(const platform::RemoteValues& defaults, Action fetchedCb) {
    const Action fetch = Closure(this, [=, this] { Fetch(fetchedCb); });
    // The lambda copies the defaults, because it may run after the caller's reference has ended.
    AnalyticsServiceInstance::InitIfOK(Closure(this, [=](bool) { Service().SetDefaults(defaults, fetch); }));
}

std::optional<std::string> RemoteConfigServiceHandler::GetRCValue(std::string_view key) const {
    return Service().Value(key);
}

void RemoteConfigServiceHandler::Fetch(const Action& fetchedCb) {
    Service().Fetch([fetchedCb] {
        Service().Activate([fetchedCb] {
            Log::Info("Task Complete");
            fetchedCb();
        });
    });
}
