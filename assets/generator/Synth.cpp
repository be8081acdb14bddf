// Sound recipes and the MP3/WAV writers. Every recipe adds simple voices (decaying sines, filtered
// noise) into a buffer; looping recipes work cyclically (periodic noise, wrapped tails, filters run
// twice round the loop) so the loop point is seamless.
#include "Synth.h"
#include "Music.h"
#include "Seeded.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace mg::assets {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double SR = kSampleRate;

struct Buffer {
    std::vector<double> v;
    bool loop;
    Buffer(double seconds, bool loop_) : v(size_t(std::max(1.0, std::round(seconds * SR))), 0.0), loop(loop_) {}
    size_t size() const { return v.size(); }
    void add(long i, double x) {
        if (loop) v[size_t(((i % long(v.size())) + long(v.size())) % long(v.size()))] += x;
        else if (i >= 0 && size_t(i) < v.size()) v[size_t(i)] += x;
    }
};

// A struck tone: partials (frequency ratio, relative amplitude) with exponential decay.
void tone(Buffer& b, double t0, double freq, double amp, double decay, double attack = 0.004,
          std::initializer_list<std::pair<double, double>> partials = {{1, 1}}, double length = 0) {
    if (length <= 0) length = decay * 6;
    long start = long(t0 * SR), n = long(length * SR);
    for (long i = 0; i < n; ++i) {
        double t = double(i) / SR;
        double env = (t < attack ? t / attack : 1.0) * std::exp(-(t - std::min(t, attack)) / decay);
        double s = 0;
        for (auto [ratio, a] : partials) s += a * std::sin(kTau * freq * ratio * t);
        b.add(start + i, amp * env * s);
    }
}

// Two-pole band-pass (constant peak gain), applied in place; cyclic for loops.
void bandpass(Buffer& b, double centre, double q) {
    double w0 = kTau * centre / SR, alpha = std::sin(w0) / (2 * q), a0 = 1 + alpha;
    double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
    std::vector<double> out(b.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int passes = b.loop ? 2 : 1;
    for (int p = 0; p < passes; ++p)
        for (size_t i = 0; i < b.size(); ++i) {
            double x = b.v[i], y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            out[i] = y;
        }
    b.v = out;
}

void lowpass(Buffer& b, double cutoff) {
    double a = 1 - std::exp(-kTau * cutoff / SR), y = 0;
    int passes = b.loop ? 2 : 1;
    std::vector<double> out(b.size());
    for (int p = 0; p < passes; ++p)
        for (size_t i = 0; i < b.size(); ++i) out[i] = y += a * (b.v[i] - y);
    b.v = out;
}

void whiteNoise(Buffer& b, Rng& rng, double amp) {
    for (auto& x : b.v) x += amp * rng.noise();
}

// Noise shaped by an envelope function of time, band-passed.
void noiseBurst(Buffer& out, Rng& rng, double t0, double length, double centre, double q, double amp,
                double (*env)(double)) {
    Buffer n(length, false);
    whiteNoise(n, rng, 1);
    bandpass(n, centre, q);
    long start = long(t0 * SR);
    // A 1.5 ms onset: crisp, without the hard click of noise switched on at full level.
    for (size_t i = 0; i < n.size(); ++i)
        out.add(start + long(i), amp * std::min(1.0, double(i) / (0.0015 * SR)) * env(double(i) / double(n.size())) * n.v[i]);
}

double envClick(double u) { return std::exp(-u * 12); }
double envStroke(double u) { return std::pow(std::sin(kTau / 2 * u), 2); }
double envShutter(double u) { return std::exp(-u * 6); }

// Rising blip of a bubble.
void bubble(Buffer& b, double t0, double f0, double amp) {
    long start = long(t0 * SR), n = long(0.05 * SR);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / SR, f = f0 * (1 + 2.5 * t / 0.05);
        phase += kTau * f / SR;
        b.add(start + i, amp * std::sin(phase) * std::exp(-t / 0.015));
    }
}

void sparkleNotes(Buffer& b, Rng& rng, double pitch, double start, int count, double spacing, double amp) {
    static const double scale[] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3, 2.0, 9.0 / 4, 5.0 / 2, 3.0, 10.0 / 3};
    int step = int(rng.next() % 3);
    for (int i = 0; i < count; ++i) {
        double f = 880 * pitch * scale[(step + i * (1 + int(rng.next() % 2))) % 10];
        tone(b, start + i * spacing, f, amp * (1 - 0.08 * i), 0.18, 0.002, {{1, 1}, {2.01, 0.3}, {3.98, 0.12}});
    }
}

