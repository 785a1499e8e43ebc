/*
 * Decides at start whether the resource directory can be used as it is or has to be set up again,
 * by comparing a mark file in the private folder with the running package. `checkResourceDir`
 * comes first; when it returns false, `stepReleaseResource` is called until it returns true.
 * `m_step` carries the state between these calls, and both paths end by making the extra folder
 * the resource root.
 */
#include "gamemain/app/resource_dir_manager.h"

#include <array>
#include <bit>

#include "engine/files/disk.h"
#include "engine/files/files.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/app/game_app.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr const char* kResourceVersionFile = "ResourceVersion.xml";

std::string installMarkPath() {
    return engine::files().writablePath() + "install.lock";
}

/// The bytes of the install mark for the running package, in the device's byte order.
std::string currentInstallMark() {
    // Two 32-bit fields leave no padding, so the mark is eight bytes. A change of package version
    // or between mini and full makes it differ.
    struct Mark {
        int32_t packageVersion;
        int32_t isMini;
    };
    const Mark mark{MiscUtils::getApkVersionNo(), ResourceDirManager::isMiniVersion()};
    const auto bytes = std::bit_cast<std::array<char, sizeof mark>>(mark);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

bool ResourceDirManager::isMiniVersion() {
    return !engine::files().contains(kResourceVersionFile);
}

bool ResourceDirManager::checkResourceDir() {
    // Once a set-up has begun, the short circuit skips `checkAppInstall`, so the new user is not
    // reported again.
    if (m_step != Step::NotStarted || !checkAppInstall()) {
        setDefaultResourceDir();
        return true;
    }
    m_step = Step::Announce;
    return false;
}

bool ResourceDirManager::checkAppInstall() {
    reportSetupAppInfo();
    // Where no mark can be kept, a set-up would wipe the downloads at every start.
    if (engine::files().writablePath().empty() || !engine::disk::append(installMarkPath(), "")) return false;
    // A missing, empty or shortened file cannot start with the eight bytes and so asks for a
    // set-up. Bytes after the mark are ignored.
    return !engine::disk::read(installMarkPath()).value_or("").starts_with(currentInstallMark());
}

bool ResourceDirManager::stepReleaseResource() {
    switch (m_step) {
    case Step::Announce:
        m_step = Step::Wipe;
        updateReleaseProgressWnd(1);
        return false;
    case Step::Wipe:
        m_step = Step::Release;
        setupApp();
        updateReleaseProgressWnd(0);
        return false;
    case Step::Release:
        // Without a mark the next start repeats the set-up.
        if (!releaseFileToDir(kResourceVersionFile, GameApp::getResourceExtraPath())) {
            m_step = Step::Failed;
            gameApp().endGame();
            return false;
        }
        m_step = Step::Done;
        // The mark comes after the release, so that an interrupted set-up is repeated, and before
        // the resource root changes, because `isMiniVersion` is meaningful only until then.
        buildInstallLockFile();
        setDefaultResourceDir();
        return true;
    case Step::Failed: return false;
    case Step::NotStarted:
    case Step::Done: break;
    }
    return true;
}

void ResourceDirManager::setupApp() {
    const std::string& folder = engine::files().extraWritablePath();
    // Nothing is wiped when the extra folder is the private one or encloses it. An empty extra
    // path ends here too, as any string starts with the empty one.
    logInfo("setup dir:%s", folder);
    // The private folder holds the player's accounts.
    if (engine::files().writablePath().starts_with(folder)) return;
    MiscUtils::deleteDir(folder);
    MiscUtils::createDir(folder);
}

bool ResourceDirManager::releaseFileToDir(const std::string& name, const std::string& folder) {
    const auto content = engine::files().readOptional(name);
    // A package without the file has nothing to copy, which counts as success; only a failed write
    // is an error.
    if (!content || MiscUtils::writeFile(folder + name, *content)) return true;
    logError("***** can not create resource file *****");
    return false;
}

void ResourceDirManager::buildInstallLockFile() {
    if (!MiscUtils::writeFile(installMarkPath(), currentInstallMark())) {
        logWarn("can not write %s", installMarkPath());
    }
}

void ResourceDirManager::setDefaultResourceDir() {
    const std::string folder = GameApp::getResourceExtraPath();
    engine::files().setResourceRoot(folder);
    logInfo("resource dir:%s", folder);
}

void ResourceDirManager::reportSetupAppInfo() {
    accountPlatform().onNewUser(1);
}

void ResourceDirManager::updateReleaseProgressWnd(int stepsLeft) {
    // The total counts files to unpack, and there are none: the package is read in place.
    windows().setWindowUserData<PWN_RELEASE_RESOURCE>({.done = -stepsLeft, .total = 0});
}
