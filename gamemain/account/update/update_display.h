#pragma once

#include <optional>

#include "gamemain/account/update/update_records.h"
#include "gamemain/data/l10n.h"
#include "gamemain/ui/timing.h"

/// What the player sees of an update: its two windows and the system's notification. In the background it
/// touches no window, so the updater's own thread may call it then.
class UpdateDisplay {
public:
    bool isInForeground() const { return m_inForeground; }
    void setInForeground(bool inForeground) { m_inForeground = inForeground; }

    void showProgress(UpdateProgress progress) const;
    /// In the background the notice waits for `showDeferredNotice`.
    void showNotice(TextId text);
    void showDeferredNotice();

    void createNotification();
    /// At most once a second.
    void updateNotification(int percent);
    void completeNotification();
    void removeNotification();

private:
    static constexpr uint32_t kNotificationIntervalMs = 1000;

    bool m_inForeground = true;
    std::optional<TextId> m_deferredNotice;
    bool m_hasNotification = false;
    Throttle m_notificationThrottle{kNotificationIntervalMs};
};
