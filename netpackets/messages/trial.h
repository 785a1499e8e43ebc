#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The trial: stage after stage against ever stronger enemies.

namespace qk {

/// Asks for the buffs to choose from.
struct CReqGetBufInfo : CReqMsgBase<kMsgGetBufInfo> {};

/// The buffs to choose from.
struct CAnsGetBufInfo : CAnsMsgBase<kMsgGetBufInfo> {
    CArray<CBufItem, 9> m_BufInfo;
    uint8_t m_Byte1 = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_BufInfo, "m_BufInfo");
        wire(m_Byte1, "m_Byte1");
    }
};

/// Chooses the buffs of a run.
struct CReqBloodySetBuf : CReqMsgBase<kMsgBloodySetBuf> {
    CArray<uint8_t, 9> m_bufType;

    void fields(auto& wire) { wire(m_bufType, "m_bufType"); }
};

/// The chosen buff is set.
struct CAnsBloodySetBuf : CAnsMsgBase<kMsgBloodySetBuf> {};

/// Asks for a section of the trial ranking.
struct CReqGetBloodyRankList : CReqMsgBase<kMsgGetBloodyRankList> {
    uint8_t m_Section = 0;   ///< From 1.
    int32_t m_ListType = 0;  ///< 0 today's, 1 yesterday's.

    void fields(auto& wire) {
        wire(m_Section, "m_Section");
        wire.since(1);
        wire(m_ListType, "m_ListType");
    }
};

/// One row of the trial ranking.
struct CBloodyRankItem : CCodeObject {
    int32_t m_Rank = 0;
    uint64_t m_Uid = 0;
    CSizeString<40> m_Nick;
    int32_t m_Level = 0;
    int32_t m_Star = 0;
    int32_t m_Step = 0;
    int32_t m_Gold = 0;

    void fields(auto& wire) {
        wire(m_Rank, "m_Rank");
        wire(m_Uid, "m_Uid");
        wire(m_Nick, "m_Nick");
        wire(m_Level, "m_Level");
        wire(m_Star, "m_Star");
        wire(m_Step, "m_Step");
        wire(m_Gold, "m_Gold");
    }
};

/// The trial ranking, and the player's own rank.
struct CAnsGetBloodyRankList : CAnsMsgBase<kMsgGetBloodyRankList> {
    CArray<CBloodyRankItem, 50> m_List;
    int32_t m_Rank = 0;
    int32_t m_YesdayRank = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_List, "m_List");
        wire(m_Rank, "m_Rank");
        wire.since(1);
        wire(m_YesdayRank, "m_YesdayRank");
    }
};

/// Asks for the player's state in the trial.
struct CReqBloodyGetInfo : CReqMsgBase<kMsgBloodyGetInfo> {};

/// The player's state in the trial.
struct CAnsBloodyGetInfo : CAnsMsgBase<kMsgBloodyGetInfo> {
    int32_t m_lastTimes = 0;  ///< Attempts left.
    int32_t m_historyTop = 0;
    int32_t m_todayTop = 0;
    int32_t m_curStep = 0;  ///< Above 0: a run is under way.
    int32_t m_curHasGet = 0;
    int32_t m_Rank = 0;
    int32_t m_YesdayRank = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_lastTimes, "m_lastTimes");
        wire(m_historyTop, "m_historyTop");
        wire(m_todayTop, "m_todayTop");
        wire(m_curStep, "m_curStep");
        wire(m_curHasGet, "m_curHasGet");
        wire.since(1);
        wire(m_Rank, "m_Rank");
        wire(m_YesdayRank, "m_YesdayRank");
    }
};

/// Fights the next stage.
struct CReqBloodyCombat : CReqMsgBase<kMsgBloodyCombat> {
    uint8_t m_Select = 0;

    void fields(auto& wire) { wire(m_Select, "m_Select"); }
};

/// A stage was fought.
struct CAnsBloodyCombat : CAnsMsgBase<kMsgBloodyCombat> {
    CArray<CAward, 12> m_awards;
    int32_t m_getStar = 0;
    int32_t m_combatRet = 0;  ///< 1: the run goes on.
    int32_t m_CombatID = 0;
    uint8_t m_type = 0;  ///< Which result the screen shows.
    uint8_t m_Byte1 = 0;
    int32_t m_enemyID = 0;
    int32_t m_curStage = 0;
    int32_t m_curStar = 0;
    int32_t m_currRank = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_awards, "m_awards");
        wire(m_getStar, "m_getStar");
        wire(m_combatRet, "m_combatRet");
        wire(m_CombatID, "m_CombatID");
        wire(m_type, "m_type");
        wire(m_Byte1, "m_Byte1");
        wire(m_enemyID, "m_enemyID");
        wire(m_curStage, "m_curStage");
        wire(m_curStar, "m_curStar");
        wire.since(1);
        wire(m_currRank, "m_currRank");
    }
};

/// Asks for the enemies of the next stage.
struct CReqGetBloodyEnemyData : CReqMsgBase<kMsgGetBloodyEnemyData> {};

/// One enemy to choose.
struct CBloodyDiffItem : CCodeObject {
    uint8_t m_Difficulty = 0;
    int32_t m_star = 0;

    void fields(auto& wire) {
        wire(m_Difficulty, "m_Difficulty");
        wire(m_star, "m_star");
    }
};

/// The enemies of the next stage.
struct CAnsGetBloodyEnemyData : CAnsMsgBase<kMsgGetBloodyEnemyData> {
    int32_t m_heroID = 0;
    CArray<CBloodyDiffItem, 3> m_diffInfo;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_heroID, "m_heroID");
        wire(m_diffInfo, "m_diffInfo");
    }
};

/// Asks for the buffs that the player has.
struct CReqGetBloodyCurBuff : CReqMsgBase<kMsgGetBloodyCurBuff> {};

/// The buffs that the player has.
struct CAnsGetBloodyCurBuff : CAnsMsgBase<kMsgGetBloodyCurBuff> {
    CArray<CBufItem, 9> m_BufInfo;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_BufInfo, "m_BufInfo");
    }
};

}  // namespace qk
