/*
 * Drives the windows of the set-up and the update. The release window performs one step of the
 * set-up per frame and, once that reports its end, closes and starts the updater. The download
 * window calls the updater at intervals and shows the progress records it is given, and the
 * message box shows a text and restarts the game on a tap.
 */
#include "gamemain/windows/update/update_windows.h"

#include <algorithm>

#include <fmt/format.h>

#include "gamemain/account/update/game_updater.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"

namespace {

enum Tag { kBarFrame = 20, kTip = 10001, kProgressText = 10002, kNotice = 20150, kOk = 20151 };
constexpr unsigned kFramesPerTick = 40;

std::string sizeText(int64_t bytes) {
    // This is 1000K, not 1024K, so the smallest size in megabytes reads 0.98M, while 512,000 bytes
    // read 500.00K.
    constexpr int64_t kLeastInMegabytes = 1'024'000;
    const double kilobytes = static_cast<double>(bytes) / 1024;
    return bytes < kLeastInMegabytes ? fmt::format("{:.2f}K", kilobytes)
                                     : fmt::format("{:.2f}M", kilobytes / 1024);
}

std::string progressText(const UpdateProgress& progress) {
    if (progress.mode == UpdateProgress::Mode::Bytes)
        return fmt::format("({}/{})", sizeText(progress.done), sizeText(progress.total));
    // Outside byte mode ten units make one that is shown: 57 of 120 reads (5/12). The total is at
    // least 1, so 3 of 8 reads (0/1) and not (0/0).
    return fmt::format("({}/{})", progress.done / 10, std::max<int64_t>(progress.total / 10, 1));
}

}  // namespace

GWindowReleaseResource::GWindowReleaseResource()
    : ProgressWindow({.name = "GWindowReleaseResource",
                      .layout = "releaseresource.layout.xml",
                      .scenes = SceneSet::every()}) {}

void GWindowReleaseResource::fill() {
    label(kProgressText).setText("");
    ProgressWindow::fill();
}

void GWindowReleaseResource::setUserData(const ReleaseProgress& progress) {
    TakesRecord::setUserData(progress);
    label(kProgressText).setText("");
    // Wrapped in an `UpdateProgress` for its `percent`, so that both progress windows work out
    // their bars alike.
    setProgressPercent(UpdateProgress{progress.done, progress.total}.percent());
}

void GWindowReleaseResource::onBeforeFrame() {
    // The flag is tested first, so a frame that still arrives after the end neither steps again
    // nor starts the update a second time.
    if (m_finished || !resourceDir().stepReleaseResource()) return;
    m_finished = true;
    close();
    updater().startUpdate();
}

GWindowUpdateDownload::GWindowUpdateDownload()
    : ProgressWindow({.name = "GWindowUpdateDownload",
                      .layout = "updatedownload.layout.xml",
                      .scenes = {SCENE_INSTALL}}) {}

void GWindowUpdateDownload::onLoad() {
    ProgressWindow::onLoad();
    const auto address = [this](int tag) { return reinterpret_cast<uintptr_t>(node(tag).get()); };
    logInfo(
        "GWindowUpdateDownload init. mScheduleSpr:%08X mBoxSpr:%08X mScheduleTextWnd:%08X mTipTextWnd:%08X",
        address(kBar), address(kBarFrame), address(kProgressText), address(kTip));
}

void GWindowUpdateDownload::fill() {
    label(kProgressText).setText("");
    ProgressWindow::fill();
}

void GWindowUpdateDownload::setUserData(const UpdateProgress& progress) {
    TakesRecord::setUserData(progress);
    label(kProgressText).setText(progressText(progress));
    // A record without a tip leaves the last one standing.
    if (!progress.tip.empty()) label(kTip).setText(progress.tip);
    setProgressPercent(progress.percent());
}

void GWindowUpdateDownload::onBeforeFrame() {
    // The interval is counted in frames, so it follows the frame rate: at 60 frames a second the
    // updater is called about every 0.67 seconds.
    if (++m_frames % kFramesPerTick == 0) updater().onTimerCallBack();
}

TapSound GWUpdateMsgBox_EventListener::updateTip_btnOKCallback() {
    MiscUtils::restartGame();
    return TapSound::None;
}

GWindowUpdateMsgBox::GWindowUpdateMsgBox()
    : Screen({.name = "GWindowUpdateMsgBox",
              .layout = "updatemsgbox.layout.xml",
              .zOrder = 1000,
              .modal = true,
              .scenes = SceneSet::every()}) {}

void GWindowUpdateMsgBox::onLoad() {
    onTap(kOk, &Listener::updateTip_btnOKCallback);
}

void GWindowUpdateMsgBox::fill() {
    label(kNotice).setText(getUserData());
}
