// The `marigold` runner as a child process for tests: arguments in, script lines through a
// pipe to its standard input, trace events (JSON lines) read back from its standard output.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mg::test {

class RunnerProcess {
public:
    // Starts the runner with these arguments (its path is built in). `inChild`, if given,
    // runs in the child just before the runner starts (limits, signal dispositions).
    explicit RunnerProcess(const std::vector<std::string>& args, std::function<void()> inChild = nullptr);
    ~RunnerProcess();
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    // Sends one script line and returns the events up to and including its ack (fails the
    // test if the runner ends or falls silent first).
    std::vector<nlohmann::json> line(const std::string& text);
    // Closes the script, reads the rest of the trace and returns the exit code.
    int finish();

    // The next trace event as soon as it arrives; false at the end of the output.
    bool nextEvent(nlohmann::json& out) { return readEvent(out); }
    // Ends the runner at once with SIGKILL, as a phone kills an app, and reaps it.
    void killNow();

    const std::vector<nlohmann::json>& trace() const { return trace_; }
    std::vector<nlohmann::json> events(const std::string& ev) const;

private:
    bool readEvent(nlohmann::json& out);  // false at the end of the output (or a hang)

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    int sent_ = 0;
    int exitCode_ = -1;
    std::string buffer_;
    std::vector<nlohmann::json> trace_;
};

// The runner's exit code for these arguments, with nothing on standard input.
int runnerExitCode(const std::vector<std::string>& args);

// A fresh directory under the system's temporary directory, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace mg::test
