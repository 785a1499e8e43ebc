#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "gamemain/shared/singleton.h"

/// Row keys of "config/etc/soundlist.csv".
enum SoundId : int {
    SOUND_COMBAT_MUSIC = 1,
    SOUND_COMBAT_WIN = 2,
    SOUND_COMBAT_LOSE = 3,
    SOUND_COMBAT_ROUND = 5,
    SOUND_BUTTON_CLICK = 6,
    SOUND_RUN = 7,
    SOUND_LOTTERY_WIN = 9,
    SOUND_EXPLORE_BEAT = 10,
    SOUND_COLLECT = 11,
    SOUND_COMPOSE_OK = 12,
    SOUND_COMPOSE_FAIL = 13,
    SOUND_LOTTERY_TICK = 14,  ///< the first of `kLotteryTickSounds`
};
inline constexpr int kLotteryTickSounds = 4;

/// Names a playing effect: 0 when nothing was played, negative when the file could not be opened.
using SoundHandle = int32_t;

/// Music and effects, under the player's two switches. Names are files under "sound/".
class SoundSystem : public Singleton<SoundSystem> {
public:
    /// Loads the sound list, sets the volumes and switches everything on.
    void init();
    bool loadSoundList();
    /// Restarts music that the device has silently stopped; call it every frame.
    void checkTimer();
    void end();

    /// Loops the music, unless it is the one asked for last. False when music is off or the name empty.
    bool playBackgroundMusic(std::string_view name);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// The music stays wanted: unless other music follows, `checkTimer` starts it again.
    void stopBackgroundMusic();
    const std::string& getLastBackMusicName() const { return m_lastMusic; }

    SoundHandle playSoundEffect(SoundId id, bool loop = false);
    SoundHandle playSoundEffect(std::string_view name, bool loop = false);
    void preloadSoundEffect(SoundId id);
    void stopSoundEffect(SoundHandle handle);
    void stopSoundEffectAll();
    /// Empty for an id without a row.
    std::string getSoundEffectName(SoundId id) const;

    void setBackgroundMusicEnable(bool on);
    void setSoundEffectEnable(bool on);
    /// Volumes run from 0 to 1.
    void setBackgroundMusicVolume(float volume);
    void setSoundEffectVolume(float volume);

private:
    std::map<int, std::string> m_names;
    std::string m_lastMusic;
    bool m_musicEnabled = true;
    bool m_effectsEnabled = true;
    bool m_musicWanted = false;
    uint32_t m_lastCheck = 0;
};

inline SoundSystem& sound() {
    return SoundSystem::instance();
}
