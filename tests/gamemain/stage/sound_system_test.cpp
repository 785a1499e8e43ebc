#include "gamemain/stage/sound_system.h"

#include <gmock/gmock.h>

#include "engine/platform/clock.h"
#include "tests/support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public testing::Test {
protected:
    Sound() {
        device.addFile("config/etc/soundlist.csv", "id,file\n6,click.mp3\n2000000000,far.mp3\n");
        device.addFile("sound/a.mp3", "music");
        sounds.init();
        heard();
    }

    std::vector<std::string> heard() { return device.audio().take(); }
    std::vector<std::string> heardAfter(uint32_t milliseconds) {
        clock.advance(milliseconds);
        sounds.checkTimer();
        return heard();
    }

    engine::SteppedClock clock;
    support::TestDevice device;
    SoundSystem sounds;
};

TEST_F(Sound, MusicStartsOnceAndFollowsItsSwitch) {
    EXPECT_TRUE(sounds.playBackgroundMusic("a.mp3"));
    EXPECT_TRUE(sounds.playBackgroundMusic("a.mp3"));
    sounds.setBackgroundMusicEnable(true);
    EXPECT_THAT(heard(), ElementsAre("playMusic sound/a.mp3 loop"));

    sounds.setBackgroundMusicEnable(false);
    EXPECT_FALSE(sounds.playBackgroundMusic("b.mp3"));
    sounds.resumeBackgroundMusic();
    EXPECT_THAT(heardAfter(5000), ElementsAre("stopMusic"));
    sounds.setBackgroundMusicEnable(true);
    EXPECT_THAT(heard(), ElementsAre("playMusic sound/a.mp3 loop"));
}

TEST_F(Sound, StoppedMusicComesBackButPausedMusicDoesNot) {
    sounds.playBackgroundMusic("a.mp3");
    sounds.pauseBackgroundMusic();
    heard();
    EXPECT_THAT(heardAfter(5000), IsEmpty());

    sounds.stopBackgroundMusic();
    EXPECT_THAT(heardAfter(4000), ElementsAre("stopMusic"));
    EXPECT_THAT(heardAfter(1), ElementsAre("playMusic sound/a.mp3 loop"));
    EXPECT_THAT(heardAfter(5000), IsEmpty());
}

TEST_F(Sound, EffectsComeFromTheListAndAreTriedAmongTheDownloadsToo) {
    EXPECT_GT(sounds.playSoundEffect(SOUND_BUTTON_CLICK), 0);
    EXPECT_EQ(sounds.playSoundEffect(SOUND_RUN), 0);
    EXPECT_THAT(heard(), ElementsAre("playEffect sound/click.mp3"));

    device.audio().unplayable = {"sound/click.mp3"};
    EXPECT_GT(sounds.playSoundEffect(SOUND_BUTTON_CLICK), 0);
    EXPECT_EQ(heard().back(), "playEffect " + engine::files().extraWritablePath() + "sound/click.mp3");

    sounds.setSoundEffectEnable(false);
    EXPECT_EQ(sounds.playSoundEffect(SOUND_BUTTON_CLICK), 0);
    EXPECT_THAT(heard(), ElementsAre("stopAllEffects"));
}

}  // namespace
