#pragma once

#include <string>

#include "gamemain/ui/node_handle.h"

/// Shows how many things wait, in a label whose parent is the badge: hidden below 1, and "99+" from 100 on.
inline void showCountBadge(const LabelHandle& text, int count) {
    constexpr int kLargest = 99;
    text.setText(count > kLargest ? "99+" : std::to_string(count)).parent().setVisible(count > 0);
}
