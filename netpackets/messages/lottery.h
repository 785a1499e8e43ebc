#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The tavern lottery, the guessing game and the scratch card.

namespace qk {

struct CReqGamble : CReqMsgBase<kMsgGamble> {
    int32_t m_Type = 0;                           ///< The award sub-type of the souls to play for, 7 to 9.
    CArray<CArray<int32_t, 2>, 8> m_GambleItems;  ///< Each bet place, from 1, with its number of bets.

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_GambleItems, "m_GambleItems");
    }
};

/// The outcome of a tavern bet. Positions and ids count from 1.
struct CAnsGamble : CAnsMsgBase<kMsgGamble> {
    CArray<int32_t, 6> m_GridIDs;
    CArray<int32_t, 6> m_GambleItemIDs;
    CArray<CAward, 12> m_Rewards;
    CArray<CAward, 12> m_Rets;
    int32_t m_Lucky = 0;  ///< 1: a lucky draw.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_GridIDs, "m_GridIDs");
        wire(m_GambleItemIDs, "m_GambleItemIDs");
        wire(m_Rewards, "m_Rewards");
        wire(m_Rets, "m_Rets");
        wire(m_Lucky, "m_Lucky");
    }
};

struct CReqGetGambleConf : CReqMsgBase<kMsgGetGambleConf> {};

/// What each kind of soul is worth in the tavern.
struct CAnsGetGambleConf : CAnsMsgBase<kMsgGetGambleConf> {
    int32_t m_BlueSoulValue = 0;
    int32_t m_PurpleSoulValue = 0;
    int32_t m_OrangeSoulValue = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_BlueSoulValue, "m_BlueSoulValue");
        wire(m_PurpleSoulValue, "m_PurpleSoulValue");
        wire(m_OrangeSoulValue, "m_OrangeSoulValue");
    }
};

/// The draws of one kind of soul.
struct CSoulStatus : CCodeObject {
    int32_t m_SoulType = 0;
    int32_t m_Num = 0;  ///< Free draws left.
    int32_t m_Cost = 0;

    void fields(auto& wire) {
        wire(m_SoulType, "m_SoulType");
        wire(m_Num, "m_Num");
        wire(m_Cost, "m_Cost");
    }
};

struct CReqGetGambleInfo : CReqMsgBase<kMsgGetGambleInfo> {
    int32_t m_BetNum = 0;  ///< On all places together.

    void fields(auto& wire) { wire(m_BetNum, "m_BetNum"); }
};

/// The player's gold and draws.
struct CAnsGetGambleInfo : CAnsMsgBase<kMsgGetGambleInfo> {
    int32_t m_HoldGold = 0;
    CArray<CSoulStatus, 2> m_SoulStatus;  ///< Purple, then orange, whatever the count.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_HoldGold, "m_HoldGold");
        wire(m_SoulStatus, "m_SoulStatus");
    }
};

/// One opponent of the guessing game.
struct CGuessHeroItem : CCodeObject {
    uint16_t m_Index = 0;  ///< Its place in the chain, from 1.
    int32_t m_HeroID = 0;
    uint16_t m_Beaten = 0;

    void fields(auto& wire) {
        wire(m_Index, "m_Index");
        wire(m_HeroID, "m_HeroID");
        wire.since(1);
        wire(m_Beaten, "m_Beaten");
    }
};

struct CReqGetGuessHeros : CReqMsgBase<kMsgGetGuessHeros> {};

/// The chain of opponents.
struct CAnsGetGuessHeros : CAnsMsgBase<kMsgGetGuessHeros> {
    CArray<CGuessHeroItem, 14> m_GuessHeros;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_GuessHeros, "m_GuessHeros");
    }
};

struct CReqGetGuessNextHero : CReqMsgBase<kMsgGetGuessNextHero> {};

/// The opponent to guess against now.
struct CAnsGetGuessNextHero : CAnsMsgBase<kMsgGetGuessNextHero> {
    int32_t m_HeroID = 0;
    int32_t m_CurGetSilver = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_HeroID, "m_HeroID");
        wire(m_CurGetSilver, "m_CurGetSilver");
    }
};

struct CReqGuessPunch : CReqMsgBase<kMsgGuessPunch> {
    int16_t m_PunchType = 0;  ///< 1 stone, 2 scissors, 3 cloth.

    void fields(auto& wire) { wire(m_PunchType, "m_PunchType"); }
};

