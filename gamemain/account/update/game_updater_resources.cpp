// The updater's second half: the resources, file by file or as one archive.

#include <algorithm>

#include <fmt/format.h>

#include "engine/files/files.h"
#include "engine/files/zip_archive.h"
#include "engine/http/http_client.h"
#include "gamemain/account/update/game_updater.h"
#include "gamemain/account/update/update_paths.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/msg_box.h"

namespace {

constexpr int64_t kChunkSize = 4 << 20;
constexpr int64_t kLeastToConfirm = 4 << 20;
constexpr int64_t kLeastToNotify = 8 << 20;
/// Folders made in one frame: few enough that the bar keeps moving, and enough that a list of hundreds takes
/// only a moment.
constexpr int kFoldersPerStep = 64;
constexpr int kUnpacksPerStep = 8;
constexpr const char* kArchiveFolder = "res";

constexpr TextId kPreparing{2052};
constexpr TextId kDownloading{2053};
constexpr TextId kUnpacking{2054};
constexpr TextId kAskWithoutWifi{2060};

/// Also for writing the copies of a download: the player sees its files come out.
std::string unpackingTip() {
    return localized(hasText(kUnpacking) ? kUnpacking : kPreparing);
}

bool isOnMobileNetwork() {
    const int type = MiscUtils::getNetworkType();
    return type > -MiscUtils::kUnknownNetworkType && type < MiscUtils::kUnknownNetworkType;
}

}  // namespace

void GameUpdater::checkUpdateResource() {
    request(kResConfig, m_urls.resConfig);
}

void GameUpdater::onResConfig(const Answer& answer) {
    const XmlDocument document = parse(answer);
    if (!document.root()) return;
    const auto offer = VersionOffer::read(document.root());
    if (!offer) return refuse("it names no version");
    logInfo(" GameUpdater res. local ver: %d . remote ver: %d", m_record.version.number, offer->newest);
    m_offeredResources = offer->newest;
    if (offer->isNewerThan(m_record.version.number)) {
        request(kResFileList, offer->fileListUrl);
    } else if (m_record.version.number < offer->mustUpdate) {
        reportError(kPackageTooOld);
    } else {
        requestServerList();
    }
}

void GameUpdater::onResFileList(const Answer& answer) {
    const XmlDocument document = parse(answer);
    if (!document.root()) return;
    // A list cut short, or holding a byte that no document holds, would be read as one that ends early, and
    // the files past the end would never come: it is a broken download.
    const XmlDocument strictly(answer.body, XmlDocument::Errors::Refuse);
    if (answer.body.find('\0') != std::string::npos || !strictly.root()) {
        logWarn("GameUpdater: the file list %s is not whole", m_url);
        if (mayRetry()) send();
        return;
    }
    // The list becomes the record: another version, or none, would have the next start fetch everything.
    if (!ResourcePlan::isListOf(document.root(), m_offeredResources))
        return refuse(fmt::format("it is no file list of version {}", m_offeredResources));
    auto plan = ResourcePlan::read(document.root(), m_record);
    if (!plan) return reportError(kCannotStore);

    m_resources = {.plan = std::move(*plan), .listText = answer.body};
    m_resources.filesToDownload = countFiles(m_resources.plan.downloads);
    for (const auto& [url, files] : m_resources.plan.downloads) {
        for (const FileInfo& file : files) m_resources.bytesToDownload += file.size;
    }
    logInfo("GameUpdater res need create dir total : %d", m_resources.plan.folders.size());

    if (m_resources.bytesToDownload >= kLeastToConfirm && isOnMobileNetwork())
        return showDownloadConfirmDlg();
    notify_continueDownload();
}

void GameUpdater::showDownloadConfirmDlg() {
    logInfo(" *** showDownloadConfirmDlg");
    MsgBox(MSGBOX_DOWNLOAD_CONFIRM, localized(kAskWithoutWifi).orElse("would you update without wifi?"));
}

