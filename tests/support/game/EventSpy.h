#pragma once

#include <vector>

#include "framework/events/EvtDispatcher.h"

/// Keeps the payload of every raising of one event while it lives.
class EventSpy : public Object {
public:
    explicit EventSpy(Events event) : event_(event) { EvtDispatcher::AddListener(event, Bind(this, &EventSpy::Hear)); }
    ~EventSpy() override { EvtDispatcher::RemoveListener(event_, Bind(this, &EventSpy::Hear)); }

    std::vector<Payload> heard;

private:
    void Hear(const Payload& payload) { heard.push_back(payload); }

    Events event_;
};
