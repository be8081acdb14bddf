// The SDL2_mixer audio backend: lazy device, chunk cache, id-to-channel bookkeeping, music.
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/audio/Volume.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Platform.h"

namespace mg {
namespace {

// SDL_mixer opens files itself; a FIFO or device in place of a sound would block it or
// stream without end, so only regular files of a sane size reach it.
bool isPlainFile(const std::string& path) {
    // 64 shifted left by 20 is 64 MiB.
    constexpr uint64_t kMaxSound = 64ull << 20;
    const int fd = FileUtils::openRegular(path, kMaxSound);
    if (fd < 0) {
        // Mix_GetError() reads the same error text as SDL, so this reason shows up in the callers'
        // "cannot decode" log line.
        SDL_SetError("not a regular file of sane size");
        return false;
    }
    ::close(fd);
    return true;
}

constexpr int kInitialChannels = 16;

int level(float v) { return volumeLevel(v, MIX_MAX_VOLUME); }
}  // namespace

// Device, caches and channel tables live here. channelOfId and ownerOfChannel are two directions
// of one relation and must change together; ownerOfChannel and gainOfChannel are indexed by mixer
// channel and keep the same length.
struct SdlMixerAudio::Impl {
    enum class Device { Untried, Open, Failed };
    Device device = Device::Untried;

    std::map<std::string, Mix_Chunk*> chunks;  // by full path; nullptr: could not be decoded
    std::unordered_map<int, int> channelOfId;  // ids still holding a channel
    std::vector<int> ownerOfChannel;           // the id each channel plays (0: none)
    std::vector<float> gainOfChannel;
    int nextId = 1;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    Mix_Music* music = nullptr;
    std::set<std::string> badMusic;  // reported once each

    ~Impl() { close(); }

    bool open() {
        if (device != Device::Untried) return device == Device::Open;
        // Failed is set in advance, so each early return below leaves it in place. Later calls
        // then return false at once, without retrying the device or logging again.
        device = Device::Failed;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logLine(std::string("audio: no audio device, sound is off (") + SDL_GetError() + ")");
            return false;
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            logLine(std::string("audio: cannot open the audio device, sound is off (") + Mix_GetError() + ")");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // WAV needs no decoder; a missing one only silences its files
        // The tables are sized by the count the mixer reports, not by the count asked for.
        resizeChannels(Mix_AllocateChannels(kInitialChannels));
        // Applies a music volume that was set before the device was open.
        Mix_VolumeMusic(level(musicVolume));
        device = Device::Open;
        return true;
    }

    // Playback is halted first because the mixer reads from the chunks and music being freed, and
    // both are freed before the mixer itself closes. Returns at once unless the device is open,
    // since a failed open() has nothing left to release.
    void close() {
        if (device != Device::Open) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music) Mix_FreeMusic(music);
        music = nullptr;
        for (auto& [path, chunk] : chunks)
            if (chunk) Mix_FreeChunk(chunk);
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device = Device::Untried;
    }

    void resizeChannels(int n) {
        ownerOfChannel.resize(n, 0);
        gainOfChannel.resize(n, 1.0f);
    }

    // Failures are cached as nullptr too, so a bad file is tried and logged once. Chunks stay
    // loaded until close(), as a channel may still be playing one.
    Mix_Chunk* chunkFor(const std::string& path) {
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* chunk = isPlainFile(path) ? Mix_LoadWAV(path.c_str()) : nullptr;
        if (!chunk) logLine("audio: cannot decode " + path + " (" + Mix_GetError() + ")");
        chunks.emplace(path, chunk);
        return chunk;
    }

    // A channel that is neither sounding nor paused; more channels when all are busy.
    int freeChannel() {
        int n = static_cast<int>(ownerOfChannel.size());
        for (int ch = 0; ch < n; ++ch)
            if (!Mix_Playing(ch)) return ch;
        // With all 16 channels busy this asks for 32 and returns 16, the first new one. If the
        // mixer grants no more, the result is -1 and the caller drops the sound.
        resizeChannels(Mix_AllocateChannels(std::max(n * 2, kInitialChannels)));
        return static_cast<int>(ownerOfChannel.size()) > n ? n : -1;
    }

