/*
 * Turns the steps of a script or a journey into touches, keys and waits on a client. A touch goes
 * through reach, which runs frames until the target stands still, then press, which puts the
 * finger down and checks who claimed it, then release, which lifts the finger and settles. The
 * waits are loops in runUntil, which calls runFrame until a condition holds, the limit is reached
 * or the client stops. A step that cannot be done ends in fail, which throws with a description of
 * the screen.
 */
#include "hosts/desktop/driver.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/controls/control.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/text_field.h"
#include "engine/platform/clock.h"
#include "engine/scene/director.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/window_manager.h"
#include "hosts/desktop/client.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Node;
using engine::Point;

// Every step uses this one finger, so a touch must be ended or cancelled before the next begins.
constexpr int kFinger = 0;
constexpr int kDragSteps = 8;
/// Long enough for a scroll view to forget the finger's speed.
constexpr auto kRestBeforeRelease = 250ms;
// Reaching this limit or the next is no failure; the step goes on with what is there.
constexpr auto kLongestEntrance = 500ms;
/// For what never rests, such as a bobbing button or a server that talks in every frame.
constexpr auto kLongestUnrest = 2s;
constexpr int kQuietFrames = 2;

std::string nameOf(WindowId id) {
    // Also used in failure messages, so it must cope with a game that has no window manager yet
    // and with a window that does not exist.
    const GameWindow* window = WindowManager::exists() ? windows().getWindow(id) : nullptr;
    return fmt::format("window {} ({})", static_cast<int>(id), window ? window->getTypeName() : "no screen");
}

std::string nameOf(const Node& node) {
    const std::string text = textOf(node);
    const std::string name = fmt::format("tag {}", node.tag()) + (text.empty() ? "" : " \"" + text + '"');
    // The first open window that holds the node gives its name.
    for (const WindowId id : openWindows()) {
        if (WindowView(id).holds(node)) return name + " of " + nameOf(id);
    }
    return name + " of no open window";
}

std::string nameOf(const Where& where) {
    std::string words;
    // The index counts from 0 and is mentioned only above that, so "number 1" is the second match.
    if (where.index > 0) words += fmt::format(" (number {})", where.index);
    if (where.parentTag != engine::kNoTag) words += fmt::format(" inside tag {}", where.parentTag);
    if (!where.rowText.empty()) words += fmt::format(" in the row of \"{}\"", where.rowText);
    return words;
}

bool isAnyWindowClosing() {
    return WindowManager::exists() && windows().isAnyWindowClosing();
}

bool takesTouches(const Node& node) {
    // A layer is judged by its switch alone; any other node counts when it is a touch handler.
    const auto* layer = dynamic_cast<const engine::Layer*>(&node);
    return layer ? layer->isTouchEnabled() : dynamic_cast<const engine::TouchHandler*>(&node) != nullptr;
}

/// Scroll views and text fields hear touches that are meant for something else.
bool onlyListens(const Node& node) {
    return dynamic_cast<const engine::ScrollView*>(&node) || dynamic_cast<const engine::TextField*>(&node);
}

/// Moves the nearest list that hides the node's centre as a finger could; false when none had to move.
bool scrollTowards(const Node& node) {
    // Goes from the innermost list outwards and moves one list per call, so reach calls it again
    // after a frame for nested lists.
    for (Node* above = node.parent(); above; above = above->parent()) {
        auto* list = dynamic_cast<engine::ScrollView*>(above);
        if (!list || !list->isTouchEnabled()) continue;
        const Point centre = list->toLocal(centreOf(node));
        const engine::Size view = list->viewSize();
        // A centre less than one unit from the view's edge counts as hidden.
        if (engine::Rect::fromEdges(1, 1, view.width - 1, view.height - 1).contains(centre)) continue;

        // The wanted offset brings the centre to the middle of the view. With a view 400 high, an
        // offset of -600 and a centre at -100, it is -600 + 200 + 100 = -300. The limits then keep
        // the list within its content; a row narrower than its view stays at 0, because the min is
        // applied last.
        const Point wanted = list->offset() + view.center() - centre;
        Point offset = list->offset();
        if (list->direction() == engine::ScrollView::Direction::Vertical)
            offset.y = std::min(std::max(wanted.y, list->topOffset()), 0.0f);
        else
            offset.x = std::min(std::max(wanted.x, view.width - list->contentSize().width), 0.0f);
        // A list already at its limit cannot help, so the search goes on outwards. Returning true
        // here would keep reach waiting for a movement that never comes.
        if (offset == list->offset()) continue;
        list->setOffset(offset);
        return true;
    }
    return false;
}

}  // namespace

