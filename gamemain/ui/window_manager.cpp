#include "gamemain/ui/window_manager.h"

#include <algorithm>
#include <utility>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/node.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/soft_pad_listener.h"
#include "gamemain/ui/window_groups.h"

namespace {

static_assert(window_groups::kBaseWindows.size() == WindowManager::kBaseWindowGroups);

constexpr size_t kWhereaboutsKept = 512;

// The load window's progress values.
constexpr int kProgressBeforeBaseWindows = 32;
constexpr int kProgressPerGroup = 17;

void tellGuide(WindowId id) {
    if (auto* guide = findLogic<GameLogic_Guide>()) guide->checkFocusForWindowOpen(id);
}

std::string densityFolder() {
    switch (GameStage::getCurrDpiMode()) {
    case DPI_MODE_MDPI: return "mdpi/";
    case DPI_MODE_HDPI: return "hdpi/";
    case DPI_MODE_XHDPI: return "xhdpi/";
    case DPI_MODE_LDPI: break;
    }
    return "ldpi/";
}

}  // namespace

WindowManager::WindowManager() = default;

WindowManager::~WindowManager() {
    destoryWindowAll();
}

void WindowManager::destoryWindowAll() {
    m_softPadListener.reset();
    // A scene may outlive the screens, and their nodes hold callbacks into them.
    for (const auto& [id, window] : m_windows) window->unload();
    m_recordTakers.clear();
    m_windows.clear();
}

void WindowManager::addWindow(WindowId id, std::unique_ptr<GameWindow> window, RecordTaker* taker) {
    if (GameWindow* replaced = getWindow(id)) replaced->unload();
    const auto isIn = [id](const auto& group) { return std::ranges::find(group, id) != group.end(); };
    if (isIn(window_groups::kFullScreens) && !isBesideThePages(id) && !isIn(window_groups::kPartialScreens))
        window->keepTapsFromBeneath();
    m_windows[id] = std::move(window);
    m_recordTakers[id] = taker;
}

GameWindow* WindowManager::getWindow(WindowId id) const {
    const auto found = m_windows.find(id);
    return found != m_windows.end() ? found->second.get() : nullptr;
}

GameWindow* WindowManager::inited(WindowId id) {
    GameWindow* window = getWindow(id);
    if (window && !window->isInited()) window->init();
    return window;
}

GameWindow* WindowManager::ifInited(WindowId id) const {
    GameWindow* window = getWindow(id);
    return window && window->isInited() ? window : nullptr;
}

RecordTaker* WindowManager::recordTakerOf(WindowId id) {
    return inited(id) ? m_recordTakers[id] : nullptr;
}

template <class... Args>
bool WindowManager::open(WindowId id, GameScene* scene, Args... args) {
    // An answer or a refresh that comes after the player has left a scene must not carry its screens along.
    const SceneNo number = stage().getSceneNo(scene);
    if (const GameWindow* window = getWindow(id);
        window && GameStage::isGameScene(number) && !window->belongsTo(number)) {
        logWarn("WindowManager::openWindow wnd:%d belongs to no scene %d", id, number);
        return false;
    }
    GameWindow* window = inited(id);
    if (!window) {
        logInfo("WindowManager::openWindow not exist wnd:%d", id);
        return false;
    }
    // Nor must an answer to what the player asked somewhere that he has left since. Tips, the busy overlay
    // and the level-up box are words that come anywhere; a message box, the bars and the chat bubble go with
    // the place that they are about.
    if (!m_answerMayOpen && !window->isOpen() && (isPlace(id) || id == PWN_MSG_BOX || isBesideThePages(id))) {
        logInfo("WindowManager::openWindow wnd:%d: the player has left where he asked for it", id);
        return false;
    }
    // Opening an open screen again registers its controls anew, or builds its rows again, which drops the
    // touch of a finger that is down on one, as a refresh would: the tap would do nothing and say nothing. An
    // answer's or a timer's waits for the finger to lift, the latest of each screen; what the touch itself
    // opens, opens at once.
    if (window->isOpen() && isTouchedNow(*window) && !engine::touches().isDispatching()) {
        m_reopensAfterTouch[id] = [this, id, scene, args...] { open(id, scene, args...); };
        return true;
    }
    m_reopensAfterTouch.erase(id);
    if (!window->open(args..., scene)) return false;
    putInFront(*window);
    tellGuide(id);
    return true;
}

