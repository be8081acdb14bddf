#include "engine/core/PicturePreloader.h"

namespace mg {

PicturePreloader::~PicturePreloader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PicturePreloader::start(std::vector<std::pair<std::string, std::string>> pictures, PictureDecoder decode) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++generation_;
        idle_.notify_all();
        queue_.assign(std::make_move_iterator(pictures.begin()), std::make_move_iterator(pictures.end()));
        ready_.clear();
        readyOrder_.clear();
        decode_ = decode;
        if (threaded_ && !worker_.joinable() && !queue_.empty()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void PicturePreloader::cancel(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++generation_;
    queue_.clear();
    ready_.clear();
    readyOrder_.clear();
    idle_.notify_all();  // nobody waits for a picture thrown away
    if (wait) idle_.wait(lock, [this] { return !busy_; });
}

bool PicturePreloader::take(const std::string& name, DecodedPicturePtr& picture) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Only a decode still wanted is worth waiting for (a cancel ends the wait).
    idle_.wait(lock, [&] { return !busy_ || decoding_ != name || decodingGeneration_ != generation_; });
    auto it = ready_.find(name);
    if (it == ready_.end()) {
        for (auto q = queue_.begin(); q != queue_.end(); ++q)
            if (q->first == name) {
                queue_.erase(q);
                break;
            }
        return false;
    }
    picture = std::move(it->second);
    ready_.erase(it);
    return true;
}

bool PicturePreloader::decodingNow(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return busy_ && decoding_ == name && decodingGeneration_ == generation_;
}

bool PicturePreloader::takeNext(std::string& name, DecodedPicturePtr& picture) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!threaded_ && readyOrder_.empty() && !queue_.empty()) {
        auto [next, path] = std::move(queue_.front());
        queue_.pop_front();
        name = std::move(next);
        picture = decode_ ? decode_(path) : nullptr;
        return true;
    }
    while (!readyOrder_.empty()) {
        name = std::move(readyOrder_.front());
        readyOrder_.pop_front();
        auto it = ready_.find(name);
        if (it == ready_.end()) continue;  // already taken by name
        picture = std::move(it->second);
        ready_.erase(it);
        return true;
    }
    return false;
}

size_t PicturePreloader::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + ready_.size() + (busy_ ? 1 : 0);
}

void PicturePreloader::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto [name, path] = std::move(queue_.front());
        queue_.pop_front();
        const uint64_t generation = generation_;
        const PictureDecoder decode = decode_;
        busy_ = true;
        decoding_ = name;
        decodingGeneration_ = generation;
        lock.unlock();
        DecodedPicturePtr picture = decode ? decode(path) : nullptr;
        lock.lock();
        busy_ = false;
        decoding_.clear();
        if (generation == generation_ && !ready_.count(name)) {
            readyOrder_.push_back(name);
            ready_.emplace(std::move(name), std::move(picture));
        } else {
            lock.unlock();
            picture.reset();  // a picture nobody wants any more is freed outside the lock
            lock.lock();
        }
        idle_.notify_all();
    }
}

}  // namespace mg
