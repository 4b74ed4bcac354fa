#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// While remote configuration asks for it, collects the log messages of one kind and forwards them to the crash
/// reports, on a timer or on `CrashlyticsReport`.
class ExceptionReporter final : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    void LogCallback(LogKind kind, const std::string& message);
    void Forward();

    std::vector<std::string> reporterMessage_;
    double time_ = 0;
};
