#pragma once

#include <string>

#include "gamemain/ui/node_handle.h"

/// Shows a picture file so that its untrimmed frame fills the sprite, which keeps its size. When the file
/// cannot be loaded, the sprite shows nothing.
void showFittedPicture(const SpriteHandle& sprite, const std::string& path);

/// The same for a card's large picture. False, and nothing changes, for an id that is no known card.
bool showCardPicture(const SpriteHandle& sprite, int cardId);
