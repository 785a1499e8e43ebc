/*
 * Shows two kinds of timed gift, the free boxes and a meal, each with a countdown. Opening with an
 * argument first asks the server for the current state; the plain open also brings up the activity
 * bar. Both windows rewrite their contents whenever the second changes, so a gift becomes
 * claimable without a new answer. Taps only send requests, and what is shown comes from the
 * module's data.
 */
#include "gamemain/windows/activity/timed_gifts.h"

#include "gamemain/data/item_ids.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/active_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/widgets/card_marks.h"
#include "gamemain/windows/common/digit_picture.h"
#include "gamemain/windows/common/main_bars.h"

namespace {

namespace box {
constexpr int kBack = 1001;
// Add the box's index to each.
constexpr int kOpen = 1010, kPicture = 1020, kReadyMark = 1030, kCountdown = 1040, kNoneLeft = 1050;
constexpr int kDigitGround = 1060, kDigit = 1070;
}  // namespace box

namespace meal {
enum Tag { kClaim = 1001, kCountdown = 1005 };
}

GameLogic_Active& gifts() {
    return logic<GameLogic_Active>();
}

}  // namespace

// The free boxes

void GWActiveBox_EventListener::btnGetCallback(int box) {
    gifts().sendGetActiveBoxReq(box);
}

void GWActiveBox_EventListener::btnBackCallback() {
    window().close();
    openFullScreen(PWN_HOME_PAGE);
    windows().openWindow(PWN_MAIN_TOP_BAR);
    windows().openWindow(PWN_HERO_BAR);
}

GWindowActiveBox::GWindowActiveBox()
    : Screen({.name = "GWindowActiveBox", .layout = "huodongbaoxiang.layout.xml"}) {}

void GWindowActiveBox::onLoad() {
    onTap(box::kBack, &Listener::btnBackCallback);
    for (int i = 0; i < GameLogic_Active::kBoxes; ++i) {
        onTap(box::kOpen + i, &Listener::btnGetCallback, i);
        // The item ids fall as the box index rises: box 2 takes its stars from the id two below
        // the bronze chest's.
        const int stars = itemTable().getItemStar(item::kBronzeChest - i);
        with<CardMarks>(box::kPicture + i, [stars](CardMarks& picture) { picture.setCardStar(stars); });
    }
}

bool GWindowActiveBox::open(int argument, GameScene* scene) {
    gifts().sendActiveBoxInfo();
    return Screen::open(argument, scene);
}

bool GWindowActiveBox::open(GameScene* scene) {
    // If the window did not open, the activity bar is not brought up either.
    if (!Screen::open(scene)) return false;
    windows().openWindow(PWN_ACTIVE_BAR);
    return true;
}

void GWindowActiveBox::onBeforeFrame() {
    if (m_second.changed()) updateWindowContent();
}

void GWindowActiveBox::updateWindowContent() const {
    for (int i = 0; i < GameLogic_Active::kBoxes; ++i) {
        // The conditions below rely on 0 for a time that has passed. With two left and 90 seconds
        // to wait only the countdown shows, at 0 the button and the mark replace it, and with none
        // left all three are hidden.
        const int64_t wait = secondsUntil(gifts().getActiveBoxReadyTime(i));
        const int left = gifts().getActiveBoxRemainCnt(i);
        node(box::kReadyMark + i).setVisible(left > 0 && wait == 0);
        node(box::kOpen + i).setVisible(left > 0 && wait == 0);
        label(box::kCountdown + i).setVisible(left > 0 && wait > 0).setText(daysCountdownText(wait));

        // Just one box shows its remaining number and the notice that none are left; for the
        // others an empty stock shows neither.
        const bool counted = i == GameLogic_Active::kCountedBox;
        node(box::kNoneLeft + i).setVisible(counted && left == 0);
        node(box::kDigitGround + i).setVisible(counted);
        const SpriteHandle digit = sprite(box::kDigit + i).setVisible(counted);
        if (counted) digit.setPicture(smallDigitPicture(left));
    }
}

// The meal

void GWJiaohuaji_EventListener::btnJoinCallback() {
    gifts().sendGetJiaohuajiAwardReq();
}

GWindowJiaohuaji::GWindowJiaohuaji()
    : Screen({.name = "GWindowJiaohuaji", .layout = "jiaohuajistart.layout.xml"}) {}

void GWindowJiaohuaji::onLoad() {
    onTap(meal::kClaim, &Listener::btnJoinCallback);
}

bool GWindowJiaohuaji::open(int, GameScene* scene) {
    logInfo("GWindowJiaohuaji open call");
    gifts().sendGetJiaohuajiInfoReq();
    // Names the base, so the overload below, which writes the contents and opens the bar, is not
    // run by this call.
    return Screen::open(scene);
}

bool GWindowJiaohuaji::open(GameScene* scene) {
    // This class does not override `fill`, so an opening or refresh writes the contents here and
    // does not wait for the next second.
    updateWindowContent();
    if (!Screen::open(scene)) return false;
    windows().openWindow(PWN_ACTIVE_BAR);
    return true;
}

void GWindowJiaohuaji::onBeforeFrame() {
    if (m_second.changed()) updateWindowContent();
}

void GWindowJiaohuaji::updateWindowContent() const {
    const int64_t wait = secondsUntil(gifts().getJiaohuajiBeginTime());
    label(meal::kCountdown).setText(countdownText(wait));
    // The time alone is not enough: the module must also allow the claim.
    node(meal::kClaim).setVisible(wait == 0 && gifts().getJiaohuajiGetEnable());
}
