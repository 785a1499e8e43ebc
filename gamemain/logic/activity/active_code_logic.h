#pragma once

#include <string_view>

#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsActivationCodeExchange;
}

/// Redeems gift codes. Refusals reach the screen through `showServerError`.
class GameLogic_ActiveCode : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_ACTIVE_CODE;

    GameLogic_ActiveCode();

    /// The first 63 bytes are sent.
    void sendConvertActiveCodeReq(std::string_view code);

private:
    void recvConvertActiveCodeAns(const qk::CAnsActivationCodeExchange& answer);
};
