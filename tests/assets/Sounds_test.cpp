// The pack's sounds as the game hears them, and where they come from. Decoded by SDL_mixer (which
// decodes MP3 with mpg123, honouring the encoder delay and padding of the Info tag), every looping
// sound is its nominal length and starts with sound rather than the encoder's silence, so it
// repeats without a gap. The scores are played by FluidSynth the same way on every run, a loop
// with its tail folded onto its start; without the soundfont each of those sounds is synthesised
// instead, with a single warning.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fluid.h"
#include "Manifest.h"
#include "Music.h"
#include "Sound.h"
#include "Synth.h"

namespace fs = std::filesystem;
using namespace mg::assets;

namespace {

const fs::path kPack = MG_PACK_DIR;
const std::string kMissingSoundfont = "/nonexistent/mg-no-such-soundfont.sf3";

double rms(const short* s, size_t n) {
    double q = 0;
    for (size_t i = 0; i < n; ++i) q += double(s[i]) * s[i];
    return std::sqrt(q / double(std::max<size_t>(n, 1)));
}

SoundSpec spec(const std::string& name, const std::string& kind, double seconds, bool loop, double pitch = 1) {
    SoundSpec s;
    s.name = name;
    s.kind = kind;
    s.seconds = seconds;
    s.loop = loop;
    s.pitch = pitch;
    return s;
}

bool soundfontAvailable() {
    std::error_code ec;
    return haveFluidSynth() && !defaultSoundfont().empty() && fs::is_regular_file(defaultSoundfont(), ec);
}

}  // namespace

TEST(SoundPack, LoopsDecodeToTheirNominalLengthAndStartWithSound) {
    ASSERT_TRUE(fs::exists(kPack / "pack-index.json")) << "pack not generated in " << kPack;
    const Manifest m = loadManifest(MG_MANIFEST_DIR);
    ASSERT_EQ(SDL_setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, MIX_INIT_MP3) << Mix_GetError();
    // The device format the game's audio backend opens (SdlMixerAudio): chunks are decoded and
    // converted to it when loaded.
    ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(SDL_AUDIO_BITSIZE(format), 16);
    const double frame = 1.0 / 60;
    int loops = 0;
    for (const SoundSpec& s : m.sounds) {
        if (!s.loop) continue;
        SCOPED_TRACE(s.name);
        ++loops;
        const std::string path = (kPack / s.name).string();
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const short* pcm = reinterpret_cast<const short*>(chunk->abuf);
        const size_t n = chunk->alen / 2;  // samples, all channels
        EXPECT_NEAR(double(n) / channels / rate, soundSeconds(s), frame);
        // The first 10 ms are as loud as the loop is on the whole (not an encoder's lead-in).
        EXPECT_GT(rms(pcm, size_t(0.01 * rate) * channels), 0.25 * rms(pcm, n));
        Mix_FreeChunk(chunk);
        if (s.kind == "music") {
            // The game streams the music: the streaming decoder agrees on the length.
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            ASSERT_NE(music, nullptr) << Mix_GetError();
            EXPECT_NEAR(Mix_MusicDuration(music), soundSeconds(s), frame);
            EXPECT_GE(Mix_MusicDuration(music), 24);
            EXPECT_LE(Mix_MusicDuration(music), 40);
            Mix_FreeMusic(music);
        }
    }
    EXPECT_GE(loops, 5);  // the music, the shimmer, the shower, the water and the file
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

TEST(WeddingTune, TheOpeningPhraseReturns) {
    const Score tune = weddingTune(30);
    const double bar = 30.0 / 16;
    // The lead's notes of three bars from `first`, as (key, time within the phrase, length).
    auto lead = [&](int first) {
        std::vector<std::tuple<int, long, long>> notes;
        for (const Note& n : tune.notes)
            if (n.channel == 0 && n.time >= first * bar - 1e-9 && n.time < (first + 3) * bar - 1e-9)
                notes.emplace_back(n.key, std::lround((n.time - first * bar) * 1000), std::lround(n.length * 1000));
        return notes;
    };
    ASSERT_GE(lead(0).size(), 12u);
    EXPECT_EQ(lead(4), lead(0));   // A'
    EXPECT_EQ(lead(12), lead(0));  // A' again, after B
    EXPECT_NE(lead(8), lead(0));   // B is another phrase
    double end = 0;
    for (const Note& n : tune.notes) end = std::max(end, n.time);
    EXPECT_LT(end, 30);  // every note starts inside the loop
}

TEST(SoundSources, WithoutTheSoundfontEachSoundIsSynthesisedWithOneWarning) {
    const std::vector<SoundSpec> specs = {spec("m.mp3", "music", 6, true), spec("s.mp3", "sparkle", 0, false, 1.12),
                                          spec("c.mp3", "chime", 0, false), spec("p.mp3", "shimmer", 0, true),
                                          spec("w.mp3", "water", 0, true)};
    std::vector<std::string> said;
    SourceWarnings warnings([&](const std::string& w) { said.push_back(w); });
    for (const SoundSpec& s : specs) {
        SCOPED_TRACE(s.name);
        std::vector<float> made = makeSound(s, kMissingSoundfont, warnings);
        EXPECT_EQ(made, synthesize(s));
        EXPECT_EQ(made.size(), size_t(std::lround(soundSeconds(s) * kSampleRate)));
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(haveFluidSynth() ? "soundfont" : "FluidSynth"), std::string::npos) << said[0];
}

TEST(SoundSources, TheGeneratorWarnsOnceAndStillMakesEverySound) {
    const fs::path dir = fs::temp_directory_path() / ("mg_sounds_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "manifest");
    std::ofstream(dir / "manifest" / "m.json") << R"({"about": "t", "sounds": [
        {"name": "music.mp3", "kind": "music", "seconds": 4, "loop": true},
        {"name": "a.mp3", "kind": "sparkle"}, {"name": "b.mp3", "kind": "chime"}, {"name": "c.mp3", "kind": "pop"}]})";
    std::string cmd = std::string("\"") + MG_ASSET_GEN + "\" --manifest \"" + (dir / "manifest").string() + "\" --out \"" +
                      (dir / "out").string() + "\" --pack-font \"" + MG_PACK_FONT + "\" --jobs 2 --soundfont " +
                      kMissingSoundfont + " > /dev/null 2> \"" + (dir / "err.txt").string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream err(dir / "err.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(err, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no warning" : lines[1]);
    // It names what is missing: the soundfont, or FluidSynth itself in a build without it.
    EXPECT_NE(lines[0].find(haveFluidSynth() ? kMissingSoundfont : "FluidSynth"), std::string::npos) << lines[0];
    for (const char* name : {"music.mp3", "a.mp3", "b.mp3", "c.mp3"}) EXPECT_GT(fs::file_size(dir / "out" / name), 1000u) << name;
    fs::remove_all(dir);
}

