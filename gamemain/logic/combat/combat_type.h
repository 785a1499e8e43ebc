#pragma once

/// What a combat is about; it decides the attack request, the background and the result screen.
enum eCombatType : int {
    COMBAT_TYPE_MISSION = 0,
    COMBAT_TYPE_ENSLAVE = 1,
    COMBAT_TYPE_ROB_SLAVE = 2,
    COMBAT_TYPE_SAVE_SLAVE = 3,
    COMBAT_TYPE_RESIST = 4,
    COMBAT_TYPE_INSTANCE = 5,
    COMBAT_TYPE_ARENA = 6,
    COMBAT_TYPE_ARENA_REVENGE = 7,
    COMBAT_TYPE_BOOK_ROB = 8,
    COMBAT_TYPE_BOSS = 9,
    COMBAT_TYPE_LIELI_BREAK = 10,  ///< A break-through of internal force.
    COMBAT_TYPE_BLOODY = 11,       ///< A stage of the trial.
    COMBAT_TYPE_SEAT_ROB = 12,
};
