/*
 * Runs a scrolling strip of feature buttons and a small menu that unfolds at one of them. onLoad()
 * binds both parts; each fill folds the menu, then lets a guide step scroll the strip back or
 * unfold the menu on the player's behalf. The listener and the window share two flags, one for
 * whether the menu is shown and one for whether the current tap has just toggled it. The second is
 * needed because a tap on the button also reaches the tap area that folds the menu.
 */
#include "gamemain/windows/home/top_bar.h"

#include "engine/actions/actions.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/windows/home/navigation.h"

namespace {

enum Tag {
    kLeftArrow = 200,
    kRightArrow = 300,
    kMenu = 400,
    kStrip = 1000,
    kTraining = 4001,
    kIntensify = 4002,
    kBooks = 4003,
    kAttainments = 4005,
    kCardSouls = 4006,
    kTapArea = 9999,
    kImprove = 10001,
    kInherit = 10002,
    kMaster = 10004,
    kCardDraw = 10006,
    kMessages = 10008,
    kSettings = 10009,
    kNewMessage = 100082,
};

constexpr float kArrowStep = 200;
constexpr float kMenuSeconds = 0.1f;
constexpr float kFoldedScale = 0.001f;
constexpr engine::Point kMenuNudge{0, 2};
constexpr int kFreshIntensify = 3;

}  // namespace

void GWMainTopBar_EventListener::btnTiShengCallback() {
    GWindowMainTopBar& bar = window();
    bar.m_menuShown = !bar.m_menuShown;
    bar.m_toggledByThisTap = true;
    // The menu follows its button as the strip scrolls: a button at x 300 with an offset of -200
    // puts it at 100. The height is set anew from m_menuY, because each run ends by moving the
    // menu 2 up, and those steps would add up.
    bar.node(kMenu)
        .setPosition({bar.node(kImprove).position().x + bar.scrollView(kStrip).offset().x, bar.m_menuY})
        .run(engine::sequence(engine::scaleTo(kMenuSeconds, bar.m_menuShown ? 1 : kFoldedScale),
                              engine::moveBy(0, kMenuNudge)));
}

void GWMainTopBar_EventListener::btnClickedOutSideCallback() {
    // Reads the flag and clears it in one step. The tap that toggled the menu is let through once,
    // and the next tap folds it. This relies on the button's callback running before this one.
    if (!std::exchange(window().m_toggledByThisTap, false)) window().hideMenu();
}

TapSound GWMainTopBar_EventListener::btnMasterCallback() {
    if (!passesLevelGate(kFirstPvpLevel)) return TapSound::None;
    windows().closeAllFullScreenWindow();
    logic<GameLogic_Social>().sendSlaveGetMyStatus();
    windows().openWindow(PWN_SLAVE_LIST);
    return TapSound::Click;
}

void GWMainTopBar_EventListener::btnMessagesCallback() {
    contact().sendGetNotifyMsgListReq();
    windows().openWindow(PWN_NOTIFY_MSG);
}

GWindowMainTopBar::GWindowMainTopBar()
    : Screen({.name = "GWindowMainTopBar", .layout = "maintopbar.layout.xml", .zOrder = kHomeZOrder}) {}

void GWindowMainTopBar::onLoad() {
    bindStrip();
    bindMenu();
}

void GWindowMainTopBar::bindStrip() {
    scrollView(kStrip).setHorizontal().setBounces(false);
    // The buttons let touches pass, so the strip beneath them can still be dragged and the tap
    // area still hears of the tap.
    for (const int tag :
         {kImprove, kInherit, kMaster, kCardDraw, kMessages, kSettings, kLeftArrow, kRightArrow})
        button(tag).setSwallowsTouches(false);
    onClick(kImprove, &Listener::btnTiShengCallback);
    onClick(kInherit, [] { windows().openWindow(PWN_INHERIT); });
    onClick(kMaster, &Listener::btnMasterCallback);
    onClick(kCardDraw, [] { openFullScreen(PWN_CARD_RANDOM, 1); });
    onClick(kMessages, &Listener::btnMessagesCallback);
    onClick(kSettings, [] { openFullScreen(PWN_SYSTEM_SET); });
    // A positive step moves the strip's content to the right and so uncovers what lies to the
    // left.
    onTap(kLeftArrow, [this] { scrollBy(kArrowStep); });
    onTap(kRightArrow, [this] { scrollBy(-kArrowStep); });
}

void GWindowMainTopBar::bindMenu() {
    // Read at load, before any unfolding has moved the menu.
    m_menuY = node(kMenu).position().y;
    // Makes a menu entry that opens a full screen and then folds the menu. The handler outlives
    // this call, so it holds its own copies of the id and arguments.
    const auto leadsTo = [this](int tag, WindowId id, auto... argument) {
        onTap(tag, [=, this] {
            openFullScreen(id, argument...);
            hideMenu();
        });
    };
    onTap(kTraining, [] { windows().openWindow(PWN_CARD_TRAIN, 1); });
    leadsTo(kIntensify, PWN_INTENSIFY, kFreshIntensify);
    leadsTo(kBooks, PWN_INV_BOOK);
    leadsTo(kAttainments, PWN_ATTAINMENTS);
    leadsTo(kCardSouls, PWN_CARD_SOUL);
    onTap(layer(kTapArea).setSwallowsTouches(false), &Listener::btnClickedOutSideCallback);
}

void GWindowMainTopBar::fill() {
    // Must come before the guide step: the callback below toggles, so it unfolds the menu only if
    // the menu is folded now.
    hideMenu();
    const GameLogic_Guide& guide = logic<GameLogic_Guide>();
    if (guide.isOnNeedSpecialWndGuideStep()) {
        logInfo(".. GWindowMainTopBar. guide need special window. click it");
        // The callback places the menu by the strip's offset, so the strip goes back to its start
        // first.
        scrollView(kStrip).setOffset({});
        listener().btnTiShengCallback();
        listener().playButtonClickSound();
    }
    if (guide.isOnNeedSpecialWndBottomBarGuideStep()) {
        logInfo(".. GWindowMainTopBar. guide need special window. move it2");
        scrollView(kStrip).setOffset({});
    }
    node(kNewMessage).parent().setVisible(contact().getNewMsgNum() > 0);
}

void GWindowMainTopBar::scrollBy(float distance) const {
    const ScrollHandle strip = scrollView(kStrip);
    strip.setOffset(strip.offset() + engine::Point{distance, 0});
}

void GWindowMainTopBar::hideMenu() {
    // An unfolding that is still running would scale the menu up again, so it is stopped before
    // the scale is set.
    node(kMenu).stopActions().setScale(0);
    m_menuShown = false;
    m_toggledByThisTap = false;
}