// A held, breathy voice for the lead: a few partials with a soft attack and release and a gentle
// vibrato once the note has settled.
void held(Buffer& b, double t0, double length, double freq, double amp,
          std::initializer_list<std::pair<double, double>> partials, double attack, double release) {
    long start = long(t0 * SR), n = long((length + release) * SR);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / SR;
        double env = std::min(1.0, t / attack) * (t < length ? 1.0 : std::exp(-(t - length) / (release / 4)));
        double vib = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, std::max(0.0, t - 0.15) / 0.2);
        phase += kTau * freq * vib / SR;
        double s = 0;
        for (auto [ratio, a] : partials) s += a * std::sin(phase * ratio);
        b.add(start + i, amp * env * s);
    }
}

double keyFrequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// Plays a score with the synthesiser's own voices, an instrument family for each GM program:
// reeds and flutes held, plucked strings and bells struck, the hand drums as pitched thumps.
void playScore(Buffer& b, Rng& rng, const Score& score) {
    std::map<int, int> program;
    for (const Voice& v : score.voices) program[v.channel] = v.bank == gm::kDrumBank ? -1 : v.program;
    for (const Note& n : score.notes) {
        double f = keyFrequency(n.key), a = n.velocity / 127.0;
        int prog = program.count(n.channel) ? program[n.channel] : 0;
        if (prog < 0) {
            switch (n.key) {
                case gm::kLowConga: tone(b, n.time, 150, 0.5 * a, 0.12, 0.002, {{1, 1}, {1.5, 0.3}}); break;
                case gm::kLowBongo: tone(b, n.time, 260, 0.35 * a, 0.07, 0.002, {{1, 1}, {1.6, 0.3}}); break;
                case gm::kMuteHiConga: tone(b, n.time, 330, 0.3 * a, 0.04, 0.002, {{1, 1}, {2.3, 0.2}}); break;
                case gm::kOpenHiConga: tone(b, n.time, 300, 0.35 * a, 0.16, 0.002, {{1, 1}, {1.5, 0.2}}); break;
                case gm::kHiBongo: tone(b, n.time, 420, 0.3 * a, 0.05, 0.002, {{1, 1}, {2.1, 0.2}}); break;
                default: noiseBurst(b, rng, n.time, 0.06, 7000, 1.2, 0.15 * a, envClick); break;
            }
        } else if (prog == gm::kShehnai || prog == gm::kFlute) {
            bool reed = prog == gm::kShehnai;
            if (reed) held(b, n.time, n.length, f, 0.16 * a, {{1, 1}, {2, 0.55}, {3, 0.4}, {4, 0.2}, {5, 0.1}}, 0.03, 0.08);
            else held(b, n.time, n.length, f, 0.2 * a, {{1, 1}, {2, 0.15}, {3, 0.05}}, 0.05, 0.1);
        } else if (prog == gm::kStrings) {
            held(b, n.time, n.length, f, 0.05 * a, {{1, 1}, {2, 0.3}, {3, 0.15}}, 0.6, 0.8);
        } else if (prog == gm::kSitar || prog == gm::kHarp) {
            tone(b, n.time, f, 0.16 * a, 0.35, 0.003, {{1, 1}, {2, 0.5}, {3, 0.35}, {4, 0.2}});
        } else {  // bells: celesta, glockenspiel, music box
            tone(b, n.time, f, 0.25 * a, 0.3, 0.002, {{1, 1}, {4.0, 0.15}, {2.0, 0.1}});
        }
    }
}

void normalise(Buffer& b, double peak) {
    double m = 1e-9;
    for (double x : b.v) m = std::max(m, std::fabs(x));
    for (double& x : b.v) x *= peak / m;
    if (!b.loop) {  // short fades so a one-shot never clicks
        size_t in = std::min(b.size() / 4, size_t(0.002 * SR)), out = std::min(b.size() / 4, size_t(0.012 * SR));
        for (size_t i = 0; i < in; ++i) b.v[i] *= double(i) / double(in);
        for (size_t i = 0; i < out; ++i) b.v[b.size() - 1 - i] *= double(i) / double(out);
    }
}

}  // namespace

