#include "hosts/android/library.h"

#include <utility>

#include "gamemain/app/app_delegate.h"

namespace android {

Library::Library(JavaVM* vm, JNIEnv* env) : m_java(vm, env, "com/qorvex/engine/Renderer") {}

void Library::init(int width, int height) {
    if (m_engine) {
        m_engine->contextRebuilt();
        return;
    }
    m_screen = {static_cast<float>(width), static_cast<float>(height)};
    exchangeEngine(std::make_unique<engine::Engine>(m_screen, static_cast<Surface*>(this)));
    m_engine->launch(std::make_unique<AppDelegate>());
}

void Library::frame() {
    if (!m_engine) return;
    m_pacer.wait(std::chrono::duration<double>(m_engine->frameInterval()));
    m_engine->frame();
    if (m_engine->hasEnded()) {
        exchangeEngine(nullptr);
        m_host.finish();
    }
}

void Library::post(std::function<void()> task) {
    const std::lock_guard lock(m_engineMutex);
    if (m_engine) m_engine->post(std::move(task));
}

// The old engine is returned so that it dies outside the lock: its shutdown may call Java, which may post.
std::unique_ptr<engine::Engine> Library::exchangeEngine(std::unique_ptr<engine::Engine> next) {
    const std::lock_guard lock(m_engineMutex);
    return std::exchange(m_engine, std::move(next));
}

}  // namespace android
