// The social module: master and slave.

#include <algorithm>

#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/logic/social/social_lookup.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/slave.h"

namespace {

constexpr TextId kRobbedWithGold{601};
constexpr TextId kSavedWithGold{602};

/// From a slave's, an owner's or an opponent's record. A 32-bit uid is widened with its sign.
template <class Record>
PlayerProfile profileFrom(const Record& record) {
    // A 32-bit uid of -2 becomes 2^64 - 2. Compare uids after this conversion and not with the raw
    // field, or such a player will not be found.
    return {static_cast<uint64_t>(record.m_Uid), record.m_Name.Get(), record.m_Level, record.m_Sex,
            record.m_IconIdx};
}

// Common to the four attacks, won or lost: their answers share the field names that are read here,
// and the opponent comes from the caller.
template <class Answer>
void playFight(const Answer& answer, eCombatType type, const PlayerProfile& opponent) {
    GameLogic_Combat& combat = logic<GameLogic_Combat>();
    // The opponent is handed over under the combat's id before the fight of that id is started.
    combat.setCombatAssignSlave(answer.m_CombatId, opponent.uid, opponent.name, opponent.level, opponent.sex);
    combat.playCombat(answer.m_CombatId, type, {.money = answer.m_PVPAward});
}

}  // namespace

void GameLogic_Social::registerSlaveHandlers() {
    using Self = GameLogic_Social;
    PacketDispatcher& net = dispatcher();
    net.registerAnswerHandler(this, &Self::handleSlaveGetMyStatusAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::handleSlaveGetSlaveListAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::handleSlaveGetMyOwnerInfoAns, {.refresh = true});
    // `m_Uid` tells answers about different owners apart and matches the `.subject` that
    // `sendSlaveGetTargetSlaveList` sends along.
    net.registerAnswerHandler(this, &Self::recvSlaveGetTargetSlaveListAns, {},
                              &qk::CAnsGetOwnerSlaveList::m_Uid);
    net.registerAnswerHandler(this, &Self::recvSlaveGetTargetOwnerInfoAns, {}, &qk::CAnsGetOwnerInfo::m_Uid);
    net.registerAnswerHandler(this, &Self::handleSlaveEnslave, {.holds = holding::kFight});
    net.registerAnswerHandler(this, &Self::handleSlaveRobSlaveAns, {.holds = holding::kFight});
    net.registerAnswerHandler(this, &Self::handleSlaveSaveAns, {.holds = holding::kFight});
    net.registerAnswerHandler(this, &Self::handleSlaveResist, {.holds = holding::kFight});
    net.registerAnswerHandler(this, &Self::handleSlaveTeachAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::handleSlaveFlatterOwnerAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::handleSlaveReleaseAns, {.each = true});
    net.registerAnswerHandler(this, &Self::handleSlaveOperate_GoldAns);
    // Punishment and escape are paid for in gold, as rescue and robbery are.
    net.registerAnswerHandler(this, &Self::handleSlavePunish, {.holds = holding::kFight | holding::kMoney});
    net.registerAnswerHandler(this, &Self::handleSlaveSave_GoldAns,
                              {.holds = holding::kFight | holding::kMoney});
    net.registerAnswerHandler(this, &Self::handleSlaveRobSlave_GoldAns,
                              {.holds = holding::kFight | holding::kMoney});
    net.registerAnswerHandler(this, &Self::handleSlaveEscape, {.holds = holding::kFight | holding::kMoney});
    // A refused teaching or flattery brings no award answer, so this handler has to reset the
    // award flag. Both messages can share it because it needs nothing but the result code.
    net.registerErrorMsgHandler(qk::kMsgPointSlave, this, &Self::handleTeachOrFlatterErr);
    net.registerErrorMsgHandler(qk::kMsgFlatterOwner, this, &Self::handleTeachOrFlatterErr);
}

const SlaveUnit* GameLogic_Social::getSlaveByIdx(unsigned index) const {
    return entryAt(m_slaves, index);
}

const SlaveUnit* GameLogic_Social::findMySlave(uint64_t uid) const {
    return findByUid(m_slaves, uid);
}

// Who belongs to whom

