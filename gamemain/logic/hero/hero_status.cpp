// The part of GameLogic_Hero that asks for recovery times and the truce, and keeps the custom data.

#include "engine/platform/clock.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/player_status.h"

void GameLogic_Hero::sendHealthStaffRecoveryTimeReq() {
    dispatcher().sendMsg(qk::CReqGetMineStatus());
}

// The server sends spans of time, which are turned into points in time so that a countdown stays
// right however late it is drawn. At a time of 1000, a next point in 30 and full recovery in 300
// become 1030 and 1300.
void GameLogic_Hero::recvHealthStaffRecoveryTimeAns(const qk::CAnsGetMineStatus& answer) {
    // The clock is read once, so that health and stamina are counted from the same moment.
    const int64_t now = engine::wallTime();
    const auto recovery = [now](int toFull, int toNext, int perPoint) {
        return Recovery{toFull, saturate(now + toNext), saturate(now + toFull), perPoint};
    };
    m_health =
        recovery(answer.m_RecoverEnergyTime, answer.m_NextEnergyRecoverTime, answer.m_PreEnergyRecoverCD);
    m_stamina =
        recovery(answer.m_RecoverTokenTime, answer.m_NextTokenRecoverTime, answer.m_PreTokenRecoverCD);
    logInfo("m_RecoverEnergyTiem = %d,  m_RecoverTokenTime = %d  NextHealthPoint : %d------",
            answer.m_RecoverEnergyTime, answer.m_RecoverTokenTime, answer.m_NextEnergyRecoverTime);
    windows().updateWindow(PWN_HERO_STATE);
}

void GameLogic_Hero::sendPeaceTimeReq() {
    dispatcher().sendMsg(qk::CReqGetEscapeTime());
}

// Asks until the first answer has come, after which recvPeacetimeAns has set m_peaceTimeKnown and
// calls do nothing. sendPeaceTimeReq asks regardless of that flag.
void GameLogic_Hero::askPeaceTimeUnlessKnown() {
    if (!m_peaceTimeKnown) dispatcher().sendMsg(qk::CReqGetEscapeTime(), {.atOnce = true});
}

// The remaining span is added in 64 bits and then fitted to the stored type, so a huge value is
// capped and does not wrap.
void GameLogic_Hero::recvPeacetimeAns(const qk::CAnsGetEscapeTime& answer) {
    hero().setPeaceEndTime(saturate(engine::wallTime() + answer.m_EscapeTime));
    m_peaceTimeKnown = true;
    windows().updateWindow(PWN_BOOK_COMPOSE);
}

void GameLogic_Hero::sendClearPeaceTimeReq() {
    dispatcher().sendMsg(qk::CReqClearEscape());
}

void GameLogic_Hero::sendReviveReq() {
    dispatcher().sendMsg(qk::CReqfullblood());
}

// The four slots travel together, so changing one sends the current values of the other three as
// well.
void GameLogic_Hero::sendSetCustomDataReq() {
    dispatcher().sendMsg(qk::CReqSetClientData{.m_Uid = hero().getUID(),
                                               .m_ClientData1 = hero().getCustomData(0),
                                               .m_ClientData2 = hero().getCustomData(1),
                                               .m_ClientData3 = hero().getCustomData(2),
                                               .m_ClientData4 = hero().getCustomData(3)});
}

void GameLogic_Hero::sendCustomDataReq() {
    dispatcher().sendMsg(qk::CReqGetClientData());
}

void GameLogic_Hero::recvCustomDataAns(const qk::CAnsGetClientData& answer) {
    logInfo(".. recvCustomDataAns :%d", answer.m_ClientData.size());
    // Slot 0 is reset first, so that it reads 0 when the answer is empty. Nothing in this method
    // is sent on, because the values have just come from the server.
    hero().setCustomData(0, 0, /*send=*/false);
    for (int slot = 0; slot < answer.m_ClientData.size(); ++slot)
        hero().setCustomData(slot, answer.m_ClientData[slot], /*send=*/false);
}
