/*
 * Ties the host's calls to the engine's parts. Each `frame` delivers HTTP answers, then runs
 * posted tasks, then lets the director run; the director draws through the callback set in the
 * constructor. Input calls are passed on to the touch, key and input method services. Background
 * and foreground changes reach the application first and listeners afterwards.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/files/files.h"
#include "engine/files/key_value_store.h"
#include "engine/http/http_client.h"
#include "engine/platform/host.h"
#include "engine/platform/stage_code.h"
#include "engine/platform/surface.h"
#include "engine/render/graphics.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

void render(Scene* scene) {
    const Rect screen{{}, director().screenSize()};
    DrawList& list = renderer().beginFrame(screen.size);
    setProfilerCode(StageCode::DrawingScene);
    // Without a scene the frame is still begun and ended, with nothing added to the list.
    if (scene) scene->visit(list, {}, screen);
    setProfilerCode(StageCode::SceneDrawn);
    setProfilerCode(StageCode::Submitting);
    renderer().endFrame();
}

void renderTo(Surface* surface, Scene* scene) {
    // When the surface can't be acquired, the frame is left out before the renderer is touched.
    if (!surface || !surface->acquire()) return;
    render(scene);
    setProfilerCode(StageCode::Presenting);
    surface->present();
    setProfilerCode(StageCode::Presented);
}

void purgeCaches() {
    graphics().purgeCaches();
    files().purgeCache();
    // Comes last, so that the memory freed by the two purges can be given back too.
    host().returnFreedMemory();
}

}  // namespace

/// Each part may use those above it, also while it is taken down.
struct Engine::Parts {
    explicit Parts(Size screenSize) : director(screenSize) {}

    Files files{host().storage()};
    // Needs `files` to be built already, so the order of these members matters. They are destroyed
    // in reverse.
    KeyValueStore store{files.writablePath(), host().secretKey()};
    Graphics graphics;
    Director director;
    HttpClient http{host().trustedCertificates()};
};

Engine::Engine(Size screenSize, Surface* surface) : m_parts(std::make_unique<Parts>(screenSize)) {
    // The parts are complete before this body runs, so the director can be reached here. The
    // surface is held as a bare pointer and has to outlive the drawing.
    director().setDisplay(
        {.draw = [surface](Scene* scene) { renderTo(surface, scene); }, .purge = purgeCaches});
}

Engine::~Engine() {
    // The application goes first, while the parts it runs on still stand. Tasks not yet run are
    // dropped without running, also before the parts go, since what they captured may use those.
    // `m_parts` is declared first and so is destroyed last.
    m_application.reset();
    m_posted.clear();
    host().audio().end();
}

void Engine::launch(std::unique_ptr<Application> application) {
    ENGINE_CHECK(application && !m_application);
    m_application = std::move(application);
    // An application that fails to launch is kept until the destructor; only the director is told
    // to end.
    if (!m_application->onLaunch()) director().end();
}

bool Engine::hasEnded() const {
    return director().hasEnded();
}

void Engine::frame() {
    setProfilerCode(StageCode::FrameEntered);
    // In the background the answers belong to whichever thread the application lets pump them.
    if (!m_inBackground) http().pump();
    runPostedTasks();
    director().runFrame();
    setProfilerCode(StageCode::FrameLeft);
}

double Engine::frameInterval() const {
    return director().frameInterval();
}

void Engine::drawScene() {
    render(director().runningScene());
}

void Engine::post(std::function<void()> task) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(task));
}

void Engine::runPostedTasks() {
    std::unique_lock lock(m_postedMutex);
    // The tasks are taken out under the lock and run without it. A task can therefore call `post`
    // without a deadlock, and what it posts waits for the next frame.
    const auto tasks = std::exchange(m_posted, {});
    lock.unlock();
    for (const auto& task : tasks) task();
}

void Engine::touchBegan(int id, Point point) {
    const StageScope stage(StageCode::TouchBegan);
    touches().touchBegan(id, point);
}

void Engine::touchMoved(int id, Point point) {
    const StageScope stage(StageCode::TouchMoved);
    touches().touchMoved(id, point);
}

void Engine::touchEnded(int id, Point point) {
    const StageScope stage(StageCode::TouchEnded);
    touches().touchEnded(id, point);
}

void Engine::touchCancelled(int id, Point point) {
    const StageScope stage(StageCode::TouchCancelled);
    touches().touchCancelled(id, point);
}

void Engine::scrollWheel(Point point, float distance) {
    // The sign turns because a vertical `ScrollView` shows its top at the lower offset: content
    // 500 high in a view of 200 has its top at -300 and its bottom at 0.
    touches().wheel(point, -distance);
}

void Engine::pressBackKey() {
    keys().press(Key::Back);
}

void Engine::pressMenuKey() {
    keys().press(Key::Menu);
}

void Engine::insertText(std::string_view text) {
    const StageScope stage(StageCode::InsertText);
    inputMethod().insertText(text);
}

void Engine::deleteBackward() {
    inputMethod().deleteBackward();
}

void Engine::keyboardChanged(bool shown) {
    inputMethod().keyboardChanged(shown);
}

void Engine::pause() {
    const StageScope stage(StageCode::Pause);
    // Set before the application is told, so that `isInBackground` is already true inside
    // `onEnterBackground`.
    m_inBackground = true;
    if (m_application) m_application->onEnterBackground();
    notifications().post(kEventComeToBackground);
}

void Engine::resume() {
    const StageScope stage(StageCode::Resume);
    // `kEventComeToForeground` is not posted here but in `contextRebuilt`, after the renderer has
    // dealt with the new context.
    m_inBackground = false;
    if (m_application) m_application->onEnterForeground();
}

void Engine::contextRebuilt() {
    renderer().contextRebuilt();
    notifications().post(kEventComeToForeground);
}

}  // namespace engine
