/*
 * Sends the requests of the tavern's lottery and of the guessing game, stores what the server
 * answers, and has the windows open or redraw. In the tavern, a bet count is priced, the player
 * picks a soul kind, and the draw that comes back is converted and handed to the window. In the
 * guessing game, an opponent is chosen, the punch is timed and sent, and its result leads to a new
 * status request. Senders and answer handlers meet in the members; the tick in m_punchAwaitedSince
 * decides whether a punch may go out.
 */
#include "gamemain/logic/lottery/lottery_logic.h"

#include <algorithm>
#include <utility>

#include "engine/platform/clock.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/saturate.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/lottery.h"

namespace {

constexpr int kSilverSubType = 1;
// Soul kinds 0, 1 and 2 travel as sub types 7, 8 and 9. toDraw takes this offset off and
// sendJiuguanLottReq puts it on.
constexpr int kFirstSoulSubType = 7;
constexpr int64_t kMsToPunch = 11'000;
constexpr TextId kRevivedForGold{451}, kRevivedFree{452};

/// The server counts from 1; an id that names no place gives none.
TavernDraw::Places toPlaces(const qk::CArray<int32_t, 6>& ids, int placeCount) {
    TavernDraw::Places places{};
    // The transform writes only as many entries as the answer holds. The rest would otherwise stay
    // 0, which is a real place.
    places.fill(TavernDraw::kNone);
    // With 24 places, id 1 becomes 0 and id 24 becomes 23, while 0 and 25 become kNone.
    std::ranges::transform(ids, places.begin(),
                           [=](int id) { return id >= 1 && id <= placeCount ? id - 1 : TavernDraw::kNone; });
    return places;
}

/// Puts three neighbours in the order in which the lamps pass them, also where they span place 0.
void orderAlongRing(std::span<int, 3> places) {
    // Once sorted, three neighbours span 2 unless they cross place 0. In {0, 1, 23} the gap
    // follows the second, so a rotation by 2 gives {23, 0, 1}; in {0, 22, 23} it follows the
    // first, and a rotation by 1 gives {22, 23, 0}.
    std::ranges::sort(places);
    if (places[2] - places[0] > 2)
        std::rotate(places.begin(), places.begin() + (places[1] - places[0] > 1 ? 1 : 2), places.end());
}

TavernDraw toDraw(const qk::CAnsGamble& answer) {
    TavernDraw draw{.litPlaces = toPlaces(answer.m_GridIDs, kTavernRingPlaces),
                    .winningBets = toPlaces(answer.m_GambleItemIDs, kTavernBetPlaces),
                    .luck = static_cast<TavernLuck>(answer.m_Lucky)};
    // Without a reward soulKind stays 0, which also stands for blue, so it takes soulCount to tell
    // that nothing was won.
    if (!answer.m_Rewards.empty()) {
        draw.soulKind = answer.m_Rewards[0].m_SubType - kFirstSoulSubType;
        draw.soulCount = saturate(answer.m_Rewards[0].m_ItemCount);
    }
    if (!answer.m_Rets.empty()) draw.silverBack = saturate(answer.m_Rets[0].m_ItemCount);
    // Entry 0 is the first lamp and stays in front; only entries 1 to 3 are put in ring order.
    if (draw.luck == TAVERN_THREE_NEIGHBOURS) orderAlongRing(std::span(draw.litPlaces).subspan<1, 3>());
    return draw;
}

void tellGuessScreen(GuessNews news) {
    // The news has to be in place before the redraw that shows it.
    windows().setWindowUserData<PWN_GUESS_MAIN>(news);
    windows().updateWindow(PWN_GUESS_MAIN);
}

}  // namespace

GameLogic_Lottery::GameLogic_Lottery() {
    using Self = GameLogic_Lottery;
    PacketDispatcher& net = dispatcher();
    using namespace holding;
    net.registerAnswerHandler(this, &Self::recvJiuguanLottAns, {.holds = kAwards});
    net.registerAnswerHandler(this, &Self::recvJiuguanLottCfgAns, {.refresh = true});
    // The draw waits for it: the bets that it prices stay as they are until the soul is picked.
    net.registerAnswerHandler(this, &Self::handleGetGambleInfoReq, {.holds = kMoney});
    net.registerAnswerHandler(this, &Self::recvGuessNpcListAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGuessNextNpcIdAns, {.refresh = true});
    // A round of the game waits for its deadline, not for the bag; the status comes also unasked.
    net.registerAnswerHandler(this, &Self::recvGuessPunchAns, {.each = true});
    net.registerAnswerHandler(this, &Self::recvGuessReviveAns, {.holds = kMoney});
    net.registerAnswerHandler(this, &Self::recvGuessStatusAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGuessTotalAwardAns, {.holds = kAwards});
    logInfo("GameLogic_Lottery init..ok");
}

