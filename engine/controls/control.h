#pragma once

#include <utility>

#include "engine/controls/listener_table.h"
#include "engine/scene/layer.h"

namespace engine {

/// What a control tells its listeners. The values are bits, and may be combined with `|`.
enum ControlEvent : unsigned {
    CONTROL_EVENT_TOUCH_DOWN = 1,
    CONTROL_EVENT_TOUCH_UP_INSIDE = 32,
    CONTROL_EVENT_TOUCH_UP_OUTSIDE = 64,
    CONTROL_EVENT_TOUCH_CANCEL = 128,
    CONTROL_EVENT_VALUE_CHANGED = 256,
    /// Follows `CONTROL_EVENT_TOUCH_UP_INSIDE` when the finger has hardly moved.
    CONTROL_EVENT_CLICK = 512,
};

/// Base of what the player operates. It is placed by its centre, and takes and swallows touches while it
/// is enabled and visible.
class Control : public Layer {
public:
    static constexpr int kTouchPriority = 1;

    Control();

    /// Binds a callback to a set of `ControlEvent`s.
    void addListener(unsigned events, ListenerTable::Listener listener) {
        m_listeners.add(events, std::move(listener));
    }
    ListenerTable& listeners() { return m_listeners; }
    const ListenerTable& listeners() const { return m_listeners; }
    void sendEvents(unsigned events) { m_listeners.send(*this, events); }

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Reaches everything inside the control, so that it fades as one picture.
    void setOpacity(uint8_t opacity) override;

    bool wouldClaim(Point world) const override { return m_enabled && isVisible() && hitTest(world); }

protected:
    /// Whether a new touch is meant for this control.
    bool accepts(const Touch& touch) const { return Control::wouldClaim(touch.location); }

private:
    ListenerTable m_listeners;
    bool m_enabled = true;
};

}  // namespace engine
