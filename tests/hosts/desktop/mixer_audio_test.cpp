/*
 * Opens the mixer's audio device under different SDL drivers and checks what it reports about
 * music and effects. The driver is chosen through an environment variable that belongs to the
 * whole process, so a test that changes it sets it to "dummy" again as soon as the device is open.
 */
#include "hosts/desktop/mixer_audio.h"

#include <cstdlib>

#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include "tests/support/test_host.h"

namespace desktop {
namespace {

// -1 asks SDL_mixer for the number of all channels in use.
int playingEffects() {
    return Mix_Playing(-1);
}

TEST(MixerAudio, PlaysMp3ThroughTheFileLookup) {
    support::TestDevice device;
    // Silence as raw samples, which the lame program turns into an MP3 inside the package folder.
    // The test needs that program installed.
    device.addFile("samples", std::string(44100, '\0'));
    device.addFile("broken.mp3", "no sound at all");
    const std::string encode = "cd " + device.layout.packages.front() + " && lame --quiet -r samples a.mp3";
    ASSERT_EQ(std::system(encode.c_str()), 0);
    const auto audio = openAudioDevice();

    audio->playMusic("a.mp3", true);
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    // The broken file replaces the music that was playing, so nothing is left to hear.
    audio->playMusic("broken.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());

    const int32_t first = audio->playEffect("a.mp3", true);
    audio->stopEffect(first);
    EXPECT_EQ(playingEffects(), 0);
    // Handles keep growing and are not used twice, so the first one can't reach the new effect
    // even if it plays on the same channel.
    EXPECT_GT(audio->playEffect("a.mp3", true), first);
    audio->stopEffect(first);
    EXPECT_EQ(playingEffects(), 1) << "a stale handle stops nothing";
    EXPECT_EQ(audio->playEffect("missing.mp3", false), engine::Audio::kNoEffect);
    EXPECT_EQ(audio->playEffect("broken.mp3", false), engine::Audio::kNoEffect);
}

TEST(MixerAudio, WithoutADeviceTheMusicCountsAsPlaying) {
    const support::TestDevice device;
    // No driver has this name, so opening fails on any computer; the warning repeats SDL's own
    // reason.
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    const auto audio = openAudioDevice();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio->playMusic("a.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(device.consoleLines(engine::ConsoleLevel::Warning),
              std::vector<std::string>{
                  "There is no sound: no audio device opens (Audio target 'none at all' not available)"});
}

/// Where the computer has a sound card this passes trivially; on one without, ALSA would print a page.
TEST(MixerAudio, AMissingSoundCardIsOneLineOfOurs) {
    const support::TestDevice device;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // Capturing covers only the opening of the device, where the ALSA library would write to
    // stderr by itself.
    testing::internal::CaptureStderr();
    const auto audio = openAudioDevice();
    const std::string printed = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
}

}  // namespace
}  // namespace desktop
