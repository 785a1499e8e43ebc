#pragma once

#include <memory>

#include "engine/controls/control.h"
#include "engine/scene/sprite.h"

namespace engine {

/// A thumb on a horizontal track; rotate the node for another direction. The range, 0 to 1 at first,
/// spans the track, and the player can move the thumb within the allowed range.
class Slider : public Control {
public:
    /// The slider takes the track's size. A missing picture is left out.
    Slider(std::shared_ptr<Sprite> track, std::shared_ptr<Sprite> progress, std::shared_ptr<Sprite> thumb);

    float value() const { return m_value; }
    /// Keeps the value within the range, and always sends `CONTROL_EVENT_VALUE_CHANGED`.
    void setValue(float value);

    /// Setting an end of the range sets that end of the allowed range too, and pushes the other end away
    /// if it has to.
    float minimum() const { return m_minimum; }
    void setMinimum(float minimum);
    float maximum() const { return m_maximum; }
    void setMaximum(float maximum);

    float minimumAllowed() const { return m_minimumAllowed; }
    void setMinimumAllowed(float value) { m_minimumAllowed = value; }
    float maximumAllowed() const { return m_maximumAllowed; }
    void setMaximumAllowed(float value) { m_maximumAllowed = value; }

    const Sprite& track() const { return *m_track; }
    const Sprite& progress() const { return *m_progress; }
    const Sprite& thumb() const { return *m_thumb; }

    /// Stretches the track to the new width.
    void setContentSize(Size size) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    /// `setValue` without the event.
    void setValueSilently(float value);

private:
    void followTouch(const Touch& touch);
    void arrange();

    std::shared_ptr<Sprite> m_track;
    std::shared_ptr<Sprite> m_progress;
    std::shared_ptr<Sprite> m_thumb;
    Rect m_wholeProgress;
    float m_value = 0;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_minimumAllowed = 0;
    float m_maximumAllowed = 1;
};

}  // namespace engine
