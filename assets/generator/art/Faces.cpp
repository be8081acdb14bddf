// Templates for the bride's face and its makeup and jewellery layers, the groom's face and outfits.
#include "Art.h"
#include "Svg.h"

namespace mg::assets::art {

void addFaces(std::vector<Entry>& out) {
    (void)out;
}

}  // namespace mg::assets::art
