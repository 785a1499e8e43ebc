#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The seats that players hold for their yield and rob from each other.

namespace qk {

/// One seat and its holder.
struct CSeatItem : CCodeObject {
    uint64_t m_OccupyUid = 0;
    CSizeString<40> m_OccupyNick;
    int32_t m_OccupyLevel = 0;
    int32_t m_OccupyTime = 0;
    int32_t m_CurrYeild = 0;
    int32_t m_OccupySex = 0;
    int32_t m_RemainTime = 0;

    void fields(auto& wire) {
        wire(m_OccupyUid, "m_OccupyUid");
        wire(m_OccupyNick, "m_OccupyNick");
        wire(m_OccupyLevel, "m_OccupyLevel");
        wire(m_OccupyTime, "m_OccupyTime");
        wire(m_CurrYeild, "m_CurrYeild");
        wire.since(1);
        wire(m_OccupySex, "m_OccupySex");
        wire(m_RemainTime, "m_RemainTime");
    }
};

/// Asks for all seats.
struct CReqSeatList : CReqMsgBase<kMsgSeatList> {};

/// All seats, in order.
struct CAnsSeatList : CAnsMsgBase<kMsgSeatList> {
    CArray<CSeatItem, 100> m_seats;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_seats, "m_seats");
    }
};

/// Takes a seat, by combat if it has a holder.
struct CReqSeatRob : CReqMsgBase<kMsgSeatRob> {
    int32_t m_SeatNo = 0;

    void fields(auto& wire) { wire(m_SeatNo, "m_SeatNo"); }
};

/// The outcome of robbing a seat.
struct CAnsSeatRob : CAnsMsgBase<kMsgSeatRob> {
    int32_t m_SeatNo = 0;
    int32_t m_RobOK = 0;
    int32_t m_CombatID = 0;  ///< 0: there was no combat.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SeatNo, "m_SeatNo");
        wire(m_RobOK, "m_RobOK");
        wire(m_CombatID, "m_CombatID");
    }
};

/// Gives up the player's seat.
struct CReqSeatYield : CReqMsgBase<kMsgSeatYield> {};

/// The player gave up the seat and took its yield.
struct CAnsSeatYield : CAnsMsgBase<kMsgSeatYield> {
    CArray<CAward, 12> m_Awards;
    CSeatItem m_Seat;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
        wire(m_Seat, "m_Seat");
    }
};

}  // namespace qk