void GameLogic_Social::sendSlaveGetMyStatus() {
    dispatcher().sendMsg(qk::CReqInSocialInter{});
}

// Starts a chain: the state decides whether the owner or the slaves are asked for next, and those
// answers refresh their own windows.
void GameLogic_Social::handleSlaveGetMyStatusAns(const qk::CAnsInSocialInter& answer) {
    const SocialState state = servSStatusToClient(answer.m_Status);
    m_slaveLimit = answer.m_TopLimit;
    logInfo(".. my social state:%d slaveLimit:%d", state, m_slaveLimit);
    // Empties the owner, so `getMyOwnerUID` gives 0. For a slave the previous owner stays until
    // the answer to the request below replaces him.
    if (state != SOCIAL_STATE_SLAVE) m_owner = {};

    if (state == SOCIAL_STATE_SLAVE) {
        sendSlaveGetMyOwnerInfo();
    } else if (state == SOCIAL_STATE_OWNER) {
        sendSlaveGetSlaveList();
    } else {
        // A free player gets no further list or owner answer, so the slaves are dropped and the
        // windows refreshed right here.
        m_slaves.clear();
        windows().updateWindow(PWN_SLAVE_LIST);
        windows().updateWindow(PWN_PVP_MAIN);
    }
    // Taxes and worship are asked for in all three states. Both flags are false because this
    // happens in the background and must not open a window.
    sendTaxationGetInfo();
    sendWorshipGetData(false, false);
}

void GameLogic_Social::sendSlaveGetSlaveList() {
    dispatcher().sendMsg(qk::CReqSlaveList{});
}

void GameLogic_Social::handleSlaveGetSlaveListAns(const qk::CAnsSlaveList& answer) {
    // Those who are slaves no more need a fresh relation in the player lists; those who stay have theirs.
    for (const SlaveUnit& slave : m_slaves) {
        // Compared through `profileFrom`, so that both uids are widened alike. With 7 and 8 held
        // and 8 and 9 received, a detail is asked for 7 alone. This has to run before `m_slaves`
        // is cleared, as the old list is half of the comparison.
        if (std::ranges::none_of(answer.m_Slaves, [&](const qk::CSocialSlaveList& record) {
                return profileFrom(record).uid == slave.uid;
            }))
            requestPlayerDetail(slave.uid);
    }

    m_slaves.clear();
    for (const qk::CSocialSlaveList& record : answer.m_Slaves) {
        // Filled by position. `m_RemainTime` is the time to release and `m_RemainTime2` the time
        // to the next tax; both are plain seconds, so a swap would compile. Each becomes a point
        // in time on arrival: 60 seconds received at clock 1000 is stored as 1060.
        m_slaves.push_back({profileFrom(record), timeAfter(record.m_RemainTime), record.m_HaveHand,
                            timeAfter(record.m_RemainTime2), timeAfter(record.m_ProtectTime),
                            timeAfter(record.m_PointCDTime)});
        logInfo("slave %d m_RemainTime2(%d) protectedTime(%d)", record.m_Uid, record.m_RemainTime2,
                record.m_ProtectTime);
    }
    for (const WindowId id : {PWN_SLAVE_LIST, PWN_TAX, PWN_SLAVE_DETAIL, PWN_PVP_MAIN})
        windows().updateWindow(id);
}

void GameLogic_Social::sendSlaveGetMyOwnerInfo() {
    dispatcher().sendMsg(qk::CReqSlaveOwnerInfo{});
}

// The three counts of seconds are turned into end times once, here, so screens can compare them
// with the clock without another request.
void GameLogic_Social::handleSlaveGetMyOwnerInfoAns(const qk::CAnsSlaveOwnerInfo& answer) {
    const qk::CSocialSlaveOwner& record = answer.m_SlaveOwner;
    m_owner = profileFrom(record);
    m_protectTime = timeAfter(record.m_ProtectTime);
    m_releaseTime = timeAfter(record.m_RemainTime);
    m_flatterTime = timeAfter(record.m_FlatterCDTime);
    logInfo(".. my owner info name:%s level:%d remaintime:%d", m_owner.name, m_owner.level,
            record.m_RemainTime);
    // Uses the plain request, which adds no entry to the extra list: the detail reaches the
    // owner's entries in the lists that already hold him.
    sendPVPGetPlayerDetail(m_owner.uid);
    windows().updateWindow(PWN_SLAVE_LIST);
    windows().updateWindow(PWN_MY_OWNER_DETAIL);
}

