/*
 * Holds, as a type, the list of message classes that the client decodes, and runs the same piece
 * of code for each of them. The includes supply the complete classes, MessageList carries them as
 * template arguments, and ReceivedMessages is the one list made from it, grouped by the header
 * that declares each class. No object is needed and nothing is stored at run time. A class takes
 * part only if it is named in the list: including its header is not enough, so a new received
 * message needs an entry in its group as well.
 */
#pragma once

#include "netpackets/messages/achievement.h"
#include "netpackets/messages/activity.h"
#include "netpackets/messages/activity_bar.h"
#include "netpackets/messages/activity_games.h"
#include "netpackets/messages/announcement.h"
#include "netpackets/messages/arena.h"
#include "netpackets/messages/book.h"
#include "netpackets/messages/boss.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/chat.h"
#include "netpackets/messages/combat.h"
#include "netpackets/messages/connection.h"
#include "netpackets/messages/egg.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/inner_force.h"
#include "netpackets/messages/instance.h"
#include "netpackets/messages/item.h"
#include "netpackets/messages/login.h"
#include "netpackets/messages/lottery.h"
#include "netpackets/messages/mail.h"
#include "netpackets/messages/mission.h"
#include "netpackets/messages/player_data.h"
#include "netpackets/messages/player_status.h"
#include "netpackets/messages/quality.h"
#include "netpackets/messages/seat.h"
#include "netpackets/messages/shop.h"
#include "netpackets/messages/slave.h"
#include "netpackets/messages/social.h"
#include "netpackets/messages/tax.h"
#include "netpackets/messages/trial.h"

// Includes every message, so it is for the factory table, tools and tests. A module includes its own area.

namespace qk {

/// A list of message classes.
template <class... Messages>
struct MessageList {
    // Known at compile time, so it can size an array. MessageList<CErrorAns, CAnsHeartbeat> has 2,
    // and an empty list has 0 and visits nothing. Duplicates are not removed: a class named twice
    // counts twice and is visited twice. forEach makes as many calls, in the order of the list,
    // and passes each class as a template argument without creating a message. The visitor is
    // taken by value, so results must leave it through a reference, such as a lambda's `[&]`. What
    // it returns is ignored, so it cannot end the walk early by returning false.
    static constexpr size_t kCount = sizeof...(Messages);

