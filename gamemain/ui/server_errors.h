#pragma once

#include <cstdint>

/// Lets the packet dispatcher close the busy overlay and show the errors that no module handles.
void presentServerErrors();

/// What the player sees of a refused request: mostly a tip, for a shortage the way to make it up.
void showServerError(int32_t errorNumber);
