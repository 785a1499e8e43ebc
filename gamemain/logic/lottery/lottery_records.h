#pragma once

#include <array>
#include <variant>

#include "gamemain/ui/window_record.h"

// The tavern. Places count from 0.

inline constexpr int kTavernRingPlaces = 24;
inline constexpr int kTavernBetPlaces = 8;

/// The number of bets on each bet place.
using TavernBets = std::array<int, kTavernBetPlaces>;

enum TavernLuck : int {
    TAVERN_PLAIN = 0,
    TAVERN_THREE_NEIGHBOURS = 1,  ///< The first lamp is followed by three at once.
    TAVERN_SERIES = 2,            ///< It is followed by up to five, one after the other.
};

struct TavernDraw {
    static constexpr int kNone = -1;
    /// Filled up with `kNone`.
    using Places = std::array<int, 6>;

    Places litPlaces{};
    Places winningBets{};
    int soulKind = 0;
    int soulCount = 0;
    int silverBack = 0;
    TavernLuck luck = TAVERN_PLAIN;
};

/// The tavern is handed either bets to place or a draw to play.
using TavernRecord = std::variant<TavernBets, TavernDraw>;

template <>
struct WindowRecord<PWN_JIUGUAN> : RecordIs<TavernRecord> {};

/// The tavern's argument.
enum TavernMode : int { TAVERN_BETTING = 0, TAVERN_PLAY_DRAW = 1, TAVERN_RESULT_SEEN = 2 };

// The guessing game

enum GuessPunch : int { PUNCH_STONE = 1, PUNCH_SCISSORS = 2, PUNCH_CLOTH = 3 };
/// Anything above `GUESS_LOST` is lost too.
enum GuessResult : int { GUESS_DRAWN = 0, GUESS_WON = 1, GUESS_LOST = 2 };

struct GuessNpc {
    int cardId = 0;  ///< 0 in an empty entry
    int order = 0;   ///< from 0
    bool beaten = false;
};

/// What the game screen's next redraw has to show.
enum GuessNews : int {
    GUESS_NO_NEWS = 0,
    GUESS_PUNCH_RESULT = 1,
    GUESS_OPPONENT_CHOSEN = 2,
    GUESS_RUN_ENDED = 3,
};

template <>
struct WindowRecord<PWN_GUESS_MAIN> : RecordIs<GuessNews> {};