void GameLogic_Social::sendSlaveGetTargetSlaveList(uint64_t ownerUid) {
    // The window is open before the answer comes, and must not offer the last owner's slaves meanwhile.
    if (std::exchange(m_listedOwnerUid, ownerUid) != ownerUid) {
        windows().setWindowUserData<PWN_TARGET_SLAVE_LIST>({.ownerUid = ownerUid});
        windows().updateWindow(PWN_TARGET_SLAVE_LIST);
    }
    // The subject must equal the `m_Uid` of the answer, by which the handler was registered.
    dispatcher().sendMsg(qk::CReqGetOwnerSlaveList{.m_Uid = ownerUid},
                         {.subject = static_cast<int64_t>(ownerUid)});
}

void GameLogic_Social::recvSlaveGetTargetSlaveListAns(const qk::CAnsGetOwnerSlaveList& answer) {
    // The list of an owner asked for before the one shown.
    if (answer.m_Uid != m_listedOwnerUid) return;
    // An owner without slaves still yields a record with name and uid. The placeholder set on
    // sending has the uid but an empty name.
    TargetSlaveList list{.ownerName = answer.m_OwnerName.Get(), .ownerUid = answer.m_Uid};
    for (const qk::CSocialSlaveList& record : answer.m_SlaveList) list.slaves.push_back(profileFrom(record));
    windows().setWindowUserData<PWN_TARGET_SLAVE_LIST>(list);
    windows().updateWindow(PWN_TARGET_SLAVE_LIST);
}

void GameLogic_Social::sendSlaveGetTargetOwnerInfo(uint64_t uid) {
    dispatcher().sendMsg(qk::CReqGetOwnerInfo{.m_Uid = uid}, {.subject = static_cast<int64_t>(uid)});
}

/// No screen shows it: a player's detail names the owner too.
void GameLogic_Social::recvSlaveGetTargetOwnerInfoAns(const qk::CAnsGetOwnerInfo&) {}

// Fights. An award means that the fight was won.

void GameLogic_Social::sendSlaveEnslave(uint64_t uid) {
    dispatcher().sendMsg(qk::CReqAddSlave{.m_Uid = uid});
    logInfo(".. sendSlaveEnslave (%d) ", uid);
}

void GameLogic_Social::handleSlaveEnslave(const qk::CAnsAddSlave& answer) {
    windows().updateWindow(PWN_PVP_MAIN);
    playFight(answer, COMBAT_TYPE_ENSLAVE, profileFrom(answer.m_SlaveData));
    // An award of 0 means a lost fight: nobody changed hands, so nothing is asked for again.
    if (answer.m_PVPAward != 0) {
        // The whole status is asked for and not just the slaves, because a first slave turns a
        // free player into an owner.
        sendSlaveGetMyStatus();
        sendPVPGetPlayerDetail(answer.m_SlaveData.m_Uid);
    }
    logInfo(".. handleSlaveEnslave combat id: %d", answer.m_CombatId);
}

void GameLogic_Social::sendSlaveRobSlave(uint64_t slaveUid) {
    dispatcher().sendMsg(qk::CReqRobSlave{.m_SlaveID = slaveUid});
}

void GameLogic_Social::handleSlaveRobSlaveAns(const qk::CAnsRobSlave& answer) {
    playFight(answer, COMBAT_TYPE_ROB_SLAVE, profileFrom(answer.m_SlaveData));
    // The fight is played in either case; after a defeat the lists are still right. After a
    // victory the slave list is enough, and the status is not asked for.
    if (answer.m_PVPAward == 0) return;
    sendSlaveGetSlaveList();
    sendPVPGetPlayerDetail(answer.m_SlaveData.m_Uid);
}

void GameLogic_Social::sendSlaveSave(uint64_t slaveUid) {
    dispatcher().sendMsg(qk::CReqSaveSlave{.m_SlaveID = slaveUid});
}

