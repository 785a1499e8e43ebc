/*
 * Queues a notice of extra experience and shows it as a tip when the player can see it.
 * `recvActiveAns` only stores the bonus; `onFrameTimer` takes the queue up in the main scene, one
 * tip at a call. Bonuses that arrive elsewhere, or while a window of `kNotToInterrupt` is open,
 * wait their turn.
 */
#include "gamemain/logic/activity/double_one_logic.h"

#include <algorithm>

#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/player_status.h"

namespace {

constexpr TextId kSmallBonus{2173};
constexpr TextId kLargeBonus{2174};
constexpr int kSmallBonusParam = 11;
constexpr int kLargeBonusParam = 100;

constexpr WindowId kNotToInterrupt[] = {PWN_AWARD_CARD, PWN_AWARD_EQUIP,    PWN_AWARD_ITEM,
                                        PWN_COMBAT,     PWN_MISSION_DIALOG, PWN_MSG_TIP};

}  // namespace

GameLogic_DoubleOneActive::GameLogic_DoubleOneActive() {
    dispatcher().registerPacketHandler(this, &GameLogic_DoubleOneActive::recvActiveAns);
    logInfo("GameLogic_DoubleOneActive init..ok");
}

void GameLogic_DoubleOneActive::recvActiveAns(const qk::CExtraExpGetPush& notice) {
    logInfo("DoubleOneActive extra param : %d, extra exp : %d", notice.m_Param, notice.m_Exp);
    // The parameter picks the text: 11 the small bonus, 100 the large one. Other values are logged
    // and queue nothing.
    if (notice.m_Param == kSmallBonusParam) pushExpAction({ActiveExpAction::kSmall, notice.m_Exp});
    if (notice.m_Param == kLargeBonusParam) pushExpAction({ActiveExpAction::kLarge, notice.m_Exp});
}

void GameLogic_DoubleOneActive::onFrameTimer() {
    if (stage().getCurrSceneNo() == SCENE_MAIN) checkShowExpAction();
}

void GameLogic_DoubleOneActive::checkShowExpAction() {
    if (m_actions.empty()) return;
    if (std::ranges::any_of(kNotToInterrupt, [](WindowId id) { return windows().isOpenWindow(id); })) return;
    const ActiveExpAction& oldest = m_actions.front();
    ShowTip(oldest.kind == ActiveExpAction::kSmall ? kSmallBonus : kLargeBonus, oldest.exp);
    // Removed only after the tip has read it, since `oldest` refers to the entry inside the queue.
    dequeueExpAction();
}