// The tavern

void GameLogic_Lottery::sendJiuguanLottCfgReq() {
    dispatcher().sendMsg(qk::CReqGetGambleConf{});
}

void GameLogic_Lottery::askTavernConfigUnlessKnown() {
    if (!m_faceValuesKnown) dispatcher().sendMsg(qk::CReqGetGambleConf{}, {.atOnce = true});
}

void GameLogic_Lottery::recvJiuguanLottCfgAns(const qk::CAnsGetGambleConf& answer) {
    // Later answers still replace the values, but only the first since the login redraws the
    // tavern.
    const bool wasKnown = std::exchange(m_faceValuesKnown, true);
    m_faceValues = {answer.m_BlueSoulValue, answer.m_PurpleSoulValue, answer.m_OrangeSoulValue};
    // The tavern that opened without them shows what a bet costs.
    if (!wasKnown) windows().updateWindow(PWN_JIUGUAN);
    logInfo(".. recvJiuguanLottCfgAns %d %d %d", m_faceValues[0], m_faceValues[1], m_faceValues[2]);
}

int GameLogic_Lottery::getJiuguanCfgFaceValue(int soulKind) const {
    return soulKind >= 0 && soulKind < std::ssize(m_faceValues) ? m_faceValues[soulKind] : 0;
}

void GameLogic_Lottery::sendGetGambleInfoReq(int betCount) {
    logInfo("----------sendGetGambleInfoReq[%d]-------------", betCount);
    dispatcher().sendMsg(qk::CReqGetGambleInfo{.m_BetNum = betCount});
}

void GameLogic_Lottery::handleGetGambleInfoReq(const qk::CAnsGetGambleInfo& answer) {
    // Purple and orange are told apart by their position in the answer; the soul type that comes
    // with each is only logged.
    const qk::CSoulStatus& purple = answer.m_SoulStatus[0];
    const qk::CSoulStatus& orange = answer.m_SoulStatus[1];
    logInfo("------[%d,%d,%d,%d,%d,%d,%d]-------------", answer.m_HoldGold, purple.m_SoulType, purple.m_Num,
            purple.m_Cost, orange.m_SoulType, orange.m_Num, orange.m_Cost);
    hero().setGold(answer.m_HoldGold);
    m_purpleFreeNum = purple.m_Num;
    m_purpleCost = purple.m_Cost;
    m_orangeFreeNum = orange.m_Num;
    m_orangeCost = orange.m_Cost;
    // Opened last, so that the getters already give the new prices and free numbers.
    windows().openWindow(PWN_SOUL_TYPE_SELECT);
}

void GameLogic_Lottery::sendJiuguanLottReq(int soulKind) {
    qk::CReqGamble request{.m_Type = soulKind + kFirstSoulSubType};
    // All eight places are sent, also those without bets. The bets are kept afterwards, so another
    // draw without setCurrBetNum sends the same ones.
    for (int place = 0; place < kTavernBetPlaces; ++place)
        request.m_GambleItems.AddOneItem({place + 1, m_currBets[place]});
    dispatcher().sendMsg(request);
}

void GameLogic_Lottery::recvJiuguanLottAns(const qk::CAnsGamble& answer) {
    windows().openWindowWith<PWN_JIUGUAN>(toDraw(answer), TAVERN_PLAY_DRAW);
}

// The guessing game

void GameLogic_Lottery::sendGuessStatusReq() {
    dispatcher().sendMsg(qk::CReqGetGuessStatus{});
}

