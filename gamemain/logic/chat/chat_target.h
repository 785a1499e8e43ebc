#pragma once

#include <cstdint>
#include <string>

#include "gamemain/ui/window_record.h"

/// The argument that the chat is opened with.
enum ChatTab : int { CHAT_TAB_WORLD = 0, CHAT_TAB_PRIVATE = 1 };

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
