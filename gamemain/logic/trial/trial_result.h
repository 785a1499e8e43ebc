#pragma once

#include <cstdint>

#include "gamemain/shared/award_item.h"
#include "gamemain/ui/window_record.h"

/// What the trial's result screen shows after a fight.
struct TrialResult {
    enum Kind {
        kStageWon = 0,
        kPrizeWon = 1,  ///< a win that is told by the run's stars alone
        kRunLost = 2,
        kRunEnded = 3,
    };

    Kind kind = kStageWon;
    int32_t starsShown = 0;  ///< this stage's for `kStageWon`, else the run's
    int32_t enemyId = 0;
    int32_t stage = 0;
    int32_t totalStars = 0;
    int32_t rank = 0;  ///< 0 for none
    AwardList awards = {};
};

template <>
struct WindowRecord<PWN_FIGHT_RESULT> : RecordIs<TrialResult> {};

/// The argument that `PWN_FIGHT` is opened with.
enum TrialPage : int { TRIAL_COUNTERS = 0, TRIAL_BUFF_CHOICE = 1 };
/// The argument with which `PWN_FIGHT_CHALLENGE` asks for the next opponent.
inline constexpr int kOpenChallengeAfresh = 1;
