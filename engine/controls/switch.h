#pragma once

#include <memory>

#include "engine/controls/control.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace engine {

/// A control that a tap turns on or off, with `CONTROL_EVENT_VALUE_CHANGED`. It starts on.
class Switch : public Control {
public:
    /// Any part may be null.
    struct Parts {
        /// Not drawn: it gives the switch its size.
        std::shared_ptr<Sprite> mask = {};
        std::shared_ptr<Sprite> on = {};
        std::shared_ptr<Sprite> off = {};
        std::shared_ptr<Sprite> thumb = {};
        std::shared_ptr<Label> onLabel = {};
        std::shared_ptr<Label> offLabel = {};
    };

    explicit Switch(Parts parts);

    const Parts& parts() const { return m_parts; }
    bool isOn() const { return m_on; }
    void setOn(bool on);
    void setContentSize(Size size) override;

    bool onTouchBegan(const Touch& touch) override { return accepts(touch); }
    void onTouchEnded(const Touch& touch) override;

private:
    void arrange();

    Parts m_parts;
    bool m_on = true;
};

}  // namespace engine
