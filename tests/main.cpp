#include <cstdlib>

#include <gmock/gmock.h>

/// Keeps the GL driver loaded, whose own tables would otherwise look like leaks to the sanitizer.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

int main(int argc, char** argv) {
    // Tests need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Tests run side by side, so the software driver gains nothing from threads of its own.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
