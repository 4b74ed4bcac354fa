/*
 * Each registration goes both to the shared dispatcher or updater and into a list here, which
 * Release walks to undo just what this owner added.
 */
#include "framework/ui/Subscriptions.h"

#include <algorithm>

#include "framework/events/EvtDispatcher.h"
#include "framework/time/SupportBehavior.h"

inline namespace CFramework {

void Subscriptions::Listen(Events event, Listener listener) {
    if (std::ranges::count(listeners_, std::pair(event, listener)) > 0) return;
    // Copied here, because the next line moves the listener into the list.
    EvtDispatcher::AddListener(event, listener);
    listeners_.emplace_back(event, std::move(listener));
}

void Subscriptions::EveryFrame(Action action) {
    if (std::ranges::count(frameActions_, action) > 0) return;
    SupportBehavior::AddUpdateAction(action);
    frameActions_.push_back(std::move(action));
}

void Subscriptions::Release() {
    // The list is emptied before the walk, so a second Release finds nothing to remove.
    for (const auto& [event, listener] : std::exchange(listeners_, {})) EvtDispatcher::RemoveListener(event, listener);
    for (const Action& action : std::exchange(frameActions_, {})) SupportBehavior::RemoveUpdateAction(action);
}

}  // namespace CFramework
