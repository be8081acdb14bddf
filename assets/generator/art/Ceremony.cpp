// Templates for rings, the car, the invitation card, Ganesh, the wedding and house-entry props.
#include "Art.h"
#include "Svg.h"

namespace mg::assets::art {

void addCeremony(std::vector<Entry>& out) {
    (void)out;
}

}  // namespace mg::assets::art
