/*
 * Follows the world boss event from its schedule through the fight to the award. Times that the
 * server gives as seconds from now are stored as wall-clock moments, and `followSchedule` derives
 * the phase from them. A ranking answer that shows the boss dead ends the event, which also sets
 * an estimate of the next opening. Attack answers set the cool-down and hand the fight to the
 * combat module for playback. Entering the game scene resets everything, and the schedule must
 * then be asked for again.
 */
#include "gamemain/logic/boss/boss_logic.h"

#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/boss.h"

namespace {

constexpr int kSecondsPerDay = 86'400;
// A cool-down outside 1 to this many seconds is treated as none.
constexpr int kLongestCooldown = 179;
// Both limits count bytes, not characters, so text in a multi-byte script fits fewer characters.
constexpr size_t kMaxLineBytes = 127;
constexpr size_t kMaxNoticeBytes = 255;

constexpr TextId kBossIsDead{554}, kNoAward{564};
constexpr TextId kAwardWithNumber{560}, kSecondAward{561}, kThirdAward{562};

// Opening the window again passes it the part to redraw. The check keeps an answer from bringing
// up a battle screen that the player has left.
void redrawBattle(BossRedraw part) {
    if (windows().isOpenWindow(PWN_BOSS_MAIN)) windows().openWindow(PWN_BOSS_MAIN, part);
}

// Reads the first award unchecked, so the entry must have at least one; `listAwards` skips those
// that have none. An unknown type gives an empty text.
std::string describeAward(const qk::CGBAward& entry) {
    const auto [itemId, count] = GameLogic_AllActive::getItemIdAndCountByCAwards(entry.m_Awards[0]);
    const std::string name = itemTable().getItemName(itemId);
    switch (entry.m_Type) {
    case 1: return localized(kAwardWithNumber, entry.m_Data, name, count);
    case 2: return localized(kSecondAward, name, count);
    case 3: return localized(kThirdAward, name, count);
    default: return {};
    }
}

std::string listAwards(std::span<const qk::CGBAward> entries) {
    std::string text;
    int number = 0;
    for (const qk::CGBAward& entry : entries) {
        if (entry.m_Awards.empty()) continue;
        // Only entries that are listed count: of three entries with the second empty, the others
        // are numbered 1 and 2.
        ++number;
        // The break goes before each line but the first, so the text does not end in one. It
        // counts towards the line's limit: "\r\n2." takes 4 of the 127 bytes.
        const std::string line =
            formatText(number == 1 ? "%d.%s" : "\r\n%d.%s", number, describeAward(entry));
        text += engine::utf8::cutToBytes(line, kMaxLineBytes);
    }
    // Two full lines take 254 bytes, so a third would be cut to a single byte at most.
    return std::string(engine::utf8::cutToBytes(text, kMaxNoticeBytes));
}

}  // namespace

GameLogic_Boss::GameLogic_Boss() {
    using Self = GameLogic_Boss;
    PacketDispatcher& net = dispatcher();
    net.registerAnswerHandler(this, &Self::recvRankingAndBossInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvBossActiveInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvBeginTimeAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetAwardAns, {.holds = holding::kAwards});
    // One id asks for the bonus and buys it: only a purchase holds the money (see `sendBestirReq`).
    net.registerAnswerHandler(this, &Self::recvBestirAns);
    net.registerAnswerHandler(this, &Self::recvCombatBossAns, {.holds = holding::kFight});
    net.registerAnswerHandler(this, &Self::recvClearCombatCDAns, {.holds = holding::kMoney});
    logInfo("GameLogic_Boss init..ok");
}

// The schedule

void GameLogic_Boss::sendBossActiveInfoReq() {
    logInfo("sendBossActiveInfoReq");
    dispatcher().sendMsg(qk::CReqGetGBActiveStatus{});
}

// The flag is set by the answer, not by the request, so a call made before the answer comes asks
// again.
void GameLogic_Boss::askScheduleUnlessKnown() {
    if (!m_scheduleKnown) dispatcher().sendMsg(qk::CReqGetGBActiveStatus{}, {.atOnce = true});
}

