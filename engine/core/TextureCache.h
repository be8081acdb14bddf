// Pictures by name: resolved through the asset lookup, decoded once by the renderer and
// shared by every sprite that shows them. A missing picture is cached as missing too.
// Pictures a scene will need can be decoded ahead on a worker thread (preload) while the
// game thread makes their textures a few at a time; what no sprite holds any more is
// dropped after a scene change (purgeUnused), so memory follows the scenes on stage.
#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"

namespace mg {

class PicturePreloader;
struct PictureSize;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // nullptr for a missing or undecodable picture (reported once by the lookup).
    TexturePtr get(const std::string& name);
    bool contains(const std::string& name) const { return cache_.count(name) != 0; }

    // Starts decoding these pictures off the game thread, in order, replacing any earlier
    // preload; names already cached or not in the pack are skipped (and not reported).
    void preload(const std::vector<std::string>& names);
    // The same before the renderer exists, as the very first thing of a launch, so that
    // decoding runs while the window and renderer are made: `decode` is the decoder the
    // renderer about to be made will have. The renderer change that follows keeps this
    // preload if the new renderer decodes with `decode`, and drops it unused otherwise.
    void preloadAhead(const std::vector<std::string>& names, PictureDecoder decode);
    // Makes textures of preloaded pictures that are ready, until `budget` has passed (at
    // least one). get() takes a ready picture itself. Returns the pictures still to come.
    size_t uploadPreloaded(std::chrono::microseconds budget);
    // Forgets the rest of the preload (pictures already made stay cached).
    void cancelPreload();

    // Every name passed to get() between the two calls, in first-asked order.
    void startRecording();
    std::vector<std::string> stopRecording();

    // Forgets pictures no sprite holds any more, except kept ones.
    size_t purgeUnused();
    // A picture shown so often (the loading screen's) that it stays made between its uses.
    void keep(const std::string& name) { kept_.insert(name); }
    void clear();  // also ends any preload
    // A new renderer, decoding with `decode`, is being set (see preloadAhead).
    void rendererChanged(PictureDecoder decode);
    size_t size() const { return cache_.size(); }
    size_t loadedCount() const;  // pictures held with pixels (not missing ones)

private:
    TexturePtr make(const std::string& name, const DecodedPicture& picture);
    void start(const std::vector<std::string>& names, PictureDecoder decode, bool skipCached);
    void expectUpload(PictureSize size);

    std::unordered_map<std::string, TexturePtr> cache_;
    std::unique_ptr<PicturePreloader> preloader_;
    PictureDecoder aheadDecoder_ = nullptr;  // an ahead preload's decoder, until a renderer is set
    bool recording_ = false;
    std::vector<std::string> recorded_;
    std::unordered_set<std::string> recordedSet_;
    std::unordered_set<std::string> kept_;
};

}  // namespace mg
