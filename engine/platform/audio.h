#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// One piece of music and any number of effects. Paths, relative or full, go through the file lookup;
/// volumes run from 0 to 1.
class Audio {
public:
    static constexpr int32_t kNoEffect = -1;

    virtual ~Audio() = default;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    /// A handle above 0 for `stopEffect`, or `kNoEffect` when the file cannot be played.
    virtual int32_t playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(int32_t handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectVolume(float volume) = 0;

    /// Stops everything and frees the loaded sounds.
    virtual void end() = 0;
};

/// The back end of a device without sound. Its music always "plays", or the game would restart it for ever.
class SilentAudio : public Audio {
public:
    void playMusic(const std::string&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    bool isMusicPlaying() override { return true; }
    void setMusicVolume(float) override {}
    void preloadEffect(const std::string&) override {}
    int32_t playEffect(const std::string&, bool) override { return 1; }
    void stopEffect(int32_t) override {}
    void stopAllEffects() override {}
    void setEffectVolume(float) override {}
    void end() override {}
};

}  // namespace engine
