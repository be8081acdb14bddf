// Templates for the bride's hand and foot, the spa and mehndi pictures, the haldi body and paste.
#include "Art.h"
#include "Svg.h"

namespace mg::assets::art {

void addBodyCare(std::vector<Entry>& out) {
    (void)out;
}

}  // namespace mg::assets::art
