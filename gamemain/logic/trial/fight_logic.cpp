/*
 * Keeps the client's picture of the trial: the counters, the buffs on offer and in force, the
 * opponents and a ranking. Requests go out through the dispatcher, and each answer replaces its
 * part of the state and then updates the windows that show it; the getters only read what came
 * last. A run counts as under way while the current step is above 0, and that decides whether the
 * gate or the challenge window is shown. A fight's answer plays the combat, asks for new counters
 * and opponents, and leaves its result for the result window. Entering the game scene clears
 * everything.
 */
#include "gamemain/logic/trial/fight_logic.h"

#include <algorithm>

#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/trial/trial_result.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/trial.h"

namespace {

// `resultOf` cuts longer award lists to this length.
constexpr size_t kMostAwards = 8;
// The one value of `m_combatRet` that keeps the challenge window open; any other leads back to the
// gate.
constexpr int kRunGoesOn = 1;

// Backs the four readers by index. The pointer leads into the vector itself, so it must not be
// kept past the next change of that list.
template <class Entry>
const Entry* entryAt(const std::vector<Entry>& list, int index) {
    // `std::ssize` is signed, so the comparison holds for an empty list as well. With three
    // entries, 0 to 2 give a pointer, -1 and 3 give null.
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

std::vector<sBuffData> buffsOf(std::span<const qk::CBufItem> sent) {
    std::vector<sBuffData> buffs;
    for (const qk::CBufItem& buff : sent) buffs.push_back({buff.m_BufType, buff.m_Value});
    return buffs;
}

TrialResult resultOf(const qk::CAnsBloodyCombat& answer) {
    // Types above the last known kind are treated as the end of the run: 2 stays `kRunLost`, while
    // 7 becomes 3, `kRunEnded`.
    const auto kind = static_cast<TrialResult::Kind>(std::min<int>(answer.m_type, TrialResult::kRunEnded));
    AwardList awards = MiscUtils::toAwardList(answer.m_awards);
    // The minimum lets `resize` only shorten the list: 11 awards become 8, and 5 stay 5 without
    // empty ones being added.
    awards.resize(std::min(awards.size(), kMostAwards));
    // A won stage shows the stars of that stage, every other kind those of the run. If a fight
    // brings 3 stars and the run stands at 12, `kStageWon` shows 3 and `kRunLost` shows 12;
    // `totalStars` is 12 in both cases.
    return {.kind = kind,
            .starsShown = kind == TrialResult::kStageWon ? answer.m_getStar : answer.m_curStar,
            .enemyId = answer.m_enemyID,
            .stage = answer.m_curStage,
            .totalStars = answer.m_curStar,
            .rank = answer.m_currRank,
            .awards = std::move(awards)};
}

}  // namespace

GameLogic_Fight::GameLogic_Fight() {
    using Self = GameLogic_Fight;
    PacketDispatcher& net = dispatcher();
    using namespace holding;
    // The server sends the trial's counters also unasked, when a try comes back (they are asked for once at
    // a time), and the buff choices only so.
    net.registerAnswerHandler(this, &Self::recvFightInfoAns, {.refresh = true, .pushed = true});
    // Bound as a plain packet and not as an answer, since the buff choices arrive unasked.
    net.registerPacketHandler(this, &Self::recvBuffListAns);
    net.registerAnswerHandler(this, &Self::recvSetBuffAns, {.holds = kFight});
    net.registerAnswerHandler(this, &Self::recvMonsterListAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvMyBuffListAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvRankTableAns);
    net.registerErrorMsgHandler(qk::kMsgGetBloodyRankList, this, &Self::recvRankTableErr);
    net.registerAnswerHandler(this, &Self::recvBloodyCombatAns, {.holds = kAll});
    net.registerErrorMsgHandler(qk::kMsgBloodyCombat, this, &Self::recvBloodyCombatErr);
    logInfo("GameLogic_Fight init..ok");
}

const sBuffData* GameLogic_Fight::getBuffByIndex(int index) const {
    return entryAt(m_buffChoices, index);
}

const sBuffData* GameLogic_Fight::getMyBuffByIdx(int index) const {
    return entryAt(m_ownBuffs, index);
}

const FightMonster* GameLogic_Fight::getMonsterByIdx(int index) const {
    return entryAt(m_monsters, index);
}

const FightRankItem* GameLogic_Fight::getRankItemByIdx(int index) const {
    return entryAt(m_ranks, index);
}

void GameLogic_Fight::sendFightInfoReq() {
    logInfo("----------------sendFightInfoReq()-------------------");
    dispatcher().sendMsg(qk::CReqBloodyGetInfo());
}

void GameLogic_Fight::askFightInfoUnlessKnown() {
    // `recvFightInfoAns` sets the flag for pushed counters too, so after a push the gate asks for
    // nothing. `onEnterGameScene` clears it.
    if (!m_infoKnown) dispatcher().sendMsg(qk::CReqBloodyGetInfo(), {.atOnce = true});
}

void GameLogic_Fight::recvFightInfoAns(const qk::CAnsBloodyGetInfo& answer) {
    logInfo(
        "----------------recvFightInfoAns(m_lastTimes = %d,m_todayTop = %d,m_historyTop = "
        "%d)-------------------",
        answer.m_lastTimes, answer.m_todayTop, answer.m_historyTop);
    // All counters are stored before the windows are looked at, because the choice below reads the
    // new step.
    setRemainTimes(answer.m_lastTimes);
    setTodayHighest(answer.m_todayTop);
    setHistoryHighest(answer.m_historyTop);
    setCurStep(answer.m_curStep);
    setTodayTotal(answer.m_curHasGet);
    m_infoKnown = true;
    // The gate makes way for the run under way, unless the player reads the ranking over it.
    if (getCurStep() > 0 && windows().isOpenWindow(PWN_FIGHT) &&
        !windows().isOpenWindow(PWN_FIGHT_TOP_LIST)) {
        // The gate closes first, then the challenge window opens with the argument that asks for
        // the next opponent. In every other case both windows are merely updated.
        windows().closeWindow(PWN_FIGHT);
        windows().openWindow(PWN_FIGHT_CHALLENGE, kOpenChallengeAfresh);
    } else {
        windows().updateWindow(PWN_FIGHT);
        windows().updateWindow(PWN_FIGHT_CHALLENGE);
    }
}

void GameLogic_Fight::sendBuffListReq() {
    dispatcher().sendMsg(qk::CReqGetBufInfo());
}

void GameLogic_Fight::recvBuffListAns(const qk::CAnsGetBufInfo& answer) {
    logInfo("----------------recvBuffListAns(size = %d)-------------------", answer.m_BufInfo.size());
    m_buffChoices = buffsOf(answer.m_BufInfo);
    // Comes with the buff choices and not with the rankings; any value but 1 means not ranked.
    setYestodayRank(answer.m_Byte1 == 1);
    windows().updateWindow(PWN_FIGHT);
}

void GameLogic_Fight::sendSetBuffReq(std::span<const int> types) {
    logInfo("----------------sendSetBuffReq(len = %d)-------------------", types.size());
    qk::CReqBloodySetBuf request;
    for (size_t index = 0; index < types.size(); ++index) {
        logInfo("----------------sendSetBuffReq(pBuffType[%d] = %d)-------------------", index, types[index]);
        // Each type is sent as one byte, so only 0 to 255 arrive unchanged.
        request.m_bufType.AddOneItem(static_cast<uint8_t>(types[index]));
    }
    dispatcher().sendMsg(request);
}

void GameLogic_Fight::recvSetBuffAns(const qk::CAnsBloodySetBuf&) {
    logInfo("----------------recvSetBuffAns()-------------------");
    // The answer carries no step that is read here, so the run is marked as begun locally. Until
    // new counters arrive, this is what makes `getCurStep` report a run under way.
    setCurStep(1);
    windows().updateWindow(PWN_FIGHT_CHALLENGE);
}

void GameLogic_Fight::sendMonsterListReq() {
    dispatcher().sendMsg(qk::CReqGetBloodyEnemyData());
}

void GameLogic_Fight::recvMonsterListAns(const qk::CAnsGetBloodyEnemyData& answer) {
    logInfo("GameLogic_Fight::recvMonsterListAns. cnt:%d heroid:%d", answer.m_diffInfo.size(),
            answer.m_heroID);
    // Every entry gets the same hero, as the answer names one opponent; the entries differ in
    // difficulty and stars.
    m_monsters.clear();
    for (const qk::CBloodyDiffItem& way : answer.m_diffInfo)
        m_monsters.push_back({answer.m_heroID, way.m_Difficulty, way.m_star});
    // Puts the richer of the first and third entries in front: stars 1, 2, 3 become 3, 2, 1. The
    // second is neither compared nor moved, and shorter lists stay as they came. After a swap an
    // index no longer follows the server's order.
    if (m_monsters.size() >= 3 && m_monsters[0].stars < m_monsters[2].stars)
        std::swap(m_monsters[0], m_monsters[2]);
    windows().updateWindow(PWN_FIGHT_CHALLENGE);
}

void GameLogic_Fight::sendMyBuffListReq() {
    dispatcher().sendMsg(qk::CReqGetBloodyCurBuff());
}

void GameLogic_Fight::recvMyBuffListAns(const qk::CAnsGetBloodyCurBuff& answer) {
    logInfo("recvMyBuffListAns. cnt: %d", answer.m_BufInfo.size());
    m_ownBuffs = buffsOf(answer.m_BufInfo);
    windows().updateWindow(PWN_FIGHT_CHALLENGE);
}

void GameLogic_Fight::sendRankTableReq(int section, bool yesterday) {
    const std::pair ranking(section, yesterday);
    // Asking for another section or day lifts the pause, so switching lists is not held up;
    // repeating the same one within the pause is dropped by `pass` below. The new pair is stored
    // either way. The first request after login also differs, since the cleared pair has section 0
    // and sections count from 1.
    if (std::exchange(m_askedRanking, ranking) != ranking) m_rankRequests.reset();
    if (!m_rankRequests.pass()) return;
    // The answer names neither: a request for another list waits for the one before it.
    const bool sent = dispatcher().sendMsg(
        qk::CReqGetBloodyRankList{.m_Section = static_cast<uint8_t>(section), .m_ListType = yesterday},
        {.subject = section * 2 + yesterday});
    // `pass` has already started the pause, and without this a request that never left would block
    // the next try for two minutes.
    if (!sent) m_rankRequests.reset();
}

void GameLogic_Fight::recvRankTableAns(const qk::CAnsGetBloodyRankList& answer) {
    const int64_t asked = dispatcher().answered().subject;
    // Undoes the packing of `sendRankTableReq`: section 3 of yesterday was sent as 3 * 2 + 1 = 7,
    // and 7 / 2 gives 3 with a remainder of 1. It is taken from the answered request and not from
    // `m_askedRanking`, which may already name a later one.
    m_ranksOf = {static_cast<int>(asked / 2), asked % 2 == 1};
    m_ranks.clear();
    for (const qk::CBloodyRankItem& row : answer.m_List) {
        m_ranks.push_back({row.m_Rank, std::string(row.m_Nick), row.m_Uid, row.m_Level, row.m_Star,
                           row.m_Step, row.m_Gold});
    }
    setCurrRank(answer.m_Rank);
    setYesDayRank(answer.m_YesdayRank);
    logInfo("recvRankTableAns . size:%d", m_ranks.size());
    windows().updateWindow(PWN_FIGHT_TOP_LIST);
}

void GameLogic_Fight::recvRankTableErr(const qk::CErrorAns& refusal) {
    // Nothing was shown for it, so the player may ask again at once.
    m_rankRequests.reset();
    showServerError(refusal.m_stResult.iResultID);
}

// The selection travels as one byte, so it must lie within 0 to 255.
bool GameLogic_Fight::sendBloodyCombatReq(int selection) {
    return dispatcher().sendMsg(qk::CReqBloodyCombat{.m_Select = static_cast<uint8_t>(selection)});
}

void GameLogic_Fight::recvBloodyCombatErr(const qk::CErrorAns& refusal) {
    // The guardian was not fought: the screen offers the attack again.
    windows().updateWindow(PWN_FIGHT_CHALLENGE);
    showServerError(refusal.m_stResult.iResultID);
}

void GameLogic_Fight::recvBloodyCombatAns(const qk::CAnsBloodyCombat& answer) {
    logic<GameLogic_Combat>().playCombat(answer.m_CombatID, COMBAT_TYPE_BLOODY);
    // Asked for after every fight, whether the run goes on or not, as stars, step and opponents
    // may all have changed.
    sendFightInfoReq();
    sendMonsterListReq();

    const TrialResult result = resultOf(answer);
    logInfo("fight award:%d  serv:%d. target id:%d. type:%d curRank:%d", result.awards.size(),
            result.awards.size(), answer.m_enemyID, answer.m_type, answer.m_currRank);
    // Only stored here; this method does not open the result window itself. It is done before the
    // early return, so that a fight within a run leaves its result too.
    windows().setWindowUserData<PWN_FIGHT_RESULT>(result);
    if (answer.m_combatRet == kRunGoesOn) return;
    windows().closeWindow(PWN_FIGHT_CHALLENGE);
    windows().openWindow(PWN_FIGHT, TRIAL_COUNTERS);
}

// Returns the trial to its state before any answer, so that nothing from an earlier login shows.
// Clearing `m_infoKnown` makes the gate ask again, and resetting the throttle lets the first
// ranking request through. A field added to the class for server data needs its reset here.
void GameLogic_Fight::onEnterGameScene() {
    m_infoKnown = false;
    m_remainTimes = 0;
    m_historyHighest = 0;
    m_todayHighest = 0;
    m_curStep = 0;
    m_todayTotal = 0;
    m_rankedYesterday = false;
    m_currRank = 0;
    m_yesterdayRank = 0;
    m_buffChoices.clear();
    m_ownBuffs.clear();
    m_monsters.clear();
    m_ranks.clear();
    m_askedRanking = {};
    m_ranksOf = {};
    m_rankRequests.reset();
}
