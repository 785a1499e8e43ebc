#pragma once

#include "gamemain/ui/window_record.h"

/// The argument of the guide's talk window.
enum GuideIntroMode : int {
    GUIDE_INTRO_POINTING = 0,
    GUIDE_INTRO_TAP_TO_GO_ON = 1,
};

/// The talk window is handed the id of the step that it shows.
template <>
struct WindowRecord<PWN_GUIDE_INTRO> : RecordIs<int> {};
