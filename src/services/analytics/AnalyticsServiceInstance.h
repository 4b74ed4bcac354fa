#pragma once

#include <vector>

#include "engine/core/Callback.h"

/// The analytics service's one start per process, which remote configuration and crash reports also wait for.
class AnalyticsServiceInstance {
public:
    /// Calls back with whether the service is available: at once when that is known, else when the start has ended.
    static void InitIfOK(const Callback<bool>& callback);
    static void RemoveCb(const Callback<bool>& callback) { std::erase(initCb_, callback); }

private:
    enum class Start { NotBegun, Pending, Available, Failed };

    static void Init();

    static inline Start start_ = Start::NotBegun;
    static inline std::vector<Callback<bool>> initCb_;
};
