// A small C++ lexer, just enough to find string literals: it skips // and /* */ comments and
// character literals, reads ordinary, prefixed (u8, L, u, U) and raw literals, and joins
// literals that stand next to each other as the compiler does.
#include "SourceScan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace mg::assets {

namespace {

// The entries are compared with text already lower-cased, so each must be written in lower case
// with its leading dot.
const char* const kExtensions[] = {".png", ".plist", ".mp3", ".wav", ".ttf"};

// Case does not matter: "Hand.PNG" passes. At least one character must stand before the extension,
// and it may not be a slash, so "img/.png" is refused just as ".png" is.
bool endsWithAssetExtension(const std::string& s) {
    std::string lower = s;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* ext : kExtensions) {
        std::string e = ext;
        // A bare extension (".png", added to a stem built elsewhere) names nothing by itself.
        if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0 &&
            lower[lower.size() - e.size() - 1] != '/')
            return true;
    }
    return false;
}

// True when the name holds a printf conversion or a brace field, as in "nail_%02d.png" or
// "{}.png", and so stands for a family of files rather than one.
bool looksLikePattern(const std::string& s) {
    static const std::regex conv(R"(%[-+ #0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?[diuxXs]|\{[^{}]*\})");
    return std::regex_search(s, conv);
}

// The position quote is that of the quotation mark itself, after any prefix, so the text between
// one literal's end and the next one's quote still includes that prefix; adjacent() relies on
// this.
struct Literal {
    std::string text;
    int line;
    size_t quote;  // position of the opening quote
    size_t end;    // position after the literal
};

// Reads an ordinary literal starting at the opening quote.
bool readQuoted(const std::string& s, size_t& i, std::string& out) {
    // On entry i is at the opening quote and on success just past the closing one. On failure i
    // and out are left part way, so the caller has to restore the position and drop the text.
    ++i;
    while (i < s.size() && s[i] != '"') {
        if (s[i] == '\n') return false;  // unterminated: give up on this one
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            switch (c) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case '\\': out += '\\'; break;
                case '"': out += '"'; break;
                case '\'': out += '\''; break;
                case '\n': break;  // line continuation
                // Other escapes are kept as written, backslash included: \x41 stays four
                // characters.
                default: out += '\\'; out += c; break;
            }
            ++i;
            continue;
        }
        out += s[i++];
    }
    if (i >= s.size()) return false;
    ++i;
    return true;
}

// Reads R"delim(...)delim" starting at the quote after R.
bool readRaw(const std::string& s, size_t& i, std::string& out) {
    size_t open = s.find('(', i);
    if (open == std::string::npos) return false;
    // For R"x(a.png)x" the closing mark becomes )x", so quotes and a plain )" inside the text do
    // not end the literal.
    std::string delim = ")" + s.substr(i + 1, open - i - 1) + "\"";
    size_t close = s.find(delim, open + 1);
    if (close == std::string::npos) return false;
    out = s.substr(open + 1, close - open - 1);
    i = close + delim.size();
    return true;
}

// One pass in which each branch moves i forward. A branch that jumps over newlines has to add them
// through countLines, or the lines reported for later literals fall short.
std::vector<Literal> literals(const std::string& s) {
    std::vector<Literal> out;
    int line = 1;
    size_t i = 0;
    auto countLines = [&](size_t from, size_t to) {
        line += int(std::count(s.begin() + long(from), s.begin() + long(std::min(to, s.size())), '\n'));
    };
    while (i < s.size()) {
        char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            size_t e = s.find('\n', i);
            // Stops on the newline, not after it, so that the last branch counts it.
            i = e == std::string::npos ? s.size() : e;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            size_t next = e == std::string::npos ? s.size() : e + 2;
            countLines(i, next);
            i = next;
        } else if (c == '\'') {
            // Character literal (or a digit separator, which is harmless to skip the same way).
            size_t j = i + 1;
            while (j < s.size() && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            i = std::min(s.size(), j + 1);
        } else if (c == '"') {
            // Walks back over the whole word before the quote, so a longer identifier that merely
            // ends in R is not taken for a raw prefix.
            size_t j = i;
            while (j > 0 && (std::isalnum(static_cast<unsigned char>(s[j - 1])) || s[j - 1] == '_')) --j;
            const std::string prefix = s.substr(j, i - j);
            bool raw = prefix == "R" || prefix == "u8R" || prefix == "LR" || prefix == "uR" || prefix == "UR";
            size_t start = i;
            std::string text;
            bool ok = raw ? readRaw(s, i, text) : readQuoted(s, i, text);
            if (!ok) {
                // Scanning resumes one character after the quote that failed, so the text the
                // reader ran over is scanned again and its newlines are counted then.
                i = start + 1;
                continue;
            }
            // Stored before the newlines inside the literal are counted, so a raw literal of
            // several lines reports the line it opens on.
            out.push_back({text, line, start, i});
            countLines(start, i);
        } else {
            if (c == '\n') ++line;
            ++i;
        }
    }
    return out;
}

