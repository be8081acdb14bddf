// The process-wide services that every way of running the game sets up alike (the desktop
// runner, the device library's glue): where the game finds its files and keeps its settings,
// and scene changes reported to the trace.
#pragma once
#include <string>

namespace mg::session {

// Asset search paths (the replacement directory first when `assets` is not empty, then the
// pack) and the writable directory; forgets earlier missing-file reports.
void installFiles(const std::string& assets, const std::string& pack, const std::string& data);
// The persisted settings store, "UserDefault.kv" in the writable directory.
void installStore();
// Every scene change as {"ev":"scene","op":..,"name":..} in the trace.
void traceSceneChanges();

}  // namespace mg::session
