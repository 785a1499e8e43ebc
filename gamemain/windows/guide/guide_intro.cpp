/*
 * Shows one guide step: a talk panel, and a pointer and highlight that follow a control in another
 * window. `updateWindowContent` reads the step and sets `m_target`; from then on `onBeforeFrame`
 * measures the target again at intervals through `checkPointIconPos`. `m_lastSighting` keeps the
 * last measurement, so that an unmoved target does not restart the pointer's swing. The talk is
 * placed last, because it has to avoid where the target and the pointer now are.
 */
#include "gamemain/windows/guide/guide_intro.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/actions/actions.h"
#include "engine/controls/button.h"
#include "engine/scene/sprite.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kPanel = 102,
    kPointer = 103,
    kFrame = 104,
    kMarker = 105,
    kTapArea = 109,
    kTalk = 10201,
    kArrow = 10202
};

constexpr int kZOrder = 999999999;
/// The target is looked for once in this many frames.
constexpr uint32_t kTrackingFrames = 7;
constexpr float kScreenWidth = GameStage::getCurrStandardScreenSize().width;
constexpr float kScreenHeight = GameStage::getCurrStandardScreenSize().height;
/// A button this large covers its screen against stray taps: the talk may lie over it.
constexpr float kLargestButtonArea = kScreenWidth * kScreenHeight / 4;
/// A pointer that would stand right of this turns round, and stands left of its target.
constexpr float kRightmostPointer = kScreenWidth * 0.8f;
/// The story's continue button has a marker of its own in place of the frame.
constexpr int kContinueButtonTag = 3000;

/// How a highlight lies around its target, in shares of the highlight's own size.
struct Fit {
    // `target` is the share of the highlight that the target takes up, and `offset` moves the
    // highlight's corner away from the target's corner.
    engine::Size target;
    engine::Point offset;
};
// A target 72 wide gets a frame 72 / 0.72 = 100 wide that starts 14 to its left, which leaves 14
// on either side.
constexpr Fit kUsualFit{{0.72f, 0.72f}, {-0.14f, -0.14f}};
// The width share is above 1, so this frame is narrower than its target: 116 wide gives 100.
constexpr Fit kMissionBoxFit{{1.16f, 0.8f}, {0.087f, -0.1f}};
constexpr engine::Point kMarkerOffset{-0.07f, -0.16f};

engine::Point shifted(engine::Point corner, engine::Point shares, engine::Size size) {
    return {corner.x + shares.x * size.width, corner.y + shares.y * size.height};
}

// The areas are added up one by one, so a spot that two of the others share counts twice.
float sharedArea(const engine::Rect& place, const std::vector<engine::Rect>& others) {
    float area = 0;
    for (const engine::Rect& other : others) {
        const engine::Size shared = place.intersection(other).size;
        area += shared.width * shared.height;
    }
    return area;
}

/// The buttons that are shown in a window, as the player sees them.
void addShownButtons(const engine::Node& node, std::vector<engine::Rect>& places) {
    // A hidden node ends the descent, so a button whose own flag is set does not count while its
    // parent is hidden.
    if (!node.isVisible()) return;
    if (dynamic_cast<const engine::Button*>(&node)) {
        const engine::Rect place = node.worldBoundingBox();
        if (place.size.width * place.size.height < kLargestButtonArea) places.push_back(place);
    }
    for (const engine::NodePtr& child : node.children()) addShownButtons(*child, places);
}

// The moves are relative, so the node swings about wherever it stands at the start. Callers first
// stop the old action and set the position; otherwise a swing cut off halfway would shift the
// resting place for good.
engine::Action thereAndBack(engine::Point distance, float seconds, float restThere, float restBack) {
    constexpr float kEaseRate = 0.8f;
    return engine::forever(engine::sequence(
        engine::easeIn(engine::moveBy(seconds, distance), kEaseRate), engine::delay(restThere),
        engine::easeIn(engine::moveBy(seconds, -distance), kEaseRate), engine::delay(restBack)));
}

}  // namespace

