// The page's entry points: main() waits for the browser's storage to be read (web/shell.html
// mounts it), then marigold_web_start() launches the game with the page's options and the
// browser's frames drive it.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <charconv>
#include <memory>
#include <string>

#include <SDL.h>

#include "web/WebRunner.h"

namespace {

std::unique_ptr<mg::WebRunner> g_runner;

void tick() { g_runner->tick(emscripten_get_now() / 1000.0); }

// A text option of the page (Module.marigoldOptions[name]); empty when absent.
std::string option(const char* name) {
    char* text = reinterpret_cast<char*>(EM_ASM_INT(
        {
            var o = Module.marigoldOptions || {};
            var v = o[UTF8ToString($0)];
            if (v === undefined || v === null) return 0;
            v = String(v);
            var n = lengthBytesUTF8(v) + 1;
            var p = _malloc(n);
            stringToUTF8(v, p, n);
            return p;
        },
        name));
    if (!text) return {};
    std::string s = text;
    free(text);
    return s;
}

int number(const std::string& text, int fallback) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : fallback;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void marigold_web_start(int storage, int pageWidth, int pageHeight) {
    mg::WebOptions o;
    o.storage = storage != 0;
    o.width = std::max(1, pageWidth);
    o.height = std::max(1, pageHeight);
    const std::string size = option("size");
    if (const auto x = size.find('x'); x != std::string::npos) {
        const int w = number(size.substr(0, x), 0), h = number(size.substr(x + 1), 0);
        if (w > 0 && h > 0 && w <= 16384 && h <= 16384) o.width = w, o.height = h;
    }
    o.script = option("script");
    if (const std::string seed = option("seed"); !seed.empty()) {
        uint64_t s = 0;
        auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), s);
        if (ec == std::errc() && end == seed.data() + seed.size()) o.seed = s;
    }
    const std::string rewards = option("rewards");
    if (rewards == "watch") o.rewards = mg::RewardMode::Watch;
    if (rewards == "skip") o.rewards = mg::RewardMode::Skip;
    o.offline = option("offline") == "1";
    o.framesPerTick = number(option("framesPerTick"), 1);
    g_runner = std::make_unique<mg::WebRunner>(std::move(o));
    if (!g_runner->start()) return;
    // Timer-driven frames when asked (a test under virtual time), else the display's.
    emscripten_set_main_loop(tick, 0, false);
    if (const int ms = number(option("timer"), -1); ms >= 0) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, ms);
}

EMSCRIPTEN_KEEPALIVE void marigold_web_hidden(int hidden) {
    if (g_runner) g_runner->setHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void marigold_web_back() {
    if (g_runner) g_runner->backKey();
}

}  // extern "C"

int main() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is a touch, not also a mouse
    // The page mounts the data directory and calls marigold_web_start once it is read.
    EM_ASM({ Module.marigoldMain(); });
    return 0;
}
