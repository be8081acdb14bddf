// Writes particle systems as XML property lists in the widely used particle-designer layout,
// with our own boolean autoRemoveOnFinish (true for bursts that end and remove themselves).
#pragma once
#include <string>

#include "Manifest.h"

namespace mg::assets {

// The full key set: designer defaults overlaid with the entry's settings.
nlohmann::json particleKeys(const ParticleSpec& spec);
std::string particlePlist(const ParticleSpec& spec);

}  // namespace mg::assets
