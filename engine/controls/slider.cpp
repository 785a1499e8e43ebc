/*
 * Keeps one number within a range and lays three sprites out to show it. A new value, range end or
 * size ends in `arrange`, which works out the whole layout afresh from the current fields. A touch
 * goes the other way: `followTouch` turns a place along the width into a value and hands it to
 * `setValue`, so a drag sends the same event as a call.
 */
#include "engine/controls/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A blank sprite stands in for a null one, so the methods below need no null checks.
std::shared_ptr<Sprite> orBlank(std::shared_ptr<Sprite> sprite) {
    return sprite ? std::move(sprite) : std::make_shared<Sprite>();
}

/// Unlike `std::clamp`, defined for limits from a file that cross, and for a value that is no number.
float within(float value, float lowest, float highest) {
    // `std::fmax` passes over a NaN, which so becomes `lowest`. With crossed limits, such as 5 and
    // 2, `highest` wins and the result is 2.
    return std::fmin(std::fmax(value, lowest), highest);
}

}  // namespace

Slider::Slider(std::shared_ptr<Sprite> track, std::shared_ptr<Sprite> progress, std::shared_ptr<Sprite> thumb)
    : m_track(orBlank(std::move(track))),
      m_progress(orBlank(std::move(progress))),
      m_thumb(orBlank(std::move(thumb))),
      m_wholeProgress(m_progress->textureRect()) {
    // Anchored at its left edge, the bar grows to the right from x = 0.
    m_progress->setAnchor({0, kAnchorCenter.y});
    for (const auto& part : {m_track, m_progress, m_thumb}) addInternalChild(part, 0);
    Slider::setContentSize({m_track->contentSize().width,
                            std::max(m_track->contentSize().height, m_thumb->contentSize().height)});
}

void Slider::setValue(float value) {
    setValueSilently(value);
    sendEvents(CONTROL_EVENT_VALUE_CHANGED);
}

void Slider::setValueSilently(float value) {
    m_value = within(value, m_minimum, m_maximum);
    arrange();
}

void Slider::setMinimum(float minimum) {
    m_minimum = m_minimumAllowed = minimum;
    // With a range of 0 to 1, a minimum of 5 moves the maximum to 6, and the value 0 then becomes
    // 5.
    if (m_maximum <= minimum) m_maximum = m_maximumAllowed = minimum + 1;
    setValue(m_value);
}

void Slider::setMaximum(float maximum) {
    m_maximum = m_maximumAllowed = maximum;
    if (m_minimum >= maximum) m_minimum = m_minimumAllowed = maximum - 1;
    setValue(m_value);
}

void Slider::setContentSize(Size size) {
    Control::setContentSize(size);
    arrange();
}

void Slider::arrange() {
    const Size size = contentSize();
    const float share = within((m_value - m_minimum) / (m_maximum - m_minimum), 0, 1);
    m_track->stretchTo({size.width, m_track->contentSize().height});
    m_track->setPosition(size.center());
    m_thumb->setPosition({size.width * share, size.center().y});

    const Size whole = m_wholeProgress.size;
    // Cutting the texture by the same share as the width uncovers the picture instead of squeezing
    // it. At value 2.5 in 0 to 10, a slider 200 wide shows the first quarter of the picture, 50
    // wide.
    m_progress->setTextureRect({m_wholeProgress.origin, {whole.width * share, whole.height}});
    m_progress->stretchTo({size.width * share, whole.height});
    m_progress->setPosition({0, size.center().y});
}

bool Slider::onTouchBegan(const Touch& touch) {
    // At either end, half of the thumb lies outside the slider.
    const bool onThumb = isEnabled() && isVisible() && m_thumb->hitTest(touch.location);
    if (!onThumb && !accepts(touch)) return false;
    followTouch(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    if (isEnabled()) followTouch(touch);
}

void Slider::followTouch(const Touch& touch) {
    const float share = within(toLocal(touch.location).x / contentSize().width, 0, 1);
    // The share spans the full range, and the allowed range cuts in afterwards: with 0 to 10 and 8
    // allowed, a touch at 95% gives 9.5 and then 8.
    setValue(within(std::lerp(m_minimum, m_maximum, share), m_minimumAllowed, m_maximumAllowed));
}

}  // namespace engine
