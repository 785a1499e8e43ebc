#pragma once

#include "engine/scene/layer.h"

/// Hears the taps on a `DragLayer`.
class DragLayerClickDelegate {
public:
    virtual ~DragLayerClickDelegate() = default;

    /// The touch ended about where it began.
    virtual void OnClick(const engine::Touch&) {}
};

/// A layer that follows the finger, and stays within the design screen.
class DragLayer : public engine::Layer {
public:
    DragLayer();

    DragLayerClickDelegate* getClickDelegate() const { return m_clickDelegate; }
    /// The delegate must outlive the layer's time in the scene.
    void setClickDelegate(DragLayerClickDelegate* delegate) { m_clickDelegate = delegate; }

    bool onTouchBegan(const engine::Touch& touch) override;
    bool wouldClaim(engine::Point world) const override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Point inParent(engine::Point world) const;

    /// From the layer's position to the finger, in the parent's space.
    engine::Point m_grip;
    engine::Point m_touchStart;
    DragLayerClickDelegate* m_clickDelegate = nullptr;
};
