// The part of GameLogic_Hero that keeps the seat table.

#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/seat.h"

// Gives null for an index outside the table, negative ones included. The pointer leads into
// m_seats, which recvSeatTableAns clears and refills, so it must not be kept across an answer.
const SeatItem* GameLogic_Hero::getSeatItemByIdx(int index) const {
    return index >= 0 && index < getSeatTableSize() ? &m_seats[index] : nullptr;
}

void GameLogic_Hero::sendSeatTableReq() {
    dispatcher().sendMsg(qk::CReqSeatList());
}

// Each answer replaces the whole table, in the order in which the server lists the seats; an empty
// answer leaves an empty table.
void GameLogic_Hero::recvSeatTableAns(const qk::CAnsSeatList& answer) {
    m_seats.clear();
    for (const qk::CSeatItem& seat : answer.m_seats) {
        m_seats.push_back({.uid = seat.m_OccupyUid,
                           .nick = seat.m_OccupyNick.Get(),
                           .level = seat.m_OccupyLevel,
                           .occupyTime = seat.m_OccupyTime,
                           .currentYield = seat.m_CurrYeild,
                           .sex = seat.m_OccupySex,
                           .remainTime = seat.m_RemainTime});
    }
    windows().updateWindow(PWN_SEAT);
}

void GameLogic_Hero::sendSeatRobReq(int seatNo) {
    dispatcher().sendMsg(qk::CReqSeatRob{.m_SeatNo = seatNo});
}

// The two checks are independent: a lost fight is still played, and a seat taken without a fight
// still has the table asked for again.
void GameLogic_Hero::recvSeatRobAns(const qk::CAnsSeatRob& answer) {
    if (answer.m_CombatID != 0)
        logic<GameLogic_Combat>().playCombat(static_cast<uint32_t>(answer.m_CombatID), COMBAT_TYPE_SEAT_ROB);
    if (answer.m_RobOK != 0) sendSeatTableReq();
}

void GameLogic_Hero::sendSeatYieldReq() {
    dispatcher().sendMsg(qk::CReqSeatYield());
}

// The table is asked for again even when the yield brought no awards, as the seats shown are out
// of date either way.
void GameLogic_Hero::recvSeatYieldAns(const qk::CAnsSeatYield& answer) {
    if (!answer.m_Awards.empty()) MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    sendSeatTableReq();
}