// True when only whitespace, comments or a literal prefix separate the two positions.
bool adjacent(const std::string& s, size_t from, size_t to) {
    size_t i = from;
    while (i < to) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            size_t e = s.find('\n', i);
            i = e == std::string::npos ? to : e;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t e = s.find("*/", i + 2);
            i = e == std::string::npos ? to : e + 2;
        } else {
            // the next literal's own prefix (u8"", L"", R"()")
            std::string rest = s.substr(i, to - i);
            // The rest reaches up to the next quote, so it must be exactly a prefix. In "a" +
            // "b.png" it is a plus sign and a space, and the two stay separate.
            return rest == "u8" || rest == "L" || rest == "u" || rest == "U" || rest == "R" || rest == "u8R" ||
                   rest == "LR" || rest == "uR" || rest == "UR";
        }
    }
    return true;
}

}  // namespace

// The extension is tested only after joining: "hand_" "%d.png" gives one pattern, hand_%d.png, on
// the line of its first piece. As k moves along with each joined piece, a chain of any length is
// followed and no piece is reported twice.
std::vector<SourceName> scanSource(const std::string& source, const std::string& file) {
    std::vector<SourceName> out;
    auto lits = literals(source);
    for (size_t k = 0; k < lits.size(); ++k) {
        std::string text = lits[k].text;
        int line = lits[k].line;
        // "a" "b" is one literal "ab", as the compiler sees it.
        while (k + 1 < lits.size() && adjacent(source, lits[k].end, lits[k + 1].quote)) {
            text += lits[k + 1].text;
            ++k;
        }
        if (!endsWithAssetExtension(text)) continue;
        out.push_back({text, looksLikePattern(text), file, line});
    }
    return out;
}

// Directories that do not exist are passed over without an error, and subdirectories are searched
// too.
std::vector<SourceName> scanTree(const std::vector<std::filesystem::path>& dirs) {
    static const std::vector<std::string> exts = {".cpp", ".cc", ".h", ".hpp", ".inl"};
    std::vector<std::filesystem::path> files;
    for (auto& dir : dirs) {
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
            if (e.is_regular_file() && std::count(exts.begin(), exts.end(), e.path().extension().string()))
                files.push_back(e.path());
    }
    // Directory iteration has no specified order; sorting keeps the result the same from run to
    // run.
    std::sort(files.begin(), files.end());
    std::vector<SourceName> out;
    for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        auto names = scanSource(ss.str(), f.string());
        out.insert(out.end(), names.begin(), names.end());
    }
    return out;
}

// Turns a name pattern into an expression for the whole file name: "nail_%02d.png" becomes
// ^nail_-?[0-9]+\.png$. Flags, width and precision are ignored, so nail_7.png matches as well as
// nail_07.png.
std::regex patternRegex(const std::string& pattern) {
    // Unlike the expression in looksLikePattern, this one also finds %%, which has to turn back
    // into a single percent sign.
    static const std::regex conv(R"(%[-+ #0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?([diuxXs])|\{[^{}]*\}|%%)");
    std::string rx = "^";
    auto quote = [](const std::string& lit) {
        std::string o;
        for (char c : lit) {
            // Without the escaping, the dot of ".png" would match any character.
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) o += '\\';
            o += c;
        }
        return o;
    };
    // End of the last conversion handled; the plain text from here to the next one is quoted and
    // copied.
    size_t last = 0;
    for (auto it = std::sregex_iterator(pattern.begin(), pattern.end(), conv); it != std::sregex_iterator(); ++it) {
        rx += quote(pattern.substr(last, size_t(it->position()) - last));
        std::string m = it->str();
        // Tested first, because %% would otherwise fall through to the integer case at the end.
        if (m == "%%") rx += "%";
        else if (m[0] == '{' || m.back() == 's') rx += ".+";
        else if (m.back() == 'x' || m.back() == 'X') rx += "[0-9a-fA-F]+";
        else rx += "-?[0-9]+";
        last = size_t(it->position() + it->length());
    }
    rx += quote(pattern.substr(last)) + "$";
    return std::regex(rx);
}

}  // namespace mg::assets
