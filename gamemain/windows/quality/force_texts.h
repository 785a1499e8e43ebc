#pragma once

#include <array>

#include "gamemain/data/card_tables.h"
#include "gamemain/data/force_level.h"
#include "gamemain/data/item_object.h"
#include "gamemain/data/l10n.h"

// How the two screens of internal force word a card's values.

inline LocalizedText forceLevelText(int level) {
    constexpr TextId kStageAndStep{2200};
    return localized(kStageAndStep, force_level::stageOf(level), force_level::stepOf(level));
}

/// A value that internal force raises.
struct ForceAttribute {
    /// Takes a figure that involves the force, then the card's own.
    TextId text;
    int (ItemObject::*own)() const;
    int LieliXiuLian_Property::*bonus;
};

inline constexpr std::array<ForceAttribute, 3> kForceAttributes{{
    {TextId{2202}, &ItemObject::getCardLife, &LieliXiuLian_Property::life},
    {TextId{2203}, &ItemObject::getCardAttack, &LieliXiuLian_Property::attack},
    {TextId{2204}, &ItemObject::getCardDefence, &LieliXiuLian_Property::defence},
}};
