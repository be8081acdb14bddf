// Templates for backgrounds, level cards, title, panels, buttons and particle textures.
#include "Art.h"
#include "Svg.h"

namespace mg::assets::art {

void addScreens(std::vector<Entry>& out) {
    (void)out;
}

}  // namespace mg::assets::art
