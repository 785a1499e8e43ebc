#pragma once

/// What a bonus of a piece of equipment, a book or a skill raises. Its name is localized text 200 + type.
enum AttributeType : int {
    ATTRIBUTE_NONE = 0,
    ATTRIBUTE_LIFE = 1,
    ATTRIBUTE_ATTACK = 2,
    ATTRIBUTE_DEFENCE = 3,
    ATTRIBUTE_HIT = 4,
    ATTRIBUTE_DODGE = 5,
    ATTRIBUTE_CRIT = 6,
    ATTRIBUTE_TENACITY = 7,
    ATTRIBUTE_PIERCE = 8,
    ATTRIBUTE_PARRY = 9,
    ATTRIBUTE_ULTIMATE = 10,
};
constexpr int kAttributeTypeCount = 11;

/// The value kind of a bonus that is a percentage; any other kind is a plain amount.
constexpr int kPercentValueKind = 1;

/// One bonus as a table gives it.
struct AttributeBonus {
    int type = ATTRIBUTE_NONE;
    int value = 0;
    int valueKind = 0;

    bool isPercent() const { return valueKind == kPercentValueKind; }
    bool operator==(const AttributeBonus&) const = default;
};

/// The sub-type of an equipment definition, which decides its main attribute.
enum EquipKind : int {
    EQUIP_KIND_NONE = 0,
    EQUIP_KIND_CHARM = 1,   ///< life
    EQUIP_KIND_WEAPON = 2,  ///< attack
    EQUIP_KIND_ARMOUR = 3,  ///< defence
    EQUIP_KIND_BOOK = 4,    ///< a secret book: the ultimate move
};
