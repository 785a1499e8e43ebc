#pragma once

#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/window_manager.h"

/// A screen that follows the playback. Closing it ends the result sound and brings the music back.
template <class ListenerType = UIEventListener>
class ResultScreen : public Screen<ListenerType> {
public:
    bool close() override {
        sound().resumeBackgroundMusic();
        logic<GameLogic_Combat>().notify_StopCombatResultSound();
        return GameWindow::close();
    }

protected:
    static constexpr int kZOrder = 10'000;
    static constexpr int kTouchPriorityBase = -1'000'001;

    using Screen<ListenerType>::Screen;

    /// What its OK button does.
    void dismiss() {
        close();
        windows().closeWindow(PWN_COMBAT);
    }
};
