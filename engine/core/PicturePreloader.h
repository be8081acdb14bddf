// Decodes picture files on a worker thread, so that a scene about to be built finds its
// pictures ready and only the cheap upload into textures is left for the game thread.
// The worker touches nothing but the files and the decoder function it is given: no game
// state, no renderer. One request at a time: a new one replaces what is still queued.
// Before decoding a picture the worker reads its file's header, so that whoever waits for
// that picture can be told its size without reading the file again.
#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace mg {

// Whether this build can run a worker thread: a browser build without threads cannot.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kPreloadThreaded = false;
#else
constexpr bool kPreloadThreaded = true;
#endif

// Width and height from a picture file's header; 0 x 0 when the header could not be read.
struct PictureSize {
    int width = 0, height = 0;
};

class PicturePreloader {
public:
    // Without a worker (`threaded` false) the same preload is stepped on the caller's thread:
    // takeNext decodes the next queued picture itself, so a frame that takes pictures under
    // a time budget decodes about a budget's worth of them.
    explicit PicturePreloader(bool threaded = kPreloadThreaded) : threaded_(threaded) {}
    ~PicturePreloader();  // waits for the picture being decoded, then ends the worker
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    // (name, full path) pairs to decode in order with `decode`; drops every earlier request
    // and every decoded picture not yet taken.
    void start(std::vector<std::pair<std::string, std::string>> pictures, PictureDecoder decode);
    // Drops what is queued and decoded; the picture being decoded is thrown away when done.
    // With `wait`, returns only once the worker is idle (no decoder call in progress).
    void cancel(bool wait = false);

    // The decoded picture of `name` (taken out of the preloader): at once when ready, after
    // waiting when it is being decoded right now. A picture still queued is taken off the
    // queue instead and false returned: the caller decodes it sooner itself than by waiting
    // behind the others. A picture the decoder could not read is reported as ready but null.
    bool take(const std::string& name, DecodedPicturePtr& picture);
    // True while the picture of `name` is being decoded for the current request; `size` then
    // gets the size its file's header gave.
    bool decodingNow(const std::string& name, PictureSize* size = nullptr) const;
    // Any one ready picture, in decoding order; false when none is ready. Stepped, the next
    // queued picture is decoded now when none is ready.
    bool takeNext(std::string& name, DecodedPicturePtr& picture);
    // Pictures queued or being decoded, and ready ones not yet taken.
    size_t pending() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::thread worker_;
    const bool threaded_;
    bool stopping_ = false, busy_ = false;
    std::string decoding_;            // the name being decoded while busy_
    PictureSize decodingSize_;        // and its header's size
    uint64_t decodingGeneration_ = 0;  // and the request it belongs to
    uint64_t generation_ = 0;
    PictureDecoder decode_ = nullptr;
    std::deque<std::pair<std::string, std::string>> queue_;
    std::deque<std::string> readyOrder_;
    std::unordered_map<std::string, DecodedPicturePtr> ready_;
};

}  // namespace mg
