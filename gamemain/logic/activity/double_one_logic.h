#pragma once

#include <cstdint>
#include <queue>

#include "gamemain/logic/game_logic.h"

namespace qk {
struct CExtraExpGetPush;
}

/// Extra experience that the player has not been told of yet.
struct ActiveExpAction {
    enum Kind { kSmall, kLarge };

    Kind kind = kSmall;
    int32_t exp = 0;
};

/// Tells of a festival's extra experience, one tip after the other, whenever the main scene has room.
class GameLogic_DoubleOneActive : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_DOUBLE_ONE_ACTIVE;

    GameLogic_DoubleOneActive();

    void onFrameTimer() override;
    void onEnterGameScene() override { m_actions = {}; }

private:
    void recvActiveAns(const qk::CExtraExpGetPush& notice);
    void checkShowExpAction();
    void pushExpAction(ActiveExpAction action) { m_actions.push(action); }
    void dequeueExpAction() { m_actions.pop(); }

    std::queue<ActiveExpAction> m_actions;
};
