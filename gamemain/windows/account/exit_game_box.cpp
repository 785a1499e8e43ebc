/*
 * Asks the player to confirm leaving: OK ends the game, and cancel just closes the box.
 */
#include "gamemain/windows/account/exit_game_box.h"

#include "engine/input/touch_dispatcher.h"
#include "gamemain/app/game_app.h"
#include "gamemain/shared/logger.h"

namespace {
enum Tag { kOk = 20051, kCancel = 20052 };
constexpr int kTopmostZ = 1'000'000'000;
/// More than any pile of modal screens reaches.
constexpr int kValveSteps = 10;
}  // namespace

// Plays the click itself so that it comes before the game ends, and returns `None` so that it is
// not played again.
TapSound GWExitGameBox_EventListener::btnOkCallback() {
    playButtonClickSound();
    gameApp().endGame();
    return TapSound::None;
}

GWindowExitGameBox::GWindowExitGameBox()
    : Screen({.name = "GWindowExitGameBox",
              .layout = "exitgamebox.layout.xml",
              .zOrder = kTopmostZ,
              .modal = true,
              .topmost = true,
              .scenes = SceneSet::every()}) {}

void GWindowExitGameBox::onLoad() {
    onTap(kOk, &Listener::btnOkCallback);
    onTap(kCancel, &Listener::btnCancelCallback);
}

bool GWindowExitGameBox::open(GameScene* scene) {
    logInfo("GWindowExitGameBox open");
    // The valve is enabled only while the base class opens the box. Any new return path in between
    // must disable it too.
    for (int step = 0; step < kValveSteps; ++step) engine::touches().setPriorityValveEnable(true);
    const bool opened = GameWindow::open(scene);
    engine::touches().setPriorityValveEnable(false);
    return opened;
}
