#pragma once

#include <utility>

#include "engine/controls/listener_table.h"
#include "engine/scene/layer.h"

/// What a `LayerEvent` tells its listeners. The values are bits, and may be combined with `|`.
enum eLayerEventSet : unsigned {
    LAYER_EVENT_TOUCH_DOWN = 1,
    LAYER_EVENT_DRAG_INSIDE = 2,
    LAYER_EVENT_DRAG_OUTSIDE = 4,
    LAYER_EVENT_TOUCH_UP_INSIDE = 32,
    LAYER_EVENT_TOUCH_UP_OUTSIDE = 64,
    LAYER_EVENT_TOUCH_CANCEL = 128,
    /// Follows `LAYER_EVENT_TOUCH_UP_INSIDE` when the finger has hardly moved.
    LAYER_EVENT_CLICK = 256,
};

/// An area that can be tapped. One that enters the scene hidden gets no touches until it registers again.
class LayerEvent : public engine::Layer {
public:
    static constexpr int kTouchPriority = 2;

    explicit LayerEvent(bool swallows = true);

    /// Binds a callback to a set of `eLayerEventSet`s.
    void addListener(unsigned events, engine::ListenerTable::Listener listener) {
        m_listeners.add(events, std::move(listener));
    }
    engine::ListenerTable& listeners() { return m_listeners; }
    void sendActionsForControlEvents(unsigned events) { m_listeners.send(*this, events); }

    /// What enclosing scroll views cut off does not count.
    bool isTouchInside(const engine::Touch& touch) const { return hitTest(touch.location); }
    /// In the layer's own space.
    engine::Point getTouchLocation(const engine::Touch& touch) const { return toLocal(touch.location); }
    /// The same for the touch of the current event, or of the latest one.
    engine::Point getPrevTouchLocation() const { return getTouchLocation(m_lastTouch); }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    bool wouldClaim(engine::Point world) const override { return isVisible() && hitTest(world); }
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::ListenerTable m_listeners;
    engine::Touch m_lastTouch;
    bool m_pressed = false;
};
