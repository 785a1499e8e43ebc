#include "hosts/android/java_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <fmt/core.h>

#include "engine/files/disk.h"
#include "engine/files/files.h"

namespace android {
namespace {

constexpr const char* kSound = "com/qorvex/engine/Sound";
constexpr const char* kUnpackFolder = "sounds/";

int32_t percent(float volume) {
    return static_cast<int32_t>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100));
}

/// 64 bits (FNV-1a) on every processor: std::hash gives only 32 on a phone's, where two of a pack's sounds
/// could then share a copy and play each other.
uint64_t nameHash(std::string_view name) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : name) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

}  // namespace

void JavaAudio::call(const char* method, std::vector<engine::JavaValue> arguments) {
    m_java.callVoid({kSound, method, std::move(arguments)});
}

std::optional<std::string> JavaAudio::playablePath(const std::string& path) {
    const auto location = engine::files().locate(path);
    if (!location) return std::nullopt;
    return location->kind == engine::Files::Location::Kind::ResourceArchive ? unpack(path) : location->path;
}

// Android's players cannot read from the resource archive, so its sounds are copied out, once in a run.
std::optional<std::string> JavaAudio::unpack(const std::string& name) {
    if (engine::files().writablePath().empty()) return std::nullopt;
    const std::string folder = engine::files().writablePath() + kUnpackFolder;
    // The name comes from a downloaded table, so it must not choose the place that is written.
    const std::string copy = fmt::format("{}{:016x}", folder, nameHash(name));
    if (!m_unpacked.contains(name)) {
        const auto data = engine::files().readOptional(name);
        if (!data || !engine::disk::makeFolder(folder) || !engine::disk::write(copy, *data))
            return std::nullopt;
        m_unpacked.insert(name);
    }
    return copy;
}

void JavaAudio::playMusic(const std::string& path, bool loop) {
    if (const auto playable = playablePath(path)) {
        call("playMusic", {*playable, loop ? 1 : 0});
    } else {
        stopMusic();
    }
}

bool JavaAudio::isMusicPlaying() {
    return m_java.callInt({kSound, "isMusicPlaying"}).value_or(1) != 0;
}

void JavaAudio::setMusicVolume(float volume) {
    call("setMusicVolume", {percent(volume)});
}

void JavaAudio::preloadEffect(const std::string& path) {
    if (const auto playable = playablePath(path)) call("preloadEffect", {*playable});
}

int32_t JavaAudio::playEffect(const std::string& path, bool loop) {
    const auto playable = playablePath(path);
    const int32_t handle =
        playable ? m_java.callInt({kSound, "playEffect", {*playable, loop ? 1 : 0}}).value_or(0) : 0;
    return handle > 0 ? handle : kNoEffect;
}

void JavaAudio::setEffectVolume(float volume) {
    call("setEffectVolume", {percent(volume)});
}

}  // namespace android
