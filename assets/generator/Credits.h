// The pack's credits file: for each work of others the pack holds (the icon set, the soundfont,
// the fonts), what it is used for, its author, its licence, a note of any change made to it and
// the licence's full text. Its wording lives in assets/credits.json.
#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mg::assets {

// What the pack took from one source: the exact version (if known) and the pack files holding it.
struct SourceUse {
    std::string version;
    std::vector<std::string> files;
};

// The credits text for the sources in `used` (by their "id" in the description), in the
// description's order. A licence file that cannot be read is noted in the text (with the
// licence's address) and in `warnings`.
std::string creditsText(const nlohmann::json& description, const std::map<std::string, SourceUse>& used,
                        std::vector<std::string>* warnings);

}  // namespace mg::assets
