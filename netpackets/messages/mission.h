#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The story. `m_TaskPos` is a chapter and `m_TaskSubPos` a scenario.

namespace qk {

/// Base of the requests that name only the difficulty.
template <MsgId ID>
struct CReqOfModel : CReqMsgBase<ID> {
    uint8_t m_Model = 0;  ///< Difficulty, from 1.

    void fields(auto& wire) {
        wire.since(1);
        wire(m_Model, "m_Model");
    }
};

/// The scenario's dialogue is over. There is no answer.
struct CReqGetTalkDownInfo : CReqOfModel<kMsgGetTalkDownInfo> {};

/// Asks for the steps of the current scenario.
struct CReqGetTaskStageInfo : CReqOfModel<kMsgGetTaskStageInfo> {};

/// The steps left in the current scenario.
struct CAnsGetTaskStageInfo : CAnsMsgBase<kMsgGetTaskStageInfo> {
    CArray<CArray<int32_t, 2>, 12> m_TaskStage;  ///< Pairs of step kind and parameter.
    int16_t m_NotReached = 0;                    ///< 0: the current step is reached.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_TaskStage, "m_TaskStage");
        wire.since(1);
        wire(m_NotReached, "m_NotReached");
    }
};

/// Asks to move on to the next scenario.
struct CReqPlayerAdvance : CReqOfModel<kMsgPlayerAdvance> {};

/// The player moved on to the next scenario.
struct CAnsPlayerAdvance : CAnsMsgBase<kMsgPlayerAdvance> {
    int16_t m_TaskMap = 0;
    int16_t m_TaskPos = 0;
    int16_t m_TaskSubPos = 0;
    int32_t m_TaskBackgroundID = 0;
    CArray<CArray<int32_t, 2>, 12> m_TaskStage;  ///< Pairs of step kind and parameter.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_TaskMap, "m_TaskMap");
        wire(m_TaskPos, "m_TaskPos");
        wire(m_TaskSubPos, "m_TaskSubPos");
        wire(m_TaskBackgroundID, "m_TaskBackgroundID");
        wire(m_TaskStage, "m_TaskStage");
    }
};

/// A chapter is passed; only the first award counts.
struct CNoticePassChapter : CNoticeMsgBase<kMsgNoticePassChapter> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) { wire(m_Awards, "m_Awards"); }
};

/// Opens the treasure box of the current step.
struct CReqOpenStageBox : CReqOfModel<kMsgOpenStageBox> {};

/// A treasure box was opened; only the first award counts.
struct CAnsOpenStageBox : CAnsMsgBase<kMsgOpenStageBox> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// Fights the combat of the current step.
struct CReqCombatTaskStage : CReqOfModel<kMsgCombatTaskStage> {};

/// A story combat was fought.
struct CAnsCombatTaskStage : CAnsMsgBase<kMsgCombatTaskStage> {
    CArray<CAward, 12> m_Awards;
    uint32_t m_CombatID = 0;
    int16_t m_Short1 = 0;
    int16_t m_Short2 = 0;
    CCombatGetExp m_getExp;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
        wire(m_CombatID, "m_CombatID");
        wire.since(1);
        wire(m_Short1, "m_Short1");
        wire(m_Short2, "m_Short2");
        wire.since(2);
        wire(m_getExp, "m_getExp");
    }
};

/// Asks for the player's progress.
struct CReqGetTaskInfo : CReqOfModel<kMsgGetTaskInfo> {};

/// The player's progress in the story. No `m_Result` on the wire.
struct CAnsGetTaskInfo : CAnsMsgBase<kMsgGetTaskInfo> {
    int16_t m_TaskMap = 0;
    int16_t m_TaskPos = 0;
    int16_t m_TaskSubPos = 0;
    int16_t m_TaskStep = 0;
    int16_t m_NotReached = 0;  ///< 0: the current step is reached.
    int16_t m_unlockTaskID = 0;
    uint8_t m_Model = 0;  ///< Difficulty, from 1.
    int16_t m_Score = 0;
    int16_t m_Short1 = 0;
    CTaskData m_MaxTaskData;  ///< The furthest position reached.

    void fields(auto& wire) {
        wire(m_TaskMap, "m_TaskMap");
        wire(m_TaskPos, "m_TaskPos");
        wire(m_TaskSubPos, "m_TaskSubPos");
        wire(m_TaskStep, "m_TaskStep");
        wire.since(1);
        wire(m_NotReached, "m_NotReached");
        wire.since(2);
        wire(m_unlockTaskID, "m_unlockTaskID");
        wire.since(3);
        wire(m_Model, "m_Model");
        wire.since(4);
        wire(m_Score, "m_Score");
        wire(m_Short1, "m_Short1");
        wire(m_MaxTaskData, "m_MaxTaskData");
    }
};

/// Takes a scenario's award; no screen offers it.
struct CReqGetTaskSubPosAward : CReqMsgBase<kMsgGetTaskSubPosAward> {};

/// A scenario's award was taken.
struct CAnsGetTaskSubPosAward : CAnsMsgBase<kMsgGetTaskSubPosAward> {};

/// Asks where the player stands.
struct CReqGetTaskCurMinInfo : CReqMsgBase<kMsgGetTaskCurMinInfo> {};

/// The current position and difficulty.
struct CAnsGetTaskCurMinInfo : CAnsMsgBase<kMsgGetTaskCurMinInfo> {
    uint8_t m_Model = 0;  ///< Difficulty, from 1.
    CTaskData m_TaskInfo;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Model, "m_Model");
        wire(m_TaskInfo, "m_TaskInfo");
    }
};

/// Chooses the scenario to play next.
struct CReqSetUserTaskInfo : CReqMsgBase<kMsgSetUserTaskInfo> {
    int16_t m_TaskPos = 0;
    int16_t m_TaskSubPos = 0;
    uint8_t m_Model = 0;  ///< Difficulty, from 1.

    void fields(auto& wire) {
        wire(m_TaskPos, "m_TaskPos");
        wire(m_TaskSubPos, "m_TaskSubPos");
        wire(m_Model, "m_Model");
    }
};

/// The position that the player chose is set.
struct CAnsSetUserTaskInfo : CAnsMsgBase<kMsgSetUserTaskInfo> {};

/// The scores of the normal difficulty.
struct CAnsTaskGetScoreList : CAnsMsgBase<kMsgTaskGetScoreList> {
    CArray<uint8_t, 1500> m_ScoreList;  ///< Entry i belongs to scenario i + 1.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_ScoreList, "m_ScoreList");
    }
};

/// Takes a chapter's extra award.
struct CReqTaskGetExAward : CReqMsgBase<kMsgTaskGetExAward> {
    int32_t m_taskPos = 0;

    void fields(auto& wire) { wire(m_taskPos, "m_taskPos"); }
};

/// The extra award of a position was taken.
struct CAnsTaskGetExAward : CAnsMsgBase<kMsgTaskGetExAward> {
    int32_t m_taskPos = 0;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_taskPos, "m_taskPos");
        wire(m_Awards, "m_Awards");
    }
};

}  // namespace qk
