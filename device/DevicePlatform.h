// The operating-system seam inside the device library: log lines go to the standard error
// (the system log on a device), and an exit the game asks for is handed to the glue, which
// reports it to the host from the frame call instead of ending the host's process itself.
#pragma once
#include <functional>

#include "engine/platform/Platform.h"

namespace mg {

class DevicePlatform : public Platform {
public:
    explicit DevicePlatform(std::function<void(int)> onExit) : onExit_(std::move(onExit)) {}
    void exitProcess(int code) override;

private:
    std::function<void(int)> onExit_;
};

}  // namespace mg
