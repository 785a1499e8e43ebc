/*
 * Runs a game of striking pots for an item: the player picks a pot, the request goes out, and the
 * outcome is played as an animation on that pot. The kept ExploreRecord drives the screen. A price
 * record sets up the pots, and an outcome record makes fill start the animation. onBeforeFrame
 * ends the wait and then opens an award window or the fail window. m_busy blocks further picks
 * from the tap until that point.
 */
#include "gamemain/windows/quality/explore.h"

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/platform/clock.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag {
    kMoney = 1006,
    kPrice = 1007,
    kGoodsName = 1009,
    kCancel = 1010,
    // Pots, miss marks, pay-backs and prizes each take eight consecutive tags, one per pot. Pot 3
    // has 10013, 10023, 10033 and 10203.
    kFirstPot = 10010,
    kBeat = 10019,
    kFirstMissMark = 10020,
    kFirstPayBack = 10030,
    kFirstPrize = 10200,
};
enum FailTag { kFailText = 30000, kFailOk = 30001 };

constexpr TextId kPotWasEmpty{38};
constexpr std::string_view kBeatAnimation = "explore_beat.ani.xml";
constexpr int kPots = 8;
constexpr uint32_t kBeatMs = 1200;
constexpr float kOffScreenX = -1000;

}  // namespace

// Only the goods id is sent. The chosen pot stays on this side, where it decides on which pot the
// outcome is shown.
TapSound GWExploreItem_EventListener::btnBeatCallback(int pot) {
    GWindowExploreItem& screen = window();
    if (screen.m_busy) return TapSound::None;
    screen.startWaiting();
    logic<GameLogic_Hero>().sendExploreItem(screen.getUserData().goodsId);
    screen.m_chosenPot = pot;
    return TapSound::Click;
}

void GWExploreItem_EventListener::btnCancelCallback() {
    window().close();
}

GWindowExploreItem::GWindowExploreItem()
    : Screen({.name = "GWindowExploreItem", .layout = "exploreitem.layout.xml"}) {}

// Only a price record replaces the whole record. Another kind changes just the kind and the
// pay-back, so the goods, price and pot count of the offer survive for the next fill.
void GWindowExploreItem::setUserData(const ExploreRecord& record) {
    ExploreRecord& kept = getUserData();
    if (record.kind == ExploreRecord::kPrice) kept = record;
    kept.kind = record.kind;
    kept.payBack = record.payBack;
}

void GWindowExploreItem::onLoad() {
    for (int pot = 0; pot < kPots; ++pot) onTap(kFirstPot + pot, &Listener::btnBeatCallback, pot);
    onTap(kCancel, &Listener::btnCancelCallback);
}

void GWindowExploreItem::fill() {
    const ExploreRecord& explore = getUserData();
    // Lifts the lock of the pending request; doBeatAnimation locks again if there is an outcome to
    // play.
    m_busy = false;
    // Must come before doBeatAnimation, which looks the animation up by this name.
    animationMgr().loadAnimateEntity(kBeatAnimation);
    label(kMoney).setText(MiscUtils::printMoneyString(hero().getMoney()));
    label(kPrice).setNumber(explore.silverCount);
    label(kGoodsName).setText(itemTable().getItemName(explore.goodsId));
    for (int pot = 0; pot < kPots; ++pot) {
        // With a pot count of 5, pots 0 to 4 are shown and 5 to 7 hidden.
        node(kFirstPot + pot).setVisible(pot < explore.potCount);
        for (const int first : {kFirstMissMark, kFirstPayBack, kFirstPrize}) node(first + pot).hide();
    }
    node(kBeat).setX(kOffScreenX);
    if (explore.kind == ExploreRecord::kOutcome) doBeatAnimation();
}

void GWindowExploreItem::startWaiting() {
    m_busy = true;
    m_busySince = engine::tickCount();
}

void GWindowExploreItem::doBeatAnimation() {
    const ExploreRecord& explore = getUserData();
    const NodeHandle pot = node(kFirstPot + m_chosenPot).hide();
    // The closing fade of zero seconds leaves the beat invisible, so the opacity is restored
    // before each run.
    node(kBeat)
        .setPosition(pot.position())
        .setOpacity(255)
        .stopActions()
        .run(sequence(engine::animate(animationMgr().findAnimation(kBeatAnimation)), engine::fadeOut(0)));
    // Restarts the clock, so the wait counts from the start of the animation and not from the tap.
    startWaiting();
    if (!explore.isFound()) {
        node(kFirstMissMark + m_chosenPot).show();
        label(kFirstPayBack + m_chosenPot).show().setNumber(explore.payBack);
    } else if (explore.goodsId != item::kNone) {
        showItemIcon(node(kFirstPrize + m_chosenPot).show(), explore.goodsId);
    }
    sound().playSoundEffect(SOUND_EXPLORE_BEAT);
}

// Ends a wait when more than 1200 ms have passed and the beat has no action left: begun at 1000,
// it holds at 2200 and can end at 2201. The same lock covers the request. If no outcome has come
// by then, the player can simply pick again.
void GWindowExploreItem::onBeforeFrame() {
    if (!m_busy || engine::tickCount() - m_busySince <= kBeatMs) return;
    if (const engine::Node* beat = node(kBeat).get(); beat && beat->runningActionCount() > 0) return;
    // Cleared before the outcome is handled, so the next frame does not handle it again.
    m_busy = false;
    if (getUserData().kind == ExploreRecord::kOutcome) onBeatAnimationEnd();
}

void GWindowExploreItem::onBeatAnimationEnd() {
    // A copy, because the next line changes the kept record, and the outcome is still needed after
    // close.
    const ExploreRecord outcome = getUserData();
    // Back to the offer, so that a later fill does not play the same outcome again.
    getUserData().kind = ExploreRecord::kPrice;
    node(kBeat).setX(kOffScreenX);
    node(kFirstPot + m_chosenPot).show();
    node(kFirstMissMark + m_chosenPot).hide();
    node(kFirstPayBack + m_chosenPot).hide();
    if (outcome.isFound()) {
        close();
        const bool isEquipment = ItemTable::getItemType(outcome.goodsId) == ITEM_TYPE_EQUIP;
        windows().openWindow(isEquipment ? PWN_AWARD_EQUIP : PWN_AWARD_ITEM, outcome.goodsId);
    } else {
        // This screen stays open beneath, with its pot restored for another try. The fail window
        // receives only the pay-back.
        windows().openWindowWith<PWN_EXPLORE_ITEM_FAIL>(outcome.payBack);
        logInfo(".. GWindowExploreItem::onBeatAnimationEnd open fail wnd");
    }
}

void GWExploreItemFail_EventListener::btnOkCallback() {
    window().close();
}

GWindowExploreItemFail::GWindowExploreItemFail()
    : Screen({.name = "GWindowExploreItemFail", .layout = "exploreitem_fail.layout.xml", .modal = true}) {}

void GWindowExploreItemFail::onLoad() {
    onTap(kFailOk, &Listener::btnOkCallback);
}

void GWindowExploreItemFail::fill() {
    // The user data of this window is the pay-back itself, put into the text.
    label(kFailText).setText(localized(kPotWasEmpty, getUserData()));
}
