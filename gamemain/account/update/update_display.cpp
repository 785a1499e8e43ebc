#include "gamemain/account/update/update_display.h"

#include <utility>

#include "engine/files/files.h"
#include "engine/platform/utf8.h"
#include "gamemain/account/update/update_paths.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr size_t kLongestTip = 127;
constexpr size_t kLongestNotice = 249;
constexpr const char* kProgressFolder = "files/";

}  // namespace

void UpdateDisplay::showProgress(UpdateProgress progress) const {
    if (!m_inForeground) return;
    progress.tip = std::string(engine::utf8::cutToBytes(progress.tip, kLongestTip));
    windows().setWindowUserData<PWN_UPDATE_DOWNLOAD>(progress);
}

void UpdateDisplay::showNotice(TextId text) {
    if (!m_inForeground) {
        m_deferredNotice = text;
        return;
    }
    const std::string notice = localized(text);
    windows().openWindowWith<PWN_UPDATE_MSG_BOX>(notice.size() <= kLongestNotice ? notice : "");
}

void UpdateDisplay::showDeferredNotice() {
    if (const auto text = std::exchange(m_deferredNotice, std::nullopt)) showNotice(*text);
}

void UpdateDisplay::createNotification() {
    m_hasNotification = true;
    MiscUtils::createSystemNotification();
    logInfo("createSystemNotification");
}

void UpdateDisplay::updateNotification(int percent) {
    if (!m_hasNotification || !m_notificationThrottle.pass()) return;
    if (m_inForeground) return MiscUtils::updateSystemNotification(percent);

    const std::string& folder = engine::files().writablePath();
    if (!MiscUtils::createDir(folder + kProgressFolder) ||
        !MiscUtils::writeFile(folder + kProgressFile, std::to_string(percent))) {
        logWarn("can not write %s", kProgressFile);
    }
}

void UpdateDisplay::completeNotification() {
    m_notificationThrottle.reset();
    updateNotification(100);
}

void UpdateDisplay::removeNotification() {
    m_hasNotification = false;
    MiscUtils::destroySystemNotification();
}
