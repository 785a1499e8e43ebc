/*
 * Lays a modal cover over whichever scene is running and lets the game state decide what a tap
 * does: in the game it closes the window, in any other state it only shows a tip.
 */
#include "gamemain/windows/common/please_wait.h"

#include "gamemain/app/game_app.h"
#include "gamemain/ui/tips.h"

namespace {
enum Tag { kCover = 1000 };
constexpr TextId kStillConnecting{64};
}  // namespace

void GWPleaseWait_EventListener::layCallback() {
    if (gameApp().getGameState() == GAME_STATE_IN_GAME)
        window().close();
    else
        ShowTip(kStillConnecting);
}

GWindowPleaseWait::GWindowPleaseWait()
    : Screen({.name = "GWindowPleaseWait",
              .layout = "pleasewait.layout.xml",
              .modal = true,
              .scenes = SceneSet::every()}) {}

void GWindowPleaseWait::onLoad() {
    onTap(kCover, &Listener::layCallback);
}
