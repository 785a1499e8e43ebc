#include "gamemain/windows/common/loading.h"

#include <algorithm>

#include "engine/controls/button.h"
#include "engine/platform/clock.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr TextId kBusyText{268};
constexpr TextId kSlowText{271};
constexpr TextId kWayOutText{272};
constexpr uint8_t kShadeOpacity = 191;
constexpr float kFontSize = 36;
constexpr float kTextBelowCenter = 130;
constexpr float kSlowTextBelowCenter = 220;
constexpr float kWayOutBelowCenter = 310;
constexpr engine::Size kWayOutSize{280, 72};
constexpr uint32_t kTimeoutMs = 5000;
/// Closed so long, it no longer takes frames.
constexpr uint32_t kStandsOnWithinMs = 100;
constexpr auto kFramesToCrossScreen = static_cast<float>(5 * GAME_FPS);
constexpr engine::Size kScreen = GameStage::getCurrStandardScreenSize();

/// Below the control that the guide raises, so that a guided tap waits for the answer like any other.
constexpr int kTouchPriorityBase = GUIDE_FOCUS_PRIORITY - 1000;
/// In front of every screen whose taps it takes, the modal ones and a fight too, so that the player sees that
/// he waits rather than a box whose buttons do nothing; behind the tips, the guide's introduction and the box
/// to leave the game.
constexpr int kZOrder = 500'000'000;

}  // namespace

GWindowLoading::GWindowLoading()
    : Screen({.name = "GWindowLoading",
              .zOrder = kZOrder,
              .touchPriorityBase = kTouchPriorityBase,
              .scenes = SceneSet::every()}) {}

void GWindowLoading::onLoad() {
    const std::string folder = WindowManager::getImagePath() + "load/";
    setRoot(std::make_shared<engine::ColorLayer>(engine::kBlack, kShadeOpacity, kScreen));

    root().add(std::make_shared<LayerEvent>()).setSize(kScreen);
    m_leftStrip = addStrip(folder + "beijing.jpg");
    m_rightStrip = addStrip(folder + "beijing.jpg");
    root().add(engine::Sprite::fromFile(folder + "tubiao.png")).setPosition(kScreen.center());
    root()
        .add(std::make_shared<engine::Label>(localized(kBusyText), engine::TextStyle{.fontSize = kFontSize}))
        .setPosition(kScreen.center() - engine::Point{0, kTextBelowCenter});
    addWayOut(folder);
}

void GWindowLoading::addWayOut(const std::string& folder) {
    m_slowText = root()
                     .add(std::make_shared<engine::Label>(localized(kSlowText),
                                                          engine::TextStyle{.fontSize = kFontSize * 0.75f}))
                     .setPosition(kScreen.center() - engine::Point{0, kSlowTextBelowCenter});
    auto button = std::make_shared<engine::Button>(engine::NineSlice::fromFile(folder + "anniu.png"));
    button->setTitle(localized(kWayOutText));
    button->setTitleStyle({.fontSize = kFontSize * 0.8f});
    button->setPreferredSize(kWayOutSize);
    button->setTag(kBusyWayOut);
    m_wayOut = root().add(button).setPosition(kScreen.center() - engine::Point{0, kWayOutBelowCenter});
    onTap(kBusyWayOut, [this] { takeWayOut(); });
}

void GWindowLoading::takeWayOut() {
    // The answer may never come on this link: a new one asks afresh for what the player sees.
    close();
    logic<GameLogic_ConnMgr>().reconnectNow();
}

NodeHandle GWindowLoading::addStrip(const std::string& picture) const {
    const auto strip = engine::Sprite::fromFile(picture);
    if (strip) strip->setAnchor({0, 0.5f});
    return root().add(strip).setY(kScreen.center().y);
}

bool GWindowLoading::close() {
    if (isOpen()) m_closedAt = engine::tickCount();
    return Screen::close();
}

void GWindowLoading::fill() {
    m_openedAt = engine::tickCount();
    // A frame that came while it was closed saw it gone, unless it opens again before that frame ends; one
    // that is not run while it is closed, since it has been gone so long that it takes no frames, did not.
    const bool seenWithoutBreak = m_shownAtLastFrame || m_goneAtFrame == m_openedAt;
    const bool standsOn = seenWithoutBreak && (!m_closedAt || m_openedAt - *m_closedAt <= kStandsOnWithinMs);
    m_shownAtLastFrame = true;
    m_closedAt.reset();
    if (standsOn) return;
    m_standingSince = m_openedAt;
    m_wayOut.setVisible(false);
    m_slowText.setVisible(false);
    m_leftStrip.setX(0);
    m_rightStrip.setX(kScreen.width);
}

void GWindowLoading::onBeforeFrame() {
    const BusyOverlay& busy = getUserData();
    const uint32_t now = engine::tickCount();
    if (!isOpen()) {
        if (m_shownAtLastFrame) m_goneAtFrame = now;
        m_shownAtLastFrame = false;
        return;
    }
    m_shownAtLastFrame = true;
    if (!busy.held && now - m_openedAt > kTimeoutMs) {
        close();
        return;
    }
    // The way out is owed once the player has waited so long, also when the wait that holds the overlay now
    // began after it showed.
    const bool offersWayOut =
        busy.held && std::max(now - busy.heldSince, now - m_standingSince) >= kBusyWayOutAfterMs;
    m_wayOut.setVisible(offersWayOut);
    m_slowText.setVisible(offersWayOut);
    scrollStrips();
}

void GWindowLoading::scrollStrips() const {
    const float step = kScreen.width / kFramesToCrossScreen;
    float left = m_leftStrip.position().x - step;
    float right = m_rightStrip.position().x - step;
    if (left + m_leftStrip.size().width < 0) {
        left = right;
        right += m_rightStrip.size().width;
    }
    m_leftStrip.setX(left);
    m_rightStrip.setX(right);
}
