#pragma once

#include <cstdint>

#include "gamemain/ui/window_record.h"

/// The id of the line to show.
template <>
struct WindowRecord<PWN_MISSION_DIALOG> : RecordIs<int32_t> {};

/// The argument that the mission box is opened with.
enum MissionBoxMode : int {
    MISSION_BOX_ACCEPT = 0,  ///< takes on a chapter
    MISSION_BOX_SUBMIT = 1,  ///< hands in a finished one
};

/// The chapter's number.
template <>
struct WindowRecord<PWN_MISSION_SUBMIT> : RecordIs<int32_t> {};

/// The `Hero::getMissionExAwardState` of a chapter whose extra award was taken.
inline constexpr uint8_t kExtraAwardClaimed = 2;

/// A chapter's extra award and the instance that the chapter opens.
struct MissionExtraAward {
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t instanceId = 0;
};

template <>
struct WindowRecord<PWN_MISSION_EXTRA_AWARD> : RecordIs<MissionExtraAward> {};

/// The argument that the mission backdrop is opened with.
enum BackdropMode : int { BACKDROP_STOP = 0, BACKDROP_SCROLL = 1, BACKDROP_UNCHANGED = 2 };
