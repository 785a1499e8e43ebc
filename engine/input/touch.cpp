/*
 * Tells whether a touch stayed near its start, and passes a handler's registration calls on to the
 * dispatcher while one exists.
 */
#include "engine/input/touch.h"

#include <cmath>

#include "engine/input/touch_dispatcher.h"

namespace engine {

bool Touch::isClick() const {
    // Each axis counts by itself: 7 across and 7 down is still a click, 8 across is not.
    return std::abs(location.x - start.x) < kClickSlop && std::abs(location.y - start.y) < kClickSlop;
}

TouchHandler::~TouchHandler() {
    if (m_everRegistered && TouchDispatcher::exists()) touches().forget(*this);
}

void TouchHandler::startTouches(int priority, bool swallows) {
    if (TouchDispatcher::exists()) touches().add(*this, priority, swallows);
}

void TouchHandler::stopTouches() {
    if (TouchDispatcher::exists()) touches().remove(*this);
}

}  // namespace engine