void GWGuideIntro_EventListener::layDialogStepCallback() {
    logInfo(" ---- layDialogStepCallback ---- ");
    logic<GameLogic_Guide>().forceStepIntroTalkNext();
}

GWindowGuideIntro::GWindowGuideIntro()
    : Screen({.name = "GWindowGuideIntro",
              .layout = "guideintro.layout.xml",
              .zOrder = kZOrder,
              .modal = true,
              // The boxes below the guide's talk and hand still answer.
              .overlay = true}) {}

void GWindowGuideIntro::onLoad() {
    onTap(kTapArea, &Listener::layDialogStepCallback);
    // Both homes are read before anything moves these nodes, since later placements are worked out
    // from them.
    m_arrowHome = node(kArrow).position();
    m_panelHome = node(kPanel).position();
}

bool GWindowGuideIntro::open(int mode, GameScene* scene) {
    // While pointing, the tap area is hidden, so a tap on it cannot move the talk on.
    node(kTapArea).setVisible(mode != GUIDE_INTRO_POINTING);
    return GameWindow::open(mode, scene);
}

// Everything is cleared first, so an unknown step shows nothing. If the step's window is closed,
// `m_target` stays empty and the talk stands alone.
void GWindowGuideIntro::updateWindowContent() {
    node(kPanel).hide();
    stopPointing();
    const GuideStep* row = guideTable().get(getUserData());
    if (!row) return;
    if (!row->talk.empty()) showTalk(row->talk);
    if (!windows().isOpenWindow(row->focusWindow)) return;
    node(kPointer).show();
    m_target = {row->focusWindow, row->focusTag};
    checkPointIconPos();
}

void GWindowGuideIntro::showTalk(const std::string& talk) const {
    label(kTalk).setText(talk);
    const NodeHandle arrow = node(kArrow).stopActions().setPosition(m_arrowHome);
    arrow.run(thereAndBack({0, arrow.size().height / 4}, 0.2f, 0.2f, 0.8f));
    // `placeTalk` returns at once for a hidden panel, so the panel has to be shown before it is
    // placed.
    node(kPanel).show();
    placeTalk();
}

void GWindowGuideIntro::stopPointing() {
    for (const int tag : {kPointer, kFrame, kMarker}) node(tag).hide();
    // Without a last sighting, the next target is laid out even if it lies exactly where the
    // previous one did.
    m_target.reset();
    m_lastSighting.reset();
}

// When the target's window closes, the pointing ends, except for the story's window: there the
// target is kept, and tracking resumes once the window is open again.
void GWindowGuideIntro::onBeforeFrame() {
    // Comparing with 1 makes the very first frame count, then the 8th, the 15th and so on.
    if (++m_frames % kTrackingFrames != 1) return;
    if (!m_target)
        placeTalk();  // a box may have opened beneath it
    else if (windows().isOpenWindow(m_target->window))
        checkPointIconPos();
    else if (m_target->window != PWN_MAIN_MISSION_INFO)
        stopPointing();
}

// Needs `m_target` to be set, as both callers ensure.
void GWindowGuideIntro::checkPointIconPos() {
    const auto [id, tag] = *m_target;
    const Sighting seen{windows().getWindowChildNodePos(id, tag), windows().getWindowChildNodeSize(id, tag),
                        windows().getWindowChildNodeVisible(id, tag)};
    const engine::Node* space = node(kPointer).parent().get();
    // The new sighting is stored even when it equals the old one or the pointer has no parent. In
    // both cases the talk is still placed, since other boxes may have changed.
    if (std::exchange(m_lastSighting, seen) == seen || !space) return placeTalk();
    const engine::Rect target{space->toLocal(seen.position), seen.size};
    placePointer(target);
    placeHighlight(target, seen.visible);
    placeTalk();
}