void GameUpdater::notify_continueDownload() {
    const Lock lock(m_mutex);
    if (m_step != &kResFileList) return;
    m_resources.creatingFolders = !m_resources.plan.folders.empty();
    if (!m_resources.creatingFolders) startDownloads();
}

void GameUpdater::createResUpdateDir_Step() {
    if (!m_resources.creatingFolders) return;
    const std::vector<std::string>& folders = m_resources.plan.folders;
    size_t& created = m_resources.foldersCreated;
    for (int count = 0; count < kFoldersPerStep && created < folders.size(); ++count, ++created) {
        const std::string folder = m_resourceDir + folders[created];
        if (MiscUtils::createDir(folder)) continue;
        logError("GameUpdater::createResUpdateDir fail:%s", folder);
        reportError(kCannotStore);
        break;
    }
    m_display.showProgress({static_cast<int64_t>(created), std::ssize(folders),
                            UpdateProgress::Mode::Counting, localized(kPreparing)});
    m_resources.creatingFolders = created < folders.size();
    if (!m_resources.creatingFolders) startDownloads();
}

void GameUpdater::startDownloads() {
    if (m_resources.bytesToDownload >= kLeastToNotify) createSystemNotification();
    const bool nothingIsCurrent = m_resources.filesToDownload >= std::ssize(m_resources.plan.listedPaths);
    if (nothingIsCurrent && !m_resources.plan.archiveUrl.empty()) return downloadResFileFull();
    logInfo("GameUpdater res need download file total : %d", m_resources.filesToDownload);
    if (!MiscUtils::createDir(m_resourceDir + kUpdatesFolder)) return reportError(kCannotStore);
    downloadNextResFile();
}

void GameUpdater::downloadNextResFile() {
    if (m_result != kUnderWay) return;
    const Downloads& downloads = m_resources.plan.downloads;
    if (downloads.empty()) {
        if (recordNewVersion()) m_display.completeNotification();
        return;
    }

    const UpdateProgress bytes{m_resources.bytesDone, m_resources.bytesToDownload,
                               UpdateProgress::Mode::Bytes, localized(kDownloading)};
    const UpdateProgress files{m_resources.filesToDownload - countFiles(downloads),
                               m_resources.filesToDownload, UpdateProgress::Mode::Counting, bytes.tip};
    m_display.showProgress(bytes.total > 0 ? bytes : files);
    m_display.updateNotification(bytes.percent());
    const std::vector<FileInfo>& listed = downloads.begin()->second;
    const int32_t mostListed = std::ranges::max(listed, {}, &FileInfo::size).size;
    download(kResFile, downloads.begin()->first, m_resourceDir + kResourceDownload,
             mostListed > 0 ? mostListed : kMostUnlisted);
}

void GameUpdater::downloadResFileCallBack(const Answer& answer) {
    const auto download = m_resources.plan.downloads.find(answer.request.url);
    if (download == m_resources.plan.downloads.end()) {
        logError("GameUpdater::downloadResFileCallBack not exist url:%s", answer.request.url);
        return reportError(kCannotStore);
    }
    // A server that sends no length and closes early has sent a whole answer, as far as HTTP can tell.
    const int64_t size = static_cast<int64_t>(MiscUtils::getFileSize(m_resourceDir + kResourceDownload));
    if (!std::ranges::all_of(download->second,
                             [size](const FileInfo& file) { return file.size == 0 || file.size == size; })) {
        logError("GameUpdater: %s brought %d bytes, not as many as listed", m_url, size);
        if (mayRetry()) send();
        return;
    }
    m_resources.storing = {.url = download->first, .size = size};
    m_frameHasSliced = true;
    storeSlice();
}

