#pragma once

#include <string>

#include "gamemain/account/update/update_records.h"
#include "gamemain/app/resource_dir_manager.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/progress_window.h"

/// Steps the set-up after an installation, and then starts the update.
class GWindowReleaseResource : public ProgressWindow, public TakesRecord<ReleaseProgress> {
public:
    GWindowReleaseResource();

    void setUserData(const ReleaseProgress& progress) override;

private:
    void fill() override;
    void onBeforeFrame() override;

    bool m_finished = false;
};

/// Shows the update's progress, and is the updater's timer.
class GWindowUpdateDownload : public ProgressWindow, public TakesRecord<UpdateProgress> {
public:
    GWindowUpdateDownload();

    void setUserData(const UpdateProgress& progress) override;

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    unsigned m_frames = 0;
};

struct GWUpdateMsgBox_EventListener : UIEventListener {
    TapSound updateTip_btnOKCallback();
};

/// The updater's last word. The only way on is a restart.
class GWindowUpdateMsgBox : public Screen<GWUpdateMsgBox_EventListener>, public TakesRecord<std::string> {
public:
    GWindowUpdateMsgBox();

private:
    void onLoad() override;
    void fill() override;
};
