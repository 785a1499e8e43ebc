#pragma once

#include <cstdint>

#include "gamemain/data/l10n.h"

/// The argument that the refill window, `PWN_NEED_HEALTH_TIP`, is opened with.
enum RefillMode : int { REFILL_STAMINA = 0, REFILL_HEALTH = 1 };

/// The text for a refusal's error number; it may be missing.
LocalizedText errorText(int32_t errorNumber);

/// Lets the packet dispatcher close the busy overlay and show the errors that no module handles.
void presentServerErrors();

/// What the player sees of a refused request: mostly a tip, for a shortage the way to make it up.
void showServerError(int32_t errorNumber);
