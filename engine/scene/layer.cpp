/*
 * Ties a node's touch registration to its time in the running scene: entry registers it if touch
 * is enabled, and exit ends it.
 */
#include "engine/scene/layer.h"

#include <utility>

#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
    setAnchor(kAnchorCenter);
    setIgnoreAnchor(true);
    if (Director::exists()) Node::setContentSize(director().screenSize());
}

void Layer::setTouchEnabled(bool enabled) {
    // The flag is stored even when the layer is not running; onEnter reads it later.
    if (std::exchange(m_touchEnabled, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        stopTouches();
    }
}

void Layer::registerWithTouchDispatcher() {
    startTouches(m_touchPriority, m_swallowsTouches);
}

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
}

void Layer::onExit() {
    stopTouches();
}

}  // namespace engine
