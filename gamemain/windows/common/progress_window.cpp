/*
 * Shows progress by cropping the bar to a share of the width it had when the layout was loaded.
 */
#include "gamemain/windows/common/progress_window.h"

#include <algorithm>

#include "engine/scene/director.h"

void ProgressWindow::onLoad() {
    m_fullWidth = node(kBar).size().width;
}

bool ProgressWindow::open(int percent, GameScene*) {
    if (isOpen()) setProgressPercent(percent);
    return isOpen();
}

// At a full width of 400, 0 percent is raised to 1 and crops to 4, while 250 is lowered to 100 and
// crops to 400.
void ProgressWindow::setProgressPercent(int percent) {
    // A layout may hide the bar until the first percentage.
    sprite(kBar).cropToWidth(m_fullWidth * static_cast<float>(std::clamp(percent, 1, 100)) / 100).show();
    // Drawn at once, as the caller may not return to the frame loop for long.
    if (isOpen()) engine::director().drawOnce();
}
