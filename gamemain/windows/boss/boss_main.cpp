/*
 * Runs the screen of a world boss fight from the status, times and health that the boss logic
 * holds. Each frame looks at the status, counts down to the end of the gathering or of the fight,
 * and moves the status on when the time is up. During the fight a timer keeps asking for ranking
 * and boss data, and open() with a redraw argument then repaints just the parts it names. The
 * right to attack is worked out when the buttons are painted and read again at the tap.
 */
#include "gamemain/windows/boss/boss_main.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/platform/clock.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/timing.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kBoss = 1001,
    kPhase = 1003,
    kPhaseTimer = 1004,
    kLowLife = 1005,
    kAttack = 1007,
    kBonus = 1009,
    kPlainBestir = 1011,
    kVipBestir = 1012,
    kCooldown = 1013,
    kExplain = 10001,
    kBack = 10002,
    kOwnHurtGroup = 10061,
    kNoHurt = 10062,
    kRanking = 10063,
    kAttackPicture = 10071,
    kLifeBar = 10101,
    kLife = 10102,
    kClearCooldown = 10131,
    kCooldownTimer = 10132,
    kOwnHurt = 100612,
    kRow = 100631,
    kRowName = 1006311,
    kRowHurt = 1006312,
};
constexpr TextId kTimeIsUp{555}, kVipTooLow{556}, kBonusIsFull{12114};

/// The entry screen stays open underneath, and its refresh must not bring it to the front.
constexpr int kZOrder = 1;
constexpr uint64_t kBossTarget = 1;
constexpr int kFirstPicturedBoss = 997, kLastPicturedBoss = 999;
constexpr int kFullBonus = 100;
constexpr int kFirstBestirVip = 4;

constexpr std::string_view kRefreshTimer = "ranking";
constexpr float kRefreshSeconds = 3;
/// From here down the bar blinks, and gets no shorter.
constexpr float kLowLifeShare = 0.2f;
constexpr float kBlinkSeconds = 0.3f;

constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0};
/// The last is for all further rows.
constexpr std::array<engine::Color, 4> kRowColors{{kRed, {142, 255, 255}, kGreen, {184, 178, 123}}};

GameLogic_Boss& boss() {
    return logic<GameLogic_Boss>();
}

std::string bossPicture(std::string_view name) {
    return formatText("%sboss/%s.png", WindowManager::getImagePath(), name);
}

// Damage with its share of the boss's full health: 2500 out of 100000 reads "2500 (2.50%)". A
// total of 0, as before any boss data is there, counts as 1, so nothing is divided by zero.
std::string hurtText(int hurt) {
    return formatText("%d (%.2f%%)", hurt, 100.0 * hurt / std::max(boss().getBossTotalHealth(), 1));
}

// The share of life that the bar shows, from 0.2 to 1. With 300 of 1000 left it is 0.3; with 100
// of 1000 it is held at 0.2. A total of 0 gives 0.2 as well, so a boss without data looks like one
// that is nearly dead.
float lifeShare() {
    const int total = boss().getBossTotalHealth();
    const double share = total > 0 ? static_cast<double>(boss().getBossCurHealth()) / total : 0;
    return std::clamp(static_cast<float>(share), kLowLifeShare, 1.0f);
}

void UpdateRankScheduleFunc(float seconds) {
    logInfo("--------UpdateRankScheduleFunc(dt = %f)-----------", seconds);
    // Only in the game: without a link each ask would bring its tip, and on a new link it would go out before
    // the game is taken back there, and wait for an answer that never comes.
    if (gameApp().getGameState() == GAME_STATE_IN_GAME) boss().sendRankingAndBossInfoReq();
}

}  // namespace

// Undoes what open() did to the activity bar, which is closed while this screen is shown.
void GWBossMainList_EventListener::btnBackCallback() {
    window().close();
    windows().openWindow(PWN_ACTIVE_BAR);
}

void GWBossMainList_EventListener::btnAttackCallback() {
    // The flag is the one showOthers() chose the button's picture by, so the tap and the picture
    // agree.
    if (window().m_mayAttack) logic<GameLogic_Combat>().runCombatVSTable(kBossTarget, COMBAT_TYPE_BOSS);
}

// Turns down what cannot work before the box asks the player. The full bonus is checked first, so
// at 100% everyone gets that tip, whatever their VIP level. Below that, level 3 is refused the VIP
// kind and level 4 gets the box, which is told the kind through its value.
void GWBossMainList_EventListener::btnBestirCallback(BestirKind kind) {
    if (boss().getAddPercent() >= kFullBonus)
        ShowTip(kBonusIsFull);
    else if (kind == BESTIR_VIP && hero().getVip() < kFirstBestirVip)
        ShowTip(kVipTooLow);
    else
        MsgBoxWith(MSGBOX_BOSS_BESTIR, {.value = kind});
}

GWindowBossMain::GWindowBossMain()
    : Screen({.name = "GWindowBossMain", .layout = "bossmain.layout.xml", .zOrder = kZOrder}) {}

