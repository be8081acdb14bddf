// Picture preloading, owned here: what to decode ahead for which scene, and the lists that
// say so. Everything that preloads (the runner before its renderer exists, the launch, the
// loading screen, the tool that makes the pack's lists) speaks only to this class.
//
// Each scene's list is what the scene asked for the last time it was built: the loading
// screen decodes it ahead while it shows, so building the scene again costs little more
// than a frame. The lists come from the scenes themselves (nothing to keep in step with
// their tables) and are kept in "ScenePictures.json" in the writable directory, so a launch
// knows what the last one saw. A scene not built yet on this installation uses the list
// shipped in the pack ("FirstVisitPictures.json", made by tools/first_visit_pictures when the
// pack is built). Lost or damaged lists only mean pictures load when asked for.
//
// The mechanism stays in the engine: PicturePreloader decodes on a worker thread (or
// stepped, without threads), TextureCache takes ready pictures as textures and keeps an
// ahead preload across the renderer change when the new renderer decodes the same way.
// This class only decides which pictures, when, and what is learnt for next time.
#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "toolkit/SceneId.h"

namespace mg {
class Scene;
}

class ScenePictures {
public:
    // The launch: the first screen shown (the loading screen), before any scene id.
    struct Launch {};
    static constexpr Launch kLaunch{};

    // The first screen's pictures, started as the very first thing of a launch, before the
    // renderer exists, so that decoding runs while the window is made: `coming` is the
    // decoder of the renderer about to be made (a renderer decoding otherwise drops them).
    static void preloadFor(Launch, mg::PictureDecoder coming);
    // The same once the launch has its renderer: starts them now, unless they were started
    // ahead of it.
    static void preloadFor(Launch);
    // What the scene of `scene` will ask for: its recorded list, or the shipped one.
    static void preloadFor(SceneId scene);

    // Makes textures of decoded pictures for about one frame's share of game-thread time.
    // Returns the pictures still to come.
    static size_t uploadForOneFrame();
    // Forgets the rest of the preload (textures already made stay).
    static void cancel();

    // Builds the scene of `scene` with `build`; every picture asked for meanwhile, in order,
    // becomes its list for next time (kept only when a scene was built). The preload ends.
    using Build = std::function<std::shared_ptr<mg::Scene>()>;
    static std::shared_ptr<mg::Scene> record(SceneId scene, const Build& build);

    // The list preloadFor(scene) decodes; empty when there is none.
    static const std::vector<std::string>& listFor(SceneId scene);
    // Keeps `names` as the list of `scene` (what record does with what it saw).
    static void remember(SceneId scene, std::vector<std::string> names);
};
