#pragma once

#include <cstdint>
#include <string>

#include "gamemain/shared/award_item.h"

// What the result screens of a combat are opened with.

struct CombatRecord;

/// The open argument of the defeat screen.
enum eCombatResultType : int {
    COMBAT_RESULT_ARENA = 1,
    COMBAT_RESULT_NORMAL = 2,
    COMBAT_RESULT_LIELI_BREAK = 3,
};

/// The open argument of both screens that end a slave fight. A won enslavement counts as a rob.
enum SlaveResultMode : int {
    SLAVE_RESULT_ROB = 0,
    SLAVE_RESULT_SAVE = 1,
    SLAVE_RESULT_RESIST = 2,
    SLAVE_RESULT_ENSLAVE = 3,
};

struct CombatLoseArg {
    int32_t exp = 0;
    int32_t money = 0;
};

struct CombatWinSlaveArg {
    std::string name;
    int32_t opponentSex = 0;  ///< 0 a man
    int32_t level = 0;
    int32_t exp = 0;
    int32_t money = 0;
};

struct CombatLoseSlaveArg {
    uint64_t uid = 0;
    std::string name;
    int32_t opponentSex = 0;  ///< 0 a man
    int32_t level = 0;
};

struct BookRobResult {
    AwardList awards;  ///< After a defeat, a cost is money with a negative count.
    int32_t materialId = 0;
    bool fragmentWon = false;
    uint64_t uid = 0;
    std::string name;
};

template <>
struct WindowRecord<PWN_COMBAT_LOSE> : RecordIs<CombatLoseArg> {};
template <>
struct WindowRecord<PWN_COMBAT_WIN_SLAVE> : RecordIs<CombatWinSlaveArg> {};
template <>
struct WindowRecord<PWN_COMBAT_LOSE_SLAVE> : RecordIs<CombatLoseSlaveArg> {};
template <>
struct WindowRecord<PWN_COMBAT_WIN_BOOK_ROB> : RecordIs<BookRobResult> {};
template <>
struct WindowRecord<PWN_COMBAT_LOSE_BOOK_ROB> : RecordIs<BookRobResult> {};

/// Opens the screen that ends a combat of this type and outcome. False when no result screen is now open
/// that will resume the music.
bool openCombatResult(const CombatRecord& record);
