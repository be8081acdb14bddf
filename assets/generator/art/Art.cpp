// The icon set reader and the registry of templates.
#include "Art.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace mg::assets::art {

// Reads an icon set from JSON and finds the function that draws a given picture. While drawing, a
// template asks Context for icons, which looks them up in IconSet and records each name as used or
// missing. The template table is filled by the add functions on first use, and findTemplate
// returns pointers into it.
IconSet IconSet::load(const std::string& jsonPath) {
    IconSet set;
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in) {
        set.problem_ = "cannot open " + jsonPath;
        return set;
    }
    // With exceptions off, a syntax error gives a discarded value, which the next test turns into
    // a problem text.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("icons") || !doc["icons"].is_object()) {
        set.problem_ = jsonPath + " is not an icon set (damaged or truncated)";
        return set;
    }
    double w = doc.value("width", 128.0), h = doc.value("height", 128.0);
    for (auto& [name, v] : doc["icons"].items()) {
        if (!v.is_object() || !v.contains("body") || !v["body"].is_string()) continue;
        set.icons_[name] = Icon{v["body"].get<std::string>(), v.value("width", w), v.value("height", h)};
    }
    if (doc.contains("aliases") && doc["aliases"].is_object())
        for (auto& [name, v] : doc["aliases"].items())
            if (v.is_object() && v.contains("parent") && v["parent"].is_string())
                set.aliases_[name] = v["parent"].get<std::string>();
    if (set.icons_.empty()) set.problem_ = jsonPath + " holds no icons";
    return set;
}

std::optional<Icon> IconSet::find(const std::string& name) const {
    std::string n = name;
    // The limit ends alias loops such as a to b to a. Eight names are tried, so at most seven
    // aliases are followed.
    for (int hops = 0; hops < 8; ++hops) {
        if (auto it = icons_.find(n); it != icons_.end()) return it->second;
        auto a = aliases_.find(n);
        if (a == aliases_.end()) break;
        n = a->second;
    }
    return std::nullopt;
}

std::optional<Icon> Context::icon(const std::string& name) const {
    auto i = icons.find(name);
    (i ? used : missing).push_back(name);
    return i;
}

const std::map<std::string, Draw>& entries() {
    // Built once and const, so pointers into it stay valid until the program exits.
    static const std::map<std::string, Draw> all = [] {
        std::vector<Entry> list;
        addFaces(list);
        addOutfits(list);
        addBodyCare(list);
        addCeremony(list);
        addScreens(list);
        std::map<std::string, Draw> m;
        for (auto& e : list) m[e.match] = std::move(e.draw);  // a later entry of the same match wins
        return m;
    }();
    return all;
}

const Draw* findTemplate(const PictureSpec& pic) {
    auto& m = entries();
    // The exact name goes first, so one picture of a numbered series can have its own drawing.
    // Patterns are compared as plain text, %d included.
    if (auto it = m.find(pic.name); it != m.end()) return &it->second;
    if (!pic.pattern.empty())
        if (auto it = m.find(pic.pattern); it != m.end()) return &it->second;
    return nullptr;
}

}  // namespace mg::assets::art
