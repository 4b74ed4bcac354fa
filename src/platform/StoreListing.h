#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Service.h"

namespace platform {

/// The game's page in the store it was installed from: its review prompt and the link that led the player there.
class StoreListing : public Service {
public:
    /// Receives an error code, or nothing on success.
    using Outcome = std::function<void(std::optional<std::string> error)>;

    virtual void RequestReviewFlow(Outcome done) = 0;
    virtual void LaunchReviewFlow(Outcome done) = 0;
    virtual void RequestInstallReferrer(std::function<void(std::optional<std::string> referrer)> done) = 0;
};

}  // namespace platform
