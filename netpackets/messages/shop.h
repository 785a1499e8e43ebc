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

struct CReqGetRechargeForm : CReqMsgBase<kMsgGetRechargeForm> {};

/// The offers of gold.
struct CAnsGetRechargeForm : CAnsMsgBase<kMsgGetRechargeForm> {
    CArray<CRecharge, 8> m_RechargeForm;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RechargeForm, "m_RechargeForm");
    }
};

struct CReqGetGlodNum : CReqMsgBase<kMsgGetGlodNum> {};

/// The player's total recharge.
struct CAnsGetGlodNum : CAnsMsgBase<kMsgGetGlodNum> {
    int32_t m_Recharge = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Recharge, "m_Recharge");
    }
};

/// Announces a payment, for the channels that need an order number.
struct CReqGetOrderNumber : CReqMsgBase<kMsgGetOrderNumber> {
    int32_t m_Pay = 0;   ///< In whole units of the currency.
    int32_t m_Plat = 0;  ///< Always 0.

    void fields(auto& wire) {
        wire(m_Pay, "m_Pay");
        wire.since(1);
        wire(m_Plat, "m_Plat");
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

struct CReqGetMallInfo : CReqMsgBase<kMsgGetMallInfo> {};

/// The goods of the mall.
struct CAnsGetMallInfo : CAnsMsgBase<kMsgGetMallInfo> {
    CArray<CGoodsData, 200> m_MallInfo;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_MallInfo, "m_MallInfo");
    }
};

struct CReqBuyItem : CReqMsgBase<kMsgBuyItem> {
    int32_t m_ItemID = 0;  ///< A goods id.
    int32_t m_Count = 0;

    void fields(auto& wire) {
        wire(m_ItemID, "m_ItemID");
        wire(m_Count, "m_Count");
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

struct CReqGetChipExchangeList : CReqMsgBase<kMsgGetChipExchangeList> {};

/// The chip exchanges.
struct CAnsGetChipExchangeList : CAnsMsgBase<kMsgGetChipExchangeList> {
    CArray<CMallChipExchangeItem, 10> m_List;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_List, "m_List");
    }
};

struct CReqChipExchange : CReqMsgBase<kMsgChipExchange> {
    int32_t m_ItemID = 0;  ///< The offer's goods id.

    void fields(auto& wire) { wire(m_ItemID, "m_ItemID"); }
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
