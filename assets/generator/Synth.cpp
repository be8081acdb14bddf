// Sound recipes and the MP3/WAV writers. Every recipe adds simple voices (decaying sines, filtered
// noise) into a buffer; looping recipes work cyclically (periodic noise, wrapped tails, filters run
// twice round the loop) so the loop point is seamless.
#include "Synth.h"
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
    Buffer(double seconds, bool loop_) : v(size_t(std::max(1.0, seconds * SR)), 0.0), loop(loop_) {}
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
    for (size_t i = 0; i < n.size(); ++i) out.add(start + long(i), amp * env(double(i) / double(n.size())) * n.v[i]);
}

double envClick(double u) { return std::exp(-u * 12); }
double envStroke(double u) { return std::pow(std::sin(kTau / 2 * u), 2); }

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

void music(Buffer& b, Rng& rng) {
    const double beat = 0.5;  // 120 beats a minute, 48 beats = 24 s
    const double roots[4] = {130.81, 110.0, 87.31, 98.0};  // C, A, F, G
    const int chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};  // semitones from C4
    const int penta[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    auto semi = [](int s) { return 261.63 * std::pow(2.0, s / 12.0); };
    const int bars = int(double(b.size()) / SR / (4 * beat) + 0.5);

    // Drone: C and G with integer cycles over the loop, a slow shimmer.
    const double len = double(b.size()) / SR;
    for (double base : {65.41, 98.0}) {
        double f = std::round(base * len) / len;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / SR, lfo = 0.5 + 0.5 * std::sin(kTau * t * 4 / len);
            b.v[i] += 0.05 * (std::sin(kTau * f * t) + 0.5 * std::sin(kTau * 2 * f * t) * lfo +
                              0.25 * std::sin(kTau * 3 * f * t) * (1 - lfo));
        }
    }
    int note = 5;
    for (int bar = 0; bar < bars; ++bar) {
        int c = bar % 4;
        double t0 = bar * 4 * beat;
        // Bass on beats 1 and 3, a soft pad for the bar.
        tone(b, t0, roots[c], 0.22, 0.5, 0.01, {{1, 1}, {2, 0.35}});
        tone(b, t0 + 2 * beat, roots[c], 0.16, 0.45, 0.01, {{1, 1}, {2, 0.35}});
        for (int k = 0; k < 3; ++k) tone(b, t0, semi(chords[c][k]), 0.05, 1.1, 0.25, {{1, 1}, {2, 0.2}}, 4 * beat);
        // Melody in eighths on the pentatonic scale, resting now and then, landing on chord tones.
        for (int e = 0; e < 8; ++e) {
            if (rng.unit() < (e % 2 ? 0.45 : 0.15)) continue;
            int move = int(rng.next() % 5) - 2;
            note = std::clamp(note + move, 2, 9);
            if (e == 0) {
                int best = note, bestDist = 99;
                for (int k = 0; k < 10; ++k)
                    for (int ct : chords[c])
                        if ((penta[k] - ct + 48) % 12 == 0 && std::abs(k - note) < bestDist) {
                            best = k;
                            bestDist = std::abs(k - note);
                        }
                note = best;
            }
            double f = semi(penta[note] + 12);
            tone(b, t0 + e * beat / 2, f, 0.2, 0.28, 0.004, {{1, 1}, {4.0, 0.18}, {2.0, 0.1}});
        }
        // A light shaker on the off-beats.
        for (int k = 0; k < 4; ++k) noiseBurst(b, rng, t0 + (k + 0.5) * beat, 0.06, 6000, 1.2, 0.05, envClick);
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

std::vector<float> synthesize(const SoundSpec& s) {
    static const std::map<std::string, double> lengths = {
        {"music", 24},  {"pop", 0.16},   {"tap", 0.12},  {"sparkle", 0.9}, {"chime", 1.0},   {"shimmer", 2.0},
        {"water", 2.0}, {"shower", 2.0}, {"rub", 0.75},  {"squish", 1.0},  {"snip", 0.3},    {"scrape", 1.0},
        {"shutter", 0.32}};
    double seconds = s.seconds > 0 ? s.seconds : lengths.at(s.kind);
    Buffer b(seconds, s.loop);
    Rng rng(fnv1a(s.name));
    const double p = s.pitch;
    const std::string& k = s.kind;
    if (k == "music") {
        music(b, rng);
    } else if (k == "pop") {
        double phase = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / SR, f = p * (260 + 640 * std::exp(-t / 0.025));
            phase += kTau * f / SR;
            b.v[i] += std::sin(phase) * std::exp(-t / 0.045);
        }
        noiseBurst(b, rng, 0, 0.02, 3000, 0.8, 0.2, envClick);
    } else if (k == "tap") {
        tone(b, 0, 1180 * p, 0.8, 0.018, 0.001, {{1, 1}, {2.3, 0.4}});
        noiseBurst(b, rng, 0, 0.03, 2500, 1.5, 0.3, envClick);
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
        Buffer spray(seconds, true);
        whiteNoise(spray, rng, 1);
        bandpass(spray, 3200 * p, 0.6);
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
            noiseBurst(b, rng, i * len, len * 0.95, (wet ? 420 : 900) * p, wet ? 1.4 : 0.9, 1.0, envStroke);
        if (wet)
            for (int i = 0; i < strokes; ++i) tone(b, i * len + len * 0.3, 140 * p, 0.25, 0.08, 0.01);
    } else if (k == "snip") {
        for (double t : {0.0, 0.09}) {
            noiseBurst(b, rng, t, 0.03, 5000, 1.0, 0.9, envClick);
            tone(b, t, 3200 * p, 0.25, 0.04, 0.001, {{1, 1}, {1.52, 0.5}});
        }
    } else if (k == "scrape") {
        Buffer grit(seconds, true);
        whiteNoise(grit, rng, 1);
        bandpass(grit, 2600 * p, 1.2);
        double cycles = std::max(1.0, std::round(seconds * 9));
        for (size_t i = 0; i < b.size(); ++i) {
            double u = double(i) / double(b.size());
            b.v[i] += grit.v[i] * (0.35 + 0.65 * std::pow(std::fabs(std::sin(kTau / 2 * u * cycles)), 1.5));
        }
    } else if (k == "shutter") {
        noiseBurst(b, rng, 0, 0.04, 2200 * p, 1.0, 1.0, envClick);
        tone(b, 0.0, 900 * p, 0.3, 0.01, 0.001);
        noiseBurst(b, rng, 0.13, 0.05, 1600 * p, 1.0, 0.8, envClick);
        tone(b, 0.13, 700 * p, 0.25, 0.012, 0.001);
    }
    normalise(b, k == "music" ? 0.6 : 0.8);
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
    lame_set_bWriteVbrTag(gf, 0);             // plain CBR frames from the first byte
    lame_set_write_id3tag_automatic(gf, 0);   // no tags: nothing varies between runs
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return "lame_init_params failed";
    }
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200 + 8192);
    int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    int tail = n >= 0 ? lame_encode_flush(gf, out.data() + n, int(out.size()) - n) : -1;
    lame_close(gf);
    if (n < 0 || tail < 0) return "mp3 encoding failed for " + path;
    std::fwrite(out.data(), 1, size_t(n + tail), f.get());
    return std::ferror(f.get()) ? "write failed: " + path : "";
}

}  // namespace mg::assets
