#pragma once

#include "gamemain/data/l10n.h"
#include "gamemain/windows/common/main_bars.h"

// What the home screens share.

/// The home page and the bars that every other screen covers.
inline constexpr int kHomeZOrder = -1000;
/// Serves a bar's controls after those of any ordinary screen.
inline constexpr int kBehindScreensTouchBase = 20000000;

inline constexpr int kFirstPvpLevel = 6;

inline constexpr TextId kNotOpenYet{160};