void GameLogic_Lottery::recvGuessStatusAns(const qk::CAnsGetGuessStatus& answer) {
    m_remainTimes = answer.m_LastGuessTimes;
    m_freeRevives = answer.m_LastFreeReviveTimes;
    m_totalAward = answer.m_CurGetSilver;
    // When this is set and a free revival is left, the end of this method sends a revival. Its
    // answer sets m_justRevived and asks for the status again; that next status only clears the
    // flag, and a later one may revive again.
    m_needRevive = answer.m_NeedRevive != 0;
    m_reviveCostGold = answer.m_ReviveCostGold;
    logInfo("guess game status. ramain times : %d   free revive : %d  totalaward : %d  needrevive : %d",
            m_remainTimes, m_freeRevives, m_totalAward, answer.m_NeedRevive);
    windows().updateWindow(PWN_GUESS_START);
    windows().updateWindow(PWN_GUESS_MAIN);
    // If a revival did not help, asking again would go on for ever.
    if (!std::exchange(m_justRevived, false)) reviveIfFree();
}

void GameLogic_Lottery::sendGuessNpcListReq() {
    dispatcher().sendMsg(qk::CReqGetGuessHeros{});
}

void GameLogic_Lottery::recvGuessNpcListAns(const qk::CAnsGetGuessHeros& answer) {
    static_assert(decltype(answer.m_GuessHeros)::capacity() <= kGuessNpcs);
    // A list shorter than the last one must not leave old opponents behind it.
    m_npcs = {};
    // Entries keep the order of the answer; the opponent's own number, made to count from 0, goes
    // into GuessNpc::order.
    std::ranges::transform(answer.m_GuessHeros, m_npcs.begin(), [](const qk::CGuessHeroItem& entry) {
        logInfo("guess npc list idx: %d id: %d", entry.m_Index, entry.m_HeroID);
        return GuessNpc{entry.m_HeroID, entry.m_Index - 1, entry.m_Beaten != 0};
    });
    windows().updateWindow(PWN_GUESS_MAIN);
}

const GuessNpc* GameLogic_Lottery::getGuessNpcByIdx(unsigned index) const {
    return index < m_npcs.size() ? &m_npcs[index] : nullptr;
}

bool GameLogic_Lottery::sendGuessNextNpcIdReq() {
    return dispatcher().sendMsg(qk::CReqGetGuessNextHero{}, {.waitedFor = true});
}

void GameLogic_Lottery::recvGuessNextNpcIdAns(const qk::CAnsGetGuessNextHero& answer) {
    // Chosen after the player left the game: no deadline runs out for him, and coming back he is given an
    // opponent again.
    if (!windows().isOpenWindow(PWN_GUESS_MAIN)) {
        logInfo("recvGuessNextNpcIdAns: the player has left the game");
        m_currNpcId = 0;
        return;
    }
    m_currNpcId = answer.m_HeroID;
    logInfo("recvGuessNextNpcIdAns curr npc: %d", m_currNpcId);
    // From here on a punch is accepted and the countdown runs.
    m_punchAwaitedSince = engine::tickCount();
    tellGuessScreen(GUESS_OPPONENT_CHOSEN);
}

std::optional<int64_t> GameLogic_Lottery::getGuessSecondsLeft() const {
    if (!m_punchAwaitedSince) return std::nullopt;
    constexpr int64_t kMsPerSecond = 1000;
    // At 0 ms this gives 11 seconds, at 1000 ms 10, at 10001 ms still 1, and from 11000 ms on 0.
    // So 0 means that the time is up with the punch still awaited, unlike nullopt.
    const int64_t left = kMsToPunch - (engine::tickCount() - *m_punchAwaitedSince);
    return left > 0 ? (left + kMsPerSecond - 1) / kMsPerSecond : 0;
}

void GameLogic_Lottery::dropStalledGuessNpc() {
    // An opponent whose punch is still awaited is kept.
    if (!m_punchAwaitedSince) m_currNpcId = 0;
}

void GameLogic_Lottery::sendGuessPunchReq(int punch) {
    if (!m_punchAwaitedSince) return;
    // Taking the tick out first makes a second tap return above. If sending fails the same tick is
    // put back, so the deadline does not start anew.
    const auto awaitedSince = std::exchange(m_punchAwaitedSince, std::nullopt);
    // Its result is what the player waits for. One that cannot go out, of which the dispatcher tells him,
    // leaves the punch awaited, so that his next tap or the deadline sends it.
    if (!dispatcher().sendMsg(qk::CReqGuessPunch{.m_PunchType = static_cast<int16_t>(punch)},
                              {.waitedFor = true}))
        m_punchAwaitedSince = awaitedSince;
}

