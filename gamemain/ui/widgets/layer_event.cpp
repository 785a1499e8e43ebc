/*
 * Turns the touches on a visible layer into control events for its listeners. A touch that begins
 * inside sets the pressed flag, moves are reported as drags while it is set, and an end or a
 * cancel clears it.
 */
#include "gamemain/ui/widgets/layer_event.h"

LayerEvent::LayerEvent(bool swallows) {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(swallows);
    setTouchEnabled(true);
}

void LayerEvent::registerWithTouchDispatcher() {
    if (isVisible()) Layer::registerWithTouchDispatcher();
}

bool LayerEvent::onTouchBegan(const engine::Touch& touch) {
    if (!wouldClaim(touch.location)) return false;
    m_lastTouch = touch;
    m_pressed = true;
    sendActionsForControlEvents(LAYER_EVENT_TOUCH_DOWN);
    return true;
}

void LayerEvent::onTouchMoved(const engine::Touch& touch) {
    if (!isVisible() || !m_pressed) return;
    m_lastTouch = touch;
    sendActionsForControlEvents(isTouchInside(touch) ? LAYER_EVENT_DRAG_INSIDE : LAYER_EVENT_DRAG_OUTSIDE);
}

void LayerEvent::onTouchEnded(const engine::Touch& touch) {
    m_lastTouch = touch;
    // Settled before any event goes out, so that nothing a listener does can change it. The flag
    // is cleared even when the layer has been hidden in the meantime.
    const bool clicked = std::exchange(m_pressed, false) && touch.isClick();
    if (!isVisible()) return;
    if (!isTouchInside(touch)) return sendActionsForControlEvents(LAYER_EVENT_TOUCH_UP_OUTSIDE);
    sendActionsForControlEvents(LAYER_EVENT_TOUCH_UP_INSIDE);
    if (clicked) sendActionsForControlEvents(LAYER_EVENT_CLICK);
}

void LayerEvent::onTouchCancelled(const engine::Touch& touch) {
    m_lastTouch = touch;
    m_pressed = false;
    if (isVisible()) sendActionsForControlEvents(LAYER_EVENT_TOUCH_CANCEL);
}
