// The updater's first half: the app package and the native libraries.

#include <utility>

#include "engine/files/disk.h"
#include "engine/files/files.h"
#include "engine/files/zip_archive.h"
#include "engine/http/http_client.h"
#include "gamemain/account/update/game_updater.h"
#include "gamemain/account/update/update_paths.h"
#include "gamemain/app/game_app.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"

namespace {

constexpr TextId kDownloadingApp{2051};

/// Where a library grows, in `kLibraryFolder` of the private folder.
constexpr const char* kLibraryDownload = "download.tmp";

std::string libraryFolder() {
    return engine::files().writablePath() + kLibraryFolder;
}

}  // namespace

void GameUpdater::reqAppUpdateConfigFile() {
    logInfo("GameUpdater::reqAppUpdateConfigFile url:%s", m_urls.appConfig);
    request(kAppConfig, m_urls.appConfig);
}

void GameUpdater::onAppConfig(const Answer& answer) {
    const XmlDocument document = parse(answer);
    if (!document.root()) return;
    const auto offer = VersionOffer::read(document.root());
    if (!offer) return refuse("it names no version");
    if (offer->isNewerThan(m_appVersion)) {
        logInfo(" GameUpdater app update %d to %d", m_appVersion, offer->newest);
        appVersionUpdate(offer->fileListUrl);
    } else if (m_appVersion < offer->mustUpdate) {
        reportError(kPackageTooOld);
    } else {
        reqSoLibUpdateConfigFile();
    }
}

void GameUpdater::appVersionUpdate(const std::string& url) {
    logInfo("GameUpdater::appVersionUpdate url:%s", url);
    request(kAppFileList, url);
}

void GameUpdater::onAppFileList(const Answer& answer) {
    const XmlDocument document = parse(answer);
    if (!document.root()) return;
    const std::string url = readPackageUrl(document.root());
    if (url.empty()) return refuse("it names no package");
    m_partial = PartialDownload(m_resourceDir, url, 0, 0);
    m_partial.discard();
    if (!m_partial.prepare()) return reportError(kDownloadFailed);
    download(kAppFile, url, m_partial.path(), kMostUnlisted);
}

void GameUpdater::onAppFile(const Answer& answer) {
    const PartialDownload::Stored stored = m_partial.store(answer);
    if (stored == PartialDownload::Stored::WriteFailed) return reportError(kDownloadFailed);
    if (stored != PartialDownload::Stored::WholeAnswer) {
        if (mayRetry()) send(m_partial.size());
        return;
    }

    const std::string package = m_resourceDir + finishedDownloadName(m_url);
    if (!m_partial.moveTo(package)) return reportError(kDownloadFailed);
    MiscUtils::installApp(package);
    gameApp().endGame();
}

void GameUpdater::reqSoLibUpdateConfigFile() {
    logInfo("GameUpdater::reqSoLibUpdateConfigFile url:%s", m_urls.soLibConfig);
    request(kSoConfig, m_urls.soLibConfig);
}

void GameUpdater::onSoConfig(const Answer& answer) {
    const XmlDocument document = parse(answer);
    if (!document.root()) return;
    for (const LibraryOffer& offer : LibraryOffer::readAll(document.root())) {
        if (offer.version <= kNativeLibraryVersion) {
            logInfo("so lib %s dont not need update. local version : %d   remote version : %d", offer.name,
                    kNativeLibraryVersion, offer.version);
            continue;
        }
        if (offer.lowestPackageVersion > m_appVersion) return reportError(kPackageTooOld);
        const auto name = confinedName(offer.name);
        if (!name) return reportError(kCannotStore);
        m_libraries[offer.url].push_back({.path = *name});
    }
    if (m_libraries.empty()) {
        logInfo("this is newest so lib");
    } else {
        logInfo(" GameUpdater so update ...");
    }
    downloadNextLibrary();
}

void GameUpdater::downloadNextLibrary() {
    if (m_libraries.empty()) return reportError(kAppIsCurrent);
    if (!MiscUtils::createDir(libraryFolder())) return reportError(kDownloadFailed);
    download(kSoFile, m_libraries.begin()->first, libraryFolder() + kLibraryDownload, kMostUnlisted);
}

void GameUpdater::onSoFile(const Answer&) {
    if (m_settings.libraryKey.empty()) return installLibrary();
    request(kSoSignature, m_url + ".sig");
}

void GameUpdater::onSoSignature(const Answer& answer) {
    const auto download = engine::disk::read(libraryFolder() + kLibraryDownload);
    if (download && m_settings.isSignatureValid(*download, answer.body)) return installLibrary();
    logError("the signature %s does not fit its library", m_url);
    MiscUtils::deleteFile(libraryFolder() + kLibraryDownload);
    reportError(kDownloadFailed);
}

void GameUpdater::installLibrary() {
    const auto library = m_libraries.extract(m_libraries.begin());
    const std::string folder = libraryFolder();
    const std::string download = folder + kLibraryDownload;
    // A URL with ".zip" holds each library as the entry of its name.
    const bool zipped = library.key().find(".zip") != std::string::npos;
    const auto archive = zipped ? engine::ZipArchive::open(download) : std::nullopt;
    for (const FileInfo& file : library.mapped()) {
        const std::string& name = file.path;
        const auto entry = archive ? archive->read(name) : std::nullopt;
        const bool written =
            zipped ? entry && MiscUtils::writeFile(folder + name, *entry) : copyFile(download, folder + name);
        if (!written) {
            logError("the library %s of %s was not stored", name, library.key());
            MiscUtils::deleteFile(download);
            return reportError(kDownloadFailed);
        }
        logInfo("download so lib %s ok", name);
    }
    MiscUtils::deleteFile(download);
    m_libraryReplaced = true;
    downloadNextLibrary();
}

void GameUpdater::showAppProgress() {
    const engine::HttpProgress progress = engine::http().progress();
    if ((m_step != &kAppFile && m_step != &kSoFile) || m_url.empty() || progress.url != m_url) return;
    logInfo("GameUpdater onTimerCallBack url:%s progress Now:%d Toatl:%d", m_url, progress.received,
            progress.total);
    m_display.showProgress({static_cast<int64_t>(progress.received), static_cast<int64_t>(progress.total),
                            UpdateProgress::Mode::Bytes, localized(kDownloadingApp)});
}