int GameUpdater::storeSlice(int most) {
    if (!m_resources.storing) return 0;
    const StoringFiles& storing = *m_resources.storing;
    const auto download = m_resources.plan.downloads.find(storing.url);
    const std::string downloaded = m_resourceDir + kResourceDownload;
    std::vector<FileInfo>& files = download->second;
    int64_t bytes = 0;
    int count = 0;
    for (; count < most && bytes < kBytesPerSlice && !files.empty(); ++count) {
        const FileInfo& file = files.back();
        const std::string target = m_resourceDir + storedResourceName(file.path);
        const bool written = storing.content     ? MiscUtils::writeFile(target, *storing.content)
                             : files.size() == 1 ? MiscUtils::renameFile(downloaded, target)
                                                 : copyFile(downloaded, target);
        if (!written) {
            logError("can not write the resource %s", file.path);
            m_resources.storing.reset();
            m_resources.archiveToUnpack.clear();
            reportError(kDownloadFailed);
            return count;
        }
        m_record.crcs[file.path] = file.crc;
        m_resources.bytesDone += file.size;
        bytes += storing.size;
        files.pop_back();
    }
    if (!files.empty()) return count;

    m_resources.plan.downloads.erase(download);
    const bool isUnpacking = storing.content.has_value();
    m_resources.storing.reset();
    if (!isUnpacking) downloadNextResFile();
    return count;
}

void GameUpdater::showStoringProgress() {
    if (!m_resources.storing) return;
    const int64_t total = m_resources.filesToDownload;
    m_display.showProgress({total - countFiles(m_resources.plan.downloads), total,
                            UpdateProgress::Mode::Counting, unpackingTip()});
}

void GameUpdater::downloadResFileFull() {
    const ResourcePlan& plan = m_resources.plan;
    logInfo("download full zip: %s", plan.archiveUrl);
    createSystemNotification();

    const std::string finished = m_resourceDir + finishedDownloadName(plan.archiveUrl);
    if (MiscUtils::isExistFile(finished)) {
        if (!acceptArchive(finished)) return;
        m_resources.archiveToUnpack = finished;
        return m_display.completeNotification();
    }

    m_partial = PartialDownload(m_resourceDir, plan.archiveUrl, plan.version.number, plan.archiveSize);
    if (!m_partial.prepare()) return reportError(kDownloadFailed);
    m_step = &kResFileFull;
    m_url = plan.archiveUrl;
    m_file = m_partial.path();
    m_mostFileBytes = plan.archiveSize > 0 ? plan.archiveSize : kMostUnlisted;
    m_retriesUsed = 0;
    requestChunk();
}

void GameUpdater::requestChunk() {
    const int64_t fullSize = m_resources.plan.archiveSize;
    // Without a known size nothing can be resumed, so that case starts over too.
    if (m_partial.size() >= fullSize) m_partial.restart();
    m_resources.archivePresent = m_partial.size();
    m_resources.mostArchivePresent = std::max(m_resources.mostArchivePresent, m_resources.archivePresent);
    send(m_resources.archivePresent, std::min(fullSize - m_resources.archivePresent, kChunkSize));
}

void GameUpdater::onChunk(const Answer& answer) {
    const PartialDownload::Stored stored = m_partial.store(answer);
    if (stored == PartialDownload::Stored::WriteFailed) return reportError(kDownloadFailed);
    const int64_t present = m_partial.size();
    logInfo("save tmp file. %s curr len : %d", m_partial.path(), present);

    const int64_t fullSize = m_resources.plan.archiveSize;
    if (fullSize > 0 ? present >= fullSize : stored == PartialDownload::Stored::WholeAnswer)
        return installArchive();

    // A server that ignores ranges starts over each time; only getting further than ever is progress.
    const bool wentOn = answer.code == Answer::kPartialContent && present > m_resources.archivePresent;
    if (wentOn || present > m_resources.mostArchivePresent) {
        m_resources.mostArchivePresent = std::max(m_resources.mostArchivePresent, present);
        m_retriesUsed = 0;
    } else if (!mayRetry()) {
        return;
    }
    requestChunk();
}

