// Plain text, wrapped at 100 columns, the same bytes for the same sources.
#include "Credits.h"

#include <fstream>
#include <sstream>

namespace mg::assets {

namespace {

// Fills each line with as many words as fit. Runs of white space and line breaks in the text
// collapse to one space, and a word is never split, so one longer than the width gets a line to
// itself and sticks out. Text without words gives an empty string, not a blank line.
std::string wrap(const std::string& text, const std::string& indent, size_t width = 100) {
    std::istringstream words(text);
    std::string out, line = indent, w;
    while (words >> w) {
        // A line longer than its indent already holds a word. The 1 is the joining space: a line
        // of 95 bytes still takes a word of 4, which makes 100, but not one of 5.
        if (line.size() > indent.size() && line.size() + 1 + w.size() > width) {
            out += line + "\n";
            line = indent;
        }
        if (line.size() > indent.size()) line += ' ';
        line += w;
    }
    if (line.size() > indent.size()) out += line + "\n";
    return out;
}

// A missing key and a value that is not a string both read as "", so a gap in the description
// leaves blank wording instead of throwing.
std::string field(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string creditsText(const nlohmann::json& d, const std::map<std::string, SourceUse>& used,
                        std::vector<std::string>* warnings) {
    std::string out = field(d, "title") + "\n" + std::string(field(d, "title").size(), '=') + "\n\n";
    out += wrap(field(d, "ours"), "") + "\n";
    std::string texts;
    int n = 0;
    for (auto& s : d.value("sources", nlohmann::json::array())) {
        auto u = used.find(field(s, "id"));
        if (u == used.end()) continue;
        // The number rises only for sources that are in use, so the printed list has no gaps.
        std::string title = std::to_string(++n) + ". " + field(s, "title");
        out += title + "\n" + std::string(title.size(), '-') + "\n";
        out += wrap("Used for: " + field(s, "what"), "   ");
        std::string from = field(s, "package");
        if (!u->second.version.empty()) from += ", version " + u->second.version;
        out += wrap("From: " + from, "   ");
        out += wrap("Author: " + field(s, "author"), "   ");
        out += wrap("Home: " + field(s, "url"), "   ");
        out += wrap("Licence: " + field(s, "licence") + " (full text at the end of this file)", "   ");
        if (!field(s, "modified").empty()) out += wrap("Changes: " + field(s, "modified"), "   ");
        if (!u->second.files.empty()) {
            std::string files;
            for (auto& f : u->second.files) files += (files.empty() ? "" : ", ") + f;
            out += wrap("In: " + files, "   ");
        }
        out += "\n";
        // Licence texts are collected apart and appended after the last entry; the repeated number
        // ties each text to its entry.
        texts += "\n" + std::string(100, '=') + "\n" + std::to_string(n) + ". " + field(s, "title") + ": " +
                 field(s, "licence") + "\n" + std::string(100, '=') + "\n\n";
        for (auto& f : s.value("licenceFiles", nlohmann::json::array())) {
            std::string path = f.is_string() ? f.get<std::string>() : "";
            std::ifstream in(path, std::ios::binary);
            std::ostringstream text;
            if (in) text << in.rdbuf();
            // An empty file counts as missing, so a licence heading is never followed by nothing
            // without a note.
            if (!in || text.str().empty()) {
                texts += "(The licence text was not found at " + path + " when this pack was made; it is at " +
                         field(s, "url") + ".)\n";
                if (warnings) warnings->push_back("credits: no licence text at " + path + " for " + field(s, "title"));
                continue;
            }
            texts += text.str();
            // Ends the text with a line break and a blank line, so whatever follows starts on a
            // line of its own.
            if (texts.back() != '\n') texts += '\n';
            texts += '\n';
        }
    }
    if (!texts.empty()) out += "Licence texts\n-------------\n" + texts;
    return out;
}

}  // namespace mg::assets
