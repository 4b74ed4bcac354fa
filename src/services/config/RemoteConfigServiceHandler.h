#pragma once

#include "engine/core/Callback.h"
#include "platform/RemoteConfig.h"

/// Takes the remote configuration service through its steps: defaults, fetch, activation.
class RemoteConfigServiceHandler final : public Object {
public:
    /// The service shares its start-up with the analytics back end, so this waits for that to answer either way.
    void Init(const platform::RemoteValues& defaults, Action fetchedCb);
    std::optional<std::string> GetRCValue(std::string_view key) const;

private:
    void Fetch(const Action& fetchedCb);
};