void GameLogic_Social::handleSlaveSaveAns(const qk::CAnsSaveSlave& answer) {
    playFight(answer, COMBAT_TYPE_SAVE_SLAVE, profileFrom(answer.m_SlaveData));
    // A rescue by fight refreshes just the detail of the one fought over; the player's own slaves
    // are not asked for.
    if (answer.m_PVPAward != 0) sendPVPGetPlayerDetail(answer.m_SlaveData.m_Uid);
}

void GameLogic_Social::sendSlaveResist() {
    dispatcher().sendMsg(qk::CReqReactOwner{});
}

void GameLogic_Social::handleSlaveResist(const qk::CAnsReactOwner& answer) {
    // The opponent is taken from `m_owner`, so this must run before the answer to the status
    // request below, which may clear it.
    playFight(answer, COMBAT_TYPE_RESIST, {.uid = m_owner.uid, .name = m_owner.name, .level = m_owner.level});
    // Asked for after a defeat too, unlike after the other fights, which look at the award first.
    sendSlaveGetMyStatus();
}

// Teaching, flattering and releasing

void GameLogic_Social::sendSlaveTeach(uint64_t slaveUid, int type) {
    logInfo("-----------sendSlaveTeach(%d,%d)----------------", slaveUid, type);
    // If the message does not go out, neither answer nor refusal will come to reset the flag, so
    // it is done here. Otherwise a later award list could get the title of a teaching.
    if (!dispatcher().sendMsg(
            qk::CReqPointSlave{.m_SlaveID = slaveUid, .m_Type = static_cast<int16_t>(type)}))
        setAwardFlag(0);
}

void GameLogic_Social::handleSlaveTeachAns(const qk::CAnsPointSlave& answer) {
    logInfo("-----------handleSlaveTeachAns(CD = %d,type = %d)----------------", answer.m_PointCDTime,
            answer.m_Type);
    // The slave may have left the list since the request. Then there is no time to store, but the
    // awards are shown all the same.
    if (SlaveUnit* slave = findByUid(m_slaves, answer.m_SlaveID))
        slave->teachReadyTime = timeAfter(answer.m_PointCDTime);
    windows().closeWindow(PWN_TEACH_TIP);
    windows().updateWindow(PWN_TAX);
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    // Reset after the awards are shown, since the flag chooses the title of their list; earlier,
    // the title would be that of 0.
    setAwardFlag(0);
}

void GameLogic_Social::sendSlaveFlatterOwner(int type) {
    logInfo("-----------sendSlaveFlatterOwner(%d)----------------", type);
    if (!dispatcher().sendMsg(qk::CReqFlatterOwner{.m_Type = static_cast<int16_t>(type)})) setAwardFlag(0);
}

void GameLogic_Social::handleSlaveFlatterOwnerAns(const qk::CAnsFlatterOwner& answer) {
    logInfo("-----------handleSlaveFlatterOwnerAns(CD = %d,type = %d)----------------",
            answer.m_FlatterCDTime, answer.m_Type);
    // The waiting time belongs to the player and not to an entry of `m_slaves`, as it does for
    // teaching.
    m_flatterTime = timeAfter(answer.m_FlatterCDTime);
    windows().closeWindow(PWN_TEACH_TIP);
    MiscUtils::showQKCAwardListDetail(answer.m_Award);
    setAwardFlag(0);
}

void GameLogic_Social::handleTeachOrFlatterErr(const qk::CErrorAns& refusal) {
    setAwardFlag(0);
    showServerError(refusal.m_stResult.iResultID);
}

void GameLogic_Social::sendSlaveRelease(uint64_t slaveUid) {
    dispatcher().sendMsg(qk::CReqReleaseSlave{.m_SlaveID = slaveUid});
}

