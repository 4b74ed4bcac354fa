#pragma once

#include "Settings.h"

inline namespace CFramework {

/// Process-wide settings that remote configuration overrides.
struct AppStatic {
    /// Factor on the revenue reported to the analytics back end.
    static inline double FIREBASE_REVENUE_PER = 1;
    /// Factor on the revenue reported to the attribution service.
    static inline double ADJUST_REVENUE_PER = 1;
    /// An event token of the attribution service.
    static constexpr const char* BIAdjustKey = QUELLAN_BI_EVENT_TOKEN;
};

}  // namespace CFramework
