#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

QUELLAN_ENUM(LogKind, Error, Assert, Warning, Info, Exception);

/// The game's log. Everything but information goes to standard error; listeners hear it all.
/// Main thread only.
namespace Log {

void Write(LogKind kind, std::string_view message);
inline void Info(std::string_view message) { Write(LogKind::Info, message); }
inline void Warning(std::string_view message) { Write(LogKind::Warning, message); }
inline void Error(std::string_view message) { Write(LogKind::Error, message); }
void Exception(const std::exception& failure);

/// The failure's type and message.
std::string Describe(const std::exception& failure);
inline bool IsFailure(LogKind kind) { return kind != LogKind::Info && kind != LogKind::Warning; }

Signal<LogKind, const std::string&>& OnMessage();

enum class Echo { Nothing, Problems, Everything };
/// Chooses what is written to standard error.
void SetEcho(Echo echo);

}  // namespace Log

/// Runs `step`; a failure is logged and goes no further.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}