/// A node that a step names, by its tag or else by its text.
struct Driver::Target {
    WindowId window;
    std::optional<int> tag;
    Where where = {};
    std::string text = {};

    // Searches the window anew at each call. Frames may rebuild the nodes, so a result that must
    // outlast one needs keepAlive.
    Node* find() const {
        const WindowView view(window);
        const WindowView::Nodes found = tag ? view.withTag(*tag, where) : view.withText(text, where);
        return where.index < found.size() ? found[where.index] : nullptr;
    }
    std::string name() const {
        return (tag ? fmt::format("tag {}", *tag) : '"' + text + '"') + nameOf(where) + " of " +
               nameOf(window);
    }
};

// Touches

engine::NodePtr Driver::reach(const Target& target) {
    if (!runUntil([&target] { return target.find() != nullptr; }, kPatience))
        fail("cannot touch " + target.name() + ": it is not shown");

    // A list may build its rows anew when it scrolls, so the target is looked up again each time.
    std::optional<Point> lastCentre;
    runUntil(
        [&] {
            // The exchange compares the centre of the last look with this one. The first look has
            // nothing to compare with, so at least one frame passes before the target counts as
            // still. A target that keeps moving is touched where it is when the limit runs out.
            const Node* found = target.find();
            if (!found || scrollTowards(*found) || isAnyWindowClosing()) return false;
            return std::exchange(lastCentre, centreOf(*found)) == centreOf(*found);
        },
        kLongestUnrest);
    if (!target.find()) fail("cannot touch " + target.name() + ": it went away");
    onLookAt(target.window);
    return engine::keepAlive(target.find());
}

/// Puts the finger down. Unless the touch reached its target, lifts it again and says why not.
std::string Driver::press(WindowId window, const Node& target, Point point) {
    // These refusals come before any touch is sent, so there is nothing to cancel.
    if (!engine::Rect{{}, engine::director().screenSize()}.contains(point)) return "it lies off the screen";
    if (const auto* control = dynamic_cast<const engine::Control*>(&target); control && !control->isEnabled())
        return "it is disabled";

    // The touch may close the window or rebuild it.
    const engine::NodePtr root = engine::keepAlive(windows().getWindow(window)->root().get());
    // A target that takes touches must claim this one itself. A label, or the window's root,
    // accepts any claimant below the root except a scroll view or text field: tapping the label on
    // a button passes when the button claims the touch.
    const bool standsIn = !takesTouches(target) || &target == root.get();
    const auto isRight = [&](const engine::NodePtr& claimant) {
        return claimant.get() == &target ||
               (standsIn && !onlyListens(*claimant) && isBelow(*claimant, *root));
    };
    m_client.engine().touchBegan(kFinger, point);
    // A copy, so that the cancel below cannot change the list that the message is made from.
    const std::vector<engine::NodePtr> claimants = engine::touches().lastClaimants();
    if (std::ranges::any_of(claimants, isRight)) return {};

    m_client.engine().touchCancelled(kFinger, point);
    if (!claimants.empty() && !onlyListens(*claimants.back()))
        return "the touch went to " + nameOf(*claimants.back());
    return "nothing took the touch; is it bound, or is a modal window in the way?";
}

Point Driver::pressOrFail(const Target& target) {
    const engine::NodePtr found = reach(target);
    const Point point = centreOf(*found);
    if (const std::string problem = press(target.window, *found, point); !problem.empty())
        fail("cannot touch " + target.name() + ": " + problem);
    // Callers pass this point to release, so that the finger is lifted where it went down.
    return point;
}

void Driver::release(Point point) {
    runningEngine().touchEnded(kFinger, point);
    settle();
}

void Driver::tap(WindowId window, int tag, const Where& where) {
    release(pressOrFail({window, tag, where}));
}

