#include "engine/core/Log.h"

#include <fmt/core.h>

namespace {

Log::Echo echoed = Log::Echo::Problems;
bool notifying = false;

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Sanitized builds report leaks at exit, and these libraries of the system never free a little of what they take: the
// font matcher a few patterns per font, the GL driver its screen, the desktop message bus a buffer. Their lines would
// stand before every leak of ours and fail every run. Every program logs, so the hooks live here.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)

// Once the GL driver is unloaded the report cannot name it, and so cannot leave it out: keep every library loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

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
