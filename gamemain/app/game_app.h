#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gamemain/shared/singleton.h"

class AppEventListener;
class ConfigTables;
class Logger;
class MemoryWatchdog;

/// Frames in a second. Some screens move a fixed step each frame, so the rate is part of the game.
inline constexpr double GAME_FPS = 40.0;
/// The version of this library, as the login request carries it and the updater compares it.
inline constexpr int kNativeLibraryVersion = 4270;

enum GameState { GAME_STATE_OFFLINE = 0, GAME_STATE_CONNECTED = 1, GAME_STATE_IN_GAME = 3 };

/// The application: owns every long-lived object of the game and runs the frame procedure.
class GameApp : public Singleton<GameApp> {
public:
    /// Creates the singletons and starts the install scene.
    GameApp();
    ~GameApp();

    /// Enters the game proper once the update is done: modules, login scene, tables and music.
    void enterGameScene();
    /// The work of one frame: network, modules, windows, sound, memory.
    void gameProc();
    /// Disconnects and ends the engine after this frame. The singletons live on until the host lets go.
    void endGame();

    GameState getGameState() const { return m_gameState; }
    void setGameState(GameState state) { m_gameState = state; }

    /// Whether the app package ships without the resources.
    bool isMiniVersion() const { return m_miniVersion; }
    /// The resource directory, ending in "/": on external storage if possible, else the private folder.
    static std::string getResourceExtraPath();
    /// The distribution channel that the package names, from 0 to 22, or -1.
    static int readPlatformIDFromApk();
    /// Tells the player when the app package is too old to play with.
    static void checkApkVersionIsSupport();

    bool getJavaLoadingViewVisible() const { return m_javaLoadingViewVisible; }
    void setJavaLoadingViewVisible(bool visible);
    void notify_AppWillEnterForeground();

private:
    struct Singletons;

    void initGame();
    void startGame();
    void loadConfigFiles();

    GameState m_gameState = GAME_STATE_OFFLINE;
    bool m_javaLoadingViewVisible = false;
    bool m_miniVersion = false;
    uint32_t m_frameCount = 0;

    // Destroyed from the last to the first.
    std::unique_ptr<Logger> m_logger;
    std::unique_ptr<AppEventListener> m_eventListener;
    std::unique_ptr<ConfigTables> m_tables;
    std::unique_ptr<Singletons> m_singletons;
    std::unique_ptr<MemoryWatchdog> m_memoryWatchdog;
};

inline GameApp& gameApp() {
    return GameApp::instance();
}