void Driver::tapText(WindowId window, std::string_view text, const Where& where) {
    release(pressOrFail({window, std::nullopt, where, std::string(text)}));
}

void Driver::tap(WindowId window) {
    waitFor(window);
    // waitFor runs more frames after the window has opened, and it may close in them. Without this
    // check getWindow could have no window to give.
    if (!isOpen(window)) fail("cannot touch " + nameOf(window) + ": it went away");
    const Point point = engine::director().screenSize().center();
    const std::string problem = press(window, *windows().getWindow(window)->root().get(), point);
    if (!problem.empty()) fail("cannot touch " + nameOf(window) + ": " + problem);
    release(point);
}

bool Driver::tryTap(WindowId window, int tag, const Where& where) {
    // A target that never shows still throws here; only a refused press gives false.
    const engine::NodePtr found = reach({window, tag, where});
    const Point point = centreOf(*found);
    if (!press(window, *found, point).empty()) return false;
    release(point);
    return true;
}

void Driver::tapAt(Point point) {
    runningEngine().touchBegan(kFinger, point);
    release(point);
}

void Driver::hold(WindowId window, int tag, Duration duration, const Where& where) {
    const Point point = pressOrFail({window, tag, where});
    pass(duration);
    release(point);
}

void Driver::drag(WindowId window, int tag, Point distance, const Where& where) {
    const Target target{window, tag, where};
    const Point start = centreOf(*reach(target));
    const engine::NodePtr root = engine::keepAlive(windows().getWindow(window)->root().get());
    runningEngine().touchBegan(kFinger, start);
    // Unlike press, this accepts a scroll view, for dragging one is the usual purpose.
    if (std::ranges::none_of(engine::touches().lastClaimants(), [&root](const engine::NodePtr& claimant) {
            return isBelow(*claimant, *root);
        })) {
        runningEngine().touchCancelled(kFinger, start);
        fail("cannot drag " + target.name() + ": nothing of that window took the touch");
    }
    for (int step = 1; step <= kDragSteps; ++step) {
        // A distance of 160 moves the finger by 20 in each frame, and the eighth step lands
        // exactly on the end point.
        runningEngine().touchMoved(kFinger, start + distance * (static_cast<float>(step) / kDragSteps));
        runFrame();
    }
    pass(kRestBeforeRelease);
    release(start + distance);
}

// Keys and the app's life

void Driver::type(std::string_view text) {
    // Fetched first, so that a game that has ended is reported as that and not as a missing
    // keyboard.
    engine::Engine& running = runningEngine();
    if (!engine::inputMethod().receiver()) fail("cannot type: no field has the keyboard");
    running.insertText(text);
    settle();
}

void Driver::backspace(size_t times) {
    for (size_t i = 0; i < times; ++i) runningEngine().deleteBackward();
    settle();
}

void Driver::typeInto(WindowId window, int tag, std::string_view text) {
    // The tap gives the field the keyboard, which the deletions and the typing need. A field that
    // holds "é" has two bytes and gets two deletions, the second with nothing left to delete.
    tap(window, tag);
    // A text has no more characters than bytes.
    backspace(this->text(window, tag).size());
    type(text);
}

void Driver::back() {
    runningEngine().pressBackKey();
    settle();
}

void Driver::background() {
    // Pausing twice has no further effect. No settle follows, unlike after the other inputs.
    if (!runningEngine().isInBackground()) runningEngine().pause();
}

void Driver::foreground() {
    if (runningEngine().isInBackground()) runningEngine().resume();
    settle();
}

// Time

void Driver::runFrame() {
    m_client.waitForNextFrame();
    m_client.frame();
}

bool Driver::runUntil(const std::function<bool()>& condition, Duration limit) {
    const uint32_t start = engine::tickCount();
    // The condition is tested before the limit, so one that already holds succeeds without running
    // a frame, even with a limit of zero.
    while (!condition()) {
        if (!m_client.isRunning() || Duration(engine::tickCount() - start) >= limit) return false;
        runFrame();
    }
    return true;
}

void Driver::pass(Duration duration) {
    // The condition never holds, so this ends at the limit, or early if the client stops.
    runUntil([] { return false; }, duration);
}

