/*
 * Finds modules by id and runs their hooks in id order, skipping empty slots; teardown goes
 * backwards, so modules with lower ids outlive those with higher ones.
 */
#include "gamemain/logic/game_logic.h"

GameLogic* GameLogicMgr::getLogic(int id) const {
    return id >= 0 && id < LOGIC_ID_END ? m_modules[id].get() : nullptr;
}

void GameLogicMgr::onBeforeFrame() {
    for (const auto& module : m_modules) {
        if (module) module->onFrameTimer();
    }
}

void GameLogicMgr::onEnterGameScene() {
    for (const auto& module : m_modules) {
        if (module) module->onEnterGameScene();
    }
}

void GameLogicMgr::destroy() {
    for (auto module = m_modules.rbegin(); module != m_modules.rend(); ++module) module->reset();
}
