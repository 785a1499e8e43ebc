#pragma once

#include <cstdint>
#include <string>

#include "gamemain/ui/window_record.h"

/// Whom a whisper goes to.
struct ChatTargetData {
    uint64_t uid = 0;  ///< 0 when only the name is known.
    std::string name = {};
    int32_t vipLevel = 0;
};

template <>
struct WindowRecord<PWN_CHAT> : RecordIs<ChatTargetData> {};
template <>
struct WindowRecord<PWN_CHAT_TARGET_CONTENT> : RecordIs<ChatTargetData> {};