void WindowManager::putInFront(GameWindow& opened) {
    // A modal screen takes touches above those opened before it, but a topmost box (leaving the game) is
    // still drawn in front of it, and so is the message box over a modal screen that opens after it (the
    // announcements at a login): those register again above it, since the box that the player sees in front
    // must be the one that takes his taps.
    std::vector<GameWindow*> keptInFront;
    const GameWindow* covered = nullptr;
    for (const auto& [id, window] : m_windows) {
        if (!window->isDrawnInFrontOf(opened)) continue;
        if (window->isTopmost() || (id == PWN_MSG_BOX && opened.isOpenedModal()))
            keptInFront.push_back(window.get());
        else if (window->isOpenedCoveringModal() && (!covered || window->isDrawnInFrontOf(*covered)))
            covered = window.get();
    }
    // Any other modal screen drawn in front, high for its own sake (a fight's result, a level-up), loses its
    // touches to the one that opens now, which must then be drawn in front of it too: a refusal's box over
    // the awards, rather than a box unseen that takes the tap on their OK. An overlay (the guide's talk)
    // keeps its touches, and its place in front.
    if (covered && opened.isOpenedCoveringModal()) opened.drawInFrontOf(*covered);
    std::ranges::sort(keptInFront, [](const GameWindow* back, const GameWindow* front) {
        return front->isDrawnInFrontOf(*back);
    });
    for (GameWindow* window : keptInFront) {
        window->drawInFrontOf(opened);
        window->raiseTouches();
    }
}

bool WindowManager::openWindow(WindowId id) {
    return open(id, stage().getCurrScene());
}

bool WindowManager::openWindow(WindowId id, int argument) {
    return open(id, stage().getCurrScene(), argument);
}

bool WindowManager::openWindow(WindowId id, GameScene* scene) {
    return open(id, scene);
}

bool WindowManager::openWindow(WindowId id, int argument, GameScene* scene) {
    return open(id, scene, argument);
}

bool WindowManager::closeWindow(WindowId id) {
    GameWindow* window = ifInited(id);
    return !window || !window->isOpen() || window->close();
}

bool WindowManager::updateWindow(WindowId id) {
    GameWindow* window = ifInited(id);
    if (!window) return false;
    // A refresh registers the screen's controls anew, or builds its rows again, which drops the touch of a
    // finger that is down on one: the tap would do nothing and say nothing. It waits for the finger to lift.
    if (isTouchedNow(*window)) {
        m_refreshesAfterTouch.insert(id);
        return true;
    }
    window->update();
    tellGuide(id);
    return true;
}

bool WindowManager::isTouchedNow(const GameWindow& window) {
    const engine::Node* root = window.root().get();
    return window.isOpen() && root && engine::touches().isHeldWithin(*root);
}

void WindowManager::runRefreshesAfterTouch() {
    // A screen closed meanwhile, by the tap or otherwise, stays closed: the player has left it. What a
    // reopening opens in turn may want another, which waits for the next frame.
    for (auto& [id, reopen] : std::exchange(m_reopensAfterTouch, {})) {
        const GameWindow* window = ifInited(id);
        if (!window || !window->isOpen()) continue;
        if (isTouchedNow(*window))
            m_reopensAfterTouch.emplace(id, std::move(reopen));
        else
            reopen();
    }
    for (auto waiting = m_refreshesAfterTouch.begin(); waiting != m_refreshesAfterTouch.end();) {
        const WindowId id = *waiting;
        const GameWindow* window = ifInited(id);
        if (window && isTouchedNow(*window)) {
            ++waiting;
            continue;
        }
        waiting = m_refreshesAfterTouch.erase(waiting);
        updateWindow(id);
    }
}

bool WindowManager::isOpenWindow(WindowId id) const {
    const GameWindow* window = getWindow(id);
    return window && window->isOpen();
}

std::vector<WindowId> WindowManager::openWindowIds() const {
    std::vector<WindowId> ids;
    for (const auto& [id, window] : m_windows) {
        if (window->isOpen()) ids.push_back(id);
    }
    return ids;
}

bool WindowManager::isAnyWindowClosing() const {
    return std::ranges::any_of(
        m_windows, [](const auto& entry) { return entry.second->isWork() && !entry.second->isOpen(); });
}

bool WindowManager::hasModalWindowOpen() const {
    return engine::touches().getPriorityValveEnable();
}