    /// Calls `visit.operator()<Message>()` for each, as in `forEach([]<class Message> { ... })`.
    static void forEach(auto visit) { (visit.template operator()<Messages>(), ...); }
};

/// Every answer and notice that the client decodes.
using ReceivedMessages = MessageList<
    // connection.h
    CErrorAns, CAnsHeartbeat,
    // login.h
    CAnsLogin, CAnsRelogin, CAnsGetTempAccount, CAnsBindAccount, CAnsGetRandName, CAnsCheckName,
    CAnsCreateRole, CAnsGetServerData, CNotifyKickoff,
    // player_data.h
    CAnsGetMineInfo,
    // player_status.h
    CPushUserChangeInfo, CNoticeClient, CPushUserSword, CExtraExpGetPush, CNotifyPush, CPlayerLevelUp,
    CAnsGetMineStatus, CAnsGetClientData, CAnsGetEscapeTime,
    // announcement.h
    CAnnouncementExPush, CAnnouncementPush, CNoticeMsgPush, CNoticeMsgPushEx,
    // card.h
    CAnsReplaceHero, CAnsExChangeHero, CAnsInExChangeHero, CAnsResolveHero, CAnsExchangeSilver,
    CAnsExchangeSoul, CAnsGetUpHeroInfo, CAnsUpHero, CAnsGetPassHeroCost, CAnsPassHero, CAnsAttainUp,
    CAnsAttainGetInfo, CAnsInnRandHero, CAnsCardTrainTest, CAnsCardTrainConfirm, CHeroChangeInfo,
    // equipment.h
    CAnsReplaceEquip, CAnsComposeAward, CAnsSoldEquip, CAnsGetUpEquipInfo, CAnsUpEquip, CAnsResolveEquip,
    CAnsGetPassEquipCost, CAnsPassEquip, CEquipChangeInfo,
    // item.h
    CAnsUseProp, CAnsSoldItem, CAnsGetExploreRequire, CAnsExplore, CAnsGetCostGold, CAnsBuyAward,
    // seat.h
    CAnsSeatList, CAnsSeatRob, CAnsSeatYield,
    // mission.h
    CAnsGetTaskStageInfo, CAnsPlayerAdvance, CNoticePassChapter, CAnsOpenStageBox, CAnsCombatTaskStage,
    CAnsGetTaskInfo, CAnsGetTaskSubPosAward, CAnsGetTaskCurMinInfo, CAnsSetUserTaskInfo, CAnsTaskGetScoreList,
    CAnsTaskGetExAward,
    // instance.h
    CAnsGetFBRecommendList, CAnsGetFBList, CAnsResetFbData, CAnsGetResetFbInfo,
    // combat.h
    CCombatResult, CAnsGetCompareList, CAnsblood,
    // trial.h
    CAnsGetBufInfo, CAnsBloodySetBuf, CAnsGetBloodyRankList, CAnsBloodyGetInfo, CAnsBloodyCombat,
    CAnsGetBloodyEnemyData, CAnsGetBloodyCurBuff,
    // book.h
    CAnsCompose, CAnsGetComposeList, CAnsGetRobList, CAnsRobMateria, CAnsGetSecret, CAnsUpSecret,
    // quality.h
    CAnsQuailtyReset, CAnsQualityUp, CAnsQualityExchange, CAnsQualityGetHeroSoul, CAnsHeroSoulSell,
    CHeroSoulChangePush,
    // inner_force.h
    CAnsUpHeroInner, CAnsGetHeroInnerInfo, CAnsHeroInnerPass,
    // social.h
    CAnsGetPVPRecommendList, CAnsGetPVPListByFuzzyNickName, CAnsGetAttentionUsers, CAnsPayAttention,
    CAnsCancleAttention, CAnsGetPVPDetail,
    // slave.h
    CAnsInSocialInter, CAnsSlaveList, CAnsGetOwnerSlaveList, CAnsSlaveOwnerInfo, CAnsGetOwnerInfo,
    CAnsAddSlave, CAnsReactOwner, CAnsSaveSlave, CAnsRobSlave, CAnsUseGoldSave, CAnsUseGoldRob,
    CAnsReleaseSlave, CAnsPunishSlave, CAnsPointSlave, CAnsFlatterOwner, CAnsSlaveEscape,
    CAnsGetSlaveCostGold,
    // tax.h
    CAnsInTaxInterface, CAnsGetTaxInfo, CAnsCollectMainTaxes, CAnsGetSlaveTaxInfo, CAnsCollectSlaveTax,
    CAnsCollectOneKeyTaxes, CAnsGetWorshipInfo, CAnsWorship,
    // chat.h
    CAreaChatMsgPush, CAnsGetOfflineMsg, CAnsChatSendMsg,
    // mail.h
    CAnsGetMailList, CAnsGetNoticeAttachment, CAnsGetMailContent, CAnsGetMailAwards, CAnsSendPersonalMail,
    CAnsUpdateStatus,
    // arena.h
    CAnsGetUserRank, CAnsGetChallengeList, CAnsArenaAttack, CAnsRevenge, CAnsGetRankList, CAnsBuyChallenge,
    CAnsGetArenaAward, CAnsGetAwardInfo, CAnsGetWarReport, CAnsClearChallengeCD, CNotifyWarReport,
    // activity.h
    CAnsGetActiveInfo, CAnsGetActiveAward, CAnsGetFreeBStatus, CAnsGetFreeBox, CAnsGetChikenStatus,
    CAnsGetChickenAward, CAnsLoginDayAwardInfo, CAnsLoginDayAwardApply, CAnsLevelAwardInfo,
    CAnsLevelAwardApply, CAnsActivationCodeExchange,
    // egg.h
    CAnsEggGetCurHaveList, CAnsEggExchange, CTwoEggChipGetPush,
    // achievement.h
    CAnsInAchievements, CAnsAdornTitle, CAnsGetAward,
    // lottery.h
    CAnsGamble, CAnsGetGambleConf, CAnsGetGambleInfo, CAnsGetGuessHeros, CAnsGetGuessNextHero, CAnsGuessPunch,
    CAnsGuessRevive, CAnsGetGuessStatus, CAnsGetGuessAward, CAnsScratchGetCardInfo, CAnsScratchGetInfo,
    // shop.h
    CAnsGetRechargeForm, CAnsGetGlodNum, CAnsGetOrderNumber, CAnsGetMallInfo, CAnsBuyItem,
    CAnsGetChipExchangeList, CAnsChipExchange,
    // boss.h
    CAnsGetGBHurtRank, CAnsGetGBActiveStatus, CAnsGetGBAward, CAnsGBCrazy, CAnsGBAttack, CAnsGetGBStartTime,
    CAnsGBClearAttackCD,
    // activity_bar.h
    CAnsGetAllActive, CAnsGetExchangeList, CAnsActiveExchange, CAnsGetFirstRechargeStatus,
    CAnsGetFirstRechargeAward, CFirstRechargePush, CAnsGetArenaRankActiveInfo, CAnsGetArenaRankActiveAward,
    CAnsGetRankActiveAwardInfo,
    // activity_games.h
    CAnsShootGetLastWinner, CAnsShootGetInfo, CAnsShoot, CAnsSevenDaysGetInfo, CAnsSevenDaysTurnCard,
    CAnsSevenDaysGetAward, CAnsMommonGetInfo, CAnsMommonGetAward>;

}  // namespace qk
