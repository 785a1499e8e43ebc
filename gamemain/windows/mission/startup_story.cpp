/*
 * Shows a two-page story and moves on with each tap: an open message box is closed first, then the
 * second page is opened, and a tap there ends the story. The page comes in as the open argument
 * and is stored before the fill that reads it.
 */
#include "gamemain/windows/mission/startup_story.h"

#include "engine/actions/actions.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag { kSecondPageContent = 102, kHint = 103, kTapArea = 104 };
enum Page { kFirstPage = 0, kSecondPage = 1 };

// One round moves by the height and back, with a short and a long pause: 0.2 + 0.2 + 0.2 + 0.8 =
// 1.4 seconds. The two moves cancel out, so the node does not drift.
engine::Action bobbing(float height) {
    const auto move = [](float dy) { return engine::easeIn(engine::moveBy(0.2f, {0, dy}), 0.8f); };
    return engine::forever(
        engine::sequence(move(height), engine::delay(0.2f), move(-height), engine::delay(0.8f)));
}

}  // namespace

void GWStartupStory_EventListener::btnContinueCallback() {
    if (windows().isOpenWindow(PWN_MSG_BOX)) {
        windows().closeWindow(PWN_MSG_BOX);
    } else if (window().m_page == kFirstPage) {
        windows().openWindow(PWN_STARTUP_STORY, kSecondPage);
    } else {
        // The mission logic is told before the window closes.
        logic<GameLogic_Mission>().onStartupStoryWindowClose();
        window().close();
    }
}

void GWindowStartupStory::onLoad() {
    m_page = kFirstPage;
    // Taken before any bobbing starts, as the resting place for later fills.
    m_hintPosition = node(kHint).position();
    onTap(kTapArea, &Listener::btnContinueCallback);
}

bool GWindowStartupStory::open(int page, GameScene* scene) {
    m_page = page;
    return Screen::open(page, scene);
}

void GWindowStartupStory::fill() {
    const NodeHandle hint = node(kHint);
    // A refill can interrupt the hint in mid-move. Without the stop and the reset, it would bob
    // around a shifted place, or with two actions at once.
    hint.stopActions().setPosition(m_hintPosition).run(bobbing(hint.size().height / 4));
    node(kSecondPageContent).setVisible(m_page == kSecondPage);
}
