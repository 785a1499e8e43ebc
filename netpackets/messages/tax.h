#pragma once

#include "netpackets/message.h"

// Taxes and worship. Times are seconds from now.

namespace qk {

/// One slave of the tax overview.
struct CSlaveListInfo : CCodeObject {
    uint64_t m_Uid = 0;
    int32_t m_Level = 0;
    CSizeString<40> m_Name;
    int16_t m_IconIdx = 0;
    int16_t m_Sex = 0;
    int32_t m_Time = 0;  ///< Until the tax can be collected.

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_Level, "m_Level");
        wire(m_Name, "m_Name");
        wire(m_IconIdx, "m_IconIdx");
        wire(m_Sex, "m_Sex");
        wire(m_Time, "m_Time");
    }
};

/// Asks for the tax overview.
struct CReqInTaxInterface : CReqMsgBase<kMsgInTaxInterface> {};

/// The tax overview.
struct CAnsInTaxInterface : CAnsMsgBase<kMsgInTaxInterface> {
    int32_t m_MainTime = 0;  ///< Above 0: the main tax can be collected.
    int32_t m_WorshipCost = 0;
    CArray<CSlaveListInfo, 50> m_SlaveList;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_MainTime, "m_MainTime");
        wire(m_WorshipCost, "m_WorshipCost");
        wire(m_SlaveList, "m_SlaveList");
    }
};

/// Asks what the main tax would give.
struct CReqGetTaxInfo : CReqMsgBase<kMsgGetTaxInfo> {};

/// What the main tax would give.
struct CAnsGetTaxInfo : CAnsMsgBase<kMsgGetTaxInfo> {
    int32_t m_GetSilver = 0;
    int32_t m_GetAttain = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_GetSilver, "m_GetSilver");
        wire.since(1);
        wire(m_GetAttain, "m_GetAttain");
    }
};

/// Collects the main tax.
struct CReqCollectMainTaxes : CReqMsgBase<kMsgCollectMainTaxes> {};

/// The main tax was collected.
struct CAnsCollectMainTaxes : CAnsMsgBase<kMsgCollectMainTaxes> {
    int32_t m_Silver = 0;
    int32_t m_TaxTotal = 0;
    int32_t m_GetAttain = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Silver, "m_Silver");
        wire(m_TaxTotal, "m_TaxTotal");
        wire.since(1);
        wire(m_GetAttain, "m_GetAttain");
    }
};

/// Asks what one slave's tax would give.
struct CReqGetSlaveTaxInfo : CReqMsgBase<kMsgGetSlaveTaxInfo> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
};

/// What one slave's tax would give. No `m_Result` on the wire.
struct CAnsGetSlaveTaxInfo : CAnsMsgBase<kMsgGetSlaveTaxInfo> {
    int32_t m_Silver = 0;
    int32_t m_RemainTime = 0;
    int32_t m_Level = 0;
    CSizeString<40> m_Name;

    void fields(auto& wire) {
        wire(m_Silver, "m_Silver");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_Level, "m_Level");
        wire(m_Name, "m_Name");
    }
};

/// Collects one slave's tax.
struct CReqCollectSlaveTax : CReqMsgBase<kMsgCollectSlaveTax> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
};

/// One slave's tax was collected.
struct CAnsCollectSlaveTax : CAnsMsgBase<kMsgCollectSlaveTax> {
    uint64_t m_Uid = 0;
    int32_t m_Silver = 0;
    int32_t m_RemainSilver = 0;
    int32_t m_TaxTotal = 0;
    int32_t m_RemainTime = 0;  ///< Until it can be collected again.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Uid, "m_Uid");
        wire(m_Silver, "m_Silver");
        wire(m_RemainSilver, "m_RemainSilver");
        wire(m_TaxTotal, "m_TaxTotal");
        wire(m_RemainTime, "m_RemainTime");
    }
};

/// Collects every tax that is due.
struct CReqCollectOneKeyTaxes : CReqMsgBase<kMsgCollectOneKeyTaxes> {};

/// Every tax was collected at once.
struct CAnsCollectOneKeyTaxes : CAnsMsgBase<kMsgCollectOneKeyTaxes> {
    int32_t m_Silver = 0;
    CArray<int32_t, 50> m_RemainTime;  ///< One for each entry of `m_Slave`.
    int32_t m_RecityTime = 0;
    CArray<uint64_t, 50> m_Slave;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Silver, "m_Silver");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_RecityTime, "m_RecityTime");
        wire(m_Slave, "m_Slave");
    }
};

/// Asks for the terms of worship.
struct CReqGetWorshipInfo : CReqMsgBase<kMsgGetWorshipInfo> {};

/// The price, gain and count of worships.
struct CAnsGetWorshipInfo : CAnsMsgBase<kMsgGetWorshipInfo> {
    int32_t m_CurrTimes = 0;     ///< Done today.
    int32_t m_CurrDayTimes = 0;  ///< Allowed each day.
    int32_t m_Gold = 0;
    int32_t m_Silver = 0;
    int32_t m_LeaveTime = 0;  ///< Until the next one; 0 means a day.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CurrTimes, "m_CurrTimes");
        wire(m_CurrDayTimes, "m_CurrDayTimes");
        wire(m_Gold, "m_Gold");
        wire(m_Silver, "m_Silver");
        wire.since(1);
        wire(m_LeaveTime, "m_LeaveTime");
    }
};

/// Worships, for gold.
struct CReqWorship : CReqMsgBase<kMsgWorship> {};

/// The player worshipped.
struct CAnsWorship : CAnsMsgBase<kMsgWorship> {
    int32_t m_Gold = 0;
    int32_t m_Silver = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Gold, "m_Gold");
        wire(m_Silver, "m_Silver");
    }
};

}  // namespace qk
