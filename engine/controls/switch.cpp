/*
 * Holds one on/off state and shows it by moving the thumb and swapping which parts are visible. A
 * tap ends in `setOn`, which lays the parts out before it sends the event, so listeners find the
 * new state in place. The event goes out even when the state stays the same.
 */
#include "engine/controls/switch.h"

#include <initializer_list>
#include <utility>

namespace engine {

Switch::Switch(Parts parts) : m_parts(std::move(parts)) {
    for (const NodePtr& part : std::initializer_list<NodePtr>{m_parts.on, m_parts.off, m_parts.onLabel,
                                                              m_parts.offLabel, m_parts.thumb}) {
        addInternalChild(part, 0);
    }
    Switch::setContentSize(m_parts.mask ? m_parts.mask->contentSize() : Size{});
}

void Switch::setOn(bool on) {
    m_on = on;
    arrange();
    sendEvents(CONTROL_EVENT_VALUE_CHANGED);
}

void Switch::setContentSize(Size size) {
    Control::setContentSize(size);
    arrange();
}

void Switch::onTouchEnded(const Touch& touch) {
    if (accepts(touch)) setOn(!m_on);
}

void Switch::arrange() {
    const Point center = contentSize().center();
    const auto put = [center](const NodePtr& part, float xFromCenter, bool shown) {
        if (!part) return;
        part->setPosition(center + Point{xFromCenter, 0});
        part->setVisible(shown);
    };
    const float halfThumb = m_parts.thumb ? m_parts.thumb->contentSize().width / 2 : 0;
    put(m_parts.on, 0, m_on);
    put(m_parts.off, 0, !m_on);
    put(m_parts.onLabel, -halfThumb, m_on);
    put(m_parts.offLabel, halfThumb, !m_on);
    // With a width of 100 and a thumb of 40, the thumb stands at x = 80 when on and 20 when off.
    // The labels, at 30 and 70, sit in the middle of the space it leaves free.
    put(m_parts.thumb, m_on ? center.x - halfThumb : halfThumb - center.x, true);
}

}  // namespace engine
