#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/service.h"
#include "engine/scene/geometry.h"

namespace engine {

class Surface;

/// The whole engine, as a host drives it: it makes every part in order, runs the application on them and
/// takes them down again. It needs a `Host`. All calls but `post` come from the main thread, between frames.
class Engine : public Service<Engine> {
public:
    /// Without a surface nothing is drawn, and no GL is needed.
    explicit Engine(Size screenSize, Surface* surface = nullptr);
    ~Engine();

    void launch(std::unique_ptr<Application> application);
    /// True once the application has ended the director. The host then destroys the engine.
    bool hasEnded() const;

    /// Runs what was posted, delivers HTTP answers, and lets the director run a frame.
    void frame();
    /// The time that the host should keep between frames, in seconds.
    double frameInterval() const;
    /// Draws the running scene into the current GL context, past the surface, and presents nothing.
    void drawScene();
    /// Runs the task on the main thread at the start of the next frame. Any thread.
    void post(std::function<void()> task);

    /// Points are screen points, from the bottom left. The id tells fingers apart.
    void touchBegan(int id, Point point);
    void touchMoved(int id, Point point);
    void touchEnded(int id, Point point);
    void touchCancelled(int id, Point point);
    /// Scrolls the view that a touch at the point would drag; a positive distance goes towards its start.
    void scrollWheel(Point point, float distance);

    void pressBackKey();
    void pressMenuKey();
    /// UTF-8 from the input method; the return key is "\n".
    void insertText(std::string_view text);
    void deleteBackward();
    void keyboardChanged(bool shown);

    /// The app has gone to the background; no frames need run until `resume`.
    void pause();
    void resume();
    bool isInBackground() const { return m_inBackground; }
    /// The host has made a new GL context, and all that lived in the old one is lost.
    void contextRebuilt();

private:
    struct Parts;

    void runPostedTasks();

    std::unique_ptr<Parts> m_parts;
    std::unique_ptr<Application> m_application;
    bool m_inBackground = false;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace engine
