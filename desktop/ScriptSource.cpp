// Script lines read on their own thread; see ScriptSource.h.
#include "desktop/ScriptSource.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

namespace mg {
namespace {

// One line, of which at most kMaxLine bytes are kept (a huge line must not take memory
// without bound); false at the end of the input.
bool readLine(std::istream& in, std::string& line, bool& cut) {
    line.clear();
    cut = false;
    bool any = false;
    char buf[4096];
    for (;;) {
        in.getline(buf, sizeof buf);
        const size_t got = size_t(in.gcount());
        const bool full = in.fail() && !in.eof() && got == sizeof buf - 1;  // no newline yet
        const bool ended = !full && !in.eof();                               // newline taken
        const size_t len = ended && got > 0 ? got - 1 : got;
        if (line.size() + len <= ScriptSource::kMaxLine)
            line.append(buf, len);
        else
            cut = true;
        any = any || got > 0;
        if (!full) return ended || any;
        in.clear();
    }
}

}  // namespace

struct ScriptSource::Shared {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::pair<std::string, bool>> lines;  // text, cut short
    bool ended = false;
    std::unique_ptr<std::ifstream> file;  // null: standard input
};

std::unique_ptr<ScriptSource> ScriptSource::open(const std::string& path) {
    auto shared = std::make_shared<Shared>();
    if (path != "-") {
        shared->file = std::make_unique<std::ifstream>(path);
        if (!*shared->file) return nullptr;
    }
    // Detached: a thread blocked reading a terminal cannot be woken, and the process may end
    // while it waits. It owns its share of the state, so nothing it touches goes away.
    std::thread([shared] {
        std::istream& in = shared->file ? static_cast<std::istream&>(*shared->file) : std::cin;
        std::string line;
        bool cut = false;
        while (readLine(in, line, cut)) {
            std::lock_guard lock(shared->mutex);
            shared->lines.emplace_back(std::move(line), cut);
            shared->arrived.notify_one();
        }
        std::lock_guard lock(shared->mutex);
        shared->ended = true;
        shared->arrived.notify_one();
    }).detach();
    return std::unique_ptr<ScriptSource>(new ScriptSource(std::move(shared)));
}

ScriptSource::~ScriptSource() = default;

ScriptSource::Status ScriptSource::next(std::string& line, std::chrono::milliseconds wait) {
    std::unique_lock lock(shared_->mutex);
    shared_->arrived.wait_for(lock, wait, [&] { return !shared_->lines.empty() || shared_->ended; });
    if (!shared_->lines.empty()) {
        auto& [text, cut] = shared_->lines.front();
        line = std::move(text);
        const Status st = cut ? Status::TooLong : Status::Line;
        shared_->lines.pop_front();
        return st;
    }
    return shared_->ended ? Status::End : Status::Pending;
}

}  // namespace mg
