#include "engine/core/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Platform.h"

namespace mg {

TexturePtr TextureCache::get(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    TexturePtr tex;
    const std::string path = FileUtils::get().fullPathFor(name);
    if (!path.empty()) {
        tex = Director::get().renderer().loadTexture(path);
        if (!tex) logLine("picture could not be decoded: " + name);
    }
    cache_.emplace(name, tex);
    return tex;
}

size_t TextureCache::purgeUnused() {
    size_t n = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second && it->second.use_count() == 1) {
            it = cache_.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

}  // namespace mg
