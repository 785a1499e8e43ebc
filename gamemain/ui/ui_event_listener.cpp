/*
 * Plays the click sound that button callbacks share.
 */
#include "gamemain/ui/ui_event_listener.h"

#include "gamemain/stage/sound_system.h"

void UIEventListener::playButtonClickSound() {
    sound().playSoundEffect(SOUND_BUTTON_CLICK);
}
