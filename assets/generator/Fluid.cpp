// FluidSynth rendering. The soundfont is loaded once by a synthesiser kept for the whole run;
// every score then gets a fresh synthesiser of its own (no state carried between sounds, whichever
// thread plays them), whose load of the same file is served by FluidSynth's sample cache.
#include "Fluid.h"
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>

#ifdef MG_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

namespace mg::assets {

#ifndef MG_HAVE_FLUIDSYNTH

bool haveFluidSynth() { return false; }

std::string renderScore(const Score&, bool, const std::string&, std::vector<float>*) {
    return "this generator was built without FluidSynth";
}

#else

bool haveFluidSynth() { return true; }

namespace {

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int font = -1;
    Synth() {
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings, "synth.cpu-cores", 1);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.reverb.active", 1);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.45);
        fluid_settings_setnum(settings, "synth.reverb.width", 0.8);
        fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
        fluid_settings_setnum(settings, "synth.gain", 0.3);
        fluid_settings_setint(settings, "synth.polyphony", 128);
        // Samples are read when a program is chosen, only those the score plays (and without the
        // OpenMP threads that loading the whole font starts).
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        synth = new_fluid_synth(settings);
    }
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

// The synthesiser that holds the soundfont in FluidSynth's sample cache for the whole run
// (one per soundfont path; a path that failed once is not tried again).
std::string keepLoaded(const std::string& soundfont) {
    static std::mutex lock;
    static std::map<std::string, std::pair<std::unique_ptr<Synth>, std::string>> kept;
    std::lock_guard<std::mutex> guard(lock);
    auto it = kept.find(soundfont);
    if (it != kept.end()) return it->second.second;
    static bool quiet = (fluid_set_log_function(FLUID_PANIC, nullptr, nullptr),
                         fluid_set_log_function(FLUID_ERR, nullptr, nullptr),
                         fluid_set_log_function(FLUID_WARN, nullptr, nullptr),
                         fluid_set_log_function(FLUID_INFO, nullptr, nullptr),
                         fluid_set_log_function(FLUID_DBG, nullptr, nullptr), true);
    (void)quiet;
    std::string error;
    auto s = std::make_unique<Synth>();
    std::error_code ec;
    if (soundfont.empty()) error = "no GM soundfont was found (or not the pinned one) when the generator was built";
    else if (!std::filesystem::is_regular_file(soundfont, ec)) error = "the soundfont " + soundfont + " is missing";
    else if (!s->synth) error = "FluidSynth could not start";
    else if ((s->font = fluid_synth_sfload(s->synth, soundfont.c_str(), 1)) == FLUID_FAILED)
        error = "the soundfont " + soundfont + " could not be read";
    kept.emplace(soundfont, std::make_pair(std::move(s), error));
    return error;
}

}  // namespace

std::string renderScore(const Score& score, bool loop, const std::string& soundfont, std::vector<float>* out) {
    if (std::string err = keepLoaded(soundfont); !err.empty()) return err;
    Synth s;
    if (!s.synth) return "FluidSynth could not start";
    int font = fluid_synth_sfload(s.synth, soundfont.c_str(), 1);
    if (font == FLUID_FAILED) return "the soundfont " + soundfont + " could not be read";
    for (const Voice& v : score.voices) {
        if (fluid_synth_program_select(s.synth, v.channel, font, v.bank, v.program) != FLUID_OK)
            return "the soundfont has no program " + std::to_string(v.program) + " in bank " + std::to_string(v.bank);
        fluid_synth_cc(s.synth, v.channel, 7, v.volume);
        fluid_synth_cc(s.synth, v.channel, 10, 64);
        fluid_synth_cc(s.synth, v.channel, 91, v.reverb);
        fluid_synth_cc(s.synth, v.channel, 93, 0);
    }

    // Note-ons and note-offs by sample; at the same sample the offs go first, so a key struck
    // again is released before it sounds anew.
    struct Event {
        long at;
        bool on;
        int channel, key, velocity;
    };
    std::vector<Event> events;
    for (const Note& n : score.notes) {
        long on = std::lround(n.time * kSampleRate);
        long off = std::max(on + 1, std::lround((n.time + n.length) * kSampleRate));
        events.push_back({on, true, n.channel, n.key, n.velocity});
        events.push_back({off, false, n.channel, n.key, 0});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.at != b.at ? a.at < b.at : !a.on && b.on; });

    const long length = std::max(1L, std::lround(score.seconds * kSampleRate));
    const long total = std::max(length, events.empty() ? 0L : events.back().at) + std::lround(score.tail * kSampleRate);
    std::vector<float> left(size_t(total), 0.f), right(size_t(total), 0.f);
    long done = 0;
    auto renderTo = [&](long until) {
        while (done < until) {
            int n = int(std::min(until - done, 4096L));
            fluid_synth_write_float(s.synth, n, left.data(), int(done), 1, right.data(), int(done), 1);
            done += n;
        }
    };
    for (const Event& e : events) {
        renderTo(e.at);
        if (e.on) fluid_synth_noteon(s.synth, e.channel, e.key, e.velocity);
        else fluid_synth_noteoff(s.synth, e.channel, e.key);
    }
    renderTo(total);

    // Mono, with what rings past the end folded onto the start (a loop) or cut with a fade.
    std::vector<double> mono(size_t(length), 0.0);
    for (long i = 0; i < total; ++i) {
        double x = 0.5 * (double(left[size_t(i)]) + double(right[size_t(i)]));
        if (loop) mono[size_t(i % length)] += x;
        else if (i < length) mono[size_t(i)] = x;
    }
    if (!loop) {
        size_t fade = std::min(mono.size() / 3, size_t(0.12 * kSampleRate));
        for (size_t i = 0; i < fade; ++i) mono[mono.size() - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * double(i) / double(fade));
    }
    double peak = 1e-9;
    for (double x : mono) peak = std::max(peak, std::fabs(x));
    out->resize(mono.size());
    double gain = score.peak > 0 ? score.peak / peak : 1.0;
    for (size_t i = 0; i < mono.size(); ++i) (*out)[i] = float(mono[i] * gain);
    return "";
}

#endif

}  // namespace mg::assets
