/*
 * Shows when the boss event takes place and lets the player enter it or claim the award for the
 * last one. `fill` asks for the schedule if it is unknown and writes the hours, the last rank and
 * the buttons. Between fills `onBeforeFrame` keeps the countdown going and opens the entrance once
 * the start time is reached.
 */
#include "gamemain/windows/boss/boss_active.h"

#include "gamemain/data/hero.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/ui/timing.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kHours = 20002,
    kEnter = 20004,
    kLastRank = 20006,
    kExplain = 20007,
    kClaim = 20008,
    kCountdown = 20009
};
constexpr TextId kLevelTooLow{551}, kFromTo{552}, kRank{553}, kOpensIn{563};

constexpr int kFirstLevel = 20;
constexpr int kLastEventAward = 1;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;

// The ready phase counts as well, so the entrance is open before the fight begins.
bool isRunning(const GameLogic_Boss& boss) {
    return boss.getActiveStatus() == EBS_READY || boss.getActiveStatus() == EBS_BEGIN;
}

}  // namespace

void GWBossActiveList_EventListener::btnEnterCallback() {
    // Below level 20 the tap ends with the tip: no window opens and nothing is requested.
    if (hero().getRoleLevel() < kFirstLevel) {
        ShowTip(kLevelTooLow);
        return;
    }
    windows().openWindow(PWN_BOSS_MAIN, BOSS_REDRAW_ALL);
    auto& boss = logic<GameLogic_Boss>();
    boss.sendBeginTimeReq();
    boss.sendRankingAndBossInfoReq();
    boss.sendBestirReq(BESTIR_QUERY);
}

void GWBossActiveList_EventListener::btnGetAwardCallback() {
    logic<GameLogic_Boss>().sendGetAwardReq(kLastEventAward);
}

GWindowBossActive::GWindowBossActive()
    : Screen({.name = "GWindowBossActive", .layout = "bossactive.layout.xml"}) {}

void GWindowBossActive::onLoad() {
    onTap(kEnter, &Listener::btnEnterCallback);
    onTap(kClaim, &Listener::btnGetAwardCallback);
    onTap(kExplain, [] { windows().openWindow(PWN_BOSS_GET_AWARD); });
}

void GWindowBossActive::fill() {
    if (!isRefreshing()) logic<GameLogic_Boss>().askScheduleUnlessKnown();
    updatecontent();
}

void GWindowBossActive::updatecontent() {
    const auto& boss = logic<GameLogic_Boss>();
    const int64_t from = boss.getActiveBeginTimeInDay();
    // The event lasts from the gathering to the end of the fight, which alone the server's length covers.
    const int64_t to = from + GameLogic_Boss::kGatheringSeconds + boss.getActiveLastTime();
    // The times are seconds of the day: 73800 gives 73800 / 3600 = 20 hours and 1800 / 60 = 30
    // minutes.
    label(kHours).setText(
        localized(kFromTo, from / kHour, from % kHour / kMinute, to / kHour, to % kHour / kMinute));
    // A rank of zero or less leaves the label as it was.
    if (boss.getLastRank() > 0) label(kLastRank).setText(localized(kRank, boss.getLastRank()));
    button(kEnter).setEnabled(isRunning(boss));
    button(kClaim).setEnabled(boss.getCouldGetAward());
}

void GWindowBossActive::onBeforeFrame() {
    if (!isOpen()) return;
    auto& boss = logic<GameLogic_Boss>();
    const int64_t left = secondsUntil(boss.getActiveBeginTime());
    if (!isRunning(boss) && left == 0) {
        // Comes before the status is read again below, so that the countdown can vanish in the
        // same frame. The button is enabled here because no `fill` need follow.
        boss.followSchedule();
        button(kEnter).setEnabled(true);
    }
    const LabelHandle countdown = label(kCountdown).setVisible(!isRunning(boss));
    // 3725 seconds are shown as 1 hour, 125 / 60 = 2 minutes and 5 seconds.
    if (!isRunning(boss))
        countdown.setText(localized(kOpensIn, left / kHour, left % kHour / kMinute, left % kMinute));
}