void GameLogic_Social::handleSlaveReleaseAns(const qk::CAnsReleaseSlave& answer) {
    // Releasing the last slave may end the player's state as an owner, so the status is asked for
    // instead of the list.
    if (m_slaves.size() == 1) {
        m_slaves.clear();
        sendSlaveGetMyStatus();
        windows().updateWindow(PWN_SLAVE_LIST);
        // The list was emptied above, so no later comparison can notice that this player left it;
        // his detail has to be asked for by name. With slaves 7 and 8, by contrast, releasing 7
        // takes the other branch, and the new list shows that he is gone.
        sendPVPGetPlayerDetail(answer.m_SlaveData.m_Uid);
    } else {
        // The list that comes asks the detail of whoever left it, the released one too.
        sendSlaveGetSlaveList();
    }
}

// What gold buys

void GameLogic_Social::sendSlaveOperate_Gold(uint64_t targetUid, int type) {
    // `type` goes to the server for the price, while the box is chosen from `m_operateType`. The
    // two must agree, or the box would show the price of a different action.
    dispatcher().sendMsg(qk::CReqGetSlaveCostGold{.m_Type = type, .m_ObjectUid = targetUid});
}

void GameLogic_Social::handleSlaveOperate_GoldAns(const qk::CAnsGetSlaveCostGold& answer) {
    // Stored before the box opens, so that `getOperateNeedGold` already gives the new price.
    m_operateGold = answer.m_Gold;
    // The box kinds must follow one another in the order of `SlaveOperateType`. `SOT_ROB` is 3 and
    // `SOT_PUNISH` 1, so the offset is 2 and the third kind from `MSGBOX_PUNISH_DISCIPLE` opens. A
    // type that was never set would give -1.
    const int offset = m_operateType - SOT_PUNISH;
    MsgBox(static_cast<MsgBoxKind>(MSGBOX_PUNISH_DISCIPLE + offset));
}

void GameLogic_Social::sendSlavePunish(uint64_t slaveUid) {
    dispatcher().sendMsg(qk::CReqPunishSlave{.m_SlaveID = slaveUid});
}

void GameLogic_Social::handleSlavePunish(const qk::CAnsPunishSlave& answer) {
    // The entry is changed in place, without asking for the list. A slave no longer held is passed
    // over, and the window is refreshed anyway.
    if (SlaveUnit* slave = findByUid(m_slaves, answer.m_SlaveID)) {
        slave->releaseTime = timeAfter(answer.m_RemainTime);
        slave->protectEnd = timeAfter(answer.m_ProtectTime);
    }
    windows().updateWindow(PWN_SLAVE_LIST);
}

void GameLogic_Social::sendSlaveSave_Gold(uint64_t slaveUid) {
    dispatcher().sendMsg(qk::CReqUseGoldSave{.m_SlaveID = slaveUid});
}

// No fight is played and no award tested, unlike in `handleSlaveSaveAns`: with gold, the answer
// itself means success.
void GameLogic_Social::handleSlaveSave_GoldAns(const qk::CAnsUseGoldSave& answer) {
    sendPVPGetPlayerDetail(answer.m_SlaveData.m_Uid);
    sendSlaveGetSlaveList();
    ShowTip(kSavedWithGold);
}

void GameLogic_Social::sendSlaveRobSlave_Gold(uint64_t slaveUid) {
    dispatcher().sendMsg(qk::CReqUseGoldRob{.m_SlaveID = slaveUid});
}

// Paid robbery changes the player's slaves at once, so the detail and the list are both asked for
// without a fight.
void GameLogic_Social::handleSlaveRobSlave_GoldAns(const qk::CAnsUseGoldRob& answer) {
    sendPVPGetPlayerDetail(answer.m_SlaveData.m_Uid);
    sendSlaveGetSlaveList();
    ShowTip(kRobbedWithGold);
}

void GameLogic_Social::sendSlaveEscape() {
    dispatcher().sendMsg(qk::CReqSlaveEscape{});
}

void GameLogic_Social::handleSlaveEscape(const qk::CAnsSlaveEscape& answer) {
    m_releaseTime = timeAfter(answer.m_RemainTime);
    // 0 seconds left means that the slavery is over: the status answer then clears the owner and
    // refreshes the windows. Otherwise the owner stays and the release time has merely moved, for
    // example to 4600 when 3600 seconds are left at clock 1000.
    if (answer.m_RemainTime == 0)
        sendSlaveGetMyStatus();
    else
        windows().updateWindow(PWN_SLAVE_LIST);
}
