#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Collects what is logged while it lives, and keeps that off standard error.
class LogSpy : public Object {
public:
    LogSpy() {
        Log::SetEcho(Log::Echo::Nothing);
        Log::OnMessage().Add(Bind(this, &LogSpy::Hear));
    }
    ~LogSpy() override { Log::SetEcho(Log::Echo::Problems); }

    /// Errors and exceptions.
    std::vector<std::string> errors;
    /// Warnings and information.
    std::vector<std::string> notes;

private:
    void Hear(LogKind kind, const std::string& message) { (Log::IsFailure(kind) ? errors : notes).push_back(message); }
};
