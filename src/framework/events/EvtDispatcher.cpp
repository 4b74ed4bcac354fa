#include "framework/events/EvtDispatcher.h"

#include <fmt/format.h>

#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"

inline namespace CFramework {
namespace EvtDispatcher {
namespace {

using Listeners = std::vector<Listener>;

/// Shared, so that a list outlives a listener that drops it in the middle of a dispatch.
std::unordered_map<Events, std::shared_ptr<Listeners>>& Evts() {
    static std::unordered_map<Events, std::shared_ptr<Listeners>> evts;
    return evts;
}

std::shared_ptr<Listeners> ListenersOf(Events event) {
    const auto found = Evts().find(event);
    return found == Evts().end() ? nullptr : found->second;
}

/// Takes a copy: a listener may remove itself from the list while it runs.
void Call(Listener listener, Events event, const Payload& payload) {
    try {
        listener(payload);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("Event is Trigger:{}:{}", EnumName(event), Log::Describe(failure)));
    }
}

}  // namespace

void AddListener(Events event, Listener listener) {
    auto& listeners = Evts()[event];
    if (!listeners) listeners = std::make_shared<Listeners>();
    // With no dispatch walking the list, those whose owners have gone can be dropped unnoticed.
    if (listeners.use_count() == 1) std::erase_if(*listeners, [](const Listener& old) { return old.IsOrphaned(); });
    listeners->push_back(std::move(listener));
}

void RemoveListener(Events event, const Listener& listener) {
    if (const auto listeners = ListenersOf(event)) std::erase(*listeners, listener);
}

void RemoveListener(Events event) {
    if (const auto listeners = ListenersOf(event)) listeners->clear();
    Evts().erase(event);
}

void RemoveAllListener() { Evts().clear(); }

bool HasEvent(Events event) { return Evts().contains(event); }

void Trigger(Events event, const Payload& payload) {
    const auto listeners = ListenersOf(event);
    if (!listeners) return;
    for (size_t position = listeners->size(); position-- > 0;) {
        if (position >= listeners->size() || (*listeners)[position] == Listener()) {
            Log::Error("evt is NULL!!");
        } else {
            Call((*listeners)[position], event, payload);
        }
    }
}

}  // namespace EvtDispatcher
}  // namespace CFramework
