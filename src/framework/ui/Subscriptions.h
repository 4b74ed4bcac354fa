#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/events/Events.h"
#include "framework/events/Payload.h"

inline namespace CFramework {

/// Remembers the listeners and per-frame actions of one owner, so that they can all be taken back at once.
class Subscriptions {
public:
    using Listener = Callback<const Payload&>;

    /// Asking again for the same method changes nothing.
    void Listen(Events event, Listener listener);
    void EveryFrame(Action action);
    void Release();

private:
    std::vector<std::pair<Events, Listener>> listeners_;
    std::vector<Action> frameActions_;
};

}  // namespace CFramework
