#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/surface.h"
#include "hosts/android/android_host.h"
#include "hosts/android/jni_bridge.h"

namespace android {

/// All that the loaded library holds. `JNI_OnLoad` makes it, and it lasts as long as the process.
class Library : public engine::Service<Library>, private engine::Surface {
public:
    Library(JavaVM* vm, JNIEnv* env);

    /// Starts the game; while it runs, takes note of a rebuilt GL context instead. GL thread.
    void init(int width, int height);
    /// Waits until a frame is due and runs it. When the game has ended, takes it down and tells the app.
    void frame();
    /// Null before the start and after the end. GL thread.
    engine::Engine* engine() { return m_engine.get(); }
    /// The screen point of a position in the view, whose origin is at the top.
    engine::Point toScreen(float x, float y) const { return {x, m_screen.height - y}; }

    /// Runs the task on the GL thread before the next frame; drops it while no game runs. Any thread.
    void post(std::function<void()> task);

private:
    // The app's view keeps its context current and swaps the buffers after each frame.
    bool acquire() override { return true; }
    void present() override {}

    std::unique_ptr<engine::Engine> exchangeEngine(std::unique_ptr<engine::Engine> next);

    JniBridge m_java;
    AndroidHost m_host{m_java};
    engine::Size m_screen;
    engine::FramePacer m_pacer;
    /// Guards the pointer against `post`; only the GL thread changes it.
    std::mutex m_engineMutex;
    std::unique_ptr<engine::Engine> m_engine;
};

inline Library& library() {
    return Library::instance();
}

}  // namespace android
