/*
 * Starts the game on a stepped clock, so game time moves only as far as a test asks for.
 */
#include "tests/support/running_game.h"

#include "gamemain/app/app_delegate.h"
#include "gamemain/app/game_app.h"
#include "tests/support/paths.h"

namespace support {

RunningGame::RunningGame() {
    host.layout.packages.push_back(paths::content());
}

void RunningGame::launch(engine::Size screen) {
    // `emplace` destroys an engine that still runs before it constructs the next, so two never
    // exist at once.
    game.emplace(screen);
    game->launch(std::make_unique<AppDelegate>());
}

void RunningGame::launchToLogin(engine::Size screen) {
    launch(screen);
    gameApp().enterGameScene();
    frame();
}

void RunningGame::frame(uint32_t milliseconds) {
    // The clock moves first, so that the frame already sees the new time.
    clock.advance(milliseconds);
    game->frame();
}

}  // namespace support