void GameLogic_Boss::recvBossActiveInfoAns(const qk::CAnsGetGBActiveStatus& answer) {
    // After the end, an opening that is not in the future would make `followSchedule` go back to
    // gathering or fighting. Such an answer is dropped whole, and the estimate from `announceEnd`
    // stays.
    if (m_activeStatus == EBS_END && answer.m_ToOpenTime <= 0) {
        logError("------error--------boss active end,m_ToOpenTime should bigger than 0----------");
        return;
    }
    const int64_t now = engine::wallTime();
    m_scheduleKnown = true;
    m_activeBeginTimeInDay = answer.m_OpenTime;
    m_activeLastTime = answer.m_LastTime;
    // The offset may be negative: -60 means that the event opened a minute ago, and the gathering
    // has 120 seconds left.
    m_activeBeginTime = now + answer.m_ToOpenTime;
    m_lastRank = answer.m_LastRank;
    m_couldGetAward = answer.m_bCanGet == 1;
    m_bossId = answer.m_BossId;
    m_combatCD = now + answer.m_AttackCDTime;
    // Must come after the opening and the length are stored, as it reads both.
    followSchedule();
    windows().updateWindow(PWN_BOSS_ACTIVE);
}

// With an opening at 1000 and a fight of 600 seconds, the players gather from 1000 and fight from
// 1180. `m_combatBeginTime` is 1180 during the gathering and 1780, the fight's end, after that.
// While waiting it is left as it was. `EBS_END` is not derived from time here, so calling this
// after the end replaces that status.
void GameLogic_Boss::followSchedule() {
    const int64_t now = engine::wallTime();
    const int64_t fightBegins = m_activeBeginTime + kGatheringSeconds;
    if (now < m_activeBeginTime) {
        m_activeStatus = EBS_WAIT;
    } else if (now < fightBegins) {
        m_activeStatus = EBS_READY;
        m_combatBeginTime = fightBegins;
    } else {
        m_activeStatus = EBS_BEGIN;
        m_combatBeginTime = fightBegins + m_activeLastTime;
    }
}

void GameLogic_Boss::sendBeginTimeReq() {
    logInfo("sendBeginTimeReq");
    dispatcher().sendMsg(qk::CReqGetGBStartTime{});
}

void GameLogic_Boss::recvBeginTimeAns(const qk::CAnsGetGBStartTime& answer) {
    m_combatBeginTime = engine::wallTime() + answer.m_ToStartTime;
    // Any other value leaves the phase as it was and corrects only the time.
    if (answer.m_bOpen == 1) m_activeStatus = EBS_BEGIN;
}

void GameLogic_Boss::announceEnd(TextId notice) {
    // Counts back from now to this event's opening and adds a day. A fight of 600 seconds that
    // ends at 1780 gives 1000 + 86400 = 87400. This is exact when the fight ran its full length,
    // and the next accepted schedule answer replaces it.
    m_activeBeginTime = engine::wallTime() - m_activeLastTime - kGatheringSeconds + kSecondsPerDay;
    windows().updateWindow(PWN_BOSS_ACTIVE);
    const std::string text = localized(notice);
    // The text is stored even if the box is not opened now, for the award windows to show it
    // later.
    windows().setWindowUserData<PWN_MSG_BOX>(
        {.text = std::string(engine::utf8::cutToBytes(text, kMaxNoticeBytes))});
    // A fight's award list, or the list of what the event awards, that stands over the field shows the notice
    // as the player closes it: the end is told where the fight was.
    if (!windows().isOpenWindow(PWN_COMBAT_WIN) && !windows().isOpenWindow(PWN_BOSS_GET_AWARD))
        MsgBox(MSGBOX_NOTICE);
}

// The fight

void GameLogic_Boss::sendRankingAndBossInfoReq() {
    logInfo("sendRankingAndBossInfoReq");
    dispatcher().sendMsg(qk::CReqGetGBHurtRank{});
}

void GameLogic_Boss::recvRankingAndBossInfoAns(const qk::CAnsGetGBHurtRank& answer) {
    m_bossTotalHealth = answer.m_BossLife;
    m_bossCurHealth = answer.m_BossLastLife;
    m_ranking.clear();
    for (const qk::CGBRankItemEx& entry : answer.m_RankList)
        m_ranking.push_back({entry.m_Rank, entry.m_Hurt, entry.m_Nick.Get()});
    redrawBattle(BOSS_REDRAW_ALL);

    // A total of 0 means that no boss health is known, so 0 of 0 does not count as a kill.
    if (m_bossTotalHealth > 0 && m_bossCurHealth < 1) {
        m_activeStatus = EBS_END;
        announceEnd(kBossIsDead);
    }
}

