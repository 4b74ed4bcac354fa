#include "engine/core/Log.h"

#include <fmt/core.h>

namespace {

Log::Echo echoed = Log::Echo::Problems;
bool notifying = false;

}  // namespace

void Log::Write(LogKind kind, std::string_view message) {
    if (echoed == Echo::Everything || (echoed == Echo::Problems && kind != LogKind::Info)) {
        std::fputs(fmt::format("[{}] {}\n", EnumName(kind), message).c_str(), stderr);
    }
    // What a listener logs is not fed back to the listeners.
    if (notifying) return;
    notifying = true;
    Guarded([&] { OnMessage()(kind, std::string(message)); });
    notifying = false;
}

void Log::Exception(const std::exception& failure) { Write(LogKind::Exception, Describe(failure)); }

std::string Log::Describe(const std::exception& failure) {
    return FullTypeName(typeid(failure)) + ": " + failure.what();
}

Signal<LogKind, const std::string&>& Log::OnMessage() {
    // Never destroyed: destructors of other statics may still log.
    static auto& signal = *new Signal<LogKind, const std::string&>;
    return signal;
}

void Log::SetEcho(Echo echo) { echoed = echo; }
