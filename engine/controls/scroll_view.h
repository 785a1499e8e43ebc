#pragma once

#include <functional>
#include <optional>

#include "engine/scene/layer.h"

namespace engine {

/// A window onto a larger content, which a finger drags along one axis. Children go into the container,
/// and the content size is the container's; the view itself is placed, clipped and hit by its view size.
/// It never swallows a touch. `setTouchEnabled(false)` holds the content still.
class ScrollView : public Layer {
public:
    enum class Direction { Vertical, Horizontal };
    using ScrollListener = std::function<void(ScrollView&)>;

    static constexpr int kTouchPriority = 1;

    explicit ScrollView(Size viewSize = {200, 200});

    Node& container() const { return *m_container; }
    Node& childHolder() override { return *m_container; }

    /// Neither size moves the content.
    void setContentSize(Size size) override;
    Size viewSize() const { return m_viewSize; }
    void setViewSize(Size size);
    Size frameSize() const override { return m_viewSize; }

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    /// Whether the content can be pulled past its ends, and springs back; on by default.
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }

    /// The container's position: y = 0 shows the bottom of the content, `topOffset` its top.
    Point offset() const { return m_container->position(); }
    /// Stops any motion. The offset is taken as it is, or kept within the content when bouncing is off.
    void setOffset(Point offset);
    /// Positive for a content shorter than the view, which rests at the bottom once it has been dragged.
    float topOffset() const { return m_viewSize.height - contentSize().height; }

    /// The listener hears every move of the content and every `setOffset`, also of the same value.
    void setScrollListener(ScrollListener listener) { m_listener = std::move(listener); }
    bool isDragging() const { return m_touchId.has_value(); }
    /// Whether the content is still gliding or springing back after a drag.
    bool isCoasting() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchDropped() override;
    bool onWheel(Point location, float distance) override;

protected:
    Rect drawnArea() const override { return {}; }
    std::optional<Rect> clipArea() const override { return Rect{{}, m_viewSize}; }

private:
    Point withinContent(Point offset) const;
    float alongAxis(Point point) const;
    /// The nearest place on the scrolling axis at which the content may rest.
    float restingPlace(float place) const;
    void scrollTo(float place);
    void moveContainer(Point offset);
    void measureSpeed(float seconds);
    void release();
    void coast(float seconds);

    NodePtr m_container = std::make_shared<Node>();
    Size m_viewSize;
    Direction m_direction = Direction::Vertical;
    bool m_bounces = true;
    ScrollListener m_listener;

    std::optional<int> m_touchId;
    /// Whether the content may be away from its resting place through the player's doing.
    bool m_displaced = false;
    float m_draggedThisFrame = 0;
    float m_speed = 0;  ///< Points a second along the axis.
};

}  // namespace engine
