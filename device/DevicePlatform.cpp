/*
 * Traces an exit request, then passes its code to the stored handler, if any.
 */
#include "device/DevicePlatform.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Trace.h"

namespace mg {

void DevicePlatform::exitProcess(int code) {
    Trace::emit({{"ev", "exit"}, {"code", code}});
    if (onExit_) onExit_(code);
}

}  // namespace mg
