#pragma once

#include <cstdint>
#include <vector>

#include "gamemain/ui/window_record.h"

/// One gained or required thing as screens show it; a currency appears as its pseudo-item.
struct AwardItem {
    int32_t itemId = 0;
    int32_t count = 0;

    bool operator==(const AwardItem&) const = default;
};

/// The user data of the award list window and of the combat result windows.
using AwardList = std::vector<AwardItem>;

template <>
struct WindowRecord<PWN_COMBAT_WIN> : RecordIs<AwardList> {};
template <>
struct WindowRecord<PWN_COMBAT_WIN_EX> : RecordIs<AwardList> {};
