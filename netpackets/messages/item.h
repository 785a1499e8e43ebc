#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Items: using, selling, exploring and refills.

namespace qk {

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

/// Items were sold.
struct CAnsSoldItem : CAnsMsgBase<kMsgSoldItem> {
    int32_t m_Silver = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Silver, "m_Silver");
    }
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

/// A refill was bought; nobody handles it.
struct CAnsBuyAward : CAnsMsgBase<kMsgBuyAward> {
    CAward m_stAward;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_stAward, "m_stAward");
    }
};

}  // namespace qk
