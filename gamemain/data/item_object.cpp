/*
 * Turns server records into the client's item values and reads derived values back from them. The
 * card and equipment initialisers first run initFromCAward, which sets the identity and takes a
 * new instance id, and then copy their own attributes. What a thing is follows from its item id,
 * through the item table. A formation slot wraps one such card and adds the values and skills that
 * the server computed for it.
 */
#include "gamemain/data/item_object.h"

#include <algorithm>

#include "gamemain/data/item_table.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/data/saturate.h"
#include "gamemain/shared/logger.h"
#include "netpackets/messages/records.h"

namespace {

CardAttributes readCard(const qk::CHeroInfo& info) {
    return {.nature = info.m_nature,
            .level = info.m_level,
            .exp = info.m_exp,
            .sword = info.m_sword,
            .early = info.m_early,
            .life = info.m_life,
            .attack = info.m_attack,
            .defence = info.m_defense,
            .inbornLife = info.m_lifeInborn,
            .inbornAttack = info.m_attackInborn,
            .inbornDefence = info.m_defenseInborn,
            .openChance = info.m_openchance,
            .hit = info.m_hit,
            .out = info.m_out,
            .crit = info.m_crit,
            .renXing = info.m_renXing,
            .parry = info.m_parry,
            .poji = info.m_poji,
            .innerLevel = info.m_innerLevel,
            .quality = info.m_quality,
            .qualityAttr = info.m_qualityAttr,
            .version4Value = static_cast<uint16_t>(info.m_extraValue),
            .lifeAdd = static_cast<uint16_t>(info.m_lifeAdd),
            .attackAdd = static_cast<uint16_t>(info.m_attackAdd),
            .defenceAdd = static_cast<uint16_t>(info.m_defenseAdd)};
}

/// A mismatch means that the client's level table differs from the server's.
void checkCardExp(int cardId, const CardAttributes& card) {
    const CardExpTable& levels = CardExpTable::instance();
    const int need = levels.getNeedTotalExp(card.level);
    // Added in 64 bits, because the highest int level plus 1 would overflow.
    const int next = levels.getNeedTotalExp(saturate(int64_t{card.level} + 1));
    // If the level needs 100 in total and the next one 250, then 100 to 249 pass and 250 is
    // logged. The card is used as it came either way.
    if (card.exp >= need && card.exp < next) return;
    logInfo("!!!!!! card exp error: id[%d],level[%d],exp[%d],needtotalexp[%d],nextLevNeedExp[%d] !!!!!",
            cardId, card.level, card.exp, need, next);
}

/// Attribute types that the record does not name keep their values.
void readEquip(const qk::CEquipInfo& info, EquipAttributes& equip) {
    equip.level = info.m_level;
    equip.exp = info.m_exp;
    for (const qk::CAttribute& attribute : info.m_Attribute) {
        // The type is used as an index into both arrays, so one beyond their length has to be
        // skipped.
        if (attribute.m_AttrType >= kAttributeTypeCount) continue;
        equip.values[attribute.m_AttrType] = static_cast<int16_t>(attribute.m_Param);
        equip.valueKinds[attribute.m_AttrType] = static_cast<uint8_t>(attribute.m_ValueType);
    }
}

}  // namespace

void ItemObject::initFromCAward(const qk::CAward& award) {
    itemId = static_cast<int>(award.m_ItemID);
    count = static_cast<int>(award.m_ItemCount);
    instanceId = generateClientUID();
    subType = award.m_SubType;
}

void ItemObject::initFromCHero(const qk::CHero& card) {
    initFromCAward(card.m_Self);
    // The attributes of a piece of equipment are not touched here, just as initFromCEquip leaves
    // those of a card; getType tells which set counts.
    m_card = readCard(card.m_heroInfo);
    checkCardExp(itemId, m_card);
}

void ItemObject::initFromCEquip(const qk::CEquip& equip) {
    initFromCAward(equip.m_Self);
    readEquip(equip.m_equipInfo, m_equip);
}

