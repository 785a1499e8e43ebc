#pragma once

#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/shop/shop_records.h"
#include "gamemain/ui/window_manager.h"

// Where the tips of an empty grid send the player.

inline void leadToStory() {
    logic<GameLogic_Mission>().resumeMission();
}

inline void leadToShop() {
    windows().openWindow(PWN_SHOP, SHOP_TAB_GEAR);
}

inline void leadToComposing() {
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_BOOK_COMPOSE);
}
