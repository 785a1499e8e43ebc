/*
 * Shows the account and player id, switches music and sound effects, and leads to the gift code,
 * recharge, about and exit screens. The login logic holds the state of the two switches: a handler
 * flips it there, tells the sound system the same value and has showSwitches redraw from it. The
 * handlers that open a further screen, apart from exit, first move the highlight to the tapped
 * item.
 */
#include "gamemain/windows/account/system_set.h"

#include "gamemain/account/account_platform.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/data/hero.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kMusic = 1000,
    kMusicOn = 1001,
    kMusicOff = 1002,
    kEffects = 2000,
    kEffectsOn = 2001,
    kEffectsOff = 2002,
    kGiftCode = 10005,
    kAccount = 10011,
    kPlayerId = 10012,
    kRecharge = 10020,
    kAbout = 10040,
    kHighlight = 10050,
    kExit = 100000,
};

constexpr TextId kNoAccount{127};

/// One channel does not let the game show who its users are.
std::string unlessConcealed(const std::string& identity) {
    return accountPlatforms().getCurrAccountPlatID() == ACCOUNT_PLAT_91 ? "91 user" : identity;
}

std::string accountText() {
    const std::string& account = logic<GameLogic_Register>().getAccount();
    if (account.empty()) return localized(kNoAccount);
    logInfo("-------------Account(%s)--------------", account);
    return unlessConcealed(account);
}

}  // namespace

void GWindowSystem_EventListener::btnMusicSetCallback() {
    const bool on = !logic<GameLogic_Login>().getMusicEnable();
    sound().setBackgroundMusicEnable(on);
    // This must come before showSwitches, which reads the switch back from the login logic;
    // otherwise the old picture would stay.
    logic<GameLogic_Login>().setMusicEnable(on);
    window().showSwitches();
}

void GWindowSystem_EventListener::btnEffectSetCallback() {
    const bool on = !logic<GameLogic_Login>().getSoundEffectEnable();
    sound().setSoundEffectEnable(on);
    logic<GameLogic_Login>().setSoundEffectEnable(on);
    window().showSwitches();
}

void GWindowSystem_EventListener::btnConvertActiveCodeCallback(engine::Node& item) {
    window().highlight(item);
    windows().openWindow(PWN_ACTIVE_CODE);
}

void GWindowSystem_EventListener::btnGoldRechargeCallback(engine::Node& item) {
    window().highlight(item);
    windows().openWindow(PWN_GOLD_RECHARGE);
}

void GWindowSystem_EventListener::btnAboutCallback(engine::Node& item) {
    window().highlight(item);
    MsgBox(MSGBOX_ABOUT);
}

void GWindowSystem_EventListener::btnExitCallback() {
    // The platform is asked first, and the game's own exit box opens only if it reports that it
    // showed no page.
    if (!accountPlatform().showExitPage()) windows().openWindow(PWN_EXIT_GAME_BOX);
}

void GWindowSystemSet::onLoad() {
    onEvent(kMusic, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::btnMusicSetCallback);
    onEvent(kEffects, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::btnEffectSetCallback);
    onEvent(kGiftCode, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::btnConvertActiveCodeCallback);
    onEvent(kRecharge, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::btnGoldRechargeCallback);
    onEvent(kAbout, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::btnAboutCallback);
    onTap(kExit, &Listener::btnExitCallback);
}

void GWindowSystemSet::updateContent() {
    label(kAccount).setText(accountText());
    // The id is written as a signed 32-bit number and concealed by the same rule as the account.
    label(kPlayerId).setText(unlessConcealed(std::to_string(static_cast<int32_t>(hero().getUID()))));
    showSwitches();
}

// Each switch has one node for on and one for off, and exactly one of the pair is made visible.
void GWindowSystemSet::showSwitches() {
    const auto& login = logic<GameLogic_Login>();
    showOnly(login.getMusicEnable() ? kMusicOn : kMusicOff, {kMusicOn, kMusicOff});
    showOnly(login.getSoundEffectEnable() ? kEffectsOn : kEffectsOff, {kEffectsOn, kEffectsOff});
}

// The position is copied as it is, so the mark fits only while it and the items share one
// coordinate space.
void GWindowSystemSet::highlight(const engine::Node& item) {
    node(kHighlight).setPosition(item.position());
}
