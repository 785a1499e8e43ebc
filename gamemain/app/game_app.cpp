/*
 * Builds the game's long-lived objects, takes the player from the install scene into the game
 * proper, and runs the work of each frame. The constructor does initGame and then startGame, which
 * only loads the texts and shows the install scene. enterGameScene later loads what an update may
 * have changed: texts, server tables and configuration. From then on gameProc drives network,
 * modules, windows and sound, until endGame closes the connection and stops the director.
 */
#include "gamemain/app/game_app.h"

#include "engine/files/disk.h"
#include "engine/files/files.h"
#include "engine/platform/clock.h"
#include "engine/scene/director.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/account/register_server_table.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/account/update/game_updater.h"
#include "gamemain/app/app_event_listener.h"
#include "gamemain/app/memory_watchdog.h"
#include "gamemain/app/resource_dir_manager.h"
#include "gamemain/app/runtime_profiler.h"
#include "gamemain/data/config_tables.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/l10n_string_table.h"
#include "gamemain/logic/game_logic.h"
#include "gamemain/net/net_service.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/layout/layout_loader.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr const char* kTextsFile = "l10n/zh_cn.xml";
constexpr const char* kPlatformFile = "platform_id.txt";
constexpr const char* kStartMusic = "changjing1.mp3";

// Characters of the platform file that are parsed at most; the rest is ignored.
constexpr size_t kLongestPlatformText = 63;
constexpr int kNoPlatform = -1;
constexpr int kOldestSupportedPackage = 1790;
constexpr uint32_t kFramesToHideLoadingView = 20;
constexpr TextId kPackageTooOld{52};

}  // namespace

/// Each may use those above it, also while it is taken down.
struct GameApp::Singletons {
    // Runs before any member is destroyed, so the packet handlers go while the modules and windows
    // below still exist.
    ~Singletons() { dispatcher.destroyPacketHandlerAll(); }

    MiscUtils::ChannelKit channelKit;
    UserNativeData nativeData;
    AnimationLoader animationLoader;
    AnimationMgr animations;
    L10NStringTable texts;
    ServerAddrTable gameServers;
    RegisterServerTable accountServers;
    PacketDispatcher dispatcher;
    NetService network;
    LayoutLoader layouts;
    Hero hero;
    SoundSystem sound;
    ResourceDirManager resourceDir;
    AccountPlatformManager platforms;
    GameStage stage;
    GameLogicMgr modules;
    WindowManager windows;
    GameUpdater updater;
    RuntimeProfiler profiler;
};

GameApp::GameApp() {
    engine::seedRandom(engine::tickCount());
    initGame();
    startGame();
}

// Defaulted here because the unique_ptr members need the complete types to delete them, and the
// header only declares those.
GameApp::~GameApp() = default;

void GameApp::initGame() {
    // Comes first, as the very next steps already write to the log.
    m_logger = std::make_unique<Logger>(engine::files().extraWritablePath());
    m_logger->setFileLogLevel(LOG_TRACE);
    logInfo(".. GameApp init... version (%d)", kNativeLibraryVersion);

    m_eventListener = std::make_unique<AppEventListener>();
    m_memoryWatchdog = std::make_unique<MemoryWatchdog>();
    m_singletons = std::make_unique<Singletons>();
    presentServerErrors();
    windows().initPreDefineWindows();
    m_singletons->profiler.init();
    stage().init();

    // Id 0, which is also what any text without a number gives, has no bridge.
    const int named = readPlatformIDFromApk();
    // Both -1 for a missing or unusable file and 0 end up as ACCOUNT_PLAT_UC, while an id of 5
    // stays 5.
    const int platform = named > 0 ? named : ACCOUNT_PLAT_UC;
    accountPlatforms().setCurrAccountPlatID(platform);
    m_miniVersion = ResourceDirManager::isMiniVersion();
    logInfo(".. GameApp init ok....platform:(%d)", platform);
}

void GameApp::startGame() {
    m_singletons->texts.load(kTextsFile);
    stage().switchScene(SCENE_INSTALL);
}

