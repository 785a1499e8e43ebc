#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/node_handle.h"

namespace engine {
class TouchHandler;
}

class GameScene;

/// What a screen says about itself. The texts must be literals.
struct WindowInfo {
    /// The class name, for log lines.
    std::string_view name = "GameWindow";
    /// A file of the layout folder. Without one, `onLoad` may build a root in code.
    std::string_view layout = {};
    int zOrder = 0;
    /// Blocks the screens below while it is open; of the modal ones, only the one opened last takes touches.
    bool modal = false;
    /// A modal window that blocks only the plain screens: the modal ones below it keep their touches.
    bool overlay = false;
    /// Drawn in front of every screen, also of those opened after it; a modal one takes their touches too.
    bool topmost = false;
    /// Moves its controls into a fixed band of touch priorities; 0 for none.
    int touchPriorityBase = 0;
    /// The game's scenes that it belongs to; the manager refuses to open it into another.
    SceneSet scenes = {SCENE_MAIN};
};

/// A screen: one long-lived object that loads its layout on first use, is shown in a scene's window layer and
/// may drop the layout again while it is closed. Most screens derive from `Screen` and override only `onLoad`
/// and `fill`.
class GameWindow : public NodeLookup {
public:
    /// The priority reported for a node that takes no touches.
    static constexpr int kNoTouchPriority = std::numeric_limits<int>::max();
    /// Added to every screen's z-order.
    static constexpr int sm_zOrder = 0;

    explicit GameWindow(const WindowInfo& info = {}) : m_info(info) {}
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    virtual ~GameWindow();

    std::string_view getTypeName() const { return m_info.name; }
    bool belongsTo(SceneNo scene) const { return m_info.scenes.contains(scene); }
    /// Tips, boxes and the busy overlays, which belong to every scene, rather than a place of the game.
    bool belongsEverywhere() const { return m_info.scenes.isEvery(); }

    /// Loads the layout and runs `onLoad`. False when the layout cannot be loaded.
    virtual bool init();
    /// Drops the layout and its templates, which empties every handle. False when nothing was loaded.
    virtual bool unload();
    virtual bool isInited() const { return m_root != nullptr; }

    /// Shows the root in front of the screens of equal z, registers its controls anew and runs `fill`.
    /// False without a root. Override it to refuse, or to act before the screen shows.
    virtual bool open(GameScene* scene);
    /// Keeps `argument` (a kind, mode or item id) for `openArgument` and opens. A refresh does not come
    /// through here, so an override is the place for requests that belong to a real opening.
    virtual bool open(int argument, GameScene* scene);
    /// Hides the root at once; its controls leave the touch dispatcher 100 ms later.
    virtual bool close();
    /// Refreshes an open screen by opening it again. A modal one stays where it was opened, behind the
    /// windows opened since, in touches and in drawing.
    virtual bool update();
    virtual bool isOpen() const;
    /// Open, or closed less than 100 ms ago. Only such screens get frames and keyboard notices.
    virtual bool isWork() const;
    bool isTopmost() const { return m_info.topmost; }
    /// Whether its controls took touches as a modal screen's when it last opened.
    bool isOpenedModal() const { return isOpen() && m_openedModal; }
    /// Whether it took touches as a modal screen that is no overlay: it covers the modal screens opened
    /// before it, and those opened after it cover it.
    bool isOpenedCoveringModal() const { return isOpenedModal() && !m_info.overlay; }
    /// Whether this screen's root is drawn in front of the other one's.
    bool isDrawnInFrontOf(const GameWindow& other) const;
    /// Draws an open screen in front of the other one, of the same scene, until it opens again: at the
    /// other's z where its own is lower.
    void drawInFrontOf(const GameWindow& other);
    /// Registers an open modal screen's controls anew above every modal one, so that a screen or box opened
    /// since but drawn behind it does not take its touches.
    void raiseTouches();

    /// One frame of a working screen: the deferred exit when it is due, then `onBeforeFrame`.
    void runFrame();
    virtual void keyboardWillShow() {}
    virtual void keyboardWillHide() {}
    /// Silences a screen that is closed or was left behind in another scene; scene entry wakes them all.
    void exitIfStray();

