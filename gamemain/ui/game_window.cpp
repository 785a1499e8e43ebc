#include "gamemain/ui/game_window.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "engine/controls/scroll_view.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/clock.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "gamemain/app/runtime_profiler.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_scene.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/layout/layout_loader.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr int kModalZOffset = 10'000'000;
/// A closed modal screen blocks for this long, so that a double tap does not fall through it.
constexpr uint32_t kExitDelayMs = 100;

void switchToPlainTouchRules() {
    engine::touches().setPriorityValveEnable(false);
    engine::touches().stepNextActiveNodeExtraPriority();
}

/// Raises the valve above every modal window that is still there, also when a close has let it fall since.
void switchToModalTouchRules() {
    engine::TouchDispatcher& dispatcher = engine::touches();
    engine::TouchRules rules = dispatcher.rules();
    rules.valve = std::max(rules.valve, dispatcher.topModalLevel());
    dispatcher.setRules(rules);
    dispatcher.setPriorityValveEnable(true);
}

void setOverlay(bool overlay) {
    engine::TouchRules rules = engine::touches().rules();
    rules.overlay = overlay;
    engine::touches().setRules(rules);
}

/// Served after every control of its screen and before those of the screens opened earlier, it takes the taps
/// that its screen hides from what lies beneath.
class TapCatcher : public engine::Layer {
public:
    /// Below the next screen's band of plain priorities, above every control's own.
    static constexpr int kTouchPriority = engine::TouchRules{}.extraPriority - 1;

    using Test = std::function<bool(engine::Point, const engine::TouchHandler&)>;

    explicit TapCatcher(Test hides) : m_hides(std::move(hides)) {
        setTouchPriority(kTouchPriority);
        setSwallowsTouches(true);
        setTouchEnabled(true);
    }

    bool wouldClaim(engine::Point world) const override { return isVisible() && m_hides(world, *this); }
    bool onTouchBegan(const engine::Touch& touch) override { return wouldClaim(touch.location); }

private:
    Test m_hides;
};

}  // namespace

GameWindow::~GameWindow() = default;

bool GameWindow::init() {
    if (!m_info.layout.empty() && !loadLayoutFromFile(WindowManager::getLayoutPath().append(m_info.layout)))
        return false;
    onLoad();
    if (m_keepsTapsFromBeneath && m_root) {
        m_root->addChild(
            std::make_shared<TapCatcher>([this](engine::Point world, const engine::TouchHandler& self) {
                return hidesTapAt(world, self);
            }),
            std::numeric_limits<int>::min());
    }
    return true;
}

bool GameWindow::hidesTapAt(engine::Point world, const engine::TouchHandler& catcher) const {
    if (!isOpen() || m_openedModal || isInOtherScene()) return false;
    return std::ranges::any_of(engine::touches().claimantsAfter(catcher, world),
                               [this](const auto* claimant) {
                                   const auto* node = dynamic_cast<const engine::Node*>(claimant);
                                   return node && windows().liesBeneath(*node, *this);
                               });
}

bool GameWindow::loadLayoutFromFile(const std::string& path) {
    m_root = LayoutLoader::instance().readLayoutFile(path);
    return m_root != nullptr;
}

bool GameWindow::unload() {
    m_templates.clear();
    m_closedAt.reset();
    if (!m_root) return false;
    m_root->exit();
    m_root->removeFromParent();
    m_root.reset();
    return true;
}

bool GameWindow::open(GameScene* scene) {
    m_scene = scene;
    if (!m_root) return false;

    // A screen left behind in another scene is still refreshed, but must not take touches unseen.
    const bool takesTouches = !isInOtherScene();
    // A refreshed window registers again under the rules noted at its opening, where it is: a modal one keeps
    // its level, and a plain one comes no nearer than the screens opened after it, which the player is on.
    const bool keepsItsPlace = m_refreshing && m_info.modal == m_openedModal && m_root->isRunning();
    if (takesTouches && !keepsItsPlace) switchTouchRules();
    if (!keepsItsPlace) m_openedModal = m_info.modal;
    m_root->setVisible(true);
    // Leaving and entering again registers the controls under the new rules.
    m_root->exit();
    if (scene && !keepsItsPlace)
        scene->addChildNodeUIWindow(m_root, m_info.zOrder + sm_zOrder + (m_info.modal ? kModalZOffset : 0));
    if (takesTouches)
        m_root->enter();
    else
        m_root->exit();
    m_closedAt.reset();
    fill();
    return true;
}

bool GameWindow::open(int argument, GameScene* scene) {
    m_argument = argument;
    return open(scene);
}

bool GameWindow::openInPlace() {
    if (!m_root) return false;
    m_root->setVisible(true);
    switchToPlainTouchRules();
    setOverlay(false);
    // Its own base, not the one of the screen that opened last: the busy overlay's lies among the modal
    // priorities, and a page's control that took it would keep every plain control from the touch.
    engine::touches().setSpecialPriorityBase(m_info.touchPriorityBase);
    engine::touches().noteRulesFor(m_root);
    m_root->enter();
    m_closedAt.reset();
    fill();
    return true;
}

