#pragma once

#include <string>

#include "platform/Service.h"

namespace platform {

/// Keeps a record of failures for the developers.
class CrashReports : public Service {
public:
    virtual void ReportUncaughtAsFatal() = 0;
    virtual void ReportNonFatal(const std::string& message) = 0;
    /// A line of context for the reports around it.
    virtual void Note(const std::string& message) = 0;
};

}  // namespace platform
