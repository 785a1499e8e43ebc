/*
 * Builds the game's four scenes, moves the engine's director between them and feeds frame and key
 * events into the game. `init` files the scenes in a map that owns them and creates the hooks
 * last, so the first frame finds the scenes in place. `switchScene` records a number as current
 * and hands that scene's node to the director. `cleanup` goes the other way: hooks first, then
 * scenes.
 */
#include "gamemain/stage/game_stage.h"

#include "engine/scene/director.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/app/game_app.h"
#include "gamemain/app/game_scenes.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"

namespace {

uintptr_t addressOf(const GameScene& scene) {
    return reinterpret_cast<uintptr_t>(scene.getSceneNode().get());
}

void keyBackClicked() {
    // The account platform gets the key first; the game's own exit box opens only if the platform
    // showed no page.
    if (!accountPlatform().showExitPage()) windows().openWindow(PWN_EXIT_GAME_BOX);
}

}  // namespace

// Lives as long as the engine is to call into the game: resetting `m_hooks` is what unhooks it.
struct GameStage::EngineHooks {
    EngineHooks() {
        frameScheduler.start(0, [](float) { gameApp().gameProc(); });
    }

    engine::Timer frameScheduler;
    engine::Subscription keypadListener = engine::keys().subscribe([](engine::Key key) {
        if (key == engine::Key::Back) keyBackClicked();
    });
};

// Both are defined here because the owning pointers need `EngineHooks` and `GameScene` as complete
// types, which the header only declares.
GameStage::GameStage() = default;
GameStage::~GameStage() = default;

void GameStage::init() {
    addScene(SCENE_LOGIN, std::make_unique<GameScene_Login>());
    addScene(SCENE_MAIN, std::make_unique<GameScene_Main>());
    addScene(SCENE_INSTALL, std::make_unique<GameScene_Install>());
    addScene(SCENE_LOAD, std::make_unique<GameScene_Load>());
    m_hooks = std::make_unique<EngineHooks>();
}

void GameStage::addScene(SceneNo number, std::unique_ptr<GameScene> scene) {
    scene->init();
    logConsole(".. create sceneno:%d  sceneaddr:%08X", number, addressOf(*scene));
    // Filed only after its `init`, so a scene cannot find itself through `getScene` while it
    // initialises. A number that is already taken gets the new scene, and the former one is
    // destroyed.
    m_scenes[number] = std::move(scene);
}

void GameStage::cleanup() {
    m_hooks.reset();
    m_currSceneNo = SCENE_NONE;
    m_scenes.clear();
}

bool GameStage::switchScene(SceneNo number) {
    GameScene* scene = getScene(number);
    if (!scene) return false;
    if (number == m_currSceneNo) {
        scene->onEnter();
        return false;
    }

    // Set before the director acts, so code that runs during the switch already gets the new scene
    // from `getCurrScene`.
    m_currSceneNo = number;
    if (engine::director().runningScene()) {
        logConsole(".. switch to sceneno:%d  sceneaddr:%08X", number, addressOf(*scene));
    }
    engine::director().switchScene(scene->getSceneNode());
    logInfo(".. GameStage::switchScene sceneno:%d scale:%f ", number, scene->getSceneNode()->scaleX());
    return true;
}

GameScene* GameStage::getScene(SceneNo number) const {
    const auto entry = m_scenes.find(number);
    return entry == m_scenes.end() ? nullptr : entry->second.get();
}

SceneNo GameStage::getSceneNo(const GameScene* scene) const {
    for (const auto& [number, filed] : m_scenes) {
        if (scene && filed.get() == scene) return number;
    }
    return SCENE_NONE;
}

engine::Size GameStage::getRealScreenSize() {
    return engine::director().screenSize();
}
