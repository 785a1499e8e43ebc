#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The mall, chip exchanges, recharge and payment.

namespace qk {

/// One offer of gold for money.
struct CRecharge : CCodeObject {
    int32_t m_RechargeMoney = 0;
    int32_t m_Gold = 0;
    int32_t m_Rebate = 0;  ///< Extra gold.

    void fields(auto& wire) {
        wire(m_RechargeMoney, "m_RechargeMoney");
        wire(m_Gold, "m_Gold");
        wire(m_Rebate, "m_Rebate");
    }
};

/// The offers of gold.
struct CAnsGetRechargeForm : CAnsMsgBase<kMsgGetRechargeForm> {
    CArray<CRecharge, 8> m_RechargeForm;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RechargeForm, "m_RechargeForm");
    }
};

/// The player's total recharge.
struct CAnsGetGlodNum : CAnsMsgBase<kMsgGetGlodNum> {
    int32_t m_Recharge = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Recharge, "m_Recharge");
    }
};

/// The order number for a payment.
struct CAnsGetOrderNumber : CAnsMsgBase<kMsgGetOrderNumber> {
    int32_t m_OrderNumber = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_OrderNumber, "m_OrderNumber");
    }
};

/// One entry of the mall.
struct CGoodsData : CCodeObject {
    int32_t m_GoodsID = 0;    ///< Its hundreds are the mall's tab + 1.
    int32_t m_PriceType = 0;  ///< The currency, 1 to 5.
    int32_t m_Price = 0;
    int32_t m_LastBuyTimes = 0;  ///< Purchases left.

    void fields(auto& wire) {
        wire(m_GoodsID, "m_GoodsID");
        wire(m_PriceType, "m_PriceType");
        wire(m_Price, "m_Price");
        wire(m_LastBuyTimes, "m_LastBuyTimes");
    }
};

/// The goods of the mall.
struct CAnsGetMallInfo : CAnsMsgBase<kMsgGetMallInfo> {
    CArray<CGoodsData, 200> m_MallInfo;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_MallInfo, "m_MallInfo");
    }
};

/// What a purchase gave.
struct CAnsBuyItem : CAnsMsgBase<kMsgBuyItem> {
    CArray<CAward, 99> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// Goods that can be had for chips.
struct CMallChipExchangeItem : CCodeObject {
    int32_t m_GoodsID = 0;
    int32_t m_ChipID = 0;
    int32_t m_CurCount = 0;
    int32_t m_NeedCount = 0;

    void fields(auto& wire) {
        wire(m_GoodsID, "m_GoodsID");
        wire(m_ChipID, "m_ChipID");
        wire(m_CurCount, "m_CurCount");
        wire(m_NeedCount, "m_NeedCount");
    }
};

/// The chip exchanges.
struct CAnsGetChipExchangeList : CAnsMsgBase<kMsgGetChipExchangeList> {
    CArray<CMallChipExchangeItem, 10> m_List;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_List, "m_List");
    }
};

/// What a chip exchange gave.
struct CAnsChipExchange : CAnsMsgBase<kMsgChipExchange> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

}  // namespace qk