void GameLogic_Lottery::recvGuessPunchAns(const qk::CAnsGuessPunch& answer) {
    m_lastResult = answer.m_Ret;
    m_lastNpcPunch = answer.m_NpcPunch;
    m_lastPlayerPunch = answer.m_PlayerPunch;
    m_reviveCostGold = answer.m_ReviveCostGold;
    if (const qk::CAward& first = answer.m_Awards[0];
        first.m_Type == qk::CAward::kAmount && first.m_SubType == kSilverSubType)
        m_lastAwardMoney = saturate(first.m_ItemCount);
    logInfo("recvGuessPunchAns result : %d   npc punch : %d  palyer punch: %d  award: %d isEnd: %d",
            m_lastResult, m_lastNpcPunch, m_lastPlayerPunch, m_lastAwardMoney, answer.m_IsEnd);

    // Needs m_currNpcId, which it then clears. After a draw or a loss the opponent stays set.
    if (m_lastResult == GUESS_WON) markCurrNpcBeaten();
    m_punchAwaitedSince.reset();
    const bool runEnded = answer.m_IsEnd != 0;
    // The end of a run goes before a loss: a fresh list is fetched and no revival is sent.
    if (runEnded) {
        m_npcs = {};
        sendGuessNpcListReq();
    } else if (m_lastResult >= GUESS_LOST) {
        // Set here so that a free revival can go out without waiting for the status answer.
        m_needRevive = true;
        reviveIfFree();
    }
    // The remaining times, free revivals and total award come only with the status.
    sendGuessStatusReq();
    tellGuessScreen(runEnded ? GUESS_RUN_ENDED : GUESS_PUNCH_RESULT);
}

void GameLogic_Lottery::markCurrNpcBeaten() {
    const auto beaten = std::ranges::find(m_npcs, m_currNpcId, &GuessNpc::cardId);
    if (beaten != m_npcs.end()) beaten->beaten = true;
    m_currNpcId = 0;
}

void GameLogic_Lottery::reviveIfFree() {
    // With false, the revival does not bring the next opponent by itself.
    if (m_needRevive && m_freeRevives > 0) sendGuessReviveReq(false);
}

void GameLogic_Lottery::sendGuessReviveReq(bool thenNext) {
    dispatcher().sendMsg(qk::CReqGuessRevive{});
    // Each request overwrites this, so the answer follows the latest one.
    m_nextAfterRevive = thenNext;
}

void GameLogic_Lottery::recvGuessReviveAns(const qk::CAnsGuessRevive& answer) {
    m_needRevive = false;
    // Set before the status is asked for, as that answer checks it.
    m_justRevived = true;
    sendGuessStatusReq();
    if (m_nextAfterRevive) sendGuessNextNpcIdReq();
    logInfo("GuessRevive cost : %d ", answer.m_Cost);
    ShowTip(answer.m_Cost != 0 ? kRevivedForGold : kRevivedFree);
}

void GameLogic_Lottery::sendGuessTotalAwardReq() {
    dispatcher().sendMsg(qk::CReqGetGuessAward{});
}

void GameLogic_Lottery::recvGuessTotalAwardAns(const qk::CAnsGetGuessAward& answer) {
    m_currNpcId = 0;
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    sendGuessStatusReq();
}

void GameLogic_Lottery::onEnterGameScene() {
    // Puts each member back to its initializer in the class, so that nothing from an earlier login
    // remains; a member added there needs a line here too.
    m_faceValues = {};
    m_faceValuesKnown = false;
    m_purpleFreeNum = 0;
    m_purpleCost = 0;
    m_orangeFreeNum = 0;
    m_orangeCost = 0;
    m_currBets = {};
    m_npcs = {};
    m_currNpcId = 0;
    m_punchAwaitedSince.reset();
    m_lastResult = GUESS_DRAWN;
    m_lastNpcPunch = 0;
    m_lastPlayerPunch = 0;
    m_lastAwardMoney = 0;
    m_remainTimes = 9;
    m_freeRevives = 0;
    m_totalAward = 0;
    m_reviveCostGold = 0;
    m_needRevive = false;
    m_nextAfterRevive = false;
    // Left true, it would keep the first status from using a free revival.
    m_justRevived = false;
}
