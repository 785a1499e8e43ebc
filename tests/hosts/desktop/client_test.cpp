/*
 * Runs the whole desktop client, headless or in a window, with a small application that writes
 * down every event reaching it. Tests push SDL events or call the engine, let the client run a
 * frame, and compare the list of notes. Input and posted work take effect in a frame, so nothing
 * is expected before frame() has run. The list belongs to the fixture, not to the application, and
 * so carries on across a restart.
 */
#include "hosts/desktop/client.h"

#include <filesystem>

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/files/key_value_store.h"
#include "engine/http/http_client.h"
#include "engine/platform/stage_code.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "tests/support/temp_folder.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

/// Shows a red square in the bottom left corner, and writes down all that happens to it.
class Witness : public engine::Application, engine::TouchHandler, engine::TextReceiver {
public:
    explicit Witness(Events& events) : m_events(events) {}

    bool onLaunch() override {
        auto scene = std::make_shared<engine::Scene>();
        scene->addChild(
            std::make_shared<engine::ColorLayer>(engine::Color{255, 0, 0}, 255, engine::Size{50, 50}));
        engine::director().switchScene(scene);

        // Touches, typed text, keys and the background notice each come by their own route, so the
        // witness signs up for all four before it notes the launch.
        startTouches(0, true);
        engine::inputMethod().attach(*this);
        m_keys = engine::keys().subscribe([this](engine::Key) { note("key"); });
        m_background =
            engine::notifications().subscribe(engine::kEventComeToBackground, [this] { note("notified"); });
        note("launch");
        return true;
    }
    // The code is read at the moment of the call, so the note shows which stage had been set by
    // then.
    void onEnterBackground() override { note(fmt::format("background {}", engine::getProfilerCode())); }
    void onEnterForeground() override { note(fmt::format("foreground {}", engine::getProfilerCode())); }

private:
    bool onTouchBegan(const engine::Touch& touch) override { return noteTouch("began", touch); }
    void onTouchMoved(const engine::Touch& touch) override { noteTouch("moved", touch); }
    void onTouchEnded(const engine::Touch& touch) override { noteTouch("ended", touch); }
    void onTouchCancelled(const engine::Touch& touch) override { noteTouch("cancelled", touch); }
    bool onWheel(engine::Point, float distance) override {
        return note(distance > 0 ? "wheel down" : "wheel up");
    }
    void insertText(std::string_view text) override { note("text " + std::string(text)); }
    void deleteBackward() override { note("delete"); }

    bool noteTouch(const char* phase, const engine::Touch& touch) {
        return note(fmt::format("{} {} {}", phase, touch.location.x, touch.location.y));
    }
    // The result is always true, so a handler can note a touch or a wheel turn and claim it in one
    // expression.
    bool note(std::string event) {
        m_events.push_back(std::move(event));
        return true;
    }

    Events& m_events;
    engine::Subscription m_keys;
    engine::Subscription m_background;
};

class DesktopClient : public testing::Test {
protected:
    enum class Mode { Headless, Window };

    void start(Mode mode) {
        client.emplace(ClientOptions{.home = home.path(),
                                     .width = 200,
                                     .height = 400,
                                     .headless = mode == Mode::Headless,
                                     .application = [this] { return std::make_unique<Witness>(events); }});
        ASSERT_TRUE(client->start());
        // The first frame and the clearing get the launch out of the way, so a test sees only what
        // it causes itself.
        client->frame();
        events.clear();
    }

    Events play(std::vector<SDL_Event> input) {
        // All events are queued before the one frame, so they are handled together and in this
        // order.
        for (SDL_Event& event : input) SDL_PushEvent(&event);
        client->frame();
        return std::exchange(events, {});
    }

    // The client is declared last and so destroyed first; the witness inside it refers to the
    // list, which must still exist then.
    support::TempFolder home;
    Events events;
    std::optional<Client> client;
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}
SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}
SDL_Event key(SDL_Keycode code, Uint16 modifiers = 0) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}};
}
SDL_Event window(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

TEST_F(DesktopClient, HeadlessNeedsGlOnlyForAScreenshot) {
    start(Mode::Headless);
    // No SDL subsystem has been started, and the screenshot must work from there.
    EXPECT_EQ(SDL_WasInit(0), 0U);

    const auto picture = client->screenshot();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->pixels.size(), 200U * 400 * 3);
    // The picture has three bytes to a pixel and its rows run from the top, so the square, 50 high
    // at the bottom of 400, begins at row 350. The three checks sit on both sides of its right and
    // top edges.
    const auto redAt = [&](size_t x, size_t row) { return picture->pixels[(row * 200 + x) * 3]; };
    EXPECT_EQ(redAt(49, 350), 255);
    EXPECT_EQ(redAt(50, 350), 0);
    EXPECT_EQ(redAt(49, 349), 0);
}

