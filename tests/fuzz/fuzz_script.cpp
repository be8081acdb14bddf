// Fuzz target: the runner's script reader. The input is a whole script; every line goes
// through the parser, and each command it accepts must be one the runner can carry out
// safely (finite points, durations in range, a frame count that fits, a plain file name).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "desktop/Script.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkCommand(const mg::script::Command& c) {
    using mg::script::Op;
    for (float v : {c.from.x, c.from.y, c.to.x, c.to.y}) check(std::abs(v) <= mg::script::kMaxCoordinate);
    check(c.seconds >= 0 && c.seconds <= mg::script::kMaxSeconds);
    check(mg::script::framesFor(c.seconds) >= 0);
    if (c.op == Op::Screenshot) {
        check(!c.name.empty() && c.name.find("..") == std::string::npos);
        for (unsigned char ch : c.name) check(ch != '/' && ch != '\\' && ch >= 0x20 && ch != 0x7f);
    } else {
        check(c.name.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (true) {
        const size_t nl = rest.find('\n');
        auto parsed = mg::script::parseScriptLine(rest.substr(0, nl));
        if (auto* c = std::get_if<mg::script::Command>(&parsed)) checkCommand(*c);
        else check(!std::get<mg::script::Error>(parsed).text.empty());
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return 0;
}