double soundSeconds(const SoundSpec& s) {
    static const std::map<std::string, double> lengths = {
        {"music", 30},  {"pop", 0.16},   {"tap", 0.12},  {"sparkle", 0.9}, {"chime", 1.4},   {"shimmer", 2.0},
        {"water", 2.0}, {"shower", 2.0}, {"rub", 0.75},  {"squish", 1.0},  {"snip", 0.3},    {"scrape", 1.0},
        {"shutter", 0.32}};
    return s.seconds > 0 ? s.seconds : lengths.at(s.kind);
}

std::vector<float> synthesize(const SoundSpec& s) {
    double seconds = soundSeconds(s);
    Buffer b(seconds, s.loop);
    Rng rng(fnv1a(s.name));
    const double p = s.pitch;
    const std::string& k = s.kind;
    if (k == "music") {
        playScore(b, rng, weddingTune(seconds));
    } else if (k == "pop") {
        // A round bubble pop: a falling sine with a soft onset and only a breath of click.
        double phase = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / SR, f = p * (240 + 520 * std::exp(-t / 0.022));
            phase += kTau * f / SR;
            b.v[i] += std::sin(phase) * std::min(1.0, t / 0.003) * std::exp(-t / 0.04);
        }
        noiseBurst(b, rng, 0, 0.015, 2000, 0.8, 0.08, envClick);
    } else if (k == "tap") {
        // A soft wooden tap rather than a click.
        tone(b, 0, 820 * p, 0.8, 0.022, 0.0015, {{1, 1}, {2.7, 0.25}});
        tone(b, 0, 410 * p, 0.35, 0.03, 0.0015);
        noiseBurst(b, rng, 0, 0.02, 1800, 1.5, 0.12, envClick);
    } else if (k == "chime") {
        tone(b, 0, 660 * p, 0.7, 0.35, 0.002, {{1, 1}, {2.76, 0.4}, {5.4, 0.15}});
        tone(b, 0.12, 990 * p, 0.5, 0.3, 0.002, {{1, 1}, {2.76, 0.3}});
    } else if (k == "sparkle") {
        sparkleNotes(b, rng, p, 0, 5, 0.07, 0.5);
        Buffer air(seconds, false);
        whiteNoise(air, rng, 1);
        bandpass(air, 7000, 2);
        for (size_t i = 0; i < b.size(); ++i) b.v[i] += 0.12 * air.v[i] * std::exp(-double(i) / SR / 0.25);
    } else if (k == "shimmer") {
        for (double t = 0; t < seconds; t += 0.05 + 0.08 * rng.unit())
            tone(b, t, 1400 * p * (1 + rng.unit()), 0.12, 0.12, 0.002, {{1, 1}, {2.01, 0.25}});
        Buffer air(seconds, true);
        whiteNoise(air, rng, 1);
        bandpass(air, 6500, 1.5);
        for (size_t i = 0; i < b.size(); ++i) b.v[i] += 0.06 * air.v[i];
    } else if (k == "water") {
        Buffer body(seconds, true);
        whiteNoise(body, rng, 1);
        lowpass(body, 900 * p);
        for (size_t i = 0; i < b.size(); ++i) b.v[i] += 0.6 * body.v[i];
        for (double t = 0; t < seconds; t += 0.03 + 0.09 * rng.unit()) bubble(b, t, (350 + 500 * rng.unit()) * p, 0.12);
    } else if (k == "shower") {
        // Spray, softened at the top so it is a patter and not a hiss.
        Buffer spray(seconds, true);
        whiteNoise(spray, rng, 1);
        bandpass(spray, 2400 * p, 0.7);
        lowpass(spray, 5000);
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / SR;
            b.v[i] += spray.v[i] * (0.85 + 0.15 * std::sin(kTau * t * 8 / seconds));
        }
        for (double t = 0; t < seconds; t += 0.06 + 0.12 * rng.unit()) bubble(b, t, (700 + 600 * rng.unit()) * p, 0.05);
    } else if (k == "rub" || k == "squish") {
        bool wet = k == "squish";
        int strokes = wet ? 3 : 2;
        double len = seconds / strokes;
        for (int i = 0; i < strokes; ++i)
            noiseBurst(b, rng, i * len, len * 0.95, (wet ? 420 : 800) * p, wet ? 1.4 : 0.9, 1.0, envStroke);
        if (wet)
            for (int i = 0; i < strokes; ++i) tone(b, i * len + len * 0.3, 140 * p, 0.25, 0.08, 0.01);
        lowpass(b, wet ? 2500 : 3500);
    } else if (k == "snip") {
        // Two small clicks of the cutter, bright but not piercing.
        for (double t : {0.0, 0.09}) {
            noiseBurst(b, rng, t, 0.025, 3800, 1.0, 0.8, envClick);
            tone(b, t, 2600 * p, 0.25, 0.035, 0.001, {{1, 1}, {1.52, 0.4}});
        }
    } else if (k == "scrape") {
        Buffer grit(seconds, true);
        whiteNoise(grit, rng, 1);
        bandpass(grit, 2200 * p, 1.2);
        double cycles = std::max(1.0, std::round(seconds * 9));
        for (size_t i = 0; i < b.size(); ++i) {
            double u = double(i) / double(b.size());
            b.v[i] += grit.v[i] * (0.35 + 0.65 * std::pow(std::fabs(std::sin(kTau / 2 * u * cycles)), 1.5));
        }
    } else if (k == "shutter") {
        // Ka-chick: the shutter opening and closing, each a short rattle over a small thump.
        noiseBurst(b, rng, 0, 0.06, 2000 * p, 0.9, 1.0, envShutter);
        tone(b, 0.0, 420 * p, 0.6, 0.02, 0.001, {{1, 1}, {2.2, 0.3}});
        noiseBurst(b, rng, 0.13, 0.07, 1500 * p, 0.9, 0.8, envShutter);
        tone(b, 0.13, 330 * p, 0.5, 0.025, 0.001, {{1, 1}, {2.2, 0.3}});
    }
    // The music and the running water stay under the short effects.
    normalise(b, k == "music" || k == "water" || k == "shower" ? 0.6 : 0.8);
    return std::vector<float>(b.v.begin(), b.v.end());
}