TEST_F(DesktopClient, AFrameDeliversAnswersAndPostedTasksExceptInTheBackground) {
    start(Mode::Headless);
    engine::http().send({}, [this](engine::HttpResponse&) { events.emplace_back("answer"); });
    // The transfer is over at this point, but its answer still waits for a frame. The frame run
    // during the pause must deliver neither the answer nor the task, which is why both come after
    // the foreground note.
    ASSERT_TRUE(engine::http().waitForTransfers(std::chrono::seconds(20)));
    client->engine().post([this] { events.emplace_back("task"); });
    client->engine().pause();
    client->frame();
    client->engine().resume();
    client->frame();
    EXPECT_THAT(events, ElementsAre("background 200000", "notified", "foreground 200010", "answer", "task"));
    EXPECT_EQ(engine::getProfilerCode(), 12000);
}

TEST_F(DesktopClient, SecretsOutliveARestartButNotTheirKey) {
    start(Mode::Headless);
    engine::store().setProtected("pass", "hunter2");
    // Written out before the restart, so the new run can read it back from the home folder.
    ASSERT_TRUE(engine::store().flush());

    engine::java().callVoid({kGameUtil, "restartGame"});
    // The restart happens within this frame: it returns true, and a new witness notes its launch
    // in the same list.
    EXPECT_TRUE(client->frame());
    EXPECT_THAT(events, ElementsAre("launch"));
    EXPECT_EQ(engine::store().getProtected("pass"), "hunter2");

    namespace fs = std::filesystem;
    const std::string keyFile = home.path("keystore/secret.key");
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Without its key file the stored entry can no longer be read, though the store itself is
    // still there.
    fs::remove(keyFile);
    ASSERT_TRUE(client->start());
    EXPECT_EQ(engine::store().getProtected("pass"), "");
}

TEST_F(DesktopClient, StopsWhenTheGameEndsOrTheWindowCloses) {
    start(Mode::Window);
    engine::director().end();
    EXPECT_FALSE(client->frame());

    // The same client object can be started again after the game has ended.
    ASSERT_TRUE(client->start());
    play({{.type = SDL_QUIT}});
    EXPECT_FALSE(client->isRunning());
}

TEST_F(DesktopClient, TheMouseIsAFingerInAResizedWindow) {
    start(Mode::Window);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300,
                      200);  // The screen is shown at half size, from x = 100.
    // Half size means x = (110 - 100) * 2 = 20, and y = 400 - 20 * 2 = 360, as the game counts
    // from the bottom. Moving without a button held gives nothing, and neither does the right
    // button. SDL's negative wheel value arrives as a positive distance, downwards.
    EXPECT_THAT(play({motion(1, 1),
                      button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                      button(SDL_MOUSEBUTTONDOWN, 110, 20),
                      motion(150, 100),
                      button(SDL_MOUSEBUTTONUP, 200, 200),
                      {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1}}}),
                ElementsAre("began 20 360", "moved 100 200", "ended 200 0", "wheel down"));
}

TEST_F(DesktopClient, TheKeyboardTypesPastesAndGoesBack) {
    start(Mode::Window);
    SDL_SetClipboardText("pasted\r\n");
    // Letters come from the text event, so the plain V key adds nothing; with Ctrl it pastes, and
    // the clipboard's line break is dropped. Return arrives as typed text, Escape as a key.
    EXPECT_THAT(play({{.text = {.type = SDL_TEXTINPUT, .text = "剑"}},
                      key(SDLK_v),
                      key(SDLK_v, KMOD_LCTRL),
                      key(SDLK_BACKSPACE),
                      key(SDLK_RETURN),
                      key(SDLK_ESCAPE)}),
                ElementsAre("text 剑", "text pasted", "delete", "text \n", "key"));
}

TEST_F(DesktopClient, AMinimisedWindowIsInTheBackground) {
    start(Mode::Window);
    // The button stays down, so a touch is still open when the window is minimised. It must be
    // cancelled before the background note.
    play({button(SDL_MOUSEBUTTONDOWN, 0, 0)});
    EXPECT_THAT(play({window(SDL_WINDOWEVENT_MINIMIZED)}),
                ElementsAre("cancelled 0 400", "background 200000", "notified"));
    // Both changes would bring the game back, but the foreground is reported just once.
    EXPECT_THAT(play({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MAXIMIZED)}),
                ElementsAre("foreground 200010"));
}

}  // namespace
}  // namespace desktop