bool GameWindow::openBehindMap(GameScene* scene) {
    m_scene = scene;
    if (!m_root) return false;
    m_root->setVisible(true);
    if (!m_root->isRunning()) {
        logInfo("%s open register", getTypeName());
        switchTouchRules();
        if (scene) scene->addChildNodeMapBack(m_root, 0);
        m_root->enter();
    }
    m_closedAt.reset();
    return true;
}

void GameWindow::switchTouchRules() const {
    if (m_info.modal)
        switchToModalTouchRules();
    else
        switchToPlainTouchRules();
    setOverlay(m_info.modal && m_info.overlay);
    engine::touches().setSpecialPriorityBase(m_info.touchPriorityBase);
    engine::touches().noteRulesFor(m_root);
}

bool GameWindow::isInOtherScene() const {
    return m_scene && m_scene != stage().getCurrScene();
}

bool GameWindow::close() {
    if (!m_root) return false;
    if (m_root->isVisible()) {
        m_root->setVisible(false);
        m_closedAt = engine::tickCount();
        if (m_info.modal) engine::touches().setPriorityValveEnable(false);
        logInfo("---- %s close ----", getTypeName());
    }
    return true;
}

bool GameWindow::update() {
    if (!isOpen()) return false;
    const bool wasRefreshing = std::exchange(m_refreshing, true);
    const bool opened = open(m_scene);
    m_refreshing = wasRefreshing;
    return opened;
}

bool GameWindow::isDrawnInFrontOf(const GameWindow& other) const {
    // A window may stand for a control of another screen, open with no root of its own.
    if (!m_root || !other.m_root || !isOpen() || !other.isOpen() || &other == this) return false;
    const engine::Node* parent = m_root->parent();
    if (parent != other.m_root->parent()) return false;
    if (m_root->zOrder() != other.m_root->zOrder()) return m_root->zOrder() > other.m_root->zOrder();
    // Equal z draws in the order of insertion.
    const auto& siblings = parent->children();
    const auto placeOf = [&siblings](const engine::NodePtr& root) {
        return std::ranges::find(siblings, root);
    };
    return placeOf(m_root) > placeOf(other.m_root);
}

void GameWindow::drawInFrontOf(const GameWindow& other) {
    if (!m_root || !other.m_root || !isOpen() || !other.isOpen() ||
        m_root->parent() != other.m_root->parent() || isDrawnInFrontOf(other))
        return;
    // Setting a z moves the root behind its siblings of that z, so it is drawn after them.
    m_root->setZOrder(std::max(m_root->zOrder(), other.m_root->zOrder()));
}

void GameWindow::raiseTouches() {
    if (!m_openedModal || !isOpen() || isInOtherScene()) return;
    switchTouchRules();
    m_root->exit();
    m_root->enter();
}

bool GameWindow::isOpen() const {
    return m_root && m_root->parent() && m_root->isVisible();
}

bool GameWindow::isWork() const {
    return m_root && m_root->parent() && (m_closedAt || m_root->isVisible());
}

void GameWindow::runFrame() {
    if (m_root && m_closedAt && engine::tickCount() - *m_closedAt >= kExitDelayMs) {
        RuntimeProfiler::reportStatusCode(PROF_WINDOW_EXIT_BEGIN);
        m_root->exit();
        RuntimeProfiler::reportStatusCode(PROF_WINDOW_EXIT_DONE);
        m_closedAt.reset();
    }
    onBeforeFrame();
}

void GameWindow::exitIfStray() {
    if (m_root && m_root->parent() && (!isWork() || isInOtherScene())) m_root->exit();
}

engine::Node* GameWindow::getNodeByID(int tag) const {
    return m_root ? getNodeByID_impl(*m_root, tag) : nullptr;
}

engine::Node* GameWindow::findNode(int tag) const {
    for (const engine::NodePtr& kept : m_templates) {
        if (kept->tag() == tag) return kept.get();
    }
    return getNodeByID(tag);
}

std::string GameWindow::lookupPlace() const {
    return std::string(m_root ? getTypeName() : "");
}

NodeHandle GameWindow::detachTemplate(int tag) {
    NodeHandle found = node(tag).hide();
    if (found && found.parent()) {
        m_templates.push_back(engine::shared(*found.get()));
        found.remove();
    }
    return found;
}

engine::Point GameWindow::getChildNodePos(int tag) const {
    const engine::Node* child = getNodeByID(tag);
    return child ? child->toWorld({}) : engine::Point{};
}

engine::Size GameWindow::getChildNodeSize(int tag) const {
    const engine::Node* child = getNodeByID(tag);
    if (!child) return {};
    return {child->contentSize().width * child->scaleX(), child->contentSize().height * child->scaleY()};
}

bool GameWindow::getChildNodeVisible(int tag) const {
    const engine::Node* child = getNodeByID(tag);
    return child && child->isVisible();
}

