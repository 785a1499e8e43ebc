#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/audio.h"
#include "engine/platform/java.h"

namespace android {

/// Sound through the app's `Sound` class. Without that class it is silent.
class JavaAudio : public engine::Audio {
public:
    explicit JavaAudio(engine::JavaBridge& java) : m_java(java) {}

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override { call("pauseMusic"); }
    void resumeMusic() override { call("resumeMusic"); }
    void stopMusic() override { call("stopMusic"); }
    bool isMusicPlaying() override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    int32_t playEffect(const std::string& path, bool loop) override;
    void stopEffect(int32_t handle) override { call("stopEffect", {handle}); }
    void stopAllEffects() override { call("stopAllEffects"); }
    void setEffectVolume(float volume) override;

    void end() override { call("end"); }

private:
    void call(const char* method, std::vector<engine::JavaValue> arguments = {});
    /// What Java can open for a sound: a full path, or the name of a package asset.
    std::optional<std::string> playablePath(const std::string& path);
    std::optional<std::string> unpack(const std::string& name);

    engine::JavaBridge& m_java;
    std::set<std::string> m_unpacked;
};

}  // namespace android
