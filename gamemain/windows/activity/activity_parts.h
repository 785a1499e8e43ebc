#pragma once

#include "gamemain/ui/node_handle.h"

/// A day that the server writes as yyyymmdd.
struct ActivityDate {
    explicit constexpr ActivityDate(int date)
        : year(date / 10000), month(date % 10000 / 100), day(date % 100) {}

    int year;
    int month;
    int day;
};

/// `showItemIcon`, but the node is hidden for an award that no item stands for.
void showAwardIcon(const NodeHandle& icon, int itemId);

/// Puts a node in the middle of that width, whatever its anchor.
void centreAcross(const NodeHandle& centred, float width);