void GameUpdater::checkDownloadResFileFull_Prog() {
    const engine::HttpProgress transfer = engine::http().progress();
    if (m_step != &kResFileFull || transfer.url != m_url || transfer.received == m_resources.lastReceived)
        return;
    m_resources.lastReceived = transfer.received;

    const int64_t total =
        std::max<int64_t>(static_cast<int64_t>(transfer.total), m_resources.plan.archiveSize);
    const int64_t done =
        std::min(m_resources.archivePresent + static_cast<int64_t>(transfer.received), total);
    const UpdateProgress progress{done, total, UpdateProgress::Mode::Bytes, localized(kDownloading)};
    m_display.showProgress(progress);
    m_display.updateNotification(progress.percent());
}

/// An archive that does not hold every needed file undamaged is deleted, and the update fails.
bool GameUpdater::acceptArchive(const std::string& path) {
    const auto archive = engine::ZipArchive::open(path);
    const auto isInside = [&](const auto& download) {
        return std::ranges::all_of(download.second, [&](const FileInfo& file) {
            if (archive->isIntact(file.path)) return true;
            logInfo("unzip res  file: %s  fail", file.path);
            return false;
        });
    };
    if (archive && std::ranges::all_of(m_resources.plan.downloads, isInside)) return true;
    MiscUtils::deleteFile(path);
    reportError(kDownloadFailed);
    return false;
}

void GameUpdater::installArchive() {
    if (!acceptArchive(m_partial.path())) return m_partial.discard();
    MiscUtils::createDir(m_resourceDir + kArchiveFolder);
    if (!m_partial.moveTo(m_resourceDir + std::string(engine::Files::kResourceArchive)))
        return reportError(kDownloadFailed);

    // The file lookup prefers loose files to the archive's.
    for (const std::string& path : m_resources.plan.listedPaths) {
        MiscUtils::deleteFile(m_resourceDir + path);
        MiscUtils::deleteFile(m_resourceDir + path + ".bin");
    }
    m_display.completeNotification();
    m_resources.plan.downloads.clear();
    recordNewVersion();
}

void GameUpdater::checkUnzipResFile_Step() {
    const std::string path = m_resources.archiveToUnpack;
    if (path.empty() || m_resources.storing) return;

    Downloads& downloads = m_resources.plan.downloads;
    const auto archive = engine::ZipArchive::open(path);
    int budget = kStoresPerSlice;
    for (int count = 0; count < kUnpacksPerStep && budget > 0 && !downloads.empty() && !m_resources.storing;
         ++count) {
        // The files of one download are the same, so any of their entries serves them all.
        auto content = archive ? archive->read(downloads.begin()->second.front().path) : std::nullopt;
        if (!content) {
            m_resources.archiveToUnpack.clear();
            return reportError(kDownloadFailed);
        }
        const auto size = std::ssize(*content);
        m_resources.storing = {.url = downloads.begin()->first, .content = std::move(content), .size = size};
        m_frameHasSliced = true;
        budget -= storeSlice(budget);
        if (m_result != kUnderWay) return;
    }
    const int64_t listed = std::ssize(m_resources.plan.listedPaths);
    m_display.showProgress(
        {listed - countFiles(downloads), listed, UpdateProgress::Mode::Counting, unpackingTip()});
    if (!downloads.empty() || m_resources.storing) return;

    m_resources.archiveToUnpack.clear();
    if (recordNewVersion()) MiscUtils::deleteFile(path);
}

bool GameUpdater::recordNewVersion() {
    if (!MiscUtils::writeFile(m_resourceDir + kResourceRecordFile, m_resources.listText)) {
        reportError(kDownloadFailed);
        return false;
    }
    m_record.version = m_resources.plan.version;
    requestServerList();
    return true;
}

void GameUpdater::interruptResUpdate() {
    const Lock lock(m_mutex);
    if (m_resources.plan.downloads.empty() || !m_resources.archiveToUnpack.empty()) return;
    if (!MiscUtils::writeFile(m_resourceDir + kResourceRecordFile, m_record.toXml()))
        logWarn("can not write %s", kResourceRecordFile);
}
