#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/scene/director.h"
#include "tests/support/test_host.h"

namespace support {

/// A running, empty scene on a stepped clock, without the game and without GL.
class Stage {
public:
    static constexpr uint32_t kFrameMs = 25;

    explicit Stage(engine::Size screen = {720, 1280}) : m_engine(screen) {
        engine::director().switchScene(m_scene);
        frames(1);
    }

    TestHost& host() { return m_host; }
    engine::Engine& engine() { return m_engine; }
    engine::Scene& scene() { return *m_scene; }

    /// Makes a node and adds it to the scene.
    template <class T = engine::Node, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        m_scene->addChild(node);
        return node;
    }

    void frames(int count, uint32_t milliseconds = kFrameMs) {
        for (int frame = 0; frame < count; ++frame) {
            m_clock.advance(milliseconds);
            m_engine.frame();
        }
    }

    /// A finger that comes down, moves once and lifts.
    void swipe(engine::Point from, engine::Point to) {
        m_engine.touchBegan(0, from);
        m_engine.touchMoved(0, to);
        m_engine.touchEnded(0, to);
    }
    void tap(engine::Point point) { swipe(point, point); }

private:
    TestHost m_host;
    engine::SteppedClock m_clock;
    engine::Engine m_engine;
    std::shared_ptr<engine::Scene> m_scene = std::make_shared<engine::Scene>();
};

}  // namespace support
