#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/geometry.h"
#include "gamemain/shared/singleton.h"
#include "gamemain/ui/window_ids.h"
#include "gamemain/ui/window_record.h"

namespace engine {
class Node;
}

class GameScene;
class GameWindow;
class SystemSoftPadListener;

/// The registry of every screen; all code addresses screens through it, by id. There is no stack: any number
/// can be open, ordered by their z. A request for an id without a screen does nothing.
class WindowManager : public Singleton<WindowManager> {
public:
    WindowManager();
    ~WindowManager();

    /// Creates every screen; none loads its layout yet. Defined in windows/predefined_windows.cpp.
    void initPreDefineWindows();

    /// Creates a screen under an id, replacing any other.
    template <WindowId Id, class Window>
    Window& addWindow() {
        auto window = std::make_unique<Window>();
        Window& added = *window;
        RecordTaker* taker = nullptr;
        if constexpr (requires { typename RecordOf<Id>; }) {
            static_assert(std::is_base_of_v<TakesRecord<RecordOf<Id>>, Window>,
                          "it must take its id's record");
            taker = static_cast<TakesRecord<RecordOf<Id>>*>(&added);
        }
        addWindow(Id, std::move(window), taker);
        return added;
    }
    /// Null for an id without a screen.
    GameWindow* getWindow(WindowId id) const;

    /// Each loads the layout when needed. The two without a scene open into the current one. A screen opens
    /// only into a scene that it belongs to (`WindowInfo::scenes`).
    bool openWindow(WindowId id);
    bool openWindow(WindowId id, int argument);
    bool openWindow(WindowId id, GameScene* scene);
    bool openWindow(WindowId id, int argument, GameScene* scene);
    /// True also when there was nothing to close.
    bool closeWindow(WindowId id);
    /// Refreshes the screen if it is open. False when it was never loaded.
    bool updateWindow(WindowId id);
    bool isOpenWindow(WindowId id) const;
    /// In ascending order.
    std::vector<WindowId> openWindowIds() const;
    /// Whether a screen was closed so lately that it may still block touches.
    bool isAnyWindowClosing() const;
    bool hasModalWindowOpen() const;

    /// Hands a screen a copy of its record (see `WindowRecord`), loading its layout but not opening it.
    template <WindowId Id>
    bool setWindowUserData(const RecordOf<Id>& record) {
        auto* taker = dynamic_cast<TakesRecord<RecordOf<Id>>*>(recordTakerOf(Id));
        if (taker) taker->setUserData(record);
        return taker != nullptr;
    }
    /// `setWindowUserData`, then `openWindow`.
    template <WindowId Id>
    bool openWindowWith(const RecordOf<Id>& record) {
        setWindowUserData<Id>(record);
        return openWindow(Id);
    }
    template <WindowId Id>
    bool openWindowWith(const RecordOf<Id>& record, int argument) {
        setWindowUserData<Id>(record);
        return openWindow(Id, argument);
    }

    /// For the guide, which finds and raises the control that it points at. See `GameWindow`.
    bool setWindowChildNodeTouchPriority(WindowId id, int tag, int priority);
    int getWindowChildNodeTouchPriority(WindowId id, int tag) const;
    bool getWindowChildNodeVisible(WindowId id, int tag) const;
    bool canTouchWindowChildNode(WindowId id, int tag, std::optional<int> raisedTo = {}) const;
    void scrollToWindowChildNode(WindowId id, int tag);
    engine::Size getWindowChildNodeSize(WindowId id, int tag) const;
    engine::Point getWindowChildNodePos(WindowId id, int tag) const;

    void closeAllWindow();
    /// Leaves the tip and the two message boxes.
    void closeAllWindowExceptTip();
    /// Closes the activity screens.
    void closeAllActiveWindow();
    /// Makes room for another full screen, and refreshes the bottom bar.
    void closeAllFullScreenWindow();
    /// What a guided player comes back to: the page that the guide brought back or, when it brought none and
    /// no story is on its way, the home page; beside it the hero bar, whose strip the page leaves to it, and
    /// the chat bubble.
    void openPageForGuidedPlayer(bool storyIsComing);
    /// What entering a scene does: silences closed and left-behind screens, and refreshes the open ones.
    void updateAllWindow();
    /// Under memory pressure: drops the layouts of rarely used screens that are closed.
    void unloadUnusedAndObscureWindows();
    /// Entering the main scene keeps every layout.
    void unloadUnusedAndNoBaseWindows() {}

