// The `marigold` executable: reads the options, then hands over to the runner.
// Exit codes: 0 normal end, 2 bad options or a run that could not be set up.
#define SDL_MAIN_HANDLED
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "desktop/Options.h"
#include "desktop/Runner.h"

namespace {

std::string executableDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path().string();
}

std::string homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

int main(int argc, char** argv) {
    mg::Runner::installSignalHandlers();
    mg::ParsedOptions parsed = mg::parseOptions(argc, argv, executableDir(argv[0]), homeDir());
    if (parsed.exitCode) return *parsed.exitCode;
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the runner handles SIGINT/SIGTERM itself
    int code = mg::Runner(std::move(parsed.options)).run();
    SDL_Quit();
    return code;
}
