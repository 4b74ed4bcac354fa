/*
 * Starts the analytics service at the first request and shares the result with everyone who asks.
 * Requests made during the start queue in initCb_; later ones are answered at once from start_.
 */
#include "services/analytics/AnalyticsServiceInstance.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/Analytics.h"
#include "platform/CrashReports.h"

void AnalyticsServiceInstance::InitIfOK(const Callback<bool>& callback) {
    if (start_ == Start::NotBegun) Init();
    if (start_ == Start::Pending) {
        initCb_.push_back(callback);
    } else {
        callback(start_ == Start::Available);
    }
}

void AnalyticsServiceInstance::Init() {
    // Set before the check begins, so a callback that comes immediately is not overwritten.
    start_ = Start::Pending;
    platform::Get<platform::Analytics>().CheckDependencies([](const std::optional<std::string>& problem) {
        start_ = problem ? Start::Failed : Start::Available;
        if (problem) {
            Log::Error(fmt::format("The analytics service is not available: {}", *problem));
        } else {
            platform::Get<platform::CrashReports>().ReportUncaughtAsFatal();
            Log::Info("The analytics service has started");
        }
        // The queue is emptied before the calls, so a callback may use InitIfOK or RemoveCb
        // without disturbing this loop.
        for (const auto& callback : std::exchange(initCb_, {})) callback(!problem);
    });
}
