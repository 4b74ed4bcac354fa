#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "framework/net/LoadManager.h"

inline namespace CFramework {

/// Reads the queued files one at a time, a block in each fixed step.
class LocalLoadHelper final : public Component {
public:
    static LocalLoadHelper& Inst();

    /// Joins a load of the same path, unless that already has this completion callback.
    void StartLoad(const std::string& path, Callback<const LoadedFile&> cb, ProgressCallback progressCb,
                   TextCallback errorCb);
    void StopLocalLoad(const std::string& path);

private:
    struct LocalRequest {
        LoadedFile file;
        std::vector<Callback<const LoadedFile&>> cb;
        Signal<float> progressCb;
        Signal<const std::string&> errorCb;
    };

    void OnFixedStep() override;

    static inline Ref<LocalLoadHelper> inst_;

    std::deque<LocalRequest> listLocalRequest_;
};

}  // namespace CFramework
