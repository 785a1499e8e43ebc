#include "gamemain/account/update/game_updater.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "engine/files/disk.h"
#include "engine/files/files.h"
#include "engine/http/http_client.h"
#include "engine/platform/clock.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/account/update/update_paths.h"
#include "gamemain/app/game_app.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/window_manager.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kUrlsFile = "MainUpdateConfig.xml";
constexpr const char* kServerListFile = "serverlist.xml";
constexpr const char* kBuiltInAppConfig = "/update/appupdate/app_android_updates.xml";
constexpr const char* kBuiltInResConfig = "/update/resupdate/res_updates.xml";

constexpr auto kReadTimeout = 120s;
constexpr auto kWorkerPause = 200ms;
/// As many slices of the work on disk as the frames would have done meanwhile.
constexpr int kSlicesPerPass = 8;
/// The worker takes over when the timer has been silent for longer than this.
constexpr uint32_t kTimerSilenceMs = 2000;

constexpr TextId kDownloadFailedText{2000};
constexpr TextId kCannotStoreText{2001};
constexpr TextId kNotXmlText{2002};
constexpr TextId kPackageTooOldText{2003};
constexpr TextId kNoServerText{2004};
constexpr TextId kRestartText{2005};

/// Such as the sign-in page of a network that catches every request.
bool isWebPage(XmlElement root) {
    return std::ranges::equal(root.name(), std::string_view("html"), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

// clang-format off
const GameUpdater::Step
    GameUpdater::kAppConfig  {"update_app_config",       0, &GameUpdater::onAppConfig,             kNoAppConfig},
    GameUpdater::kAppFileList{"update_ver_app_filelist", 0, &GameUpdater::onAppFileList,           kDownloadFailed},
    GameUpdater::kAppFile    {"update_app_file",         2, &GameUpdater::onAppFile,               kDownloadFailed, true},
    GameUpdater::kSoConfig   {"update_so_config",        0, &GameUpdater::onSoConfig,              kNoAppConfig},
    GameUpdater::kSoFile     {"update_so_file",          1, &GameUpdater::onSoFile,                kDownloadFailed},
    GameUpdater::kSoSignature{"update_so_signature",     1, &GameUpdater::onSoSignature,           kDownloadFailed},
    GameUpdater::kResConfig  {"update_res_config",       1, &GameUpdater::onResConfig,             kNoResConfig},
    GameUpdater::kResFileList{"update_ver_res_filelist", 1, &GameUpdater::onResFileList,           kDownloadFailed},
    GameUpdater::kResFile    {"update_res_file",         2, &GameUpdater::downloadResFileCallBack, kDownloadFailed},
    GameUpdater::kResFileFull{"update_res_file_full",    4, &GameUpdater::onChunk,                 kDownloadFailed, true},
    GameUpdater::kServList   {"update_servlist",         0, &GameUpdater::onServerList,            kFinished};
// clang-format on

GameUpdater::GameUpdater() : m_resourceDir(GameApp::getResourceExtraPath()) {}

GameUpdater::~GameUpdater() {
    stopWorker();
    if (m_worker.joinable()) m_worker.join();
}

void GameUpdater::startUpdate() {
    const Lock lock(m_mutex);
    logInfo("GameUpdater startUpdate ...");
    if (m_result != kUnderWay) return joinGame();
    windows().openWindow(PWN_UPDATE_DOWNLOAD);
    m_frames.start(0, [this](float) {
        const Lock frameLock(m_mutex);
        if (!std::exchange(m_frameHasSliced, false)) storeSlice();
    });
    readGameVersion();
    reqAppUpdateConfigFile();
}

void GameUpdater::readGameVersion() {
    m_urls = {.appConfig = m_settings.host + kBuiltInAppConfig,
              .resConfig = m_settings.host + kBuiltInResConfig};
    // Without the package's list the build's own addresses hold; the versions in place hold all the same.
    const XmlDocument urls(engine::files().readOptional(kUrlsFile).value_or(""));
    if (urls.root()) {
        m_urls = UpdateUrls::read(urls.root(), accountPlatforms().getCurrAccountPlatID()).value_or(m_urls);
    } else {
        logWarn("GameUpdater: %s is unreadable", kUrlsFile);
    }
    m_appVersion = MiscUtils::getApkVersionNo();
    logInfo("AppConfigUrl : %s  ResConfigUrl : %s  SoLibConfigUrl : %s  ServListUrl : %s", m_urls.appConfig,
            m_urls.resConfig, m_urls.soLibConfig, m_urls.servList);
    if (m_urls.appConfig.empty()) m_urls.appConfig = m_settings.host + kBuiltInAppConfig;

    const std::string recordPath = m_resourceDir + kResourceRecordFile;
    if (const auto text = engine::disk::read(recordPath)) {
        logInfo("GameUpdater::readGameVersion ResourceVersion file path:%s ", recordPath);
        const XmlDocument record(*text);
        m_record = ResourceRecord::read(record.root());
    }
    logInfo("GameUpdater local app version:%d  local res version:%d", m_appVersion, m_record.version.number);
}

void GameUpdater::onTimerCallBack() {
    const Lock lock(m_mutex);
    showAppProgress();
    showStoringProgress();
    createResUpdateDir_Step();
    checkDownloadResFileFull_Prog();
    checkUnzipResFile_Step();
    if (std::exchange(m_finishDeferred, false)) reportError(kFinished);
    m_display.showDeferredNotice();
    m_lastTick = engine::tickCount();
}

void GameUpdater::checkOnAppToBackground() {
    const Lock lock(m_mutex);
    interruptResUpdate();
    m_display.setInForeground(false);
}

void GameUpdater::checkOnAppToForeground() {
    const Lock lock(m_mutex);
    m_display.setInForeground(true);
}

void GameUpdater::request(const Step& step, const std::string& url) {
    download(step, url, {}, kMostUnlisted);
}

void GameUpdater::download(const Step& step, const std::string& url, const std::string& file,
                           uint64_t mostBytes) {
    m_step = &step;
    m_url = url;
    m_file = file;
    m_mostFileBytes = mostBytes;
    m_retriesUsed = 0;
    send();
}

void GameUpdater::send(int64_t start, int64_t length) {
    const std::string range = length > 0  ? fmt::format("{}-{}", start, start + length)
                              : start > 0 ? fmt::format("{}-", start)
                                          : "";
    engine::http().send({.url = m_url,
                         .tag = m_step->tag,
                         .range = range,
                         .readTimeout = kReadTimeout,
                         .leastRate = m_settings.leastRate,
                         .leastRateWindow = m_settings.leastRateWindow,
                         .file = m_file,
                         .maxFileSize = m_mostFileBytes},
                        [this](const Answer& answer) { downloadNetFileCallBack(answer); });
}

bool GameUpdater::mayRetry() {
    if (m_retriesUsed++ < m_step->retries && !m_url.empty()) return true;
    reportError(m_step->failure);
    return false;
}

void GameUpdater::downloadNetFileCallBack(const Answer& answer) {
    const Lock lock(m_mutex);
    if (answer.tooLarge) {
        // It is not what the list says, and what arrived of it is worth nothing.
        logError("GameUpdater: %s is refused, %s", m_url, answer.error);
        if (m_step->resumes) m_partial.discard();
        if (!m_file.empty()) MiscUtils::deleteFile(m_file);
        return reportError(m_step->failure);
    }
    if (!answer.succeeded()) {
        logWarn("GameUpdater::downloadNetFileCallBack url:%s fail. rescode:%d  tag:%s", m_url, answer.code,
                m_step->tag);
    }
    if (answer.succeeded() || m_step->resumes) {
        (this->*m_step->handler)(answer);
    } else if (mayRetry()) {
        send();
    }
}

XmlDocument GameUpdater::parse(const Answer& answer) {
    XmlDocument document(answer.body);
    if (!document.root()) {
        refuse("it is no XML");
    } else if (isWebPage(document.root())) {
        refuse("it is a web page");
        return XmlDocument("");
    }
    return document;
}

void GameUpdater::refuse(const std::string& why) {
    logError(".. GameUpdater %s is refused: %s", m_url, why);
    // Only a file list tells the player that the network serves something else.
    reportError(m_step == &kResFileList ? kNotXml : m_step->failure);
}

void GameUpdater::reportError(Result result) {
    m_result = result;
    logInfo("GameUpdater reportError (%d)..", result);
    switch (result) {
    case kDownloadFailed:
    case kCannotStore:
        // Only a package or an archive is resumed from where it broke off.
        if (m_step && !m_step->resumes && !m_file.empty()) MiscUtils::deleteFile(m_file);
        m_display.showNotice(result == kDownloadFailed ? kDownloadFailedText : kCannotStoreText);
        return interruptResUpdate();
    case kNotXml: return m_display.showNotice(kNotXmlText);
    case kPackageTooOld: return m_display.showNotice(kPackageTooOldText);
    case kAppIsCurrent:
        m_result = kUnderWay;
        logInfo("GameUpdater update app ok..");
        return checkUpdateResource();
    case kFinished: return finish();
    case kNoAppConfig: return m_record.version.number != 0 ? joinGame() : m_display.showNotice(kNoServerText);
    case kNoResConfig: return requestServerList();
    case kUnderWay: return;
    }
}

void GameUpdater::finish() {
    logInfo("GameUpdater update res ok..");
    m_resources = {};
    m_finishDeferred = !m_display.isInForeground();
    if (m_finishDeferred) return;

    m_display.removeNotification();
    stopWorker();
    if (m_libraryReplaced) return m_display.showNotice(kRestartText);
    joinGame();
}

void GameUpdater::joinGame() {
    m_frames.stop();
    windows().closeWindow(PWN_UPDATE_DOWNLOAD);
    windows().closeWindow(PWN_UPDATE_MSG_BOX);
    gameApp().enterGameScene();
}

void GameUpdater::requestServerList() {
    logInfo("req server list : %s", m_urls.servList);
    request(kServList, m_urls.servList);
}

void GameUpdater::onServerList(const Answer& answer) {
    // A list without a server for this platform, such as another channel's, would leave no way in.
    if (ServerAddrTable::listsServersOf(answer.body, accountPlatforms().getCurrAccountPlatID()) &&
        MiscUtils::writeFile(m_resourceDir + kServerListFile, answer.body)) {
        logInfo("download server list ok ");
    } else {
        logWarn("the server list of %s was not stored", m_url);
    }
    reportError(kFinished);
}

void GameUpdater::createSystemNotification() {
    if (m_worker.joinable()) return;
    m_display.createNotification();
    m_worker = std::thread(&GameUpdater::updaterWorkThreadFunc, this);
}

void GameUpdater::updaterWorkThreadFunc() {
    Lock lock(m_mutex);
    while (!m_workerWakes.wait_for(lock, kWorkerPause, [this] { return m_workerQuits; })) {
        if (m_display.isInForeground() || m_lastTick == 0 ||
            engine::tickCount() - m_lastTick <= kTimerSilenceMs)
            continue;
        engine::http().pump();
        for (int slice = 0; slice < kSlicesPerPass; ++slice) storeSlice();
        checkDownloadResFileFull_Prog();
        checkUnzipResFile_Step();
    }
    logInfo("updaterWorkThread exit");
}

void GameUpdater::stopWorker() {
    const Lock lock(m_mutex);
    m_workerQuits = true;
    m_workerWakes.notify_all();
}
