/*
 * Steers sound, connection and updater by the engine's background and foreground notices. Leaving
 * stores a tick; returning measures the absence against it, may drop the game connection, and then
 * clears the tick.
 */
#include "gamemain/app/app_event_listener.h"

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/scene/notification_center.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/account/update/game_updater.h"
#include "gamemain/app/game_app.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/sound_system.h"

namespace {

constexpr uint32_t kLongestAbsenceMs = 600'000;

}  // namespace

AppEventListener::AppEventListener() {
    engine::NotificationCenter& center = engine::notifications();
    m_toBackground = center.subscribe(engine::kEventComeToBackground, [this] { listenToBackground(); });
    m_toForeground = center.subscribe(engine::kEventComeToForeground, [this] { listenToForeground(); });
}

void AppEventListener::listenToBackground() {
    sound().pauseBackgroundMusic();
    sound().stopSoundEffectAll();
    m_backgroundTick = engine::tickCount();
    gameApp().setJavaLoadingViewVisible(true);
    updater().checkOnAppToBackground();
    logInfo("----- Game To Background ------");
}

void AppEventListener::listenToForeground() {
    logInfo("----- Game To Foreground ------");
    if (gameApp().getGameState() != GAME_STATE_OFFLINE) {
        // Reads the stored tick, so it has to run before the reset below. The drop also comes
        // before the connection module hears of the return.
        if (wasAwayTooLong()) logic<GameLogic_ConnMgr>().disconnectGameServ(false);
        logic<GameLogic_ConnMgr>().onGameAppToForeground();
    }
    // A second notice of the same return is no absence.
    m_backgroundTick.reset();
    sound().resumeBackgroundMusic();
    updater().checkOnAppToForeground();
}

bool AppEventListener::wasAwayTooLong() const {
    // The limit itself is still short enough: 600,000 ms gives false, 600,001 gives true. Without
    // a stored tick the answer is false.
    return m_backgroundTick && engine::tickCount() - *m_backgroundTick > kLongestAbsenceMs;
}
