/*
 * Runs the hub screen: formation slots, feature buttons and the badges that call for attention.
 * onLoad() binds each button once and gives the slot buttons their index as a tag. A fill redraws
 * the slots and brings up the chat bubble, while onBeforeFrame() renews the offers and badges
 * whenever the second watch reports a change. The slot tags are shared state: showSlot() rewrites
 * them, and the click callback reads them to decide what to open.
 */
#include "gamemain/windows/home/home_page.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/book/book_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/count_badge.h"
#include "gamemain/windows/common/formation_slots.h"
#include "gamemain/windows/home/navigation.h"

namespace {

enum Tag {
    kEntrancePage = 201,
    kFirstSlot = 1001,
    kSlotStride = 1000,
    kKickback = 10000,
    kStory = 10001,
    kBooks = 10002,
    kPvp = 10003,
    kInstances = 10004,
    kSeat = 10005,
    kArena = 10006,
    kTrials = 10007,
    kDecoration = 10008,
    kActivities = 10009,
    kBookBadge = 100022,
    kActivityBadge = 100092,
};

constexpr int kFirstActivity = 1;
constexpr float kDegreesPerSecond = 20;

// A completion time of 0 or less does not count as finished, and a book counts only once the clock
// has passed its time, not at the very moment.
int finishedBookCount() {
    const auto isFinished = [](const BookOnComposeItem& book) {
        return book.completeTime > 0 && book.completeTime < engine::wallTime();
    };
    return static_cast<int>(std::ranges::count_if(logic<GameLogic_Book>().composeList(), isFinished));
}

}  // namespace

// Works on the tag that showSlot() left, not on the button's place. With 3 usable slots and the
// third one empty, that button carries tag 0 and opens the first card, while the fourth keeps tag
// 3 and gets the explanation of its lock.
TapSound GWindowHomePage_EventListener::btnHeroClickedCallback(engine::Node& sender) {
    const int slot = sender.tag();
    if (slot >= hero().getCombatCardUsableNum()) {
        explainLockedSlot(slot);
        return TapSound::None;
    }
    openFullScreen(PWN_CARD_INFO, slot);
    return TapSound::Click;
}

TapSound GWindowHomePage_EventListener::btnStoryCallback() {
    // A second tap while the mission window is already open must not enter the story again.
    if (windows().isOpenWindow(PWN_MAIN_MISSION_INFO)) return TapSound::None;
    logic<GameLogic_Mission>().enterStory();
    return TapSound::Click;
}

TapSound GWindowHomePage_EventListener::btnPvpCallback() {
    if (!passesLevelGate(kFirstPvpLevel)) return TapSound::None;
    openFullScreen(PWN_PVP_MAIN, 0);
    windows().openWindow(PWN_HERO_BAR);
    return TapSound::Click;
}

void GWindowHomePage_EventListener::btnActivitiesCallback() {
    windows().openWindow(PWN_ACTIVE_BAR, kFirstActivity);
    activities().sendAllActivesReq(true, true);
}

GWindowHomePage::GWindowHomePage()
    : Screen({.name = "GWindowHomePage", .layout = "homepage.layout.xml", .zOrder = kHomeZOrder}) {}

void GWindowHomePage::onLoad() {
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot) {
        // The layout tags run 1001, 2001, 3001 and so on. Each is replaced by the slot index here,
        // so from now on the button is reached through its handle in m_slots, not by its layout
        // tag.
        m_slots[slot] = button(kFirstSlot + slot * kSlotStride).setTag(slot);
        onTap(m_slots[slot], &Listener::btnHeroClickedCallback);
    }
    onTap(kKickback, [] { windows().openWindow(PWN_ACTIVE_BAR, ACTIVE_ID_KICKBACK); });
    onTap(kStory, &Listener::btnStoryCallback);
    onTap(kBooks, [] { openFullScreen(PWN_BOOK_COMPOSE); });
    onTap(kPvp, &Listener::btnPvpCallback);
    onTap(kInstances, [] { ShowTip(kNotOpenYet); });
    onTap(kSeat, [] { openFullScreen(PWN_SEAT, 1); });
    onTap(kArena, [] { openFullScreen(PWN_ARENA); });
    onTap(kTrials, [] { windows().openWindow(PWN_FIGHT, 0); });
    onTap(kActivities, &Listener::btnActivitiesCallback);
    onTap(kEntrancePage, [] {
        accountPlatform().openEntrancePage();
    }).setVisible(accountPlatforms().getCurrAccountPlatID() == ACCOUNT_PLAT_MI);
    // The kickback button and both badges start from nothing, until showOffers() has real values
    // for them.
    node(kKickback).hide();
    showBadge(kBookBadge, 0);
    showBadge(kActivityBadge, 0);
}

void GWindowHomePage::fill() {
    updateHeroList();
    windows().updateWindow(PWN_MAIN_BOTTOM);
    windows().openWindow(PWN_DRAG_CHAT_LAYER);
}

void GWindowHomePage::onBeforeFrame() {
    // The watch is asked only while the page is open, so a closed page does no polling and sends
    // no requests from here.
    if (isOpen() && m_second.changed()) showOffers();
}

void GWindowHomePage::updateHeroList() const {
    logInfo("usableNum = %d ----------------------------", hero().getCombatCardUsableNum());
    // More usable slots than the page has buttons for leaves the whole list, decoration included,
    // as it was.
    if (hero().getCombatCardUsableNum() > Hero::kFormationSlots) return;
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot) showSlot(slot);
    // The old rotation is stopped first, because every fill comes through here and endless actions
    // would add up: two of them would turn at 40 degrees a second instead of 20.
    node(kDecoration).stopActions().run(engine::forever(engine::rotateBy(1, kDegreesPerSecond)));
}

void GWindowHomePage::showSlot(int slot) const {
    const ButtonHandle& place = m_slots[slot];
    auto* marks = place.as<CardButton>();
    if (!marks) return;
    const bool locked = slot >= hero().getCombatCardUsableNum();
    const ItemObject& card = *hero().getItem(HERO_FIELD_COMBAT_CARD, slot);
    place.parent().asSprite().setPicture(WindowManager::getImagePath() +
                                         (locked ? "card/gridlock.png" : "homepage/wujiang.png"));
    // An empty slot opens the formation at its first card.
    place.show().setTag(!locked && card.isEmpty() ? 0 : slot);
    // The frame and tag above are set for every slot, but the picture, stars and level need a real
    // card, so locked and empty slots leave here.
    if (locked || card.isEmpty()) return showNoCard(place);
    place.setPicture(itemTable().getItemIconFilePath(card.itemId));
    marks->setCardStar(card.getProperty()->getStar());
    marks->setEquipLev(card.getCardAttrEx().level);
}

void GWindowHomePage::showOffers() const {
    node(kKickback).setVisible(activities().getKickbackActiveBegin());
    showBadge(kBookBadge, finishedBookCount());
    // The sum is stored in the activity logic first, and the badge then reads it back, so that the
    // badge and other readers of the stored number agree.
    activities().setActiveNum(activities().sumActiveNums());
    showBadge(kActivityBadge, activities().getActiveNum());
    activities().checkSendAllActiveReq();
}

void GWindowHomePage::showBadge(int tag, int count) const {
    showCountBadge(label(tag), count);
}
