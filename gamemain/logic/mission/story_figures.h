#pragma once

#include <memory>

class Npc;

// Both figures stand idle on the current scene's map until they are destroyed; the caller places them.

/// The figure of a row of `NpcTable`; null for an id without one.
std::unique_ptr<Npc> makeNpcFigure(int npcId, int z, float zoom);
/// The player's own figure.
std::unique_ptr<Npc> makeHeroFigure(int z, float zoom);
