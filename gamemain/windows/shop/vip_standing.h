#pragma once

#include "gamemain/ui/node_handle.h"

/// Shows the VIP level and what the next one takes. False, and nothing changes, for a level beyond the table.
bool showVipStanding(const LabelHandle& level, const LabelHandle& progress);