    /// These take effect at the next open.
    void setModalState(bool modal) { m_info.modal = modal; }
    bool getModalState() const { return m_info.modal; }
    void setSpecialTouchPriorityBase(int base) { m_info.touchPriorityBase = base; }
    int getSpecialTouchPriorityBase() const { return m_info.touchPriorityBase; }
    void setZOrder(int zOrder) { m_info.zOrder = zOrder; }
    void setTopmost(bool topmost) { m_info.topmost = topmost; }
    /// Makes a screen that is not modal keep from the places drawn beneath it the taps that none of its own
    /// controls takes, as a page that hides them must; the bars and the words beside it keep theirs. From the
    /// next load of its layout on.
    void keepTapsFromBeneath() { m_keepsTapsFromBeneath = true; }

    NodeHandle root() const { return NodeHandle(m_root.get()); }
    /// Null when absent, which is no miss. Screens use the handles of `NodeLookup`.
    engine::Node* getNodeByID(int tag) const;

    /// The world position of the node's origin.
    engine::Point getChildNodePos(int tag) const;
    /// The node's size times its own scale.
    engine::Size getChildNodeSize(int tag) const;
    bool getChildNodeVisible(int tag) const;
    /// The registered control's priority; while its screen is closed, the one it registers with. The most
    /// an int holds for a missing node, or one that takes no touches.
    int getChildNodeTouchPriority(int tag) const;
    /// Whether a finger can reach the control, at its own priority or raised to another: its screen is open,
    /// and it is registered, enabled and shown; it takes a touch at the centre of what the screen and its
    /// scroll views show of it, and nothing served before it takes that touch.
    bool canTouchChildNode(int tag, std::optional<int> raisedTo = {}) const;
    /// Scrolls the nearest scroll view that holds the node so far that the view shows the node whole, or its
    /// top when it is larger; and the whole row of the list that holds it, where that fits.
    void scrollToChildNode(int tag);
    /// Gives a registered control exactly this priority, until it registers again.
    bool setChildNodeTouchPriority(int tag, int priority);
    /// Logs the chain of nodes from the root up to the scene.
    void upwardVisitNodeTree() const;

protected:
    /// Runs after each load of the layout: bind buttons and detach templates here.
    virtual void onLoad() {}
    /// Runs after each open and refresh: show the current data here.
    virtual void fill() {}
    /// Runs each frame while the screen works.
    virtual void onBeforeFrame() {}

    /// Whether this open is a refresh (`update`), which must keep what the player has typed.
    bool isRefreshing() const { return m_refreshing; }
    /// The argument of the latest open that had one; 0 before.
    int openArgument() const { return m_argument; }
    GameScene* currentScene() const { return m_scene; }

    /// Takes a node out of the layout and keeps it until `unload`, to be copied. `node(tag)` still finds it,
    /// rather than any of its copies.
    NodeHandle detachTemplate(int tag);

    bool loadLayoutFromFile(const std::string& path);
    /// For a screen that is built in code, or a page whose root is a node of another screen.
    void setRoot(engine::NodePtr newRoot) { m_root = std::move(newRoot); }
    /// A page's `open`: shows the root where it is, as a screen that is not modal, and runs `fill`.
    bool openInPlace();
    /// A backdrop's `open`: shows the root behind the map, and leaves one that is showing as it is.
    bool openBehindMap(GameScene* scene);

    engine::Node* findNode(int tag) const override;
    std::string lookupPlace() const override;

private:
    bool isInOtherScene() const;
    void switchTouchRules() const;

    WindowInfo m_info;
    engine::NodePtr m_root;
    std::vector<engine::NodePtr> m_templates;
    GameScene* m_scene = nullptr;
    int m_argument = 0;
    /// An `update` is under way.
    bool m_refreshing = false;
    /// Whether the latest open that was not a refresh was modal.
    bool m_openedModal = false;
    /// Whether a tap at this world point that none of the screen's controls took would reach a place beneath.
    bool hidesTapAt(engine::Point world, const engine::TouchHandler& catcher) const;

    bool m_keepsTapsFromBeneath = false;
    /// The tick of the close whose exit has not run yet.
    std::optional<uint32_t> m_closedAt;
};
