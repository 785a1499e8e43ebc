#pragma once

#include <optional>

#include "netpackets/messages/player_status.h"
#include "sandbox/server/kit/content.h"
#include "sandbox/server/kit/player.h"

// Where a player starts, and how levels and open slots follow.

namespace sandbox {

/// One card in the formation and a little money; no role yet.
Player newPlayer(const Content& content);
/// A high level, a strong formation, and some of everything in the bags.
Player veteranPlayer(const Content& content);

/// Make level and experience agree. A handler calls them only if it needs the new level for its answer.
void settleLevel(const Content& content, Card& card);
void settleLevel(const Content& content, Equip& piece);

/// Settles every level and opens the slots that are due. When experience has raised the role's level, pays
/// its award and returns the notice of that.
std::optional<qk::CPlayerLevelUp> settle(const Content& content, Player& player);

}  // namespace sandbox
