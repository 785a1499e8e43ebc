#pragma once

#include <cstdint>
#include <optional>

#include "gamemain/ui/game_window.h"

/// The logos at start-up. It stays for three seconds at least and until the channel's kit is ready.
class GWindowSymbol : public GameWindow {
public:
    GWindowSymbol()
        : GameWindow(
              {.name = "GWindowSymbol", .layout = "flash_symbol.layout.xml", .scenes = {SCENE_INSTALL}}) {}

    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void onBeforeFrame() override;
    void doFlashAni();
    void doEnter();

    NodeHandle m_firstLogo;
    NodeHandle m_secondLogo;  ///< Empty on most platforms.
    bool m_wasShown = false;
    bool m_waitingForKit = false;
    std::optional<uint32_t> m_shownAt;
};
