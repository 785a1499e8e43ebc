#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The egg event.

namespace qk {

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
