/*
 * Keeps a decode queue behind one mutex: the worker takes a picture from queue_, decodes it while
 * busy_ is set and puts it in ready_, where take or takeNext collects it. The worker reads and
 * decodes with the lock released, so start and cancel raise generation_, and the worker compares
 * it with its own copy to learn whether its result is still wanted. wake_ rouses the worker; idle_
 * rouses callers waiting for a decode to end. Without a worker, takeNext decodes on the caller's
 * thread.
 */
#include "engine/core/PicturePreloader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include "engine/io/FileUtils.h"
#include "engine/render/PngInfo.h"

namespace mg {
namespace {

// The size the file's header gives, reading only the header's bytes.
PictureSize headerSize(const std::string& path) {
    const int fd = FileUtils::openRegular(path, std::numeric_limits<uint64_t>::max());
    if (fd < 0) return {};
    uint8_t head[kPngHeaderBytes];
    size_t got = 0;
    // One read may return fewer bytes than asked for, so it goes on until the header is full. An
    // interrupted read is retried; end of file or an error leaves got short, and just those bytes
    // are parsed.
    while (got < sizeof head) {
        const ssize_t n = ::read(fd, head + got, sizeof head - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    const auto info = readPngHeader(std::span(head, got));
    return info ? PictureSize{info->width, info->height} : PictureSize{};
}

}  // namespace

PicturePreloader::~PicturePreloader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined with the lock released, since the worker must take the mutex again to see stopping_
    // and leave.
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
        // The thread is made for the first request that has pictures and serves later ones too. It
        // blocks on the mutex until this scope ends.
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
    // A header read under way is not waited for, as busy_ is set only around the decoder call; the
    // changed generation makes the worker drop that picture afterwards.
    if (wait) idle_.wait(lock, [this] { return !busy_; });
}

bool PicturePreloader::take(const std::string& name, DecodedPicturePtr& picture) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Only a decode still wanted is worth waiting for (a cancel ends the wait).
    idle_.wait(lock, [&] { return !busy_ || decoding_ != name || decodingGeneration_ != generation_; });
    auto it = ready_.find(name);
    if (it == ready_.end()) {
        // Off the queue, the picture is not decoded a second time by the worker while the caller
        // decodes it itself.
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

bool PicturePreloader::decodingNow(const std::string& name, PictureSize* size) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool now = busy_ && decoding_ == name && decodingGeneration_ == generation_;
    if (now && size) *size = decodingSize_;
    return now;
}

bool PicturePreloader::takeNext(std::string& name, DecodedPicturePtr& picture) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!threaded_ && readyOrder_.empty() && !queue_.empty()) {
        auto [next, path] = std::move(queue_.front());
        queue_.pop_front();
        name = std::move(next);
        // Decoding under the lock holds up no worker here, as there is none. One picture per call
        // lets the caller check its time budget in between; an unreadable one still returns true,
        // with a null picture.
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
    // A cancelled decode counts until it returns: with two queued, one decoding and one ready this
    // gives 4, and right after a cancel 1.
    return queue_.size() + ready_.size() + (busy_ ? 1 : 0);
}

void PicturePreloader::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        // The header is read while the picture is still queued: a caller asking for it
        // meanwhile takes it off the queue, as it would have before.
        const uint64_t generation = generation_;
        // Copied, because the queue may be changed or emptied once the lock is released.
        std::string name = queue_.front().first;
        const std::string path = queue_.front().second;
        lock.unlock();
        const PictureSize size = headerSize(path);
        lock.lock();
        // Taken by a caller or dropped meanwhile: on to whatever is queued now.
        if (generation != generation_ || queue_.empty() || queue_.front().first != name) continue;
        queue_.pop_front();
        const PictureDecoder decode = decode_;
        busy_ = true;
        decoding_ = name;
        decodingSize_ = size;
        decodingGeneration_ = generation;
        lock.unlock();
        DecodedPicturePtr picture = decode ? decode(path) : nullptr;
        lock.lock();
        busy_ = false;
        decoding_.clear();
        // If generation 4 is decoding and a cancel makes it 5, the result is dropped. A name
        // already ready keeps its first picture, and a null picture is stored too, so that take
        // can report it.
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
