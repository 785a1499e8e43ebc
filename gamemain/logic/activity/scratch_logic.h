#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "gamemain/logic/game_logic.h"
#include "gamemain/ui/window_record.h"
#include "netpackets/messages/records.h"

namespace qk {
struct CAnsScratchGetCardInfo;
struct CAnsScratchGetInfo;
struct CErrorAns;
}  // namespace qk

/// The scratch card that is being played.
struct GuaGuaLeInfo {
    static constexpr size_t kCells = 9;

    struct Cell {
        bool isRevealed() const { return opened == 1 && heroId != 0; }

        uint8_t opened = 0;  ///< 1 shows the hero; anything but 0 cannot be scratched
        int32_t heroId = 0;  ///< 0 while unknown
    };

    bool isRevealed() const;
    /// The hero that most cells have, the earliest of equals; 0 when none has three.
    int32_t winningHero() const;

    int32_t lastFreeTimes = 0;
    std::array<Cell, kCells> cells{};
    std::vector<qk::CAward> awards;  ///< of a finished card that has won
};

/// Tells the card's screen of new cells. A refresh would end the drag that is scratching them.
struct CellsScratched {};
template <>
struct WindowRecord<PWN_GUAGUALE> : RecordIs<CellsScratched> {};

/// The scratch cards. The server reveals each cell when it is asked to, and pays with the last.
class GameLogic_GuaGuaLe : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_GUAGUALE;

    GameLogic_GuaGuaLe();
    void onEnterGameScene() override;

    void sendGetGuaGuaLeReq();
    /// Positions count from 1; nine are sent at the most.
    bool sendGetCardInfoReq(std::span<const uint8_t> positions);
    /// Asks for a cell, counted from 0, unless it is open or has been asked for.
    void handTouchEvent(size_t cell);
    /// Lets the cells that are still covered be asked for again.
    void forgetRequests() { m_requested.reset(); }

    const GuaGuaLeInfo& getGuaGuaLeInfo() const { return mInfo; }
    /// Starts the next card, which takes a free one if any is left.
    void resetGuaGuaLeInfo();
    /// Whether the card is untouched, and the player has not agreed to pay for it either.
    bool isNewCard() const { return mNewCard; }
    void acceptCard() { mNewCard = false; }

private:
    void recvGetCardInfoAns(const qk::CAnsScratchGetCardInfo& answer);
    void recvGetCardInfoErr(const qk::CErrorAns& refusal);
    void recvGetGuaGuaLeAns(const qk::CAnsScratchGetInfo& answer);
    /// Whether the cells that the answer opens reveal the whole card.
    bool revealsTheCard(const qk::CAnsScratchGetCardInfo& answer) const;

    bool mNewCard = true;
    GuaGuaLeInfo mInfo;
    std::bitset<GuaGuaLeInfo::kCells> m_requested;
    /// Counts the cards played, as the requests for their cells name them.
    int m_cardNumber = 0;
};
