#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/Service.h"

namespace platform {

/// How an address that was handed over fares. The opener may give up a while after it started, so this is looked at
/// again later, from the game's own thread.
struct LinkOpening {
    enum State { Opening, Opened, Failed };
    std::atomic<State> state = Opening;
};

/// Hands a web or mail address to the player's own browser or mail program.
class Links : public Service {
public:
    virtual std::shared_ptr<const LinkOpening> Open(const std::string& url) = 0;
};

}  // namespace platform
