#pragma once

#include "netpackets/messages/records.h"
#include "sandbox/server/kit/content.h"
#include "sandbox/server/kit/player.h"

// Cards and equipment as messages carry them, with the values that the sandbox's rules give. They serve
// opponents as well: `cardInfo(content(), {.id = 12, .level = 30})`. Positions count from 0 here.

namespace sandbox {

qk::CAward stackRecord(const Content& content, const Stack& stack);

/// What is left of the points that each level gives.
int trainingPoints(const Card& card);
qk::CHeroInfo cardInfo(const Content& content, const Card& card);
qk::CHero cardRecord(const Content& content, const Card& card);
/// A card of the bag, as the messages that otherwise carry a formation slot have it.
qk::CCombatHeroEx bagCardRecord(const Content& content, const Card& card, int position);

qk::CEquipInfo equipInfo(const Content& content, const Equip& piece);
/// `position` is one of the bag, or slot * 6 + place.
qk::CCombatEquip equipRecord(const Content& content, const Equip& piece, int position);

/// A slot's card. `m_heroEx` has its totals, with internal force, equipment, skills and the formation's
/// bonus.
qk::CCombatHeroEx slotRecord(const Content& content, const Player& player, int slot);
/// One record for each open slot, the empty ones included.
qk::CArray<qk::CCombatHeroEx, Player::kSlots> formationRecords(const Content& content, const Player& player);
/// One record for each equipment place of the formation, the empty ones included.
qk::CArray<qk::CCombatEquip, Player::kSlots * Slot::kPlaces> wornRecords(const Content& content,
                                                                         const Player& player);
/// The sum over the formation.
int strengthOf(const Content& content, const Player& player);

}  // namespace sandbox