void GWindowBossMain::onLoad() {
    onTap(kBack, &Listener::btnBackCallback);
    onTap(kExplain, [] { windows().openWindow(PWN_BOSS_GET_AWARD); });
    onTap(kAttack, &Listener::btnAttackCallback);
    onTap(kPlainBestir, &Listener::btnBestirCallback, BESTIR_PLAIN);
    onTap(kVipBestir, &Listener::btnBestirCallback, BESTIR_VIP);
    onTap(kClearCooldown, [] { MsgBox(MSGBOX_BOSS_CLEAR_CD); });
    node(kLowLife).hide();
    node(kCooldown).hide();
    detachTemplate(kRow);

    // Kept because both pictures are replaced later: setBossLayer() and showLife() go back to
    // these.
    with<engine::Sprite>(kBoss, [this](auto& picture) { m_layoutBoss = picture.spriteFrame(); });
    with<engine::Sprite>(kLifeBar, [this](auto& bar) { m_layoutBar = bar.texture(); });
    // A freshly loaded layout shows neither a chosen boss nor a blinking bar. If the old values
    // stayed, setBossLayer() would take the same boss for already shown and leave the layout's
    // picture there.
    m_shownBossId.reset();
    m_barBlinks = false;
}

bool GWindowBossMain::open(GameScene* scene) {
    windows().closeWindow(PWN_ACTIVE_BAR);
    // The time-up notice is told once in an opening; every ranking answer refreshes the screen.
    if (!isOpen()) m_timeUpAnnounced = false;
    return Screen::open(scene);
}

// Opens the screen or leaves it open, then repaints only the part asked for, or all three for
// BOSS_REDRAW_ALL. The nodes are touched only after a successful opening.
bool GWindowBossMain::open(int redraw, GameScene* scene) {
    if (!open(scene)) return false;
    const auto asked = [redraw](BossRedraw part) { return redraw == part || redraw == BOSS_REDRAW_ALL; };
    if (asked(BOSS_REDRAW_RANKING)) showRanking();
    if (asked(BOSS_REDRAW_BOSS)) {
        setBossLayer();
        showLife();
    }
    if (asked(BOSS_REDRAW_OTHERS)) showOthers();
    return true;
}

bool GWindowBossMain::close() {
    // runFight() starts this timer again when the screen is next open during a fight.
    if (engine::Node* ranking = getNodeByID(kRanking)) ranking->unschedule(kRefreshTimer);
    return Screen::close();
}

// Each frame

void GWindowBossMain::onBeforeFrame() {
    if (!isOpen()) return;
    switch (boss().getActiveStatus()) {
    case EBS_WAIT: close(); break;
    case EBS_READY: runGathering(); break;
    case EBS_BEGIN: runFight(); break;
    case EBS_END: announceTimeUp(); break;
    }
    showCooldown();
}

// Counts down to the start of the fight and, at zero, starts it here without waiting for the
// server.
void GWindowBossMain::runGathering() {
    const int64_t left = secondsUntil(boss().getCombatBeginTime());
    showPhase("wz2.2", kGreen, left);
    if (left > 0) return;
    boss().setActiveStatus(EBS_BEGIN);
    // From now on the same field holds the end of the fight, which runFight() counts down to. A
    // start at 1000 with a length of 600 becomes 1600. If the game slept until 1700, the next
    // frame finds that time past as well and ends the fight.
    boss().setCombatBeginTime(boss().getCombatBeginTime() + boss().getActiveLastTime());
    if (m_startTimeAsked.pass()) boss().sendBeginTimeReq();
    // Comes after the change of status, which decides whether the attack is open.
    showOthers();
}

void GWindowBossMain::runFight() {
    // This runs in every frame of the fight, so the timer is set only if it is not there yet;
    // setting it anew each time could keep it from ever reaching its three seconds.
    if (engine::Node* ranking = getNodeByID(kRanking); ranking && !ranking->isScheduled(kRefreshTimer)) {
        logInfo("----------------EBS_BEGIN(schedule)---------------");
        ranking->schedule(kRefreshTimer, kRefreshSeconds, UpdateRankScheduleFunc);
    }
    const int64_t left = secondsUntil(boss().getCombatBeginTime());
    showPhase("wz2", kRed, left);
    if (left > 0) return;
    boss().setActiveStatus(EBS_END);
    // At once: by the next frame, the entry screen would have opened the old event again.
    announceTimeUp();
}

void GWindowBossMain::announceTimeUp() {
    // The module itself announces a dead boss.
    if (boss().getBossCurHealth() < 1 || m_timeUpAnnounced) return;
    // Set before the announcement, so that a refresh it may cause does not tell it again.
    m_timeUpAnnounced = true;
    label(kPhaseTimer).setText(minutesCountdownText(0));
    boss().announceEnd(kTimeIsUp);
}

void GWindowBossMain::showPhase(const char* picture, engine::Color color, int64_t secondsLeft) {
    sprite(kPhase).setPicture(bossPicture(picture));
    label(kPhaseTimer).setColor(color).setText(minutesCountdownText(secondsLeft));
}

