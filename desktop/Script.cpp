// Parser of runner script lines; see Script.h.
#include "desktop/Script.h"
#include "engine/base/CharConv.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace mg::script {
namespace {

// The words are views into `line`, so they last only as long as its text does. Carriage return
// counts as a blank, which lets files with CRLF line ends parse the same.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave start equal to i; without the test "tap 1 2 " would gain an empty
        // fourth word and be refused.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word has to be consumed, so "12x" fails. A NaN is turned away here because it would
// pass the range comparisons made later.
bool number(std::string_view word, double& out) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);  // from_chars refuses '+'
    auto [end, ec] = fromChars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

bool isPlainName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    if (name.find_first_not_of('.') == std::string_view::npos) return false;  // ".", "..png"
    // Unsigned, so that bytes of non-ASCII names are not taken as negative and refused as control
    // characters.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

std::string quoted(std::string_view w) {
    constexpr size_t kShown = 60;  // of a word in an error; the line itself is quoted beside it
    return "'" + std::string(w.substr(0, kShown)) + (w.size() > kShown ? "...'" : "'");
}

}  // namespace

// 0.5 s gives 30 and 0.005 s gives 0. The longest duration the parser admits gives 5184000, well
// within int.
int framesFor(double seconds) { return int(std::lround(seconds * 60)); }

// Each branch checks the word count first, then the values, and sets the op last. The helpers
// return an error or nullopt, so a filled optional means stop. Results hold their own strings and
// do not refer to `line`.
std::variant<Command, Error> parseScriptLine(std::string_view line) {
    // The cut is made before the words are split, so a '#' inside a word ends it too: "screenshot
    // a#b" asks for "a".
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> w = split(line);
    Command c;
    if (w.empty()) return c;

    const std::string_view verb = w[0];
    // Reads `count` numbers after the verb (and after `skip` further words), all required.
    double v[5] = {};
    auto numbers = [&](size_t count, const char* usage, size_t skip = 0) -> std::optional<Error> {
        // The count is exact, so surplus words are refused as well as lacking ones, and the
        // indexing below stays inside `w`.
        if (w.size() != 1 + skip + count) return Error{quoted(verb) + " expects " + usage};
        for (size_t i = 0; i < count; ++i)
            if (!number(w[1 + skip + i], v[i])) return Error{"bad number " + quoted(w[1 + skip + i])};
        return std::nullopt;
    };
    auto seconds = [&](double s) -> std::optional<Error> {
        if (s < 0 || s > kMaxSeconds) return Error{"duration out of range: " + std::to_string(s)};
        c.seconds = s;
        return std::nullopt;
    };
    auto bare = [&](Op op) -> std::variant<Command, Error> {
        if (w.size() != 1) return Error{quoted(verb) + " takes no arguments"};
        c.op = op;
        return c;
    };

    struct NamedOp {
        std::string_view name;
        Op op;
    };
    static constexpr NamedOp kPointVerbs[] = {
        {"tap", Op::Tap}, {"down", Op::Down}, {"move", Op::Move}, {"up", Op::Up}, {"cancel", Op::Cancel}};
    // Checked on the doubles, before the branches narrow them to float. v[i] came from word 1 + i,
    // which is the one the message quotes.
    auto points = [&](size_t count) -> std::optional<Error> {
        for (size_t i = 0; i < count; ++i)
            if (std::abs(v[i]) > kMaxCoordinate) return Error{"coordinate out of range: " + quoted(w[1 + i])};
        return std::nullopt;
    };
    for (const NamedOp& p : kPointVerbs) {
        if (verb != p.name) continue;
        if (auto e = numbers(2, "X Y")) return *e;
        if (auto e = points(2)) return *e;
        c.op = p.op;
        c.from = {float(v[0]), float(v[1])};
        return c;
    }

    if (verb == "wait") {
        if (auto e = numbers(1, "S (seconds)")) return *e;
        if (auto e = seconds(v[0])) return *e;
        c.op = Op::Wait;
        return c;
    }
    if (verb == "drag") {
        // "drag 0 0 100 50 0.5" goes from (0, 0) to (100, 50) with 30 moves; the fifth number is
        // left out of the coordinate check and is checked as a duration.
        if (auto e = numbers(5, "X1 Y1 X2 Y2 S")) return *e;
        if (auto e = points(4)) return *e;
        if (auto e = seconds(v[4])) return *e;
        c.op = Op::Drag;
        c.from = {float(v[0]), float(v[1])};
        c.to = {float(v[2]), float(v[3])};
        return c;
    }
    if (verb == "key") {
        if (w.size() != 2 || w[1] != "back") return Error{"'key' expects 'back'"};
        c.op = Op::KeyBack;
        return c;
    }
    if (verb == "host") {
        static constexpr NamedOp kHostVerbs[] = {{"back", Op::HostBack},
                                                   {"reward", Op::HostReward},
                                                   {"online", Op::HostOnline},
                                                   {"offline", Op::HostOffline}};
        if (w.size() == 2)
            for (const NamedOp& h : kHostVerbs)
                if (w[1] == h.name) {
                    c.op = h.op;
                    return c;
                }
        return Error{"'host' expects back, reward, online or offline"};
    }
    if (verb == "screenshot") {
        if (w.size() != 2) return Error{"'screenshot' expects NAME"};
        std::string_view name = w[1];
        // Only a longer word loses the suffix, so a bare ".png" does not become an empty name.
        if (name.size() > 4 && name.substr(name.size() - 4) == ".png") name.remove_suffix(4);
        if (!isPlainName(name)) return Error{"screenshot name must be a plain file name: " + quoted(w[1])};
        c.op = Op::Screenshot;
        c.name = std::string(name);
        return c;
    }
    if (verb == "background") return bare(Op::Background);
    if (verb == "foreground") return bare(Op::Foreground);
    if (verb == "dump") return bare(Op::Dump);
    if (verb == "quit") return bare(Op::Quit);
    return Error{"unknown command " + quoted(verb)};
}

}  // namespace mg::script
