#include "services/analytics/ExceptionReporter.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EvtDispatcher.h"
#include "platform/CrashReports.h"
#include "player/DataStatic.h"

QUELLAN_COMPONENT(ExceptionReporter);

void ExceptionReporter::OnCreate() {
    Log::OnMessage().Add(Bind(this, &ExceptionReporter::LogCallback));
    EvtDispatcher::AddListener(Events::CrashlyticsReport, Bind(this, &ExceptionReporter::Forward));
}

void ExceptionReporter::OnUpdate() {
    time_ += Clock::DeltaTime();
    if (DataStatic::ReportTimeInterval < 0 || time_ < DataStatic::ReportTimeInterval) return;
    time_ -= DataStatic::ReportTimeInterval;
    Forward();
}

void ExceptionReporter::LogCallback(LogKind kind, const std::string& message) {
    if (!DataStatic::ReportCrashlytics || static_cast<int>(kind) != DataStatic::ReportLogType) return;
    // The report's format leaves room for a stack trace, which the log does not have.
    reporterMessage_.push_back("<Custom>[" + message + "] \n ");
}

void ExceptionReporter::Forward() {
    if (!DataStatic::ReportCrashlytics) return;
    for (const std::string& message : std::exchange(reporterMessage_, {})) {
        Log::Warning(message);
        platform::Get<platform::CrashReports>().ReportNonFatal(message);
    }
    // When warnings are what is collected, the lines above have just come back.
    reporterMessage_.clear();
}
