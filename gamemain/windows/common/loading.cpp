#include "gamemain/windows/common/loading.h"

#include "engine/platform/clock.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr TextId kBusyText{268};
constexpr uint8_t kShadeOpacity = 191;
constexpr float kFontSize = 36;
constexpr float kTextBelowCenter = 130;
constexpr uint32_t kTimeoutMs = 5000;
constexpr auto kFramesToCrossScreen = static_cast<float>(5 * GAME_FPS);
constexpr engine::Size kScreen = GameStage::getCurrStandardScreenSize();

/// Below the control that the guide raises, so that a guided tap waits for the answer like any other.
constexpr int kTouchPriorityBase = GUIDE_FOCUS_PRIORITY - 1000;

}  // namespace

GWindowLoading::GWindowLoading()
    : GameWindow({.name = "GWindowLoading",
                  .zOrder = 9'999'999,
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
}

NodeHandle GWindowLoading::addStrip(const std::string& picture) const {
    const auto strip = engine::Sprite::fromFile(picture);
    if (strip) strip->setAnchor({0, 0.5f});
    return root().add(strip).setY(kScreen.center().y);
}

void GWindowLoading::fill() {
    m_openedAt = engine::tickCount();
    m_leftStrip.setX(0);
    m_rightStrip.setX(kScreen.width);
}

void GWindowLoading::onBeforeFrame() {
    if (!getUserData().held && engine::tickCount() - m_openedAt > kTimeoutMs)
        close();
    else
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
