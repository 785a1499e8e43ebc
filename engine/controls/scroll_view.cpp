#include "engine/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kMotionTimer = "scroll motion";

/// The share of a finger's movement that content follows beyond its end.
constexpr float kOverscrollShare = 0.5f;
/// The weight of the newest frame in the measured speed.
constexpr float kSpeedSmoothing = 0.6f;
// Rates of decay, a second: of the speed, of the speed beyond an end, and of the distance beyond an end.
constexpr float kFriction = 2.5f;
constexpr float kOverscrollFriction = 30;
constexpr float kSpring = 14;
constexpr float kSlowestSpeed = 30;
constexpr float kFastestSpeed = 8000;
constexpr float kSettledDistance = 0.5f;
/// After a stall the content glides on from where it was seen, instead of jumping.
constexpr float kLongestStep = 0.1f;

}  // namespace

ScrollView::ScrollView(Size viewSize) : m_viewSize(viewSize) {
    addInternalChild(m_container, 0);
    ScrollView::setContentSize(viewSize);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ScrollView::setContentSize(Size size) {
    Layer::setContentSize(size);
    m_container->setContentSize(size);
}

void ScrollView::setViewSize(Size size) {
    m_viewSize = size;
    transformChanged();
}

void ScrollView::setOffset(Point offset) {
    if (!isDragging()) {
        unschedule(kMotionTimer);
        m_displaced = false;
    }
    moveContainer(m_bounces ? offset : withinContent(offset));
}

bool ScrollView::isCoasting() const {
    return !isDragging() && isScheduled(kMotionTimer);
}

Point ScrollView::withinContent(Point offset) const {
    return {std::min(std::max(offset.x, m_viewSize.width - contentSize().width), 0.0f),
            std::min(std::max(offset.y, topOffset()), 0.0f)};
}

float ScrollView::alongAxis(Point point) const {
    return m_direction == Direction::Vertical ? point.y : point.x;
}

float ScrollView::restingPlace(float place) const {
    return alongAxis(withinContent({place, place}));
}

void ScrollView::scrollTo(float place) {
    moveContainer(m_direction == Direction::Vertical ? Point{offset().x, place} : Point{place, offset().y});
}

void ScrollView::moveContainer(Point offset) {
    m_container->setPosition(offset);
    // A copy, as the listener may replace itself or remove the view.
    if (const ScrollListener listener = m_listener) {
        const NodePtr alive = keepAlive(this);
        listener(*this);
    }
}

// Dragging

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (isDragging() || !isVisible() || !hitTest(touch.location)) return false;
    m_touchId = touch.id;
    m_speed = 0;
    m_draggedThisFrame = 0;
    schedule(kMotionTimer, 0, [this](float seconds) { measureSpeed(seconds); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const float distance = alongAxis(toLocal(touch.location) - toLocal(touch.previous));
    if (distance == 0) return;
    m_displaced = true;
    m_draggedThisFrame += distance;

    // The finger's place, of which the content shows only a share beyond its ends.
    const float shown = alongAxis(offset());
    const float finger = restingPlace(shown) + (shown - restingPlace(shown)) / kOverscrollShare + distance;
    const float rest = restingPlace(finger);
    scrollTo(m_bounces ? rest + (finger - rest) * kOverscrollShare : rest);
}

void ScrollView::measureSpeed(float seconds) {
    if (seconds <= 0) return;
    const float speed =
        std::clamp(std::exchange(m_draggedThisFrame, 0) / seconds, -kFastestSpeed, kFastestSpeed);
    m_speed = std::lerp(m_speed, speed, kSpeedSmoothing);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // The tremble of a tap is no fling.
    if (touch.isClick()) m_speed = 0;
    release();
}

void ScrollView::onTouchCancelled(const Touch&) {
    onTouchDropped();
}

void ScrollView::onTouchDropped() {
    m_speed = 0;
    release();
}

void ScrollView::release() {
    m_touchId.reset();
    if (m_displaced) {
        schedule(kMotionTimer, 0, [this](float seconds) { coast(std::min(seconds, kLongestStep)); });
    } else {
        unschedule(kMotionTimer);
    }
}

void ScrollView::coast(float seconds) {
    const float before = alongAxis(offset());
    float place = before + m_speed * seconds;
    const float rest = restingPlace(place);
    if (place == rest) {
        m_speed *= std::exp(-kFriction * seconds);
    } else if (m_bounces) {
        m_speed *= std::exp(-kOverscrollFriction * seconds);
        place = rest + (place - rest) * std::exp(-kSpring * seconds);
    } else {
        m_speed = 0;
        place = rest;
    }

    if (std::abs(m_speed) < kSlowestSpeed && std::abs(place - rest) < kSettledDistance) {
        place = rest;
        m_displaced = false;
        unschedule(kMotionTimer);
    }
    if (place != before) scrollTo(place);
}

bool ScrollView::onWheel(Point location, float distance) {
    const Point room{contentSize().width - m_viewSize.width, -topOffset()};
    if (isDragging() || alongAxis(room) <= 0 || !isVisible() || !hitTest(location)) return false;
    unschedule(kMotionTimer);
    m_displaced = false;
    // What moves a list up moves a strip to the left.
    scrollTo(restingPlace(alongAxis(offset() + Point{-distance, distance})));
    return true;
}

}  // namespace engine