/// The outcome of one guess.
struct CAnsGuessPunch : CAnsMsgBase<kMsgGuessPunch> {
    int32_t m_Ret = 0;  ///< 1 won, 2 or more lost, else a draw.
    CArray<CAward, 12> m_Awards;
    uint16_t m_PlayerPunch = 0;
    uint16_t m_NpcPunch = 0;
    uint16_t m_IsEnd = 0;  ///< Non-zero: the chain is finished.
    int32_t m_ReviveCostGold = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Ret, "m_Ret");
        wire(m_Awards, "m_Awards");
        wire(m_PlayerPunch, "m_PlayerPunch");
        wire(m_NpcPunch, "m_NpcPunch");
        wire(m_IsEnd, "m_IsEnd");
        wire.since(1);
        wire(m_ReviveCostGold, "m_ReviveCostGold");
    }
};

struct CReqGuessRevive : CReqMsgBase<kMsgGuessRevive> {};

/// The player is back in the game.
struct CAnsGuessRevive : CAnsMsgBase<kMsgGuessRevive> {
    int32_t m_Cost = 0;  ///< Gold paid.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire.since(1);
        wire(m_Cost, "m_Cost");
    }
};

struct CReqGetGuessStatus : CReqMsgBase<kMsgGetGuessStatus> {};

/// The guesses and free revives left.
struct CAnsGetGuessStatus : CAnsMsgBase<kMsgGetGuessStatus> {
    int32_t m_LastGuessTimes = 0;
    int32_t m_LastFreeReviveTimes = 0;
    int32_t m_CurGetSilver = 0;
    int16_t m_NeedRevive = 0;
    int32_t m_ReviveCostGold = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_LastGuessTimes, "m_LastGuessTimes");
        wire(m_LastFreeReviveTimes, "m_LastFreeReviveTimes");
        wire(m_CurGetSilver, "m_CurGetSilver");
        wire(m_NeedRevive, "m_NeedRevive");
        wire.since(1);
        wire(m_ReviveCostGold, "m_ReviveCostGold");
    }
};

struct CReqGetGuessAward : CReqMsgBase<kMsgGetGuessAward> {};

/// The award of the whole chain.
struct CAnsGetGuessAward : CAnsMsgBase<kMsgGetGuessAward> {
    int32_t m_CurStep = 0;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CurStep, "m_CurStep");
        wire(m_Awards, "m_Awards");
    }
};

/// A cell that was just scratched.
struct CSccPositionCard : CCodeObject {
    uint8_t m_Pos = 0;  ///< 1 to 9.
    int32_t m_HeroID = 0;

    void fields(auto& wire) {
        wire(m_Pos, "m_Pos");
        wire(m_HeroID, "m_HeroID");
    }
};

/// Scratches cells.
struct CReqScratchGetCardInfo : CReqMsgBase<kMsgScratchGetCardInfo> {
    CArray<uint8_t, 9> m_Positions;  ///< Each 1 to 9.

    void fields(auto& wire) { wire(m_Positions, "m_Positions"); }
};

/// Cells were scratched.
struct CAnsScratchGetCardInfo : CAnsMsgBase<kMsgScratchGetCardInfo> {
    CArray<CSccPositionCard, 9> m_CardInfo;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CardInfo, "m_CardInfo");
        wire(m_Awards, "m_Awards");
    }
};

/// One cell of the scratch card.
struct CScratchCrad : CCodeObject {
    uint8_t m_Scratched = 0;
    int32_t m_NpcID = 0;  ///< 0: nothing is revealed yet.

    void fields(auto& wire) {
        wire(m_Scratched, "m_Scratched");
        wire(m_NpcID, "m_NpcID");
    }
};

/// Asks for the current scratch card.
struct CReqScratchGetInfo : CReqMsgBase<kMsgScratchGetInfo> {};

/// The current scratch card.
struct CAnsScratchGetInfo : CAnsMsgBase<kMsgScratchGetInfo> {
    CArray<CScratchCrad, 9> m_CurInfo;  ///< All nine are read, whatever the count.
    int32_t m_LastFreeTimes = 0;        ///< Cards left.
    int32_t m_LastBuyTimes = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CurInfo, "m_CurInfo");
        wire(m_LastFreeTimes, "m_LastFreeTimes");
        wire(m_LastBuyTimes, "m_LastBuyTimes");
    }
};

}  // namespace qk