TEST(SoundSources, FluidSynthPlaysTheScoresTheSameWayTwice) {
    if (!soundfontAvailable()) GTEST_SKIP() << "no FluidSynth or no soundfont in this build";
    std::vector<std::string> said;
    SourceWarnings warnings([&](const std::string& w) { said.push_back(w); });
    for (const SoundSpec& s : {spec("s.mp3", "sparkle", 0, false), spec("c.mp3", "chime", 0, false, 0.84)}) {
        SCOPED_TRACE(s.name);
        std::vector<float> first = makeSound(s, defaultSoundfont(), warnings);
        EXPECT_EQ(first, makeSound(s, defaultSoundfont(), warnings));
        EXPECT_NE(first, synthesize(s));  // played from the soundfont, not synthesised
        EXPECT_EQ(first.size(), size_t(std::lround(soundSeconds(s) * kSampleRate)));
    }
    EXPECT_TRUE(said.empty()) << said.front();
}

TEST(SoundSources, ALoopCarriesItsTailOntoItsStart) {
    if (!soundfontAvailable()) GTEST_SKIP() << "no FluidSynth or no soundfont in this build";
    Score score = *scoreFor(spec("p.mp3", "shimmer", 3, true), 3);
    score.peak = 0;  // as rendered, so the two can be compared sample by sample
    std::vector<float> loop, once;
    ASSERT_EQ(renderScore(score, true, defaultSoundfont(), &loop), "");
    ASSERT_EQ(renderScore(score, false, defaultSoundfont(), &once), "");
    ASSERT_EQ(loop.size(), once.size());
    // What rang on past the end is heard at the start of the loop, and only there (the ring of
    // the last notes reaches at most their length, 0.3 s, and the tail past the end).
    double start = 0, middle = 0;
    const size_t tail = size_t(score.tail * kSampleRate), reach = size_t((score.tail + 0.5) * kSampleRate);
    for (size_t i = 0; i < loop.size() - size_t(0.2 * kSampleRate); ++i) {
        double d = std::fabs(double(loop[i]) - double(once[i]));
        if (i < tail) start += d;
        else if (i >= reach) middle += d;
    }
    EXPECT_GT(start, 1.0);
    EXPECT_EQ(middle, 0.0);
}
