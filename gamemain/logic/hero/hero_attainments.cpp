// The part of GameLogic_Hero that keeps and raises the attainments.

#include <algorithm>

#include "gamemain/data/saturate.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/card.h"

namespace {

constexpr TextId kAttainmentRaised{181};

}  // namespace

const sAttainmentsInfo* GameLogic_Hero::getAttainInfoByIndex(int index) const {
    // The result points into the list, which `recvAttainmentsInfoAns` clears and refills, so it
    // mustn't be kept across an answer.
    return index >= 0 && index < getAttainInfoSize() ? &m_attainments[index] : nullptr;
}

// Returns the first entry of the type, or null if there is none; the pointer is as short-lived as
// the one found by index.
const sAttainmentsInfo* GameLogic_Hero::getAttainInfoByType(int type) const {
    const auto found = std::ranges::find(m_attainments, type, &sAttainmentsInfo::type);
    return found == m_attainments.end() ? nullptr : &*found;
}

void GameLogic_Hero::sendAttainmentsInfoReq() {
    logInfo("--------------sendAttainmentsInfoReq--------------");
    dispatcher().sendMsg(qk::CReqAttainGetInfo());
}

void GameLogic_Hero::askAttainmentsUnlessKnown() {
    // An empty list counts as not known, so after an answer without entries this asks again.
    if (m_attainments.empty()) dispatcher().sendMsg(qk::CReqAttainGetInfo(), {.atOnce = true});
}

void GameLogic_Hero::recvAttainmentsInfoAns(const qk::CAnsAttainGetInfo& answer) {
    logInfo("--------------recvAttainmentsInfoAns(m_CurAttain = %d,size = %d)--------------",
            answer.m_CurAttain, answer.m_Info.size());
    // An answer without entries changes nothing: the old list and the old attainment points both
    // stay.
    if (answer.m_Info.empty()) return;
    setAttainments(answer.m_CurAttain);
    // An answer replaces the whole list, so entries it doesn't contain disappear.
    m_attainments.clear();
    for (const qk::CAttainItem& line : answer.m_Info) {
        // The total is derived here: 5 per level at level 12 gives 60, saturated if it doesn't
        // fit.
        m_attainments.push_back({.type = line.m_Type,
                                 .level = line.m_CurLevel,
                                 .nextLevelCost = line.m_UpNeedAttain,
                                 .bonusPerLevel = line.m_ParamUp,
                                 .totalBonus = saturate(int64_t{line.m_ParamUp} * line.m_CurLevel)});
    }
    windows().updateWindow(PWN_ATTAINMENTS);
}

void GameLogic_Hero::sendAttainmentsUpReq(int type) {
    logInfo("--------------sendAttainmentsUpReq(type = %d)--------------", type);
    // The type travels as one byte, so only 0 to 255 arrive unchanged.
    dispatcher().sendMsg(qk::CReqAttainUp{.m_Type = static_cast<uint8_t>(type)});
}

// Stores the changed formation cards, then asks for the attainment list anew. The levels and the
// window therefore change when `recvAttainmentsInfoAns` runs, not here.
void GameLogic_Hero::recvAttainmentsUpAns(const qk::CAnsAttainUp& answer) {
    logInfo("--------------recvAttainmentsUpAns(size = %d)--------------", answer.m_AttainParam.size());
    storeSlots(answer.m_CombatHeros);
    ShowTip(kAttainmentRaised);
    sendAttainmentsInfoReq();
}
