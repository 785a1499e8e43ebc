#pragma once

#include <cstdint>

#include "gamemain/ui/busy_overlay.h"
#include "gamemain/ui/game_window.h"

/// The busy overlay: darkens the screen and takes its touches while a request is under way. If no answer
/// closes it, it closes itself after about five seconds, unless requests that wait for their answers hold it.
class GWindowLoading : public GameWindow, public TakesRecord<BusyOverlay> {
public:
    GWindowLoading();

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    NodeHandle addStrip(const std::string& picture) const;
    void scrollStrips() const;

    /// Two copies of one picture, side by side, which scroll left without end.
    NodeHandle m_leftStrip;
    NodeHandle m_rightStrip;
    uint32_t m_openedAt = 0;  ///< on the tick
};
