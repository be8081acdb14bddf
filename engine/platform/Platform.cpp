/*
 * Provides the default operating system services and holds the one installed Platform. Apart from
 * log(), the defaults report to the trace.
 */
#include "engine/platform/Platform.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/platform/Trace.h"

namespace mg {
namespace {
std::unique_ptr<Platform>& slot() {
    // Built on first use, so get() works before any set().
    static std::unique_ptr<Platform> p = std::make_unique<Platform>();
    return p;
}
}  // namespace

void Platform::log(const std::string& tag, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", tag.c_str(), text.c_str());
}
void Platform::messageBox(const std::string& title, const std::string& text) {
    Trace::emit({{"ev", "messagebox"}, {"title", title}, {"text", text}});
}
void Platform::openURL(const std::string& address) { Trace::emit({{"ev", "url"}, {"address", address}}); }
void Platform::exitProcess(int code) {
    // Traced first, because std::exit does not return.
    Trace::emit({{"ev", "exit"}, {"code", code}});
    std::exit(code);
}

Platform& Platform::get() { return *slot(); }
// Null restores the default, so get() has an object to dereference.
void Platform::set(std::unique_ptr<Platform> p) { slot() = p ? std::move(p) : std::make_unique<Platform>(); }

void logLine(const std::string& text) {
    Trace::emit({{"ev", "log"}, {"text", text}});
    // With a sink installed the trace already carries the line.
    if (!Trace::enabled()) Platform::get().log("engine", text);
}

}  // namespace mg
