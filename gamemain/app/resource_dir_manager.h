#pragma once

#include <cstdint>
#include <string>

#include "gamemain/shared/singleton.h"
#include "gamemain/ui/window_record.h"

/// The user data of the release window.
struct ReleaseProgress {
    int32_t done = 0;
    int32_t total = 0;
};

template <>
struct WindowRecord<PWN_RELEASE_RESOURCE> : RecordIs<ReleaseProgress> {};

/// Tells a normal start from a fresh install or a new app package, and sets up the resource directory.
class ResourceDirManager : public Singleton<ResourceDirManager> {
public:
    /// Whether the package ships without resources. Meaningful only until the resource root is set.
    static bool isMiniVersion();

    /// True when the resource directory is ready and in use. False, once in a run at most, when
    /// `stepReleaseResource` has to run first.
    bool checkResourceDir();
    /// Whether the install mark is missing or was written for another package.
    bool checkAppInstall();
    /// One frame's step of the set-up; true when it is finished. A set-up that fails ends the game and
    /// never finishes.
    bool stepReleaseResource();

private:
    enum class Step { NotStarted, Announce, Wipe, Release, Done, Failed };

    static void setupApp();
    static bool releaseFileToDir(const std::string& name, const std::string& folder);
    static void buildInstallLockFile();
    static void setDefaultResourceDir();
    static void reportSetupAppInfo();
    static void updateReleaseProgressWnd(int stepsLeft);

    Step m_step = Step::NotStarted;
};

inline ResourceDirManager& resourceDir() {
    return ResourceDirManager::instance();
}