    static constexpr int kBaseWindowGroups = 5;
    /// Loads the next layout of a group of base screens and shows the progress. True when none was left.
    bool loadBaseWindows(int group);

    /// The folders of the screen density in use, ending in "/".
    static std::string getLayoutPath();
    static std::string getImagePath();

    void onBeforeFrame();

    /// Marks where the player is as a request goes out: the places of the game that are open once the tap
    /// that sent it has been handled. A place is what the player sees himself in: a page, a screen over it, a
    /// box of a screen; not a tip, the busy overlay, a message box, the level-up box, the bars or the chat
    /// bubble.
    uint32_t markWhereabouts();
    /// While an answer or a refusal to a request marked so is handled, a place, a message box, a bar or the
    /// chat bubble that is not open yet opens only if the player is still where he asked: the places open now
    /// are those open at the mark, none closed and none opened since. A tip, the busy overlay and the
    /// level-up box still open. 0 ends it.
    void answerFor(uint32_t mark);
    /// Whether the places open now are those open at the mark; true for 0, false for a mark too old to be
    /// kept.
    bool isStillWhere(uint32_t mark);
    /// Inside the handling of an answer or a refusal: whether the player is still where he asked for it. What
    /// the answer brings for that place alone (a suggestion for a field) is taken only then.
    bool isAnswerWhereAsked() const { return m_answerMayOpen; }
    /// Whether the node is of a place that is open and drawn beneath the screen, which hides it.
    bool liesBeneath(const engine::Node& node, const GameWindow& screen) const;
    /// The places open, in ascending order.
    std::vector<WindowId> openPlaces() const;

private:
    void addWindow(WindowId id, std::unique_ptr<GameWindow> window, RecordTaker* taker);
    void listenToKeyboard();
    void tellKeyboardChanged(bool shown);
    void destoryWindowAll();
    /// The screen with its layout loaded if that is possible; null for an id without a screen.
    GameWindow* inited(WindowId id);
    /// Null unless its layout is loaded already.
    GameWindow* ifInited(WindowId id) const;
    template <class... Args>
    bool open(WindowId id, GameScene* scene, Args... args);
    /// Orders what an opening leaves in front: a screen drawn in front takes the touches that it seems to.
    void putInFront(GameWindow& opened);
    static bool isTouchedNow(const GameWindow& window);
    void runRefreshesAfterTouch();
    void closeWindows(std::span<const WindowId> ids);
    RecordTaker* recordTakerOf(WindowId id);

    std::map<WindowId, std::unique_ptr<GameWindow>> m_windows;
    /// Refreshes wanted while a finger was down on the screen, run once it lifts.
    std::set<WindowId> m_refreshesAfterTouch;
    /// Openings again of an open screen wanted while a finger was down on it, the latest of each, run once it
    /// lifts if the screen is still open.
    std::map<WindowId, std::function<void()>> m_reopensAfterTouch;
    std::map<WindowId, RecordTaker*> m_recordTakers;
    /// Base screens whose layout could not be loaded; the login does not try them again.
    std::set<WindowId> m_failedToLoad;
    std::unique_ptr<SystemSoftPadListener> m_softPadListener;

    /// The marks from `mark` to `lastMark`, which were made one after another at the same places.
    struct Whereabouts {
        uint32_t mark = 0;
        uint32_t lastMark = 0;
        bool isSettled = false;
        std::vector<WindowId> places;
    };
    void settle(Whereabouts& whereabouts) const;
    /// Settles the latest mark, and joins it to the one before where both are of the same places: only the
    /// places count, so a request that stands long keeps its mark however many are made after it while the
    /// player stays.
    void settleLatest();
    bool isPlace(WindowId id) const;
    static bool isBesideThePages(WindowId id);
    /// The latest marks: an answer to a request that stood while the player went to so many other places
    /// opens nothing.
    std::deque<Whereabouts> m_whereabouts;
    uint32_t m_lastMark = 0;
    /// False while an answer is handled that came after the player left where he asked.
    bool m_answerMayOpen = true;
};

inline WindowManager& windows() {
    return WindowManager::instance();
}
