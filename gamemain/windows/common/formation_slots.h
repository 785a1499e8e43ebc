#pragma once

#include <array>

#include "gamemain/ui/node_handle.h"

// What the home page and the formation screen share about the five slots.

/// The role levels that open the formation's slots from `kFirstLevelSlot` on.
inline constexpr std::array kSlotLevels{15, 25, 35};
inline constexpr int kFirstLevelSlot = 2;

/// Shows a tip that says what opens the slot.
void explainLockedSlot(int slot);

/// Takes the card and its marks off a slot's button, so that the frame behind it shows.
void showNoCard(const ButtonHandle& slotButton);

/// Shows a slot's card with its level on the button, and on the button's parent the open or the locked frame.
void showFormationSlot(const ButtonHandle& slotButton, int slot);
