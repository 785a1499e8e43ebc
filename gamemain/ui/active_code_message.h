#pragma once

#include <string>

#include "gamemain/ui/window_record.h"

/// The gift-code screen is handed the text that tells how an exchange went.
template <>
struct WindowRecord<PWN_ACTIVE_CODE> : RecordIs<std::string> {};