const sRankInfo* GameLogic_Boss::getRankDataByIndex(int index) const {
    // The sign is checked before the cast, which would turn a negative index into a huge one.
    return index >= 0 && index < getRankListSize() ? &m_ranking[static_cast<size_t>(index)] : nullptr;
}

void GameLogic_Boss::sendBestirReq(int kind) {
    logInfo("sendBestirReq");
    // The query changes nothing, so the player does not wait for it: the battlefield stays his meanwhile.
    const Holdings holds = kind == BESTIR_QUERY ? 0 : holding::kMoney;
    dispatcher().sendMsg(qk::CReqGBCrazy{.m_Type = static_cast<int16_t>(kind)}, {.holds = holds});
}

// The bonus touches neither the ranking nor the boss's health, so those parts are not redrawn.
void GameLogic_Boss::recvBestirAns(const qk::CAnsGBCrazy& answer) {
    m_addPercent = answer.m_AddPercent;
    redrawBattle(BOSS_REDRAW_OTHERS);
}

void GameLogic_Boss::sendCombatBossReq() {
    logInfo("sendCombatBossReq");
    dispatcher().sendMsg(qk::CReqGBAttack{});
}

void GameLogic_Boss::recvCombatBossAns(const qk::CAnsGBAttack& answer) {
    m_hurt = answer.m_Hurt;
    // A value of 30 blocks the next attack for 30 seconds; 0 or 180 lets the player attack at
    // once.
    const bool coolsDown = answer.m_AttackCD >= 1 && answer.m_AttackCD <= kLongestCooldown;
    m_combatCD = engine::wallTime() + (coolsDown ? answer.m_AttackCD : 0);

    CombatAwards awards = CombatAwards::from(answer.m_Awards);
    // Of several items only the last is passed on to be shown. The check is needed because an
    // empty list has no last item.
    if (!awards.items.empty()) awards.items = {awards.items.back()};
    logic<GameLogic_Combat>().playCombat(static_cast<uint32_t>(answer.m_CombatID), COMBAT_TYPE_BOSS, awards);
}

void GameLogic_Boss::sendClearCombatCDReq() {
    logInfo("sendClearCombatCDReq");
    dispatcher().sendMsg(qk::CReqGBClearAttackCD{});
}

void GameLogic_Boss::recvClearCombatCDAns(const qk::CAnsGBClearAttackCD&) {
    // A cool-down that ends now is over, so no separate flag is needed.
    m_combatCD = engine::wallTime();
}

// The award

void GameLogic_Boss::sendGetAwardReq(int type) {
    logInfo("sendGetAwardReq");
    dispatcher().sendMsg(qk::CReqGetGBAward{.m_Type = static_cast<int16_t>(type)});
}

void GameLogic_Boss::recvGetAwardAns(const qk::CAnsGetGBAward& answer) {
    // The right to the award stays as it was, so the player may ask again.
    if (answer.m_GBAwards.empty()) {
        ShowTip(kNoAward);
        return;
    }
    // Cleared before the update below, so that the event page is drawn without the award on offer.
    m_couldGetAward = false;
    MsgBoxWith(MSGBOX_NOTICE, {.text = listAwards(answer.m_GBAwards)});
    windows().updateWindow(PWN_BOSS_ACTIVE);
}

// Leaving `EBS_END` matters here: with it, the first schedule answer after the login could be
// dropped as contradictory.
void GameLogic_Boss::onEnterGameScene() {
    m_scheduleKnown = false;
    m_activeStatus = EBS_WAIT;
    m_activeBeginTimeInDay = 0;
    m_activeLastTime = 0;
    m_activeBeginTime = 0;
    m_combatBeginTime = 0;
    m_combatCD = 0;
    m_bossId = 0;
    m_bossTotalHealth = 0;
    m_bossCurHealth = 0;
    m_addPercent = 0;
    m_hurt = 0;
    m_lastRank = 0;
    m_couldGetAward = false;
    m_ranking.clear();
}
