#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamemain/data/attributes.h"

class CsvRow;
struct EquipProperty;
struct EtcProperty;
struct RoleCardProperty;

/// The fixed properties that every item id has. The casts give the rest, or null for another kind.
struct ItemProperty {
    virtual ~ItemProperty() = default;

    virtual const RoleCardProperty* castRoleCard() const { return nullptr; }
    virtual const EquipProperty* castEquip() const { return nullptr; }
    virtual const EtcProperty* castEtc() const { return nullptr; }

    int getItemId() const { return itemId; }
    int getStar() const { return star; }
    int getNeedVip() const { return needVip; }
    const std::string& getName() const { return name; }
    const std::string& getPicName() const { return picName; }

    int itemId = 0;
    int star = 0;
    int needVip = 0;
    int sellPrice = 0;  ///< silver for one; 0 when it cannot be sold, as for every card
    std::string name;
    std::string picName;       ///< names the icon
    std::string largePicName;  ///< for a card, names its picture under "image/pic/card/"
    std::string description;
};

/// A role card: one row of "config/item/rolecard.csv".
struct RoleCardProperty : ItemProperty {
    /// A card whose `qualityValue` is above this is never offered for souls on the quality screen.
    static constexpr int kQualityListLimit = 500;

    const RoleCardProperty* castRoleCard() const override { return this; }
    void initFromCSVRowText(const CsvRow& row);

    int life = 0;
    int attack = 0;
    int defence = 0;
    int inbornLife = 0;
    int inbornAttack = 0;
    int inbornDefence = 0;
    int openChance = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int tenacity = 0;
    int parry = 0;
    int pierce = 0;
    std::array<int, 8> skillIds{};  ///< rows of `CardSkillTable`; 0 is none
    int soulGrade = 0;              ///< the `eSoulGrade` that buys it; unchecked
    int soulPrice = 0;
    int needLevel = 0;     ///< the role level that may buy it
    int previewLevel = 0;  ///< from this role level up to `needLevel` the inn names the level needed
    int qualityValue = 0;
    int element = 0;                                ///< 1 to 3, or 0 for none
    std::string ultimateName;                       ///< empty when the card has no ultimate move
    std::array<std::string, 5> ultimateCharacters;  ///< its first characters, one by one
    int group = 0;  ///< 1 to 3: picks the mark of the ultimate move and orders the quality list
};

/// A piece of equipment or a secret book: one row of "config/item/equip.csv".
struct EquipProperty : ItemProperty {
    using BaseProperty = AttributeBonus;

    const EquipProperty* castEquip() const override { return this; }
    void initFromCSVRowText(const CsvRow& row);
    bool isBook() const { return subType == EQUIP_KIND_BOOK; }

    int subType = EQUIP_KIND_NONE;
    std::vector<int> fragmentIds;  ///< the items that compose a book: at most 8, none of them 0
    std::vector<BaseProperty> baseAttributes;
};

/// Any other item: one row of "config/item/etcitem.csv" or "config/item/treasureitem.csv".
struct EtcProperty : ItemProperty {
    static constexpr int kFragmentSubType = 6;

    const EtcProperty* castEtc() const override { return this; }
    void initFromCSVRowText(const CsvRow& row);
    void initFromCSVRowText_treasureitem(const CsvRow& row);
    bool isBookFragment() const { return serverSubType == kFragmentSubType; }

    int serverSubType = 0;
    bool usable = false;  ///< the bag offers to use it
    int effectKind = 0;
    int effectAmount = 0;  ///< for a pill or a stone, the experience that one gives
};

/// Stands in for an id without a row, so that screens show "ErrorItem" and go on. Every cast succeeds.
class InvalidProperty : public ItemProperty {
public:
    InvalidProperty();

    const RoleCardProperty* castRoleCard() const override { return &m_card; }
    const EquipProperty* castEquip() const override { return &m_equip; }
    const EtcProperty* castEtc() const override { return &m_etc; }

private:
    RoleCardProperty m_card;
    EquipProperty m_equip;
    EtcProperty m_etc;
};
