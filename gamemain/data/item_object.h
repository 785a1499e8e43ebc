#pragma once

#include <array>
#include <cstdint>

#include "gamemain/data/attributes.h"
#include "gamemain/data/item_ids.h"
#include "gamemain/shared/singleton.h"

namespace qk {
struct CAward;
struct CCombatEquip;
struct CCombatHeroEx;
struct CEquip;
struct CHero;
}  // namespace qk

struct ItemProperty;

/// The values that the server keeps for one card.
struct CardAttributes {
    int nature = 0;  ///< the element: 1 to 3, or 0 for none
    int level = 0;
    int exp = 0;    ///< counted from zero over all levels
    int sword = 0;  ///< combat power
    int early = 0;  ///< first strike
    int life = 0;
    int attack = 0;
    int defence = 0;
    int inbornLife = 0;
    int inbornAttack = 0;
    int inbornDefence = 0;
    int openChance = 0;
    int hit = 0;
    int out = 0;  ///< dodge
    int crit = 0;
    int renXing = 0;  ///< tenacity
    int parry = 0;
    int poji = 0;        ///< pierce
    int innerLevel = 0;  ///< internal force: stage * 100 + step
    int16_t quality = 0;
    int16_t qualityAttr = 0;  ///< the attribute that the quality bonus raises
    uint16_t version4Value =
        0;  ///< `qk::CHeroInfo::m_extraValue`, which version 4 added; shown as training points
    uint16_t lifeAdd = 0;
    uint16_t attackAdd = 0;
    uint16_t defenceAdd = 0;
};

/// The values that the server keeps for one piece of equipment or one book.
struct EquipAttributes {
    int level = 0;
    int exp = 0;
    std::array<int16_t, kAttributeTypeCount> values{};      ///< by `AttributeType`
    std::array<uint8_t, kAttributeTypeCount> valueKinds{};  ///< by `AttributeType`; see `kPercentValueKind`
};

/// Numbers the instances that the server sends, from 1. `Hero` owns it.
class ClientUidCounter : public Singleton<ClientUidCounter> {
public:
    uint64_t next() { return ++m_last; }

private:
    uint64_t m_last = 0;
};

/// One thing that the player owns: a card, a piece of equipment, a book or a stack of items. A plain value.
class ItemObject {
public:
    static uint64_t generateClientUID() { return ClientUidCounter::instance().next(); }

    // Each of these takes a new instance id.
    void initFromCAward(const qk::CAward& award);
    void initFromCHero(const qk::CHero& card);
    void initFromCEquip(const qk::CEquip& equip);
    void initFromCCombatEquip(const qk::CCombatEquip& equip);

    qk::CAward convertToCAward() const;

    /// True when the item id or the count is 0.
    bool isEmpty() const { return itemId == 0 || count == 0; }
    /// Whether both are copies of one entry of the player's storage.
    bool isSameInstance(const ItemObject& other) const {
        return itemId == other.itemId && count == other.count && instanceId == other.instanceId;
    }
    /// Zeroes what says which item this is, and leaves the attributes.
    void setNull();

    /// Null for item id 0; the placeholder for an id without a row.
    const ItemProperty* getProperty() const;
    eItemType getType() const;

    const CardAttributes& getCardAttrEx() const { return m_card; }
    CardAttributes& getCardAttrEx() { return m_card; }
    void setCardAttrEx(const CardAttributes& attributes) { m_card = attributes; }
    // The base value plus its addition.
    int getCardLife() const;
    int getCardAttack() const;
    int getCardDefence() const;

    const EquipAttributes& getEquipAttrEx() const { return m_equip; }
    EquipAttributes& getEquipAttrEx() { return m_equip; }
    /// The `EquipKind` of the definition; 0 when this is no equipment.
    int getEquipSubType() const;
    AttributeType getEquipMainAttrType() const;
    int getEquipMainAttrValue() const;

    /// The card level of a card, else the equipment level.
    int getLevel() const;

    int itemId = 0;
    int count = 0;
    uint64_t instanceId = 0;  ///< made by the client; an instance that the server sends again gets a new one
    int subType = 0;          ///< the server's

private:
    CardAttributes m_card;
    EquipAttributes m_equip;
};

/// One of the five formation slots: its card, and what the server computed for that card in the formation.
struct CombatCardGrid {
    using SkillIds = std::array<int, 8>;

    void initFromCCombatHeroInfo(const qk::CCombatHeroEx& record);
    void setNull();

    ItemObject card;
    int lifeEx = 0;
    int attackEx = 0;
    int defenceEx = 0;
    int swordEx = 0;
    int hitEx = 0;
    int outEx = 0;
    int critEx = 0;
    int renXingEx = 0;
    int parryEx = 0;
    int poJiEx = 0;
    int earlyEx = 0;
    int openChanceEx = 0;
    SkillIds validSkillId{};     ///< the active skills; 0 is none
    SkillIds newValidSkillId{};  ///< those gained since the player last looked
};
