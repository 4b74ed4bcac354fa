#pragma once

#include "engine/core/Callback.h"
#include "framework/events/Events.h"
#include "framework/events/Payload.h"

inline namespace CFramework {

/// The one publish and subscribe channel of the game. Listeners are called at once, the last added first.
namespace EvtDispatcher {

using Listener = Callback<const Payload&>;

/// A listener added twice is called twice. One added during a dispatch is first called by the next.
void AddListener(Events event, Listener listener);
/// Removes every entry equal to the listener.
void RemoveListener(Events event, const Listener& listener);
void RemoveListener(Events event);
void RemoveAllListener();
/// Stays true after the event's listeners have been removed one by one.
bool HasEvent(Events event);

/// A listener that throws is logged; the others still run, and the raiser never hears of it.
void Trigger(Events event, const Payload& payload = {});

}  // namespace EvtDispatcher
}  // namespace CFramework
