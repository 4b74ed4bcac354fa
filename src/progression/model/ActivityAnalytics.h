#pragma once

#include "data/Const.h"
#include "engine/core/Format.h"
#include "framework/services/Mgr.h"
#include "services/analytics/AnalyticsManager.h"

/// Sends an analytics event under the activities' prefix.
inline void ReportActivityEvent(const std::string& name) { Mgr::analyMgr->Event(Format(Const::ACTIVITY, name)); }
