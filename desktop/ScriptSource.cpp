// Script lines read on their own thread; see ScriptSource.h.
#include "desktop/ScriptSource.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

namespace mg {

struct ScriptSource::Shared {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> lines;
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
        while (std::getline(in, line)) {
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(std::move(line));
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
        line = std::move(shared_->lines.front());
        shared_->lines.pop_front();
        return Status::Line;
    }
    return shared_->ended ? Status::End : Status::Pending;
}

}  // namespace mg
