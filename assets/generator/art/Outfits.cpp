// Templates for the bride's dresses and jewellery, the couple and the other characters.
#include "Art.h"
#include "Svg.h"

namespace mg::assets::art {

void addOutfits(std::vector<Entry>& out) {
    (void)out;
}

}  // namespace mg::assets::art