bool WindowManager::setWindowChildNodeTouchPriority(WindowId id, int tag, int priority) {
    GameWindow* window = ifInited(id);
    return window && window->setChildNodeTouchPriority(tag, priority);
}

int WindowManager::getWindowChildNodeTouchPriority(WindowId id, int tag) const {
    const GameWindow* window = ifInited(id);
    return window ? window->getChildNodeTouchPriority(tag) : GameWindow::kNoTouchPriority;
}

bool WindowManager::getWindowChildNodeVisible(WindowId id, int tag) const {
    const GameWindow* window = ifInited(id);
    return window && window->getChildNodeVisible(tag);
}

bool WindowManager::canTouchWindowChildNode(WindowId id, int tag, std::optional<int> raisedTo) const {
    const GameWindow* window = ifInited(id);
    return window && window->canTouchChildNode(tag, raisedTo);
}

void WindowManager::scrollToWindowChildNode(WindowId id, int tag) {
    if (GameWindow* window = ifInited(id)) window->scrollToChildNode(tag);
}

engine::Size WindowManager::getWindowChildNodeSize(WindowId id, int tag) const {
    const GameWindow* window = ifInited(id);
    return window ? window->getChildNodeSize(tag) : engine::Size{};
}

engine::Point WindowManager::getWindowChildNodePos(WindowId id, int tag) const {
    const GameWindow* window = ifInited(id);
    return window ? window->getChildNodePos(tag) : engine::Point{};
}

void WindowManager::closeWindows(std::span<const WindowId> ids) {
    for (const WindowId id : ids) closeWindow(id);
}

void WindowManager::closeAllWindow() {
    for (const auto& [id, window] : m_windows) closeWindow(id);
}

void WindowManager::closeAllWindowExceptTip() {
    for (const auto& [id, window] : m_windows) {
        if (id != PWN_MSG_TIP && id != PWN_MSG_BOX && id != PWN_UPDATE_MSG_BOX) closeWindow(id);
    }
}

void WindowManager::closeAllActiveWindow() {
    closeWindows(window_groups::kActivities);
}

void WindowManager::closeAllFullScreenWindow() {
    closeWindows(window_groups::kFullScreens);
    updateWindow(PWN_MAIN_BOTTOM);
}

void WindowManager::openPageForGuidedPlayer(bool storyIsComing) {
    const auto isOpen = [this](WindowId id) { return isOpenWindow(id); };
    if (!std::ranges::any_of(window_groups::kFullScreens, isOpen)) {
        if (storyIsComing) return;
        // The loading screen stands in for a page of the story that is on its way.
        if (!isOpenWindow(PWN_LOADING)) {
            openWindow(PWN_HOME_PAGE);
            openWindow(PWN_MAIN_TOP_BAR);
        }
    }
    openWindow(PWN_HERO_BAR);
    // A dialogue of the story keeps the bubble closed until it ends.
    if (!isOpenWindow(PWN_MISSION_DIALOG)) openWindow(PWN_DRAG_CHAT_LAYER);
}

void WindowManager::updateAllWindow() {
    for (const auto& [id, window] : m_windows) window->exitIfStray();
    for (const auto& [id, window] : m_windows) updateWindow(id);
}

void WindowManager::unloadUnusedAndObscureWindows() {
    for (const WindowId id : window_groups::kUnloadable) {
        if (GameWindow* window = ifInited(id); window && !window->isWork()) window->unload();
    }
}

bool WindowManager::loadBaseWindows(int group) {
    if (group < 0 || group >= kBaseWindowGroups) return true;
    const auto& ids = window_groups::kBaseWindows[static_cast<size_t>(group)];
    const auto count = static_cast<int>(std::ranges::find(ids, window_groups::kNoWindow) - ids.begin());
    for (int i = 0; i < count; ++i) {
        const WindowId id = ids[static_cast<size_t>(i)];
        if (!getWindow(id) || ifInited(id) || m_failedToLoad.contains(id)) continue;
        if (!inited(id)->isInited()) {
            logWarn("WindowManager::loadBaseWindows cannot load wnd:%d", id);
            m_failedToLoad.insert(id);
        }
        openWindow(PWN_LOAD,
                   kProgressBeforeBaseWindows + kProgressPerGroup * group + kProgressPerGroup * i / count);
        return false;
    }
    return true;
}

std::string WindowManager::getLayoutPath() {
    return "layout/" + densityFolder();
}

