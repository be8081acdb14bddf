// What the game needs of the operating system besides drawing and sound: the log, a
// message box, opening a web address and ending the process. The runner and tests install
// their own implementation; the default writes to stderr and does nothing visible.
#pragma once
#include <memory>
#include <string>

namespace mg {

class Platform {
public:
    virtual ~Platform() = default;
    virtual void log(const std::string& tag, const std::string& text);
    virtual void messageBox(const std::string& title, const std::string& text);
    virtual void openURL(const std::string& address);
    virtual void exitProcess(int code);

    static Platform& get();
    static void set(std::unique_ptr<Platform> p);
};

// One line to the log (and the trace). Engine faults use it once per fault.
void logLine(const std::string& text);

}  // namespace mg