void ItemObject::initFromCCombatEquip(const qk::CCombatEquip& equip) {
    initFromCAward(equip.m_Self);
    readEquip(equip.m_equipInfo, m_equip);
}

qk::CAward ItemObject::convertToCAward() const {
    const ServerItemType known = itemTable().getServItemType(itemId);
    qk::CAward award;
    award.m_Type = static_cast<uint16_t>(known.type);
    // The subtype that the server sent wins, and the table's fills in when there is none.
    // Attributes are not part of the result.
    award.m_SubType = static_cast<uint16_t>(subType != 0 ? subType : known.subType);
    award.m_ItemID = static_cast<uint32_t>(itemId);
    award.m_ItemCount = count;
    return award;
}

// Since the attributes stay, a cleared entry can still show an old level; test isEmpty before
// relying on them.
void ItemObject::setNull() {
    itemId = 0;
    count = 0;
    instanceId = 0;
    subType = 0;
}

const ItemProperty* ItemObject::getProperty() const {
    return itemTable().getItemProperty(itemId);
}

eItemType ItemObject::getType() const {
    return ItemTable::getItemType(itemId);
}

int ItemObject::getCardLife() const {
    // Added in 64 bits, so that a life near the int limit is capped instead of overflowing.
    return saturate(int64_t{m_card.life} + m_card.lifeAdd);
}

int ItemObject::getCardAttack() const {
    return saturate(int64_t{m_card.attack} + m_card.attackAdd);
}

int ItemObject::getCardDefence() const {
    return saturate(int64_t{m_card.defence} + m_card.defenceAdd);
}

int ItemObject::getEquipSubType() const {
    const EquipProperty* definition = itemTable().findEquip(itemId);
    return definition ? definition->subType : EQUIP_KIND_NONE;
}

AttributeType ItemObject::getEquipMainAttrType() const {
    switch (getEquipSubType()) {
    case EQUIP_KIND_WEAPON: return ATTRIBUTE_ATTACK;
    case EQUIP_KIND_ARMOUR: return ATTRIBUTE_DEFENCE;
    case EQUIP_KIND_BOOK: return ATTRIBUTE_ULTIMATE;
    default: return ATTRIBUTE_LIFE;
    }
}

// Gives 0 if no record has named the main attribute of this kind of equipment.
int ItemObject::getEquipMainAttrValue() const {
    return m_equip.values[getEquipMainAttrType()];
}

int ItemObject::getLevel() const {
    // Item id 0 lies in the card range, so an entry without an item answers with its card level.
    return getType() == ITEM_TYPE_ROLE_CARD ? m_card.level : m_equip.level;
}

void CombatCardGrid::initFromCCombatHeroInfo(const qk::CCombatHeroEx& record) {
    // Needed before the skills are copied, because only as many ids as are active get written.
    // With 3 active after 5, two old ids would otherwise stay at the end.
    setNull();
    card.initFromCHero(record.m_heroBase);
    const qk::CHeroExInfo& extras = record.m_heroEx;
    lifeEx = extras.m_lifeEx;
    attackEx = extras.m_attackEx;
    defenceEx = extras.m_defenseEx;
    swordEx = extras.m_swordEx;
    hitEx = extras.m_hitEx;
    outEx = extras.m_outEx;
    critEx = extras.m_critEx;
    renXingEx = extras.m_renXingEx;
    parryEx = extras.m_parryEx;
    poJiEx = extras.m_poJiEx;
    earlyEx = extras.m_earlyEx;
    openChanceEx = extras.m_openchanceEx;
    // The long list only says how many skills are active; their ids come from the short one.
    std::copy_n(extras.m_skills.begin(), std::min(extras.m_skillsEx.size(), extras.m_skills.size()),
                validSkillId.begin());
}

void CombatCardGrid::setNull() {
    // Only the card's identity is cleared. The assignment below then resets the extra values and
    // both skill lists to 0, while the card's attributes survive in the copy.
    card.setNull();
    *this = {.card = card};
}
