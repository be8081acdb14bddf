#include "engine/core/TextureCache.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/PicturePreloader.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"

namespace mg {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TexturePtr TextureCache::get(const std::string& name) {
    if (recording_ && recordedSet_.insert(name).second) recorded_.push_back(name);
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    TexturePtr tex;
    DecodedPicturePtr picture;
    if (PictureSize size; preloader_ && preloader_->decodingNow(name, &size)) expectUpload(size);
    if (preloader_ && preloader_->take(name, picture) && picture) {
        tex = make(name, *picture);
    } else {
        // A damaged replacement falls back to the shipped picture (its size is what the
        // layout expects); each copy that cannot be decoded is logged once.
        FileUtils& files = FileUtils::get();
        for (const std::string& path : files.allPathsFor(name)) {
            tex = Director::get().renderer().loadTexture(path);
            if (tex) break;
            files.reportUnusable(path, "picture could not be decoded: " + name + " (" + path + ")");
        }
    }
    cache_.emplace(name, tex);
    return tex;
}

// The renderer may make the texture of a picture still being decoded while it waits (the
// size is the one the preloader read from the file's header).
void TextureCache::expectUpload(PictureSize size) {
    if (pictureSizeAllowed(size.width, size.height))
        Director::get().renderer().expectUpload(size.width, size.height);
}

// The texture of a preloaded picture, made as loadTexture would have made it.
TexturePtr TextureCache::make(const std::string& name, const DecodedPicture& picture) {
    TexturePtr tex = Director::get().renderer().upload(picture);
    if (!tex) logLine("picture could not be decoded: " + name);
    return tex;
}

void TextureCache::preload(const std::vector<std::string>& names) {
    const PictureDecoder decode = Director::get().hasRenderer() ? Director::get().renderer().pictureDecoder() : nullptr;
    aheadDecoder_ = nullptr;
    if (decode) start(names, decode, true);
}

void TextureCache::preloadAhead(const std::vector<std::string>& names, PictureDecoder decode) {
    if (!decode) return;
    start(names, decode, false);  // what is cached now belongs to the renderer on its way out
    aheadDecoder_ = decode;
}

void TextureCache::rendererChanged(PictureDecoder decode) {
    const PictureDecoder ahead = std::exchange(aheadDecoder_, nullptr);
    if (!ahead) return clear();
    // An ahead preload goes on for a renderer that decodes as it does; for any other it is
    // dropped unused (not waited for). What is cached belongs to the renderer going away.
    if (ahead != decode && preloader_) preloader_->cancel();
    cache_.clear();
    kept_.clear();
}

void TextureCache::start(const std::vector<std::string>& names, PictureDecoder decode, bool skipCached) {
    std::vector<std::pair<std::string, std::string>> pictures;
    std::unordered_set<std::string> seen;
    for (const std::string& name : names) {
        if ((skipCached && cache_.count(name)) || !seen.insert(name).second) continue;
        std::string path = FileUtils::get().findQuietly(name);
        if (!path.empty()) pictures.emplace_back(name, std::move(path));
    }
    if (!preloader_) {
        if (pictures.empty()) return;
        preloader_ = std::make_unique<PicturePreloader>();
    }
    preloader_->start(std::move(pictures), decode);
}

size_t TextureCache::uploadPreloaded(std::chrono::microseconds budget) {
    if (!preloader_) return 0;
    const auto start = std::chrono::steady_clock::now();
    std::string name;
    DecodedPicturePtr picture;
    while (preloader_->takeNext(name, picture)) {
        // A picture the scene asked for meanwhile is already cached; an undecodable one is
        // left to get(), which reports it.
        if (picture && !cache_.count(name)) cache_.emplace(name, make(name, *picture));
        picture.reset();
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    return preloader_->pending();
}

void TextureCache::cancelPreload() {
    if (preloader_) preloader_->cancel();
}

void TextureCache::startRecording() {
    recording_ = true;
    recorded_.clear();
    recordedSet_.clear();
}

std::vector<std::string> TextureCache::stopRecording() {
    recording_ = false;
    recordedSet_.clear();
    return std::move(recorded_);
}

size_t TextureCache::purgeUnused() {
    size_t n = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second && it->second.use_count() == 1 && !kept_.count(it->first)) {
            it = cache_.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

void TextureCache::clear() {
    // Nothing is left decoding once the cache is reset (a new renderer, a new test).
    aheadDecoder_ = nullptr;
    if (preloader_) preloader_->cancel(true);
    cache_.clear();
    kept_.clear();
}

size_t TextureCache::loadedCount() const {
    size_t n = 0;
    for (const auto& [name, tex] : cache_) n += tex != nullptr;
    return n;
}

}  // namespace mg
