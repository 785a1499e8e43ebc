/*
 * Makes a window out of a button that belongs to another layout. `setUserData` takes the button
 * and binds its tap; opening and closing then only enable and show it, or the reverse. A tap has
 * the mission logic carry on.
 */
#include "gamemain/windows/mission/do_next.h"

#include "engine/input/touch_dispatcher.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/ui/window_manager.h"

namespace {

// A button that handles no touches, or has no priority, does not count as raised; a priority of 0
// or less does.
bool isRaisedByGuide(const engine::Node& button) {
    const auto* handler = dynamic_cast<const engine::TouchHandler*>(&button);
    const auto priority = handler ? engine::touches().priorityOf(*handler) : std::nullopt;
    return priority && *priority <= 0;
}

}  // namespace

TapSound GWMissionDoNext_EventListener::doNextCallback(engine::Node& sender) {
    // During a guide step, taps count only while the button is raised.
    if (logic<GameLogic_Guide>().isOnGuideStep() && !isRaisedByGuide(sender)) return TapSound::None;
    logic<GameLogic_Mission>().playerDoNext();
    return TapSound::Click;
}

void GWindowMissionDoNext::setUserData(const ButtonHandle& continueButton) {
    TakesRecord::setUserData(continueButton);
    onTap(continueButton, &Listener::doNextCallback);
}

bool GWindowMissionDoNext::open(GameScene*) {
    getUserData().setEnabled(true).show();
    windows().updateWindow(PWN_MAIN_BOTTOM);
    return isInited();
}

bool GWindowMissionDoNext::isOpen() const {
    return getUserData().isEnabled() && windows().isOpenWindow(PWN_MAIN_MISSION_INFO);
}

bool GWindowMissionDoNext::close() {
    getUserData().setEnabled(false).hide();
    return isInited();
}
