#pragma once

#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/scene/scheduler.h"
#include "gamemain/account/update/partial_download.h"
#include "gamemain/account/update/update_display.h"
#include "gamemain/account/update/update_documents.h"
#include "gamemain/account/update/update_settings.h"
#include "gamemain/shared/singleton.h"

/// Runs between the splash and the login: brings the app package, the native libraries, the resources and the
/// server list up to date, one request at a time. Whenever it is cut off, the recorded version is no newer
/// than the files. During a large download a thread of its own carries on while the app is in the background.
class GameUpdater : public Singleton<GameUpdater> {
public:
    GameUpdater();
    ~GameUpdater();

    void setSettings(UpdateSettings settings) { m_settings = std::move(settings); }

    void startUpdate();
    /// Once a second from the download window: progress, a step of the work on disk, and what had to wait.
    void onTimerCallBack();
    /// The player accepts a large download on a mobile network.
    void notify_continueDownload();
    void checkOnAppToBackground();
    void checkOnAppToForeground();
    /// Notes the resource files that have arrived, so that the next start skips them.
    void interruptResUpdate();

private:
    using Answer = engine::HttpResponse;
    using Lock = std::unique_lock<std::recursive_mutex>;

    enum Result {
        kUnderWay = 0,
        kDownloadFailed = 1,
        kCannotStore = 2,
        kNotXml = 3,
        kPackageTooOld = 100,
        kAppIsCurrent = 200,
        kFinished = 201,
        kNoAppConfig = 202,
        kNoResConfig = 204,
    };

    /// A link of the chain.
    struct Step {
        const char* tag;
        int retries;
        void (GameUpdater::*handler)(const Answer&);
        Result failure;
        /// The handler hears every answer, and retries by itself from where the transfer broke off.
        bool resumes = false;
    };
    /// The most that a download may bring when its list names no size: the most that a list can name.
    static constexpr uint64_t kMostUnlisted = std::numeric_limits<int32_t>::max();
    /// What a frame may spend on writing files: some 8 ms on a phone's storage.
    static constexpr int kStoresPerSlice = 64;
    static constexpr int64_t kBytesPerSlice = 8 << 20;

    static const Step kAppConfig, kAppFileList, kAppFile, kSoConfig, kSoFile, kSoSignature, kResConfig,
        kResFileList, kResFile, kResFileFull, kServList;

    // Requests and results: game_updater.cpp
    void readGameVersion();
    /// Asks for a document, which arrives in memory.
    void request(const Step& step, const std::string& url);
    /// Asks for a file, which grows in `file` as it arrives, and breaks off beyond `mostBytes`.
    void download(const Step& step, const std::string& url, const std::string& file, uint64_t mostBytes);
    void send(int64_t start = 0, int64_t length = 0);
    /// Counts a retry, or reports the step's failure when none is left.
    bool mayRetry();
    void downloadNetFileCallBack(const Answer& answer);
    /// A document whose root is null when it is no XML or a web page; then the step has failed.
    XmlDocument parse(const Answer& answer);
    /// Fails the step for a document that is not what it should be.
    void refuse(const std::string& why);
    void reportError(Result result);
    void finish();
    void joinGame();
    void requestServerList();
    void onServerList(const Answer& answer);
    void createSystemNotification();
    void updaterWorkThreadFunc();
    void stopWorker();

    // The package and the libraries: game_updater_app.cpp
    void reqAppUpdateConfigFile();
    void onAppConfig(const Answer& answer);
    void appVersionUpdate(const std::string& url);
    void onAppFileList(const Answer& answer);
    void onAppFile(const Answer& answer);
    void reqSoLibUpdateConfigFile();
    void onSoConfig(const Answer& answer);
    void downloadNextLibrary();
    void onSoFile(const Answer& answer);
    void onSoSignature(const Answer& answer);
    void installLibrary();
    void showAppProgress();

    // The resources: game_updater_resources.cpp
    void checkUpdateResource();
    void onResConfig(const Answer& answer);
    void onResFileList(const Answer& answer);
    void showDownloadConfirmDlg();
    void createResUpdateDir_Step();
    void startDownloads();
    void downloadNextResFile();
    void downloadResFileCallBack(const Answer& answer);
    /// Writes the next few files of the download that is being stored, so that no frame waits long; gives
    /// how many.
    int storeSlice(int most = kStoresPerSlice);
    void showStoringProgress();
    void downloadResFileFull();
    void requestChunk();
    void onChunk(const Answer& answer);
    void checkDownloadResFileFull_Prog();
    bool acceptArchive(const std::string& path);
    void installArchive();
    void checkUnzipResFile_Step();
    bool recordNewVersion();

    /// The files of one download that are being written.
    struct StoringFiles {
        std::string url;
        /// Without it, they come from the downloaded file.
        std::optional<std::string> content;
        int64_t size = 0;
    };

    /// A resource update that is under way.
    struct ResourceUpdate {
        /// Its downloads are those still to do.
        ResourcePlan plan;
        /// Becomes the local record once all is in place.
        std::string listText;
        int64_t filesToDownload = 0;
        int64_t bytesToDownload = 0;
        int64_t bytesDone = 0;
        bool creatingFolders = false;
        size_t foldersCreated = 0;
        /// A finished archive whose files are being taken out; empty otherwise.
        std::string archiveToUnpack;
        std::optional<StoringFiles> storing;
        int64_t archivePresent = 0;
        int64_t mostArchivePresent = 0;
        uint64_t lastReceived = 0;
    };

    /// Held by whichever thread is working on the update; it guards all members.
    std::recursive_mutex m_mutex;
    UpdateSettings m_settings = UpdateSettings::ofThisBuild();
    const std::string m_resourceDir;
    UpdateUrls m_urls;
    int m_appVersion = 0;
    ResourceRecord m_record;
    /// The resource version that the configuration offers, which its file list must have.
    int m_offeredResources = 0;
    Result m_result = kUnderWay;

    const Step* m_step = nullptr;
    std::string m_url;
    /// Where the running step's download goes; empty for a document.
    std::string m_file;
    uint64_t m_mostFileBytes = kMostUnlisted;
    int m_retriesUsed = 0;
    PartialDownload m_partial;

    Downloads m_libraries;
    bool m_libraryReplaced = false;
    ResourceUpdate m_resources;

    UpdateDisplay m_display;
    bool m_finishDeferred = false;
    /// When the main thread last ran the updater's timer or frame; 0 before the first time.
    uint32_t m_lastTick = 0;
    /// Gives each frame its slice of the work on disk.
    engine::Timer m_frames;
    /// An answer or a step has written a slice in this frame already.
    bool m_frameHasSliced = false;
    bool m_workerQuits = false;
    std::condition_variable_any m_workerWakes;
    std::thread m_worker;
};

inline GameUpdater& updater() {
    return GameUpdater::instance();
}
