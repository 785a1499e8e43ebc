/*
 * Shows a short tip that goes away by itself. Opening picks the nodes and the text for the mode,
 * `fill()` starts the clock and moves the strip off the buttons of open modal windows, and the
 * frame hook then notifies the mission logic, fades the strip and closes it. All three steps are
 * timed from `m_openedAt`, so each fill restarts the whole sequence.
 */
#include "gamemain/windows/common/msg_tip.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"
#include "engine/controls/button.h"
#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "engine/scene/director.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/ui/window_manager.h"

namespace {

// The content tags from 1000 to 1013 must stay contiguous, since `showNodesOf()` walks that range.
// The panel lies outside it and is never hidden there.
enum Tag {
    kPanel = 100,
    kMoneyIcon = 1000,
    kGoldIcon = 1001,
    kHealthCaption = 1002,
    kExtraIcon = 1003,
    kMoneyCaption = 1004,
    kGoldCaption = 1005,
    kAmount = 1006,
    kItemCaption = 1007,
    kText = 1008,
    kExtraCaption = 1009,
    kListPanel = 1010,
    kListText = 1011,
};

/// What each `TipMode` shows; unused places are 0.
constexpr std::array<std::array<int, 3>, TIP_AWARD_LIST + 1> kNodesOfMode = {{
    {kMoneyIcon, kMoneyCaption, kAmount},
    {kGoldIcon, kGoldCaption, kAmount},
    {kItemCaption, kAmount},
    {kText},
    {kMoneyCaption, kHealthCaption, kAmount},
    {kExtraIcon, kExtraCaption, kAmount},
    {kListPanel, kListText},
}};

constexpr uint32_t kNotifyAfterMs = 700;
constexpr uint32_t kFadeAfterMs = 1300;
constexpr uint32_t kCloseAfterMs = 1500;
constexpr float kFadeSeconds = 0.3f;
// Counted in bytes, so a list of three-byte characters holds 341 of them.
constexpr size_t kMaxListBytes = 1023;
/// In front of every screen, boxes and the guide included, so that a tip can always be read.
constexpr int kZOrder = 1'010'000'000;
/// Where the strip may move, from its own place up, when it would cover a box's button there.
constexpr std::array kRises{0.f, 560.f, 300.f, 820.f};

// Edges that merely touch do not count as overlap.
bool overlaps(const engine::Rect& one, const engine::Rect& other) {
    return one.minX() < other.maxX() && other.minX() < one.maxX() && one.minY() < other.maxY() &&
           other.minY() < one.maxY();
}

void collectButtons(const engine::Node& node, std::vector<engine::Rect>& boxes) {
    // A hidden node ends the search of its branch, so buttons on panels that are not shown do not
    // push the strip away.
    if (!node.isVisible()) return;
    if (dynamic_cast<const engine::Button*>(&node)) boxes.push_back(node.worldBoundingBox());
    for (const engine::NodePtr& child : node.children()) collectButtons(*child, boxes);
}

/// The buttons of the modal windows that are open: what a box asks the player to press.
std::vector<engine::Rect> boxButtons() {
    std::vector<engine::Rect> boxes;
    for (const WindowId id : windows().openWindowIds()) {
        const GameWindow* window = windows().getWindow(id);
        if (id != PWN_MSG_TIP && window->getModalState() && window->root())
            collectButtons(*window->root().get(), boxes);
    }
    return boxes;
}

}  // namespace

GWindowMsgTip::GWindowMsgTip()
    : Screen({.name = "GWindowMsgTip",
              .layout = "msgtip.layout.xml",
              .zOrder = kZOrder,
              .scenes = SceneSet::every()}) {}

void GWindowMsgTip::onLoad() {
    // Read once, before the strip is ever moved; reading it later would add one rise to another.
    m_restingY = node(kPanel).position().y;
}

bool GWindowMsgTip::open(int mode, GameScene* scene) {
    // `kNodesOfMode` has rows only up to `TIP_AWARD_LIST`, so a larger mode must not reach the
    // lookup.
    if (mode >= TIP_MONEY && mode <= TIP_AWARD_LIST) {
        showNodesOf(mode);
        showContent(mode);
    } else {
        label(kAmount).setText({});
    }
    return Screen::open(mode, scene);
}

void GWindowMsgTip::showNodesOf(int mode) const {
    const auto& shown = kNodesOfMode[static_cast<size_t>(mode)];
    // The zeros in unused places match no tag in this range. Row 3 holds only `kText`, so 1008 is
    // shown and the other thirteen nodes are hidden.
    for (int tag = kMoneyIcon; tag <= kListText; ++tag)
        node(tag).setVisible(std::ranges::find(shown, tag) != shown.end());
}

void GWindowMsgTip::showContent(int mode) const {
    const auto* number = std::get_if<int32_t>(&getUserData());
    const std::string text = number ? std::to_string(*number) : std::get<std::string>(getUserData());
    if (mode == TIP_TEXT)
        label(kText).setText(text);
    else if (mode == TIP_AWARD_LIST)
        label(kListText).setText(engine::utf8::cutToBytes(text, kMaxListBytes));
    else if (mode == TIP_ITEM && number)
        label(kAmount).setText(itemTable().hasItem(*number) ? itemTable().getItemName(*number) : "");
    else
        label(kAmount).setText(text);
}

void GWindowMsgTip::fill() {
    m_openedAt = engine::tickCount();
    m_notified = false;
    // The previous tip may have closed in the middle of its fade, so running actions are stopped
    // and full opacity restored.
    for (const int tag : {kPanel, kText}) node(tag).stopActions().setOpacity(engine::kOpaque);
    keepClearOfBoxButtons();
}

void GWindowMsgTip::keepClearOfBoxButtons() const {
    // Back to the resting place first, so that the rises are measured from there and the strip
    // stays there if none of them fits.
    const NodeHandle strip = node(kPanel).setY(m_restingY);
    const std::vector<engine::Rect> buttons = boxButtons();
    const engine::Rect resting = strip.get() ? strip.get()->worldBoundingBox() : engine::Rect{};
    const float screenTop = engine::director().screenSize().height;
    // The first free place wins, in the order listed: 300 is tried only after 560 has failed.
    for (const float rise : kRises) {
        const engine::Rect moved{{resting.minX(), resting.minY() + rise}, resting.size};
        if (moved.maxY() > screenTop) continue;
        if (std::ranges::none_of(buttons,
                                 [&](const engine::Rect& button) { return overlaps(moved, button); }))
            return void(strip.setY(m_restingY + rise));
    }
}

void GWindowMsgTip::onBeforeFrame() {
    if (!root().isVisible()) return;
    if (!m_notified && engine::tickCount() - m_openedAt >= kNotifyAfterMs) {
        // Set before the call, because the hook may open the next tip, whose `fill()` clears the
        // flag; setting it afterwards would swallow that tip's notification.
        m_notified = true;
        if (auto* missions = findLogic<GameLogic_Mission>()) missions->onAwardTipWindowClose();
    }

    // Read after the hook, which may have shown the next tip.
    const uint32_t elapsed = engine::tickCount() - m_openedAt;
    const engine::Node* panel = getNodeByID(kPanel);
    // The check for running actions starts the fade once instead of on every frame.
    if (elapsed >= kFadeAfterMs && panel && panel->runningActionCount() == 0) {
        for (const int tag : {kPanel, kText}) node(tag).run(engine::fadeOut(kFadeSeconds));
    }
    if (elapsed >= kCloseAfterMs) close();
}
