#pragma once

#include <memory>
#include <vector>

#include "services/analytics/RevenueReporters.h"

/// Hands every `OnGameRevenue` payload to each reporter in turn.
class RevenueStatic {
public:
    static void Init();
    static void OnDispose();

private:
    static void OnGameRevenue(const Payload& payload);

    static inline std::vector<std::unique_ptr<BaseRevenueReporter>> reporters_;
};
