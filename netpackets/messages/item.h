#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Items: using, selling, exploring and refills.

namespace qk {

/// Uses items of the bag.
struct CReqUseProp : CReqMsgBase<kMsgUseProp> {
    CAward m_Awards;      ///< The item, and how many.
    int32_t m_Index = 0;  ///< Bag position, counted from 0.

    void fields(auto& wire) {
        wire(m_Awards, "m_Awards");
        wire(m_Index, "m_Index");
    }
};

/// What a used item gave.
struct CAnsUseProp : CAnsMsgBase<kMsgUseProp> {
    CArray<CAward, 99> m_Awards;
    int32_t m_Cost = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
        wire.since(1);
        wire(m_Cost, "m_Cost");
    }
};

/// An entry of a list that the client leaves empty.
struct CItemFlag : CCodeObject {
    int16_t m_Short1 = 0;
    int16_t m_Short2 = 0;

    void fields(auto& wire) {
        wire(m_Short1, "m_Short1");
        wire(m_Short2, "m_Short2");
    }
};

/// Sells items of the bag.
struct CReqSoldItem : CReqMsgBase<kMsgSoldItem> {
    int32_t m_GridID = 0;  ///< Bag position + 1.
    int32_t m_ItemNum = 0;
    CArray<CItemFlag, 50> m_Items;

    void fields(auto& wire) {
        wire(m_GridID, "m_GridID");
        wire(m_ItemNum, "m_ItemNum");
        wire.since(1);
        wire(m_Items, "m_Items");
    }
};

/// Items were sold.
struct CAnsSoldItem : CAnsMsgBase<kMsgSoldItem> {
    int32_t m_Silver = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Silver, "m_Silver");
    }
};

/// Asks what exploring for an item takes.
struct CReqGetExploreRequire : CReqMsgBase<kMsgGetExploreRequire> {
    int32_t m_GoodsId = 0;

    void fields(auto& wire) { wire(m_GoodsId, "m_GoodsId"); }
};

/// What exploring with an item takes.
struct CAnsGetExploreRequire : CAnsMsgBase<kMsgGetExploreRequire> {
    int32_t m_GoodsId = 0;
    int32_t m_SilverCount = 0;
    int32_t m_PotCount = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_GoodsId, "m_GoodsId");
        wire(m_SilverCount, "m_SilverCount");
        wire(m_PotCount, "m_PotCount");
    }
};

/// Explores for an item.
struct CReqExplore : CReqMsgBase<kMsgExplore> {
    int32_t m_goodsId = 0;

    void fields(auto& wire) { wire(m_goodsId, "m_goodsId"); }
};

/// The outcome of exploring with an item.
struct CAnsExplore : CAnsMsgBase<kMsgExplore> {
    int32_t m_PayBack = 0;  ///< Above 0: it failed, and this much comes back.
    int32_t m_Silver = 0;
    int32_t m_goodsId = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_PayBack, "m_PayBack");
        wire(m_Silver, "m_Silver");
        wire(m_goodsId, "m_goodsId");
    }
};

/// Asks for the gold price of a refill.
struct CReqGetCostGold : CReqMsgBase<kMsgGetCostGold> {
    CAward m_Award;

    void fields(auto& wire) { wire(m_Award, "m_Award"); }
};

/// The gold price of a health or token refill.
struct CAnsGetCostGold : CAnsMsgBase<kMsgGetCostGold> {
    int32_t m_Cost = 0;
    CAward m_Award;  ///< What would be bought.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Cost, "m_Cost");
        wire(m_Award, "m_Award");
    }
};

/// Buys a refill or an item with gold.
struct CReqBuyAward : CReqMsgBase<kMsgBuyAward> {
    CAward m_stAward;

    void fields(auto& wire) { wire(m_stAward, "m_stAward"); }
};

/// A refill was bought; nobody handles it.
struct CAnsBuyAward : CAnsMsgBase<kMsgBuyAward> {
    CAward m_stAward;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_stAward, "m_stAward");
    }
};

}  // namespace qk
