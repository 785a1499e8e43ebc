#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

/// A group of nodes, placed by its lower left corner and as large as the screen until it is sized.
/// With touch enabled it is a touch handler from entry to exit.
class Layer : public Node, public TouchHandler {
public:
    Layer();

    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Registers or unregisters at once when the layer has entered.
    void setTouchEnabled(bool enabled);

    /// The layer's own priority; lower is served first. It takes effect at the next registration.
    int touchPriority() const { return m_touchPriority; }
    std::optional<int> ownTouchPriority() const override {
        return m_touchEnabled ? std::optional(m_touchPriority) : std::nullopt;
    }
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    /// Whether a touch that the layer claims is kept from later handlers; from the next registration on.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }

    /// Registers anew, under the dispatcher's present rules.
    virtual void registerWithTouchDispatcher();

protected:
    void onEnter() override;
    void onExit() override;

private:
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
};

}  // namespace engine