int GameWindow::getChildNodeTouchPriority(int tag) const {
    const auto* handler = dynamic_cast<const engine::TouchHandler*>(getNodeByID(tag));
    if (!handler) return kNoTouchPriority;
    // A closed screen's controls are away from the dispatcher, but they are there, and come back with this.
    const std::optional<int> registered = engine::touches().priorityOf(*handler);
    return registered ? *registered : handler->ownTouchPriority().value_or(kNoTouchPriority);
}

bool GameWindow::canTouchChildNode(int tag, std::optional<int> raisedTo) const {
    const engine::Node* child = getNodeByID(tag);
    const auto* handler = dynamic_cast<const engine::TouchHandler*>(child);
    const std::optional<int> registered = handler ? engine::touches().priorityOf(*handler) : std::nullopt;
    if (!isOpen() || !registered) return false;
    const engine::Rect shown = child->worldBoundingBox().intersection({{}, engine::director().screenSize()});
    return !shown.empty() && handler->wouldClaim(shown.center()) &&
           engine::touches().reaches(*handler, shown.center(), raisedTo.value_or(*registered));
}

namespace {

/// The node's frame in the view's own coordinates.
engine::Rect boxInView(const engine::ScrollView& view, const engine::Node& node) {
    const engine::Rect box = node.parent()->toWorldTransform().apply(node.frame());
    const engine::Point low = view.toLocal(box.origin);
    const engine::Point high = view.toLocal(box.origin + engine::Point{box.size.width, box.size.height});
    return engine::Rect::fromEdges(low.x, low.y, high.x, high.y);
}

/// What must show of a node in a list: the list's row that holds it, where the row fits in the view, so that
/// a cell's name shows with it; else the node itself.
engine::Rect boxToShow(const engine::ScrollView& view, const engine::Node& node) {
    const engine::Rect box = boxInView(view, node);
    const engine::Node* row = &node;
    while (row->parent() && row->parent() != &view.container()) row = row->parent();
    if (row == &node || !row->parent()) return box;
    const engine::Rect rowBox = boxInView(view, *row);
    constexpr float kSlack = 0.5f;
    const bool holdsNode = !rowBox.empty() && rowBox.minX() <= box.minX() + kSlack &&
                           rowBox.minY() <= box.minY() + kSlack && rowBox.maxX() >= box.maxX() - kSlack &&
                           rowBox.maxY() >= box.maxY() - kSlack;
    const engine::Size size = view.viewSize();
    const bool isVertical = view.direction() == engine::ScrollView::Direction::Vertical;
    const bool fits = isVertical ? rowBox.size.height <= size.height : rowBox.size.width <= size.width;
    return holdsNode && fits ? rowBox : box;
}

/// The least move of the view's offset that brings the box into it. Lists begin at the top, so a box taller
/// than the view shows its top.
engine::Point offsetShowing(const engine::ScrollView& view, const engine::Rect& box) {
    const engine::Size size = view.viewSize();
    engine::Point offset = view.offset();
    if (view.direction() == engine::ScrollView::Direction::Vertical) {
        if (box.maxY() > size.height)
            offset.y += size.height - box.maxY();
        else if (box.minY() < 0)
            offset.y += std::min(-box.minY(), size.height - box.maxY());
    } else if (box.minX() < 0) {
        offset.x -= box.minX();
    } else if (box.maxX() > size.width) {
        offset.x += std::max(size.width - box.maxX(), -box.minX());
    }
    return offset;
}

}  // namespace

void GameWindow::scrollToChildNode(int tag) {
    const engine::Node* child = getNodeByID(tag);
    engine::ScrollView* view = nullptr;
    for (engine::Node* up = child ? child->parent() : nullptr; up && !view; up = up->parent())
        view = dynamic_cast<engine::ScrollView*>(up);
    if (!view) return;
    const engine::Point offset = offsetShowing(*view, boxToShow(*view, *child));
    if (offset != view->offset()) view->setOffset(offset);
}

bool GameWindow::setChildNodeTouchPriority(int tag, int priority) {
    const auto* handler = dynamic_cast<const engine::TouchHandler*>(getNodeByID(tag));
    if (!handler) {
        logTrace("%s setChildNodeTouchPriority node:%d, not node ", getTypeName(), tag);
        return false;
    }
    const auto address = reinterpret_cast<uintptr_t>(handler);
    if (!engine::touches().setPriority(*handler, priority)) {
        logWarn("%s setChildNodeTouchPriority node:%d addr:%08X, priority:%d no TouchHandler ", getTypeName(),
                tag, address, priority);
        return false;
    }
    logInfo("%s setChildNodeTouchPriority node:%d priority:%d addr: %08X", getTypeName(), tag, priority,
            address);
    return true;
}

void GameWindow::upwardVisitNodeTree() const {
    for (const engine::Node* visited = m_root.get(); visited; visited = visited->parent()) {
        logInfo("VisitNodeTree i'm:%d pos:%f:%f ignoreAnchor:%d", visited->tag(), visited->position().x,
                visited->position().y, visited->ignoresAnchor());
        if (visited->parent()) logInfo("VisitNodeTree my parent is:%d", visited->parent()->tag());
    }
}
