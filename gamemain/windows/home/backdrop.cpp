/*
 * Shows the mission's background on two sprites side by side and moves them left while
 * `m_scrolling` is set. Opening with a mode sets the scrolling and the overlay, then goes through
 * the plain `open`, which loads the picture if its id has changed.
 */
#include "gamemain/windows/home/backdrop.h"

#include "engine/scene/sprite.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/format.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/stage/game_stage.h"

namespace {

enum Tag { kFirstCopy = 100, kSecondCopy = 101, kOverlay = 1000 };

constexpr int kLastBareBackground = 3;
/// A screen's width passes in two and a half seconds.
constexpr float kStepPerFrame =
    GameStage::getCurrStandardScreenSize().width / 150 * static_cast<float>(60 / GAME_FPS);

}  // namespace

GWindowMainBack::GWindowMainBack()
    : GameWindow({.name = "GWindowMainBack", .layout = "mainback.layout.xml"}) {}

bool GWindowMainBack::open(int mode, GameScene* scene) {
    // Another mode leaves the scrolling as it was.
    if (mode == BACKDROP_SCROLL || mode == BACKDROP_STOP) m_scrolling = mode == BACKDROP_SCROLL;
    node(kOverlay).setVisible(hero().getMissionBackgroundID() > kLastBareBackground);
    return open(scene);
}

bool GWindowMainBack::open(GameScene* scene) {
    updateBackgroundImage(hero().getMissionBackgroundID());
    return openBehindMap(scene);
}

void GWindowMainBack::updateBackgroundImage(int id) {
    // `onLoad` sets the stored id to 0, so a newly loaded layout gets its picture even if the id
    // is the same as before.
    if (std::exchange(m_pictureId, id) == id) return;
    for (const int tag : {kFirstCopy, kSecondCopy}) {
        with<engine::Sprite>(tag, [id](engine::Sprite& copy) {
            // The size is taken before the file is loaded and then set as the texture rectangle,
            // so the copies keep their width whatever the picture measures.
            const engine::Size size = copy.contentSize();
            copy.loadFile(formatText("image/background/%d.jpg", id));
            copy.setTextureRect({{}, size});
        });
    }
}

void GWindowMainBack::onBeforeFrame() {
    if (!m_scrolling) return;
    NodeHandle left = node(kFirstCopy);
    NodeHandle right = node(kSecondCopy);
    // The copies change places as they wrap, so which one leads is worked out afresh.
    if (right.position().x <= left.position().x) std::swap(left, right);
    left.setX(left.position().x - kStepPerFrame);
    right.setX(right.position().x - kStepPerFrame);
    // Both have moved by now, so the copies join without a gap: with a width of 640, a left copy
    // at -642 and a right one at -2, the left goes to 638.
    if (left.position().x + left.size().width < 0) left.setX(right.position().x + right.size().width);
    logic<GameLogic_Mission>().onBackgroundWindowMove(-kStepPerFrame, 0);
}
