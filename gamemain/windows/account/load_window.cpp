#include "gamemain/windows/account/load_window.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace {
enum Tag { kBar = 200 };
}

void GWindowLoad::onLoad() {
    m_fullWidth = node(kBar).hide().size().width;
}

bool GWindowLoad::open(int percent, GameScene*) {
    if (isOpen()) setProgressPercent(percent);
    return isOpen();
}

void GWindowLoad::setProgressPercent(int percent) {
    sprite(kBar).show().cropToWidth(m_fullWidth * static_cast<float>(std::clamp(percent, 1, 100)) / 100);
    // Loading makes frames long, and the bar should not wait for their end.
    engine::director().drawOnce();
}
