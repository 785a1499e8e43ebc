#include "gamemain/logic/activity/scratch_logic.h"

#include <algorithm>

#include "gamemain/app/game_app.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/connection.h"
#include "netpackets/messages/lottery.h"

bool GuaGuaLeInfo::isRevealed() const {
    return std::ranges::all_of(cells, &Cell::isRevealed);
}

int32_t GuaGuaLeInfo::winningHero() const {
    constexpr int kCellsToWin = 3;
    const auto countOf = [this](const Cell& cell) {
        return std::ranges::count(cells, cell.heroId, &Cell::heroId);
    };
    const Cell& commonest = *std::ranges::max_element(cells, {}, countOf);
    return countOf(commonest) >= kCellsToWin ? commonest.heroId : 0;
}

GameLogic_GuaGuaLe::GameLogic_GuaGuaLe() {
    using Self = GameLogic_GuaGuaLe;
    PacketDispatcher& net = dispatcher();
    // Each cell is asked for on its own, and its answer names it; an answer that comes again after the card
    // was reset changes nothing.
    net.registerAnswerHandler(this, &Self::recvGetCardInfoAns, {.each = true},
                              std::function([](const qk::CAnsScratchGetCardInfo& answer) -> int64_t {
                                  // One that reveals several cells serves whichever asked.
                                  return answer.m_CardInfo.size() == 1 ? answer.m_CardInfo[0].m_Pos
                                                                       : Asked::kAnySubject;
                              }));
    net.registerAnswerHandler(this, &Self::recvGetGuaGuaLeAns, {.refresh = true});
    net.registerErrorMsgHandler(qk::kMsgScratchGetCardInfo, this, &Self::recvGetCardInfoErr);
}

void GameLogic_GuaGuaLe::sendGetGuaGuaLeReq() {
    dispatcher().sendMsg(qk::CReqScratchGetInfo{});
}

void GameLogic_GuaGuaLe::recvGetGuaGuaLeAns(const qk::CAnsScratchGetInfo& answer) {
    GuaGuaLeInfo card;
    for (int i = 0; i < answer.m_CurInfo.size(); ++i)
        card.cells[i] = {.opened = answer.m_CurInfo[i].m_Scratched, .heroId = answer.m_CurInfo[i].m_NpcID};
    // The player left a finished card before its reset, and the server has moved on to the next.
    if (mInfo.isRevealed() && !card.isRevealed()) resetGuaGuaLeInfo();
    // Or the server finished it while an answer was on its way: what still comes is the card before's.
    const auto coveredAgain = [&](size_t i) { return mInfo.cells[i].opened && !card.cells[i].opened; };
    for (size_t i = 0; i < GuaGuaLeInfo::kCells; ++i) {
        if (!coveredAgain(i)) continue;
        ++m_cardNumber;
        forgetRequests();
        break;
    }

    mInfo.lastFreeTimes = answer.m_LastFreeTimes;
    mInfo.cells = card.cells;
    if (std::ranges::any_of(card.cells, &GuaGuaLeInfo::Cell::heroId)) mNewCard = false;
    windows().updateWindow(PWN_ACTIVE_GUAGUALE);
}

void GameLogic_GuaGuaLe::handTouchEvent(size_t cell) {
    if (mInfo.cells[cell].opened || m_requested[cell]) return;
    const auto position = static_cast<uint8_t>(cell + 1);
    if (gameApp().getGameState() == GAME_STATE_OFFLINE) {
        logInfo("Game out of line,sendGetCardInfoReq %d failed ", position);
        return;
    }
    logInfo("sendGetCardInfoReq %d", position);
    if (sendGetCardInfoReq(std::array{position})) m_requested.set(cell);
}

bool GameLogic_GuaGuaLe::sendGetCardInfoReq(std::span<const uint8_t> positions) {
    qk::CReqScratchGetCardInfo request;
    request.m_Positions.assign(positions.first(std::min(positions.size(), GuaGuaLeInfo::kCells)));
    // The card that it scratches: an answer that comes after the next card began is not the next card's.
    const Asked asked{.subject = positions.size() == 1 ? positions[0] : Asked::kAnySubject,
                      .purpose = m_cardNumber};
    return dispatcher().sendMsg(request, asked);
}

void GameLogic_GuaGuaLe::recvGetCardInfoAns(const qk::CAnsScratchGetCardInfo& answer) {
    if (dispatcher().answered().purpose != m_cardNumber) {
        logInfo("recvGetCardInfoAns: an answer for a card before this one");
        return;
    }
    if (!answer.m_Awards.empty() && !revealsTheCard(answer)) {
        // The server pays with the cell that reveals the card: this is a copy of a finished card's answer,
        // taken for the request of a cell at the same place, whose own answer will find none. Ask again.
        logWarn("recvGetCardInfoAns: awards with a card that stays covered");
        for (const qk::CSccPositionCard& cell : answer.m_CardInfo)
            if (cell.m_Pos >= 1 && cell.m_Pos <= GuaGuaLeInfo::kCells)
                sendGetCardInfoReq(std::array{cell.m_Pos});
        return;
    }
    for (const qk::CSccPositionCard& cell : answer.m_CardInfo) {
        if (cell.m_Pos >= 1 && cell.m_Pos <= GuaGuaLeInfo::kCells)
            mInfo.cells[cell.m_Pos - 1] = {.opened = 1, .heroId = cell.m_HeroID};
    }
    mNewCard = false;
    if (!answer.m_Awards.empty()) mInfo.awards.assign(answer.m_Awards.begin(), answer.m_Awards.end());
    windows().setWindowUserData<PWN_GUAGUALE>({});
}

void GameLogic_GuaGuaLe::recvGetCardInfoErr(const qk::CErrorAns& refusal) {
    forgetRequests();
    showServerError(refusal.m_stResult.iResultID);
}

bool GameLogic_GuaGuaLe::revealsTheCard(const qk::CAnsScratchGetCardInfo& answer) const {
    GuaGuaLeInfo card = mInfo;
    for (const qk::CSccPositionCard& cell : answer.m_CardInfo) {
        if (cell.m_Pos >= 1 && cell.m_Pos <= GuaGuaLeInfo::kCells)
            card.cells[cell.m_Pos - 1] = {.opened = 1, .heroId = cell.m_HeroID};
    }
    return card.isRevealed();
}

void GameLogic_GuaGuaLe::resetGuaGuaLeInfo() {
    ++m_cardNumber;
    if (mInfo.lastFreeTimes > 0) --mInfo.lastFreeTimes;
    mInfo.cells = {};
    mInfo.awards.clear();
    mNewCard = true;
    forgetRequests();
}

void GameLogic_GuaGuaLe::onEnterGameScene() {
    mNewCard = true;
    mInfo = {};
    m_requested.reset();
    ++m_cardNumber;
}