// The pointer stands at the target's right edge, level with its middle but not below 0. Turned
// round, it leaves room for its swing: with a target at 600 and a pointer 80 wide, the swing is 20
// and it stands at 500, so its tip moves from 580 to 600.
void GWindowGuideIntro::placePointer(const engine::Rect& target) const {
    const SpriteHandle pointer = sprite(kPointer);
    const engine::Size size = pointer.size();
    const float swing = size.width / 4;
    engine::Point place{target.origin.x + target.size.width,
                        std::max(0.0f, target.origin.y + (target.size.height - size.height) / 2)};
    const bool turned = place.x > kRightmostPointer;
    if (turned) place.x = target.origin.x - size.width - swing;
    // With no room on the left either, the pointer ends at the middle of the screen.
    if (place.x < 0) place.x = kScreenWidth / 2 - size.width;
    pointer.setFlipX(turned).stopActions().setPosition(place).run(thereAndBack({swing, 0}, 0.4f, 0.3f, 0));
}

void GWindowGuideIntro::placeHighlight(const engine::Rect& target, bool visible) const {
    if (m_target->window == PWN_MAIN_MISSION_INFO && m_target->tag == kContinueButtonTag) {
        const NodeHandle marker = node(kMarker);
        marker.setPosition(shifted(target.origin, kMarkerOffset, marker.size()));
        // A target that is out of sight does not hide a marker already shown; `stopPointing` does
        // that.
        if (visible) marker.show();
        return;
    }
    const Fit fit = m_target->window == PWN_MISSION_SUBMIT ? kMissionBoxFit : kUsualFit;
    const engine::Size size{target.size.width / fit.target.width, target.size.height / fit.target.height};
    with<engine::Sprite>(kFrame, [&](engine::Sprite& frame) {
        frame.stretchTo(size);
        frame.setPosition(shifted(target.origin, fit.offset, size));
        // A frame that is already shown stays when its target goes out of sight. One wider than
        // the screen is hidden, which under the usual fit means a target wider than 72% of it.
        frame.setVisible((visible || frame.isVisible()) && size.width <= kScreenWidth);
    });
}

void GWindowGuideIntro::placeTalk() const {
    with<engine::Node>(kPanel, [&](engine::Node& panel) {
        if (!panel.isVisible()) return;
        // Where the layout puts it, as far from the top as that is from the bottom, and in the middle.
        panel.setPosition(m_panelHome);
        // Measured after the panel is back home, because the rises are distances from there and
        // not from the last place chosen.
        const engine::Rect home = panel.worldBoundingBox();
        // On a screen 600 high, a panel from 50 to 200 gets the rises 0, 350 and 175, and so spans
        // 50 to 200, 400 to 550 or 225 to 375.
        const std::array rises{0.0f, kScreenHeight - home.maxY() - home.minY(),
                               (kScreenHeight - home.size.height) / 2 - home.minY()};
        const std::vector<engine::Rect> keptFree = placesToLeaveFree();
        float best = 0;
        float leastCovered = std::numeric_limits<float>::max();
        for (const float rise : rises) {
            const float covered = sharedArea({{home.origin.x, home.origin.y + rise}, home.size}, keptFree);
            // A tie keeps the earlier place, so the layout's own place wins whenever nothing
            // covers it.
            if (covered >= leastCovered) continue;
            best = rise;
            leastCovered = covered;
        }
        panel.setPosition({m_panelHome.x, m_panelHome.y + best});
    });
}

std::vector<engine::Rect> GWindowGuideIntro::placesToLeaveFree() const {
    std::vector<engine::Rect> places;
    // The sighting's position goes in unconverted, because the places compared here are in world
    // coordinates, like the bounding boxes below.
    if (m_target && m_lastSighting && m_lastSighting->visible)
        places.push_back({m_lastSighting->position, m_lastSighting->size});
    with<engine::Node>(kPointer, [&](const engine::Node& pointer) {
        if (pointer.isVisible()) places.push_back(pointer.worldBoundingBox());
    });
    for (const WindowId id : windows().openWindowIds()) {
        const GameWindow* window = windows().getWindow(id);
        // The guide's own two windows are left out, as are windows that are not modal, so the talk
        // may cover buttons of an ordinary screen.
        if (id == PWN_GUIDE_INTRO || id == PWN_GUIDE_MASKINPUT || !window->getModalState()) continue;
        if (const engine::Node* shown = window->root().get()) addShownButtons(*shown, places);
    }
    return places;
}
