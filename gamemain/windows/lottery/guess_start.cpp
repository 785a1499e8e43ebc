/*
 * Shows how many guesses are left and leads into the guessing game. Opening the page also opens
 * the activity bar; Start closes both before the game page opens.
 */
#include "gamemain/windows/lottery/guess_start.h"

#include "gamemain/logic/lottery/lottery_logic.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/digit_picture.h"

namespace {
enum Tag { kStart = 1001, kGuessesLeft = 1003 };
constexpr int kLargestDigit = 9;
constexpr int kStartPlaying = 1;
}  // namespace

void GWGuessStart_EventListener::btnStartCallback() {
    // Checks again what fill() uses to enable the button, since the count can change between a
    // redraw and a tap.
    if (logic<GameLogic_Lottery>().getGuessRemainTimes() <= 0) return;
    window().close();
    windows().closeWindow(PWN_ACTIVE_BAR);
    windows().openWindow(PWN_GUESS_MAIN, kStartPlaying);
}

GWindowGuessStart::GWindowGuessStart()
    : Screen({.name = "GWindowGuessStart", .layout = "caiquanstart.layout.xml"}) {}

void GWindowGuessStart::onLoad() {
    onTap(kStart, &Listener::btnStartCallback);
}

bool GWindowGuessStart::open(int, GameScene* scene) {
    // The bar opens it again with each of its refreshes; only an opening asks.
    if (!isOpen()) logic<GameLogic_Lottery>().sendGuessStatusReq();
    return open(scene);
}

bool GWindowGuessStart::open(GameScene* scene) {
    // The bar is opened once this page is open, and not at all if that fails.
    if (!Screen::open(scene)) return false;
    windows().openWindow(PWN_ACTIVE_BAR);
    return true;
}

void GWindowGuessStart::fill() {
    const int left = logic<GameLogic_Lottery>().getGuessRemainTimes();
    // With no guesses left Start does nothing, and looks it.
    button(kStart).setEnabled(left > 0);
    // One sprite holds one digit, so a count outside 0 to 9 leaves the picture unchanged.
    if (left >= 0 && left <= kLargestDigit) sprite(kGuessesLeft).setPicture(smallDigitPicture(left));
}