void GameApp::enterGameScene() {
    // The tables double as the mark that the game has been entered: loadConfigFiles creates them
    // below, so a later call changes nothing.
    if (m_tables) return;
    m_singletons->texts.load(kTextsFile);  // The update may have replaced it.
    // Depends on the platform id that initGame has set.
    m_singletons->gameServers.loadFromFile(accountPlatforms().getCurrAccountPlatID());
    logInfo("ServerAddrTable load ok");
    m_singletons->accountServers.loadFromFile();
    logInfo("RegisterServerTable load ok");
    logicMgr().init();
    stage().setStartupScene();
    loadConfigFiles();

    sound().init();
    sound().playBackgroundMusic(kStartMusic);
    sound().setBackgroundMusicEnable(nativeData().getSwitch(UserNativeData::kMusic));
    sound().setSoundEffectEnable(nativeData().getSwitch(UserNativeData::kSoundEffect));
    // In this state AppEventListener leaves the connection alone when the app returns to the
    // foreground.
    m_gameState = GAME_STATE_OFFLINE;
}

void GameApp::loadConfigFiles() {
    m_tables = std::make_unique<ConfigTables>();
    accountPlatforms().loadPlatTailUrlTable();
}

void GameApp::gameProc() {
    ++m_frameCount;
    RuntimeProfiler::reportStatusCode(PROF_FRAME_BEGIN);
    netService().networkProcessRead();
    netService().networkProcessWrite();
    if (PacketDispatcher::exists()) dispatcher().checkRequestsInFlight();
    RuntimeProfiler::reportStatusCode(PROF_FRAME_NET_DONE);
    logicMgr().onBeforeFrame();
    windows().onBeforeFrame();
    RuntimeProfiler::reportStatusCode(PROF_FRAME_UI_DONE);
    sound().checkTimer();
    m_memoryWatchdog->checkProcessMemorySize();
    // Takes away the view that the move to the background put up. At 40 frames a second this comes
    // round every half second, and counts only frames that run, so the view stays until the game
    // is drawing again. When it is already hidden the call returns at once.
    if (m_frameCount % kFramesToHideLoadingView == 0) setJavaLoadingViewVisible(false);
    RuntimeProfiler::reportStatusCode(PROF_IDLE);
}

void GameApp::endGame() {
    // The lookup may give null, unlike logic(), so the game can also end while there is no
    // connection module.
    if (auto* connection = findLogic<GameLogic_ConnMgr>()) connection->disconnectGameServ(true);
    updater().interruptResUpdate();
    engine::director().end();
    MiscUtils::exitPlatformSDK();
    // The address comes from the table that loadConfigFiles loads. The jump is last, after the
    // connection, the update and the platform kit have been dealt with.
    if (const std::string url = accountPlatforms().getCurrPlatTailUrl(); !url.empty()) {
        logInfo("------------ jump to tail url (%d) ----------", engine::tickCount());
        MiscUtils::jumpUrl(url);
    }
}

std::string GameApp::getResourceExtraPath() {
    const std::string& external = engine::files().extraWritablePath();
    // Creating the folder doubles as the test of whether external storage can be used; if it
    // fails, the private folder serves.
    return MiscUtils::createDir(external) ? external : engine::files().writablePath();
}

int GameApp::readPlatformIDFromApk() {
    const auto text = engine::files().readOptional(kPlatformFile);
    if (!text) {
        logInfo("could not readPlatformIDFromApk. platID:%d ", kNoPlatform);
        return kNoPlatform;
    }
    const int id = parseInt(std::string_view(*text).substr(0, kLongestPlatformText));
    // Anything outside the known range counts as no platform, so -5 becomes -1. 0 passes here and
    // is sorted out by initGame.
    return id >= 0 && id <= kLastAccountPlat ? id : kNoPlatform;
}

void GameApp::checkApkVersionIsSupport() {
    // Version 1789 brings up the message, 1790 does not. Only the box is shown; the caller carries
    // on either way.
    if (MiscUtils::getApkVersionNo() < kOldestSupportedPackage) {
        MsgBox(MSGBOX_APK_NOT_SUPPORTED, localized(kPackageTooOld));
    }
}

void GameApp::setJavaLoadingViewVisible(bool visible) {
    // Keeps repeated requests, such as the regular one from gameProc, from reaching the Java side
    // and the log.
    if (visible == m_javaLoadingViewVisible) return;
    m_javaLoadingViewVisible = visible;
    logInfo("--setJavaLoadingViewVisible %s", visible ? "true" : "false");
    MiscUtils::displayLoadingView(visible);
}

void GameApp::notify_AppWillEnterForeground() {
    // Leads to the same handler as the engine's foreground notice, so one return can run it twice.
    m_eventListener->listenToForeground();
}
