// Seven cards, of which one is turned each day.

#include <algorithm>

#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity_games.h"

namespace {

// The check for an open window keeps an answer that comes after the player has left from opening
// the cards again.
void refreshOpenCards() {
    if (windows().isOpenWindow(PWN_SEVEN_DAY)) windows().openWindow(PWN_SEVEN_DAY, SEVEN_DAY_REFRESH);
}

/// Marks the card that shows the award, and moves it to the position that the player chose.
void markWonCard(std::vector<sTurnCardUnit>& cards, const sItemData& award, size_t position) {
    // Item and count are compared together first, since several cards may hold the same item: for
    // an award of 20 of item 7, cards with 10 and 20 of it give the second one, where the id alone
    // would give the first.
    auto won = std::ranges::find(cards, award, &sTurnCardUnit::award);
    if (won == cards.end())
        won = std::ranges::find(cards, award.itemId,
                                [](const sTurnCardUnit& card) { return card.award.itemId; });
    // An award that no card shows leaves the list as it is.
    if (won == cards.end()) return;
    // Marked before the swap, because `won` points to a place in the list: afterwards another card
    // may lie there.
    won->turned = true;
    // Positions count from 1: position 3 swaps with index 2. With 0, or 8 for seven cards, the
    // card is marked but stays where it is.
    if (position >= 1 && position <= cards.size()) std::swap(*won, cards[position - 1]);
}

}  // namespace

void GameLogic_AllActive::sendGetTurnCardsInfo() {
    // The info answer does not fill the award, so it stays at item 0 until `recvTurnCardsAwardRep`
    // names one.
    m_turn.award = {};
    dispatcher().sendMsg(qk::CReqSevenDaysGetInfo{});
    logInfo("----------------sendGetTurnCardsInfo-------------------");
}

void GameLogic_AllActive::askTurnCardsUnlessKnown() {
    if (!m_turn.known) dispatcher().sendMsg(qk::CReqSevenDaysGetInfo{}, {.atOnce = true});
}

void GameLogic_AllActive::recvGetTurnCardsInfo(const qk::CAnsSevenDaysGetInfo& answer) {
    logInfo(
        "----------------recvGetTurnCardsInfo,size = %d,begintime = %d,endtime = %d,trun = %d"
        "-------------------",
        answer.m_CardInfo.size(), answer.m_beginTime, answer.m_endTime, answer.m_Turned);
    m_turn.firstDay = answer.m_beginTime;
    m_turn.lastDay = answer.m_endTime;
    m_turn.turned = answer.m_Turned != 0;
    m_turn.shuffled = answer.m_Shuffled != 0;
    m_turn.known = true;
    // An answer without cards still brings the days and flags, and the cards known before stay.
    if (answer.m_CardInfo.empty()) return refreshOpenCards();

    // The list is replaced whole, so the order is the answer's again, also where `markWonCard` had
    // swapped two cards.
    m_turn.cards.clear();
    for (const qk::CSevenDaysAwardItem& record : answer.m_CardInfo) {
        const sTurnCardUnit card{getItemIdAndCountByCAwards(record.m_Award), record.m_Turned == 1};
        m_turn.cards.push_back(card);
        logInfo("----------------recvGetTurnCardsInfo,id = %d,count = %d,turned = %d-------------------",
                card.award.itemId, card.award.count, card.turned);
    }
    refreshOpenCards();
}

void GameLogic_AllActive::sendTurnCardsAwardReq() {
    dispatcher().sendMsg(qk::CReqSevenDaysTurnCard{});
    logInfo("----------------sendTurnCardsAwardReq-------------------");
}

void GameLogic_AllActive::recvTurnCardsAwardRep(const qk::CAnsSevenDaysTurnCard& answer) {
    m_turn.shuffled = true;
    logInfo("----------------recvTurnCardsAwardRep,size = %d-----------------", answer.m_Awards.size());
    // Without an award in the answer the cards count as shuffled all the same, and `m_turn.award`
    // keeps its value.
    if (!answer.m_Awards.empty()) {
        m_turn.award = getItemIdAndCountByCAwards(answer.m_Awards[0]);
        logInfo("----------------recvTurnCardsAwardRep,id = %d,count = %d-----------------",
                m_turn.award.itemId, m_turn.award.count);
    }
    // The shuffle plays only where the player still looks at the cards.
    if (windows().isOpenWindow(PWN_SEVEN_DAY)) windows().openWindow(PWN_SEVEN_DAY, SEVEN_DAY_SHUFFLE);
}

// `position` goes out as one byte and is not checked here, so the caller must keep it within the
// cards.
void GameLogic_AllActive::sendTurnCardsReq(int position) {
    dispatcher().sendMsg(qk::CReqSevenDaysGetAward{.m_Pos = static_cast<uint8_t>(position)});
    logInfo("----------------sendTurnCardsReq(pos = %d)-------------------", position);
}

void GameLogic_AllActive::recvTurnCardsRep(const qk::CAnsSevenDaysGetAward& answer) {
    logInfo("----------------recvTurnCardsRep(pos = %d,id = %d)-----------------", answer.m_Pos,
            m_turn.award.itemId);
    m_turn.turned = true;
    // The card is found by the award that the shuffle named, not by the awards of this answer, so
    // `recvTurnCardsAwardRep` has to come first. The answer gives only the position.
    markWonCard(m_turn.cards, m_turn.award, answer.m_Pos);
    showActiveNum(ACTIVE_ID_SEVEN_DAY, 0);
    windows().openWindow(PWN_SEVEN_DAY, SEVEN_DAY_REFRESH);
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
}

// A refused turn changes nothing in `m_turn`: the refresh draws the cards as they were before the
// error is shown.
void GameLogic_AllActive::recvTurnCardsErr(const qk::CErrorAns& refusal) {
    refreshOpenCards();
    showServerError(refusal.m_stResult.iResultID);
}