    // Forgets whichever id held the channel, so that id can no longer reach it.
    void release(int ch) {
        if (ownerOfChannel[ch] != 0) channelOfId.erase(ownerOfChannel[ch]);
        ownerOfChannel[ch] = 0;
    }

    // Checks both directions of the relation, so an id can't reach a channel that now plays
    // another effect. An effect that ended by itself keeps its channel until that channel is
    // reused.
    int channelOf(int id) const {
        auto it = channelOfId.find(id);
        if (it == channelOfId.end() || ownerOfChannel[it->second] != id) return -1;
        return it->second;
    }

    static void setPan(int ch, float pan) {
        // A finished channel loses its panning, so a centred effect needs no call at all.
        if (!(pan > 0.0f || pan < 0.0f)) return;  // centred, or NaN
        // Panning lowers the far side and leaves the near side at full level: pan 0.5 gives left
        // 128 and right 255, pan -1 gives left 255 and right 0.
        float p = std::clamp(pan, -1.0f, 1.0f);
        auto side = [](float f) { return static_cast<Uint8>(std::lround(255.0f * f)); };
        Mix_SetPanning(ch, p > 0 ? side(1 - p) : 255, p < 0 ? side(1 + p) : 255);
    }
};

SdlMixerAudio::SdlMixerAudio() : impl_(std::make_unique<Impl>()) {}
SdlMixerAudio::~SdlMixerAudio() = default;

int SdlMixerAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Impl& m = *impl_;
    // The id is taken before anything can fail, so every path below returns a fresh positive id,
    // even when no sound starts.
    int id = m.nextId++;
    const std::vector<std::string> paths = FileUtils::get().allPathsFor(file);
    if (paths.empty() || !m.open()) return id;
    Mix_Chunk* chunk = nullptr;
    for (size_t i = 0; i < paths.size() && !chunk; ++i) chunk = m.chunkFor(paths[i]);  // a bad replacement: the next copy
    if (!chunk) return id;
    int ch = m.freeChannel();
    if (ch < 0) return id;
    // The old owner is dropped before the channel is reused. Otherwise stopping that finished
    // effect would cut off the new one.
    m.release(ch);
    // Volume and panning are set before playback begins, so the first samples don't sound with the
    // channel's previous settings.
    Mix_Volume(ch, level(clampVolume(gain) * m.effectsVolume));
    Impl::setPan(ch, pan);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return id;
    assert(size_t(ch) < m.ownerOfChannel.size() && m.ownerOfChannel.size() == m.gainOfChannel.size());
    // The id is tied to its channel once playback has begun. An id that never got that far has no
    // entry, and stopEffect() on it does nothing.
    m.ownerOfChannel[ch] = id;
    m.gainOfChannel[ch] = clampVolume(gain);
    m.channelOfId[id] = ch;
    return id;
}

void SdlMixerAudio::stopEffect(int id) {
    // Look up before erasing: channelOf() needs the entry, and without it the channel would play
    // on.
    int ch = impl_->channelOf(id);
    impl_->channelOfId.erase(id);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    assert(size_t(ch) < impl_->ownerOfChannel.size());
    impl_->ownerOfChannel[ch] = 0;
}

void SdlMixerAudio::stopAllEffects() {
    // Ids are recorded only after the device has opened, so without an open device there is
    // nothing to clear.
    if (impl_->device != Impl::Device::Open) return;
    Mix_HaltChannel(-1);
    impl_->channelOfId.clear();
    std::fill(impl_->ownerOfChannel.begin(), impl_->ownerOfChannel.end(), 0);
}

void SdlMixerAudio::pauseAllEffects() {
    if (impl_->device != Impl::Device::Open) return;
    // SDL_mixer marks a channel paused with the current tick count, and a count of 0 (the
    // first millisecond after SDL started) would leave it playing.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    // Channel -1 means all of them. An effect started after this call is not paused.
    Mix_Pause(-1);
}

