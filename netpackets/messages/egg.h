#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The egg event.

namespace qk {

/// Asks for the materials that the player has.
struct CReqEggGetCurHaveList : CReqMsgBase<kMsgEggGetCurHaveList> {
    int16_t m_ListType = 0;  ///< 1 or 2.

    void fields(auto& wire) { wire(m_ListType, "m_ListType"); }
};

/// The materials of the exchange, and the event's period.
struct CAnsEggGetCurHaveList : CAnsMsgBase<kMsgEggGetCurHaveList> {
    CArray<CAwardWithCurCount, 12> m_curCond;
    int32_t m_Begin = 0;
    int32_t m_End = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_curCond, "m_curCond");
        wire(m_Begin, "m_Begin");
        wire(m_End, "m_End");
    }
};

/// Turns in complete sets of a list.
struct CReqEggExchange : CReqMsgBase<kMsgEggExchange> {
    int16_t m_ListType = 0;
    int32_t m_Count = 0;

    void fields(auto& wire) {
        wire(m_ListType, "m_ListType");
        wire(m_Count, "m_Count");
    }
};

/// What an exchange gave.
struct CAnsEggExchange : CAnsMsgBase<kMsgEggExchange> {
    CArray<CAward, 99> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// The player found materials.
struct CTwoEggChipGetPush : CNoticeMsgBase<kMsgTwoEggChipGetPush> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) { wire(m_Awards, "m_Awards"); }
};

}  // namespace qk
