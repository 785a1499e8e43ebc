/*
 * Gives two update windows their record types: download progress, and plain text for the notice.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "gamemain/ui/window_record.h"

struct UpdateProgress {
    enum class Mode { Counting, Bytes };

    /// 0 to 100.
    int percent() const {
        // 3 of 8 gives 300 / 8 = 37. An unknown total of 0 divides by 1 instead.
        return static_cast<int>(std::clamp<int64_t>(done * 100 / std::max<int64_t>(total, 1), 0, 100));
    }

    int64_t done = 0;
    int64_t total = 0;
    Mode mode = Mode::Counting;
    /// Empty leaves the tip as it is.
    std::string tip;
};

template <>
struct WindowRecord<PWN_UPDATE_DOWNLOAD> : RecordIs<UpdateProgress> {};

/// The notice's text.
template <>
struct WindowRecord<PWN_UPDATE_MSG_BOX> : RecordIs<std::string> {};
