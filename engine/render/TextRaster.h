// Text layout shared by the backends: the size of the picture a TextSpec makes and its
// pixels. One line (breaking only at '\n') when the area has no width, else wrapped to the
// area's width; the lines are aligned inside the box, which is the area where it has a
// size and the text's own extent elsewhere. A font that cannot be opened leaves the box
// empty: the area, or no width and one font size of height.
#pragma once
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace mg {

struct TextBox {
    int width = 0, height = 0;
};

// Cheap where it can be (no rasterising for one line or a full area).
TextBox measureText(FontCache& fonts, const TextSpec& spec);

// ARGB8888 surface of exactly measureText's size (caller frees it), or nullptr when that
// size has no pixels. The size is also stored in *box when given.
SDL_Surface* renderText(FontCache& fonts, const TextSpec& spec, TextBox* box = nullptr);

}  // namespace mg
