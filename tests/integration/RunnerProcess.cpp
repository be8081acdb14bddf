// Child-process driver of the runner; see RunnerProcess.h.
#include "tests/integration/RunnerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

// A runner that says nothing for this long has hung; the test fails instead of waiting forever.
constexpr int kSilenceLimitMs = 120000;

// Starts the runner with the given descriptors as its standard streams; a negative err leaves it
// the test's own stderr. inChild runs in the child after the redirection, just before the runner
// replaces it. Returns the process id, or -1 if the fork failed.
pid_t spawn(const std::vector<std::string>& args, int in, int out, int err,
            const std::function<void()>& inChild = nullptr) {
    std::vector<std::string> all{MG_RUNNER_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of all, so they are taken only once that vector has
    // stopped growing.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in, 0);
        dup2(out, 1);
        if (err >= 0) dup2(err, 2);
        // Keeps other descriptors of the test process from reaching the runner; the copies made by
        // dup2 above stay open across execv.
        for (int fd = 3; fd < 256; ++fd) close(fd);
        if (inChild) inChild();
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    return pid;
}

// A runner ended by a signal gives 128 plus its number, so SIGKILL (9) gives 137; -1 means the
// wait itself failed.
int waitFor(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

RunnerProcess::RunnerProcess(const std::vector<std::string>& args, std::function<void()> inChild) {
    signal(SIGPIPE, SIG_IGN);  // a runner that ended must fail the test, not kill it
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipes";
        return;
    }
    pid_ = spawn(args, toChild[0], fromChild[1], -1, inChild);
    // The parent must drop the child's ends: while it held the write end of fromChild, reading
    // would never reach end of file after the runner ended.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    if (pid_ < 0) ADD_FAILURE() << "cannot start " << MG_RUNNER_EXE;
}

RunnerProcess::~RunnerProcess() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    // A negative exitCode_ means the process has not been waited for yet; waiting after the kill
    // leaves no zombie.
    if (pid_ > 0 && exitCode_ < 0) {
        kill(pid_, SIGKILL);
        waitFor(pid_);
    }
}

// Takes one line at a time from buffer_, which keeps the rest between calls, since a read may
// bring several lines or part of one. False means silence, end of output or a read error. The
// silence limit starts afresh with each wait for data.
bool RunnerProcess::readEvent(nlohmann::json& out) {
    for (;;) {
        if (size_t nl = buffer_.find('\n'); nl != std::string::npos) {
            const std::string text = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            out = nlohmann::json::parse(text, nullptr, false);
            if (out.is_discarded() || !out.is_object()) {
                ADD_FAILURE() << "trace line is not a JSON object: " << text;
                continue;
            }
            trace_.push_back(out);
            return true;
        }
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, kSilenceLimitMs) <= 0) {
            ADD_FAILURE() << "the runner fell silent";
            return false;
        }
        char chunk[65536];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, size_t(n));
    }
}

// Lines are numbered from 1 in the order sent, and the runner's ack repeats the number. Returns
// everything read up to and including that ack.
std::vector<nlohmann::json> RunnerProcess::line(const std::string& text) {
    const std::string bytes = text + "\n";
    if (write(in_, bytes.data(), bytes.size()) != ssize_t(bytes.size())) ADD_FAILURE() << "cannot send: " << text;
    const int number = ++sent_;
    std::vector<nlohmann::json> got;
    nlohmann::json e;
    while (readEvent(e)) {
        got.push_back(e);
        if (e.value("ev", "") == "ack" && e.value("line", 0) == number) return got;
    }
    ADD_FAILURE() << "no ack for line " << number << ": " << text;
    return got;
}

// Closing the input tells the runner there is no more to come. Its output is read to the end
// before the wait, since a runner blocked on a full pipe could not exit. A second call returns the
// stored code.
int RunnerProcess::finish() {
    if (in_ >= 0) close(in_);
    in_ = -1;
    nlohmann::json e;
    while (readEvent(e)) {
    }
    if (exitCode_ < 0 && pid_ > 0) exitCode_ = waitFor(pid_);
    return exitCode_;
}

void RunnerProcess::killNow() {
    if (pid_ <= 0 || exitCode_ >= 0) return;
    kill(pid_, SIGKILL);
    exitCode_ = waitFor(pid_);
}

std::vector<nlohmann::json> RunnerProcess::events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (auto& e : trace_)
        if (e.value("ev", "") == ev) out.push_back(e);
    return out;
}

int runnerExitCode(const std::vector<std::string>& args) {
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = spawn(args, devNull, devNull, devNull);
    close(devNull);
    return pid > 0 ? waitFor(pid) : -1;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "marigold-runner-XXXXXX").string();
    // path_ stays empty if no directory was made, and the destructor then removes nothing.
    if (mkdtemp(tmpl.data())) path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace mg::test
