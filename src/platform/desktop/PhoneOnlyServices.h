#pragma once

#include "engine/core/Loop.h"
#include "platform/Haptics.h"
#include "platform/StoreListing.h"

// Services that only a phone has. On a desktop they answer with nothing, or with success.
namespace platform {

class SilentHaptics final : public Haptics {
public:
    void Play(int) override { ++played; }

    int played = 0;
};

class NoStoreListing final : public StoreListing {
public:
    void RequestReviewFlow(Outcome done) override { Answer(std::move(done), reviewRequestError); }
    void LaunchReviewFlow(Outcome done) override { Answer(std::move(done), reviewLaunchError); }
    void RequestInstallReferrer(std::function<void(std::optional<std::string>)> done) override {
        Answer(std::move(done), referrer);
    }

    // Set by tests.
    std::optional<std::string> reviewRequestError;
    std::optional<std::string> reviewLaunchError;
    std::optional<std::string> referrer;

private:
    static void Answer(Outcome done, std::optional<std::string> answer) {
        Loop::Post([done = std::move(done), answer = std::move(answer)] { done(answer); });
    }
};

}  // namespace platform