std::string writeSound(const std::string& path, const std::vector<float>& samples, bool mp3, int kbps) {
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = short(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767));
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return "cannot write " + path;

    if (!mp3) {  // RIFF PCM, 16-bit mono
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc(int((v >> (8 * i)) & 255), f.get()); };
        auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) std::fputc(int((v >> (8 * i)) & 255), f.get()); };
        uint32_t data = uint32_t(pcm.size() * 2);
        std::fwrite("RIFF", 1, 4, f.get());
        u32(36 + data);
        std::fwrite("WAVEfmt ", 1, 8, f.get());
        u32(16);
        u16(1);
        u16(1);
        u32(kSampleRate);
        u32(kSampleRate * 2);
        u16(2);
        u16(16);
        std::fwrite("data", 1, 4, f.get());
        u32(data);
        std::fwrite(pcm.data(), 2, pcm.size(), f.get());
        return std::ferror(f.get()) ? "write failed: " + path : "";
    }

    lame_global_flags* gf = lame_init();
    if (!gf) return "lame_init failed";
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    // The Info tag (the first frame) carries the encoder delay and padding, so a decoder that
    // honours it (mpg123, under SDL_mixer) gives back exactly the samples put in and a loop
    // repeats without a gap.
    lame_set_bWriteVbrTag(gf, 1);
    lame_set_write_id3tag_automatic(gf, 0);   // no tags: nothing varies between runs
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return "lame_init_params failed";
    }
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200 + 8192);
    int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    int tail = n >= 0 ? lame_encode_flush(gf, out.data() + n, int(out.size()) - n) : -1;
    if (n < 0 || tail < 0) {
        lame_close(gf);
        return "mp3 encoding failed for " + path;
    }
    // The encoder left room for the tag at the start; it is known only now.
    unsigned char tag[2880];
    size_t tagBytes = lame_get_lametag_frame(gf, tag, sizeof tag);
    lame_close(gf);
    if (tagBytes == 0 || tagBytes > size_t(n + tail))
        return "no room for the MP3 Info tag in " + path + " (" + std::to_string(kbps) + " kbps)";
    std::copy(tag, tag + tagBytes, out.begin());
    std::fwrite(out.data(), 1, size_t(n + tail), f.get());
    return std::ferror(f.get()) ? "write failed: " + path : "";
}

}  // namespace mg::assets
