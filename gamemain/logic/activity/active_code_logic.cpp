/*
 * Sends a gift code to the server and, when the answer brings awards, puts the success text into
 * the code window and then shows the awards. An answer without awards is logged and changes
 * nothing on the screen.
 */
#include "gamemain/logic/activity/active_code_logic.h"

#include "gamemain/data/l10n.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/active_code_message.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity.h"

namespace {
constexpr TextId kRedeemed{2163};
}

GameLogic_ActiveCode::GameLogic_ActiveCode() {
    dispatcher().registerAnswerHandler(this, &GameLogic_ActiveCode::recvConvertActiveCodeAns,
                                       {.holds = holding::kAwards});
}

void GameLogic_ActiveCode::sendConvertActiveCodeReq(std::string_view code) {
    dispatcher().sendMsg(qk::CReqActivationCodeExchange{.m_Code = code});
}

void GameLogic_ActiveCode::recvConvertActiveCodeAns(const qk::CAnsActivationCodeExchange& answer) {
    logInfo("----------------recvActivationCodeExchangeAns(%d)-----------------", answer.m_Awards.size());
    if (answer.m_Awards.empty()) return;
    // The text is stored before the update, so that the window finds it when it refreshes.
    windows().setWindowUserData<PWN_ACTIVE_CODE>(localized(kRedeemed));
    windows().updateWindow(PWN_ACTIVE_CODE);
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
}
