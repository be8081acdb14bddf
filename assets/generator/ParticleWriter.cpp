// Particle plist writer. Keys are written in name order so the files are stable; integers
// (counts, blend factors, emitter type) as <integer>, everything else as <real>.
#include "ParticleWriter.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace mg::assets {

namespace {

// Gives up to six significant digits and drops trailing zeros, so -1.0 becomes "-1", 0.3 stays
// "0.3" and 1234567 becomes "1.23457e+06".
std::string realText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Each input character is looked at once, so the ampersand of an inserted entity is not escaped
// again: "a<b&c" becomes "a&lt;b&amp;c". Quotes pass through unchanged, which is valid because the
// result is used as element text, not inside an attribute.
std::string escapeXml(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '&') o += "&amp;";
        else if (c == '<') o += "&lt;";
        else if (c == '>') o += "&gt;";
        else o += c;
    }
    return o;
}

}  // namespace

// Builds the full key set in layers, where a later layer replaces an earlier one: defaults, then
// the settings of the spec, then the two keys taken from its own fields.
nlohmann::json particleKeys(const ParticleSpec& spec) {
    nlohmann::json k = {
        {"maxParticles", 40},
        {"duration", spec.burst ? 0.5 : -1.0},
        {"particleLifespan", 1.0},
        {"particleLifespanVariance", 0.3},
        {"angle", 90.0},
        {"angleVariance", 30.0},
        {"speed", 100.0},
        {"speedVariance", 30.0},
        {"gravityx", 0.0},
        {"gravityy", 0.0},
        {"sourcePositionVariancex", 0.0},
        {"sourcePositionVariancey", 0.0},
        {"sourcePositionx", 0.0},
        {"sourcePositiony", 0.0},
        {"startParticleSize", 24.0},
        {"startParticleSizeVariance", 6.0},
        {"finishParticleSize", 8.0},
        {"finishParticleSizeVariance", 2.0},
        {"startColorRed", 1.0},
        {"startColorGreen", 1.0},
        {"startColorBlue", 1.0},
        {"startColorAlpha", 1.0},
        {"startColorVarianceRed", 0.0},
        {"startColorVarianceGreen", 0.0},
        {"startColorVarianceBlue", 0.0},
        {"startColorVarianceAlpha", 0.0},
        {"finishColorRed", 1.0},
        {"finishColorGreen", 1.0},
        {"finishColorBlue", 1.0},
        {"finishColorAlpha", 0.0},
        {"finishColorVarianceRed", 0.0},
        {"finishColorVarianceGreen", 0.0},
        {"finishColorVarianceBlue", 0.0},
        {"finishColorVarianceAlpha", 0.0},
        {"rotationStart", 0.0},
        {"rotationStartVariance", 0.0},
        {"rotationEnd", 0.0},
        {"rotationEndVariance", 0.0},
        {"radialAcceleration", 0.0},
        {"radialAccelVariance", 0.0},
        {"tangentialAcceleration", 0.0},
        {"tangentialAccelVariance", 0.0},
        {"rotatePerSecond", 0.0},
        {"rotatePerSecondVariance", 0.0},
        {"maxRadius", 0.0},
        {"maxRadiusVariance", 0.0},
        {"minRadius", 0.0},
        {"minRadiusVariance", 0.0},
        {"emitterType", 0},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 771},
    };
    // Replaces a default or adds a new key; a setting of {"speed": 250} changes only the speed and
    // leaves speedVariance at 30.
    for (auto& [key, v] : spec.settings.items()) k[key] = v;
    // Assigned after the loop, so settings cannot override the texture name or the auto-remove
    // flag.
    k["textureFileName"] = spec.texture;
    k["autoRemoveOnFinish"] = spec.burst;
    return k;
}

std::string particlePlist(const ParticleSpec& spec) {
    // The element type follows the key name, not the JSON number type. A new key that must be
    // written as an integer has to be listed here, otherwise it comes out as <real>.
    static const std::set<std::string> integers = {"maxParticles", "emitterType", "blendFuncSource",
                                                   "blendFuncDestination"};
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // Kept in a named variable because items() refers to the object it iterates and does not own
    // it.
    const nlohmann::json keys = particleKeys(spec);
    for (auto& [key, v] : keys.items()) {  // nlohmann's object keeps keys sorted
        out += "    <key>" + key + "</key>\n    ";
        // The value's type is tested before the key name, since get<double>() throws on a string.
        // Integer keys are rounded, so a maxParticles of 40.6 is written as 41. A null, array or
        // object reaches a numeric branch and throws.
        if (v.is_boolean()) out += v.get<bool>() ? "<true/>" : "<false/>";
        else if (v.is_string()) out += "<string>" + escapeXml(v.get<std::string>()) + "</string>";
        else if (integers.count(key)) out += "<integer>" + std::to_string(std::llround(v.get<double>())) + "</integer>";
        else out += "<real>" + realText(v.get<double>()) + "</real>";
        out += "\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace mg::assets