void Driver::settle() {
    // Starting at -1 makes the look before the first frame count for nothing. Without traffic the
    // count goes 0, 1, 2, so two frames run; a busy frame sets it back to 0. A game that stays
    // busy is left after kLongestUnrest without a failure.
    int quietFrames = -1;
    runUntil(
        [&] {
            quietFrames = isBusy() ? 0 : quietFrames + 1;
            return quietFrames >= kQuietFrames && !isAnyWindowClosing();
        },
        kLongestUnrest);
}

void Driver::waitUntil(std::string_view what, const std::function<bool()>& condition, Duration limit) {
    // This also fails when the game ends during the wait; the last part of the message tells the
    // two apart.
    if (!runUntil(condition, limit))
        fail(fmt::format("gave up after {} ms of waiting until {}", limit.count(), what));
}

void Driver::waitFor(WindowId window, Duration limit) {
    waitUntil(
        nameOf(window) + " is open", [&] { return isOpen(window); }, limit);
    onLookAt(window);
    // An action changes nothing in its first frame, so one still frame proves nothing.
    std::optional<size_t> lastPose;
    int stillFrames = 0;
    runUntil(
        [&] {
            const size_t pose = WindowView(window).pose();
            // The first look gives 0 and each equal pose adds one, so three equal looks with two
            // frames between them are needed.
            stillFrames = std::exchange(lastPose, pose) == pose ? stillFrames + 1 : 0;
            return stillFrames >= 2 && !isBusy() && !isAnyWindowClosing();
        },
        kLongestEntrance);
    onLookAt(window);
}

void Driver::waitClosed(WindowId window, Duration limit) {
    waitUntil(
        nameOf(window) + " is closed", [&] { return !isOpen(window); }, limit);
    settle();
}

void Driver::waitForText(WindowId window, std::string_view text, Duration limit) {
    waitUntil(
        fmt::format("{} shows \"{}\"", nameOf(window), text),
        [&] { return !WindowView(window).withText(text).empty(); }, limit);
    onLookAt(window);
}

// Looking

bool Driver::shows(WindowId window, std::string_view text, const Where& where) {
    onLookAt(window);
    // An index of 2 needs at least three matches.
    return WindowView(window).withText(text, where).size() > where.index;
}

bool Driver::isVisible(WindowId window, int tag, const Where& where) {
    return count(window, tag, where) > where.index;
}

size_t Driver::count(WindowId window, int tag, const Where& where) {
    onLookAt(window);
    return WindowView(window).withTag(tag, where).size();
}

std::vector<std::string> Driver::texts(WindowId window, const Where& where) {
    onLookAt(window);
    return WindowView(window).texts(where);
}

std::vector<std::string> Driver::texts(WindowId window, int tag, const Where& where) {
    onLookAt(window);
    std::vector<std::string> found;
    for (const Node* each : WindowView(window).withTag(tag, where)) found.push_back(textOf(*each));
    return found;
}

std::string Driver::text(WindowId window, int tag, const Where& where) {
    return textOf(node(window, tag, where));
}

bool Driver::isEnabled(WindowId window, int tag, const Where& where) {
    const Node& found = node(window, tag, where);
    const auto* control = dynamic_cast<const engine::Control*>(&found);
    // A node that is not a control, a layer or a touch handler, such as a plain picture, counts as
    // disabled.
    return control ? control->isEnabled() : takesTouches(found);
}

Node& Driver::node(WindowId window, int tag, const Where& where) {
    onLookAt(window);
    const Target target{window, tag, where};
    Node* found = target.find();
    if (!found) fail(target.name() + " is not shown");
    // The reference holds only until a frame rebuilds the window, so use it before running more
    // frames.
    return *found;
}

engine::Engine& Driver::runningEngine() const {
    if (!m_client.isRunning()) fail("there is no game to take the input");
    return m_client.engine();
}

void Driver::fail(std::string_view problem) const {
    // The screen is described only while the game runs, since afterwards there is none to read.
    throw DriverError(
        fmt::format("{}\n{}", problem,
                    m_client.isRunning() ? "Open:\n" + describeScreen() : "The game is not running.\n"));
}

}  // namespace desktop
