/*
 * Plays looped music and effects through the engine's audio, each under its own switch. Effects
 * can be asked for by id, which the table loaded by `init` turns into a file name. Music rests on
 * two fields: `m_lastMusic` holds the name asked for last and `m_musicWanted` says whether it
 * should be sounding. `checkTimer` compares them with what the engine is doing and restarts the
 * music if it has fallen silent.
 */
#include "gamemain/stage/sound_system.h"

#include <utility>

#include "engine/files/files.h"
#include "engine/platform/clock.h"
#include "engine/platform/host.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/csv.h"
#include "gamemain/shared/logger.h"

namespace {

constexpr float kEffectVolume = 0.9f;
constexpr float kMusicVolume = 1.0f;
constexpr uint32_t kReplayCheckMs = 4000;
constexpr int kFileNameColumn = 2;

bool isMiniVersion() {
    // Without a `GameApp` the package counts as a full one, so sounds can be asked for before the
    // app object exists.
    return GameApp::exists() && gameApp().isMiniVersion();
}

std::string relativePath(std::string_view name) {
    return "sound/" + std::string(name);
}

std::string downloadedPath(std::string_view name) {
    return GameApp::getResourceExtraPath() + relativePath(name);
}

/// A mini package has no sounds of its own.
std::string usualPath(std::string_view name) {
    return isMiniVersion() ? downloadedPath(name) : relativePath(name);
}

}  // namespace

void SoundSystem::init() {
    loadSoundList();
    setSoundEffectVolume(kEffectVolume);
    setBackgroundMusicVolume(kMusicVolume);
    m_musicEnabled = true;
    m_effectsEnabled = true;
    m_musicWanted = false;
    m_lastCheck = 0;
    // The preloads look their names up in the table, so they have to come after `loadSoundList`.
    preloadSoundEffect(SOUND_COMBAT_ROUND);
    preloadSoundEffect(SOUND_COLLECT);
}

bool SoundSystem::loadSoundList() {
    return loadCsv({.path = "config/etc/soundlist.csv",
                    .loadedLine = ".. load sound list ok.  total(%d) ...",
                    .failedLine = ".. can not load sound table  ..."},
                   [this](const CsvRow& row) { m_names[row.id()] = row.string(kFileNameColumn); });
}

void SoundSystem::checkTimer() {
    const uint32_t now = engine::tickCount();
    // Lets a check through once more than 4000 ms have passed, and also when the tick count has
    // wrapped: with a last check at 4294967000 and now at 500, the first test fails and the check
    // runs at once.
    if (now >= m_lastCheck && now - m_lastCheck <= kReplayCheckMs) return;
    m_lastCheck = now;
    if (!m_musicEnabled || !m_musicWanted || m_lastMusic.empty() || engine::audio().isMusicPlaying()) return;

    std::string path = relativePath(m_lastMusic);
    // Goes by where the file actually is, not by the kind of package as `usualPath` does.
    if (!engine::files().contains(path)) path = downloadedPath(m_lastMusic);
    engine::audio().playMusic(path, true);
    logInfo("...SoundSystem force replay backmusic %s..", path);
}

void SoundSystem::end() {
    engine::audio().end();
}

bool SoundSystem::playBackgroundMusic(std::string_view name) {
    if (!m_musicEnabled || name.empty()) return false;
    // Screens may ask for the same music repeatedly without the loop starting over.
    if (name == m_lastMusic) return true;
    m_lastMusic = name;
    engine::audio().playMusic(usualPath(m_lastMusic), true);
    m_musicWanted = true;
    return true;
}

void SoundSystem::pauseBackgroundMusic() {
    engine::audio().pauseMusic();
    // Without this, `checkTimer` would take the pause for a silent stop and start the music again.
    m_musicWanted = false;
    logInfo("pauseBackgroundMusic");
}

void SoundSystem::resumeBackgroundMusic() {
    if (!m_musicEnabled) return;
    engine::audio().resumeMusic();
    m_musicWanted = true;
    logInfo("resumeBackgroundMusic");
}

void SoundSystem::stopBackgroundMusic() {
    engine::audio().stopMusic();
    m_musicWanted = true;
}

SoundHandle SoundSystem::playSoundEffect(SoundId id, bool loop) {
    return playSoundEffect(getSoundEffectName(id), loop);
}

SoundHandle SoundSystem::playSoundEffect(std::string_view name, bool loop) {
    if (!m_effectsEnabled || name.empty()) return 0;
    const SoundHandle handle = engine::audio().playEffect(usualPath(name), loop);
    // A negative handle means that the file could not be opened, so the download folder is tried
    // next. A mini package has already looked there, and its result stands.
    if (handle >= 0 || isMiniVersion()) return handle;
    return engine::audio().playEffect(downloadedPath(name), loop);
}

void SoundSystem::preloadSoundEffect(SoundId id) {
    const std::string name = getSoundEffectName(id);
    if (!name.empty()) engine::audio().preloadEffect(relativePath(name));
}

void SoundSystem::stopSoundEffect(SoundHandle handle) {
    engine::audio().stopEffect(handle);
}

void SoundSystem::stopSoundEffectAll() {
    engine::audio().stopAllEffects();
}

std::string SoundSystem::getSoundEffectName(SoundId id) const {
    const auto entry = m_names.find(id);
    return entry == m_names.end() ? std::string() : entry->second;
}

void SoundSystem::setBackgroundMusicEnable(bool on) {
    if (on == m_musicEnabled) return;
    m_musicEnabled = on;
    if (on) {
        // The name is emptied first because `playBackgroundMusic` would otherwise take it for
        // music already asked for and play nothing. `m_musicEnabled` must be set by then too, or
        // the call is refused. The switch-off keeps the name, so switching on brings back the
        // music that was last accepted.
        playBackgroundMusic(std::exchange(m_lastMusic, {}));
    } else {
        stopBackgroundMusic();
    }
    logInfo("setBackgroundMusicEnable %d", on);
}

void SoundSystem::setSoundEffectEnable(bool on) {
    m_effectsEnabled = on;
    // Blocking new effects is not enough: a looping one would play on.
    if (!on) stopSoundEffectAll();
}

void SoundSystem::setBackgroundMusicVolume(float volume) {
    engine::audio().setMusicVolume(volume);
}

void SoundSystem::setSoundEffectVolume(float volume) {
    engine::audio().setEffectVolume(volume);
}
