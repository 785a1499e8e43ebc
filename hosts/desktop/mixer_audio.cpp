/*
 * Opens the sound device through SDL_mixer and gives the engine an audio object that plays one
 * piece of music and up to sixteen effects at a time. openAudioDevice starts SDL's audio, then the
 * mixer, and makes a MixerAudio only when both succeed; that object shuts both down in its
 * destructor. Bytes come from the engine's files: music keeps its bytes while it plays, whereas
 * effects are decoded whole and cached by path. Each started effect gets a new number, which
 * m_handles ties to its channel.
 */
#include "hosts/desktop/mixer_audio.h"

#include <algorithm>
#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/files/files.h"
#include "engine/platform/console.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kCloseSource = 1;

void ignoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA writes a page of its own complaints to the standard error while SDL looks for a sound card that
/// is not there; the one line a person needs is ours. SDL loads the same library, so it stays quiet too.
void quietenAlsa() {
    using Complaint = void (*)(const char*, int, const char*, int, const char*, ...);
    // The static loads the library once and never unloads it, so the handler set below is still in
    // place when SDL opens the sound card.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Complaint)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&ignoreAlsaComplaint);
    }
}

int mixerVolume(float volume) {
    // Scales to the mixer's whole numbers: 0.5 becomes 64 and 1.7 is cut to 128. The clamp matters
    // below zero too, since the mixer takes a negative volume as a question and changes nothing.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// The stream points into the string without copying it, so the string must stay alive and
// unchanged for as long as SDL reads from it.
SDL_RWops* sourceOf(const std::string& data) {
    return SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
}

/// Takes over an opened mixer.
class MixerAudio : public engine::Audio {
public:
    MixerAudio() { Mix_AllocateChannels(kEffectChannels); }

    ~MixerAudio() override {
        // Music and chunks have to be freed while the mixer is open. The members' own destructors
        // run only after this body, when Mix_CloseAudio is already done.
        MixerAudio::end();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override {
        // The old music still reads m_musicData, so it must go before the bytes are replaced. It
        // also means that a missing file leaves silence and not the previous piece.
        stopMusic();
        auto data = engine::files().readOptional(path);
        if (!data) return;
        m_musicData = std::move(*data);
        m_music.reset(Mix_LoadMUS_RW(sourceOf(m_musicData), kCloseSource));
        if (!m_music || Mix_PlayMusic(m_music.get(), loop ? kForever : 0) != 0) reportFailure(path);
    }

    void stopMusic() override {
        Mix_HaltMusic();
        m_music.reset();
        m_musicData = {};
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    // The mixer counts paused music as playing, hence the second test.
    bool isMusicPlaying() override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void preloadEffect(const std::string& path) override { loadEffect(path); }

    int32_t playEffect(const std::string& path, bool loop) override {
        Mix_Chunk* effect = loadEffect(path);
        // With all sixteen channels busy the mixer returns -1, and the new effect is dropped
        // without cutting off another.
        const int channel = effect ? Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0) : kNoEffect;
        if (channel < 0) return kNoEffect;
        // Handles count up from 1. If effect 1 has ended and effect 3 takes its channel, the slot
        // now holds 3, and stopEffect(1) finds nothing to stop.
        return m_handles.at(static_cast<size_t>(channel)) = ++m_lastHandle;
    }

    void stopEffect(int32_t handle) override {
        const auto channel = std::find(m_handles.begin(), m_handles.end(), handle);
        if (channel != m_handles.end()) Mix_HaltChannel(static_cast<int>(channel - m_handles.begin()));
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    void setEffectVolume(float volume) override { Mix_Volume(kAllChannels, mixerVolume(volume)); }

    void end() override {
        MixerAudio::stopMusic();
        MixerAudio::stopAllEffects();
        m_effects.clear();
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    static void reportFailure(const std::string& path) {
        engine::consoleWarning("cannot play {}: {}", path, Mix_GetError());
    }

    /// A file that cannot be decoded is tried once; a missing one may yet be downloaded.
    Mix_Chunk* loadEffect(const std::string& path) {
        if (const auto known = m_effects.find(path); known != m_effects.end()) return known->second.get();
        const auto data = engine::files().readOptional(path);
        if (!data) return nullptr;
        Effect effect(Mix_LoadWAV_RW(sourceOf(*data), kCloseSource), &Mix_FreeChunk);
        if (!effect) reportFailure(path);
        // A null effect is stored as well, so the next call finds the path and returns null
        // without decoding or warning again. The bytes in `data` may go now, because the chunk
        // holds its own decoded samples.
        return m_effects.emplace(path, std::move(effect)).first->second.get();
    }

    /// The mixer decodes the music from these bytes while it plays.
    std::string m_musicData;
    // Declared after the bytes, so that it is destroyed before them.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, &Mix_FreeMusic};
    std::map<std::string, Effect> m_effects;
    /// The handle of each channel's latest effect, so that a stale handle stops nothing.
    std::array<int32_t, kEffectChannels> m_handles{};
    int32_t m_lastHandle = 0;
};

}  // namespace

std::unique_ptr<engine::Audio> openAudioDevice() {
    quietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        return std::make_unique<MixerAudio>();
    }
    // The message is fetched before the shutdown below, which could replace it.
    engine::consoleWarning("There is no sound: no audio device opens ({})", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<engine::SilentAudio>();
}

}  // namespace desktop
