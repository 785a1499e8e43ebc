// The updater's first half: the app package and the native libraries.

#include <utility>

#include "engine/files/files.h"
#include "engine/files/zip_archive.h"
#include "engine/http/http_client.h"
#include "gamemain/account/update/game_updater.h"
#include "gamemain/account/update/update_paths.h"
#include "gamemain/game_app.h"
#include "gamemain/logger.h"
#include "gamemain/misc_utils.h"

namespace {

constexpr TextId kDownloadingApp{2051};

/// The entry of a downloaded zip that is named like the library.
std::optional<std::string> unzipLibrary(const std::string& download, const std::string& folder,
                                        const std::string& name) {
    const std::string zipPath = folder + name + ".zip.tmp";
    const auto archive =
        MiscUtils::writeFile(zipPath, download) ? engine::ZipArchive::open(zipPath) : std::nullopt;
    auto library = archive ? archive->read(name) : std::nullopt;
    MiscUtils::deleteFile(zipPath);
    if (library) {
        logInfo("unzip update zip file: %s  size: %d", name, library->size());
    } else {
        logInfo("unzip update zip file: %s  fail", name);
    }
    return library;
}

}  // namespace

void GameUpdater::reqAppUpdateConfigFile() {
    logInfo("GameUpdater::reqAppUpdateConfigFile url:%s", m_urls.appConfig);
    request(kAppConfig, m_urls.appConfig);
}

void GameUpdater::onAppConfig(const Answer& answer) {
    const XmlDocument document = parse(answer);
    const VersionOffer offer = VersionOffer::read(document.root());
    if (offer.isNewerThan(m_appVersion)) {
        logInfo(" GameUpdater app update %d to %d", m_appVersion, offer.newest);
        appVersionUpdate(offer.fileListUrl);
    } else if (m_appVersion < offer.mustUpdate) {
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
    const std::string url = readPackageUrl(document.root());
    m_partial = PartialDownload(m_resourceDir, url, 0, 0);
    m_partial.discard();
    request(kAppFile, url);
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
    for (const LibraryOffer& offer : LibraryOffer::readAll(document.root())) {
        if (offer.version <= kNativeLibraryVersion) {
            logInfo("so lib %s dont not need update. local version : %d   remote version : %d", offer.name,
                    kNativeLibraryVersion, offer.version);
            continue;
        }
        if (offer.lowestPackageVersion > m_appVersion) return reportError(kPackageTooOld);
        const auto name = confinedName(offer.name);
        if (!name) return reportError(kCannotStore);
        m_libraries[offer.url] = {.path = *name};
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
    request(kSoFile, m_libraries.begin()->first);
}

void GameUpdater::onSoFile(const Answer& answer) {
    if (m_settings.libraryKey.empty()) return installLibrary(answer.body);
    m_unverifiedLibrary = answer.body;
    request(kSoSignature, m_url + ".sig");
}

void GameUpdater::onSoSignature(const Answer& answer) {
    const std::string download = std::exchange(m_unverifiedLibrary, {});
    if (m_settings.isSignatureValid(download, answer.body)) return installLibrary(download);
    logError("the signature %s does not fit its library", m_url);
    reportError(kDownloadFailed);
}

void GameUpdater::installLibrary(const std::string& download) {
    const auto library = m_libraries.extract(m_libraries.begin());
    const std::string& name = library.mapped().path;
    const std::string folder = engine::files().writablePath() + kLibraryFolder;
    MiscUtils::createDir(folder);

    const bool zipped = library.key().find(".zip") != std::string::npos;
    const auto content = zipped ? unzipLibrary(download, folder, name) : download;
    if (!content || !MiscUtils::writeFile(folder + name, *content)) return reportError(kDownloadFailed);
    logInfo("download so lib %s ok", name);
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
