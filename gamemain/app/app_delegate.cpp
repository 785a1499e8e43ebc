/*
 * Passes the host's life-cycle calls to the director and the game, which exists from launch on.
 */
#include "gamemain/app/app_delegate.h"

#include "engine/scene/director.h"
#include "gamemain/app/game_app.h"
#include "gamemain/shared/logger.h"

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::onLaunch() {
    // In seconds: 1 / 40.0 = 0.025.
    engine::director().setFrameInterval(1 / GAME_FPS);
    m_app = std::make_unique<GameApp>();
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::director().pause();
}

void AppDelegate::onEnterForeground() {
    engine::director().resume();
    // Null until onLaunch has finished building the game.
    if (!m_app) return;
    logInfo("----- applicationWillEnterForeground ------");
    m_app->notify_AppWillEnterForeground();
}
