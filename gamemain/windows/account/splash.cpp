/*
 * Shows the start-up logos and then hands over to the updater or to the unpacking of resources.
 * open starts the fades and the clock, onBeforeFrame waits until the kit, the fades and the
 * shortest stay are all done, and doEnter closes the window and moves on. m_shownAt holds a value
 * only during that wait.
 */
#include "gamemain/windows/account/splash.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/update/game_updater.h"
#include "gamemain/app/resource_dir_manager.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag { kSecondLogo = 10, kLogo = 20, kChannelLogo = 30 };
constexpr uint32_t kShortestStayMs = 3000;

bool isPlaying(const NodeHandle& logo) {
    return logo && logo.get()->runningActionCount() > 0;
}

}  // namespace

void GWindowSymbol::onLoad() {
    const int platform = accountPlatforms().getCurrAccountPlatID();
    const int first = platform == ACCOUNT_PLAT_UC || platform == ACCOUNT_PLAT_UC_22 ? kChannelLogo : kLogo;
    showOnly(first, {kLogo, kChannelLogo, kSecondLogo});
    m_firstLogo = node(first);
    m_secondLogo = platform == ACCOUNT_PLAT_DOWNJOY ? node(kSecondLogo) : NodeHandle();
}

bool GWindowSymbol::open(GameScene* scene) {
    // A later call skips the logos and goes straight on; it returns false because no window was
    // opened.
    if (std::exchange(m_wasShown, true)) {
        doEnter();
        return false;
    }
    if (!GameWindow::open(scene)) return false;
    doFlashAni();
    m_shownAt = engine::tickCount();
    m_waitingForKit = !MiscUtils::tpsdkInitComplete();
    logInfo("flash symbol. sdk init:%d", m_waitingForKit);
    return true;
}

void GWindowSymbol::doFlashAni() {
    using namespace engine;
    // The first logo takes 1 + 2 = 3 seconds, the second 1 + 2 + 1 + 0.5 = 4.5, so where there is
    // a second one it ends the wait.
    m_firstLogo.stopActions().setOpacity(255).show().run(sequence(delay(1), fadeOut(2)));
    m_secondLogo.stopActions().setOpacity(255).show().run(
        sequence(delay(1), fadeIn(2), delay(1), fadeOut(0.5f)));
}

void GWindowSymbol::onBeforeFrame() {
    if (!m_shownAt || !MiscUtils::tpsdkInitComplete()) return;
    // The exchange lets the fades restart once. m_shownAt is left alone, so the shortest stay
    // still counts from the opening.
    if (std::exchange(m_waitingForKit, false)) {
        // The kit's own screen has covered the logos.
        doFlashAni();
        logInfo("flash symbol. wait sdk init:%d", m_waitingForKit);
    }
    if (isPlaying(m_firstLogo) || isPlaying(m_secondLogo)) return;
    if (engine::tickCount() - *m_shownAt >= kShortestStayMs) doEnter();
}

void GWindowSymbol::doEnter() {
    // Without a start time onBeforeFrame returns at once, so it cannot enter a second time.
    m_shownAt.reset();
    close();
    if (resourceDir().checkResourceDir()) return updater().startUpdate();
    logInfo("***** begin install app****");
    windows().openWindow(PWN_RELEASE_RESOURCE);
}
