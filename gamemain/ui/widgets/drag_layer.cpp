#include "gamemain/ui/widgets/drag_layer.h"

#include <algorithm>

#include "gamemain/stage/game_stage.h"

DragLayer::DragLayer() {
    setTouchEnabled(true);
}

bool DragLayer::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible()) return false;
    m_touchStart = inParent(touch.location);
    m_grip = m_touchStart - position();
    return engine::Rect{position(), contentSize()}.contains(m_touchStart);
}

bool DragLayer::wouldClaim(engine::Point world) const {
    return isVisible() && engine::Rect{position(), contentSize()}.contains(inParent(world));
}

void DragLayer::onTouchMoved(const engine::Touch& touch) {
    // Not a clamp: for a layer larger than the screen the upper bound lies below 0, and wins.
    const auto within = [](float value, float room) { return std::min(std::max(value, 0.0f), room); };
    const engine::Size screen = GameStage::getCurrStandardScreenSize();
    const engine::Point wanted = inParent(touch.location) - m_grip;
    setPosition({within(wanted.x, screen.width - contentSize().width),
                 within(wanted.y, screen.height - contentSize().height)});
}

void DragLayer::onTouchEnded(const engine::Touch& touch) {
    // A layer that was hidden under the finger, as its screen closed, is not clicked.
    if (!isVisible()) return;
    const engine::Touch local{.location = inParent(touch.location), .previous = {}, .start = m_touchStart};
    if (m_clickDelegate && local.isClick()) m_clickDelegate->OnClick(touch);
}

engine::Point DragLayer::inParent(engine::Point world) const {
    return parent() ? parent()->toLocal(world) : world;
}
