#pragma once

struct EquipProperty;
struct RoleCardProperty;

// The silver that the server charges for using one stone or pill of a grade, 0 to 2. It is 0 for another
// grade, and for a piece that cannot be intensified.

int stoneUseCost(const EquipProperty& piece, int grade);
int pillUseCost(const RoleCardProperty& card, int grade);