void SdlMixerAudio::resumeAllEffects() {
    if (impl_->device == Impl::Device::Open) Mix_Resume(-1);
}

void SdlMixerAudio::setEffectsVolume(float v) {
    Impl& m = *impl_;
    m.effectsVolume = clampVolume(v);
    if (m.device != Impl::Device::Open) return;
    // Each effect's own gain was stored when it started, so a new overall volume keeps the balance
    // between effects. Free channels are skipped because playEffect() sets their volume anyway.
    for (size_t ch = 0; ch < m.ownerOfChannel.size(); ++ch)
        if (m.ownerOfChannel[ch] != 0) Mix_Volume(int(ch), level(m.gainOfChannel[ch] * m.effectsVolume));
}

float SdlMixerAudio::effectsVolume() const { return impl_->effectsVolume; }

void SdlMixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
    Impl& m = *impl_;
    const std::vector<std::string> paths = FileUtils::get().allPathsFor(file);
    if (!m.open()) return;
    // The old track is stopped and freed before the new one loads, so a file that is missing or
    // can't be decoded leaves silence rather than the previous music.
    stopBackgroundMusic();
    for (const std::string& path : paths) {  // a bad replacement: the next copy
        m.music = isPlainFile(path) ? Mix_LoadMUS(path.c_str()) : nullptr;
        if (m.music) break;
        // insert() reports whether the path is new, so each bad file is logged once, though it is
        // tried again on each request.
        if (m.badMusic.insert(path).second) logLine("audio: cannot decode " + path + " (" + Mix_GetError() + ")");
    }
    if (!m.music) return;
    Mix_VolumeMusic(level(m.musicVolume));
    // -1 repeats the track until it is stopped.
    Mix_PlayMusic(m.music, loop ? -1 : 0);
}

void SdlMixerAudio::stopBackgroundMusic() {
    Impl& m = *impl_;
    if (m.device != Impl::Device::Open) return;
    Mix_HaltMusic();
    // The pointer is cleared right after freeing, so neither close() nor a second stop frees the
    // track twice.
    if (m.music) Mix_FreeMusic(m.music);
    m.music = nullptr;
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (impl_->device == Impl::Device::Open) Mix_PauseMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (impl_->device == Impl::Device::Open) Mix_ResumeMusic();
}

void SdlMixerAudio::setBackgroundMusicVolume(float v) {
    // Stored even without a device; open() applies it later.
    impl_->musicVolume = clampVolume(v);
    if (impl_->device == Impl::Device::Open) Mix_VolumeMusic(level(impl_->musicVolume));
}

float SdlMixerAudio::backgroundMusicVolume() const { return impl_->musicVolume; }

// Not a plain query: the first call tries to open the device.
bool SdlMixerAudio::deviceOpen() { return impl_->open(); }

bool SdlMixerAudio::isPlaying(int id) const {
    int ch = impl_->channelOf(id);
    // Holding a channel is not enough, since a finished effect keeps its entry. Mix_Playing()
    // ignores pausing, so a paused effect still counts as playing.
    return ch >= 0 && Mix_Playing(ch);
}

int SdlMixerAudio::channelOf(int id) const { return impl_->channelOf(id); }

int SdlMixerAudio::channelCount() const {
    // An argument of -1 asks for the current count without changing it.
    return impl_->device == Impl::Device::Open ? Mix_AllocateChannels(-1) : 0;
}

int SdlMixerAudio::mixerVolumeOf(int id) const {
    int ch = impl_->channelOf(id);
    // A volume of -1 reads the channel's level and leaves it as it is; the returned -1 means the
    // id holds no channel.
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

int SdlMixerAudio::musicMixerVolume() const {
    return impl_->device == Impl::Device::Open ? Mix_VolumeMusic(-1) : -1;
}

bool SdlMixerAudio::musicPlaying() const {
    return impl_->device == Impl::Device::Open && Mix_PlayingMusic();
}

bool SdlMixerAudio::musicPaused() const {
    return impl_->device == Impl::Device::Open && Mix_PausedMusic();
}

}  // namespace mg
