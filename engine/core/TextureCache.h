// Pictures by name: resolved through the asset lookup, decoded once by the renderer and
// shared by every sprite that shows them. A missing picture is cached as missing too.
#pragma once
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace mg {

class TextureCache {
public:
    // nullptr for a missing or undecodable picture (reported once by the lookup).
    TexturePtr get(const std::string& name);
    // Forgets pictures no sprite holds any more.
    size_t purgeUnused();
    void clear() { cache_.clear(); }
    size_t size() const { return cache_.size(); }

private:
    std::unordered_map<std::string, TexturePtr> cache_;
};

}  // namespace mg