// Shows the wait between two attacks while it lasts. Once it is over, showOthers() runs in each
// frame, so the attack opens by the clock alone and needs no answer from the server.
void GWindowBossMain::showCooldown() {
    const int64_t left = secondsUntil(boss().getCombatCD());
    node(kCooldown).setVisible(left > 0);
    if (left > 0)
        label(kCooldownTimer).setText(minutesCountdownText(left));
    else
        showOthers();
}

// The three parts

void GWindowBossMain::showRanking() {
    // A player who has done no damage yet sees the other group in place of a zero.
    const bool hasHurt = boss().getHurt() > 0;
    showOnly(hasHurt ? kOwnHurtGroup : kNoHurt, {kOwnHurtGroup, kNoHurt});
    if (hasHurt) label(kOwnHurt).setText(hurtText(boss().getHurt()));

    const NodeHandle ranking = node(kRanking);
    const NodeHandle model = node(kRow);
    // The rows are built anew on each call, so the old ones have to go first or they would pile
    // up.
    ranking.removeAllChildren();
    for (int index = 0; index < boss().getRankListSize(); ++index) {
        const sRankInfo& entry = *boss().getRankDataByIndex(index);
        // The index is held at the last colour: the rows at 0, 1 and 2 have their own, and the row
        // at 7 uses entry 3 like the others after them.
        const engine::Color color = kRowColors[std::min(static_cast<size_t>(index), kRowColors.size() - 1)];
        const NodeHandle row = ranking.addCopy(model);
        // Rows go down from the template's place: with the template at y 200 and 30 high, the
        // third row stands at 140.
        row.setY(model.position().y - static_cast<float>(index) * model.size().height);
        row.label(kRowName).setColor(color).setText(formatText("%d.%s", entry.rank, entry.name));
        row.label(kRowHurt).setColor(color).setText(hurtText(entry.hurt));
    }
}

// Changes the picture only when the boss does, as each redraw of the boss comes through here. The
// empty optional differs from any id, so the first call after loading always paints. Ids from 997
// to 999 have their own picture; others get the layout's back.
void GWindowBossMain::setBossLayer() {
    const int id = boss().getBossId();
    if (std::exchange(m_shownBossId, id) == id) return;
    logInfo("-----setBossLayer(bossid = %d)----", id);
    if (id >= kFirstPicturedBoss && id <= kLastPicturedBoss)
        sprite(kBoss).setPicture(bossPicture(formatText("boss%d", id)));
    else
        with<engine::Sprite>(kBoss, [this](auto& picture) { picture.setSpriteFrame(m_layoutBoss); });
}

void GWindowBossMain::showLife() {
    const float share = lifeShare();
    // The share is clamped to this very constant, so at a fifth of the life or less the two are
    // equal and the comparison is exact.
    const bool isLow = share <= kLowLifeShare;
    node(kLowLife).setVisible(isLow);
    label(kLife).setVisible(!isLow).setText(
        formatText("%d/%d", boss().getBossCurHealth(), boss().getBossTotalHealth()));

    const engine::TexturePtr fullBar = engine::textures().load(bossPicture("xuetiaobai"));
    auto* bar = sprite(kLifeBar).as<engine::Sprite>();
    // Leaves before the blink state is changed, so a later call can still start or stop the
    // blinking.
    if (!bar || !fullBar) return;
    engine::Rect part = fullBar->bounds();
    // Cuts the bar from the left edge of the full picture: at a share of 0.3, a picture 200 wide
    // shows 60.
    part.size.width *= share;
    bar->setTextureRect(part);

    // Goes on only when the bar passes the limit, in either direction. Restarting the animation at
    // every answer would make the blinking stutter.
    if (std::exchange(m_barBlinks, isLow) == isLow) return;
    bar->stopAllActions();
    // Blinking may have stopped on the other picture, so the layout's own is put back.
    bar->setTexture(m_layoutBar);
    if (!isLow) return;
    // Both frames are cut to the same part. That part stays a fifth wide while the life is low, so
    // the frames remain right as the boss loses more. A full blink takes 0.6 seconds.
    const engine::Animation blink{
        .frames = {engine::SpriteFrame::cut(m_layoutBar, part), engine::SpriteFrame::cut(fullBar, part)},
        .secondsPerFrame = kBlinkSeconds};
    bar->run(engine::forever(engine::animate(std::make_shared<engine::Animation>(blink))));
}

// Decides whether the player may attack, which needs a running fight and a cooldown that lies in
// the past, and paints the button and the bonus to match. It has to run after each change of
// status or cooldown, because btnAttackCallback() looks only at the flag.
void GWindowBossMain::showOthers() {
    m_mayAttack = boss().getActiveStatus() == EBS_BEGIN && boss().getCombatCD() < engine::wallTime();
    sprite(kAttackPicture).setPicture(bossPicture(m_mayAttack ? "zhandou1" : "zhandou3"));
    label(kBonus).setText(formatText("%d%%", boss().getAddPercent()));
}