std::string WindowManager::getImagePath() {
    return "image/" + densityFolder();
}

uint32_t WindowManager::markWhereabouts() {
    if (!m_whereabouts.empty() && !m_whereabouts.back().isSettled) return m_whereabouts.back().lastMark;
    if (m_whereabouts.size() == kWhereaboutsKept) m_whereabouts.pop_front();
    // 0 stands for anywhere.
    if (++m_lastMark == 0) ++m_lastMark;
    m_whereabouts.push_back({.mark = m_lastMark, .lastMark = m_lastMark});
    return m_lastMark;
}

void WindowManager::settleLatest() {
    if (m_whereabouts.empty() || m_whereabouts.back().isSettled) return;
    settle(m_whereabouts.back());
    if (m_whereabouts.size() < 2) return;
    Whereabouts& before = m_whereabouts[m_whereabouts.size() - 2];
    const Whereabouts& latest = m_whereabouts.back();
    // Marks follow one another, also where they wrap past 0, which marks nothing.
    if (before.isSettled && before.places == latest.places && latest.mark - before.lastMark <= 2) {
        before.lastMark = latest.lastMark;
        m_whereabouts.pop_back();
    }
}

bool WindowManager::isPlace(WindowId id) const {
    const GameWindow* window = getWindow(id);
    return window && !window->belongsEverywhere() && !isBesideThePages(id) &&
           std::ranges::find(window_groups::kNoticesAnywhere, id) == window_groups::kNoticesAnywhere.end();
}

bool WindowManager::isBesideThePages(WindowId id) {
    return std::ranges::find(window_groups::kBesideThePages, id) != window_groups::kBesideThePages.end();
}

bool WindowManager::liesBeneath(const engine::Node& node, const GameWindow& screen) const {
    const engine::Node* front = screen.root().get();
    for (const engine::Node* up = &node; up; up = up->parent()) {
        const auto owner = std::ranges::find_if(
            m_windows, [up](const auto& entry) { return entry.second->root().get() == up; });
        if (owner == m_windows.end()) continue;
        const GameWindow& window = *owner->second;
        if (&window == &screen || !window.isOpen() || !isPlace(owner->first) || !front ||
            up->parent() != front->parent())
            return false;
        if (up->zOrder() != front->zOrder()) return up->zOrder() < front->zOrder();
        const auto& drawn = front->parent()->children();
        const auto place = [&drawn](const engine::Node* root) {
            return std::ranges::find(drawn, root, &engine::NodePtr::get);
        };
        return place(up) < place(front);
    }
    return false;
}

std::vector<WindowId> WindowManager::openPlaces() const {
    std::vector<WindowId> places;
    for (const auto& [id, window] : m_windows)
        if (window->isOpen() && isPlace(id)) places.push_back(id);
    return places;
}

void WindowManager::settle(Whereabouts& whereabouts) const {
    whereabouts.isSettled = true;
    whereabouts.places = openPlaces();
}

void WindowManager::answerFor(uint32_t mark) {
    m_answerMayOpen = isStillWhere(mark);
}

bool WindowManager::isStillWhere(uint32_t mark) {
    if (mark == 0) return true;
    const auto found =
        std::find_if(m_whereabouts.begin(), m_whereabouts.end(),
                     [mark](const Whereabouts& at) { return mark - at.mark <= at.lastMark - at.mark; });
    // So many places have come since that the player has surely left it.
    if (found == m_whereabouts.end()) return false;
    if (!found->isSettled) settle(*found);
    // Both in ascending order.
    return found->places == openPlaces();
}

void WindowManager::onBeforeFrame() {
    // What a tap or the last frame opened and closed is done: the marks made meanwhile say where it left the
    // player.
    settleLatest();
    runRefreshesAfterTouch();
    for (const auto& [id, window] : m_windows) {
        if (window->isWork()) window->runFrame();
    }
    if (m_softPadListener) m_softPadListener->onTimerCheck();
}

void WindowManager::listenToKeyboard() {
    m_softPadListener =
        std::make_unique<SystemSoftPadListener>([this](bool shown) { tellKeyboardChanged(shown); });
}

void WindowManager::tellKeyboardChanged(bool shown) {
    for (const auto& [id, window] : m_windows) {
        if (!window->isWork()) continue;
        if (shown)
            window->keyboardWillShow();
        else
            window->keyboardWillHide();
    }
}
