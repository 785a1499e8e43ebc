#include "sandbox/server/kit/records.h"

#include <algorithm>

#include "gamemain/data/saturate.h"
#include "sandbox/server/kit/refusal.h"

namespace sandbox {
namespace {

constexpr std::string_view kSkills = "config/etc/skill.csv";
constexpr std::string_view kQualities = "config/etc/qualitylevel.csv";
constexpr std::string_view kInternalForce = "config/etc/neili.csv";
enum SkillUnlock { kWithCard = 1, kWithPiece = 2 };
constexpr uint16_t kCardSubType = 1;
/// Each level of a piece adds this share of its base values.
constexpr int kPercentPerPieceLevel = 10;
constexpr int kTrainingPointsPerLevel = 20;

using Values = std::array<int, kAttributeTypeCount>;

qk::CAward selfOf(award::Kind kind, int subType, int id) {
    return {.m_Type = kind,
            .m_SubType = static_cast<uint16_t>(subType),
            .m_ItemID = static_cast<uint32_t>(id),
            .m_ItemCount = 1};
}

/// Life, attack and defence grow by a share of the card's own; the other values are percentages already.
void addBonus(Values& sum, const qk::CHeroInfo& card, const AttributeBonus& bonus) {
    if (bonus.type <= ATTRIBUTE_NONE || bonus.type >= kAttributeTypeCount) return;
    const std::array own{0, card.m_life, card.m_attack, card.m_defense};
    const auto type = static_cast<size_t>(bonus.type);
    sum[type] += bonus.isPercent() && type < own.size() ? own[type] * bonus.value / 100 : bonus.value;
}

bool isActive(const Row& skill, const Player& player, const Slot& slot) {
    const int wanted = skill.number("unlock_value");
    switch (skill.number("unlock_kind")) {
    case kWithCard:
        return std::ranges::any_of(player.formation,
                                   [=](const Slot& other) { return other.card.id == wanted; });
    case kWithPiece: return std::ranges::count(slot.worn, wanted, &Equip::id) > 0;
    default: return true;
    }
}

/// What the card brings by itself, with its training and its internal force.
Values ownValues(const Content& content, const qk::CHeroInfo& card) {
    Values values{0,
                  card.m_life + card.m_lifeAdd,
                  card.m_attack + card.m_attackAdd,
                  card.m_defense + card.m_defenseAdd,
                  card.m_hit,
                  card.m_out,
                  card.m_crit,
                  card.m_renXing,
                  card.m_poji,
                  card.m_parry,
                  card.m_openchance};
    if (const Row* force =
            card.m_innerLevel > 0 ? content.findRow(kInternalForce, card.m_innerLevel) : nullptr) {
        values[ATTRIBUTE_LIFE] += force->number("life");
        values[ATTRIBUTE_ATTACK] += force->number("attack");
        values[ATTRIBUTE_DEFENCE] += force->number("defence");
    }
    return values;
}

/// A tenth of the life, the attack and seven tenths of the defence, added in single precision and cut.
int powerOf(const Values& values) {
    float power = static_cast<float>(values[ATTRIBUTE_LIFE]) * 0.1F;
    power += static_cast<float>(values[ATTRIBUTE_ATTACK]);
    power += static_cast<float>(values[ATTRIBUTE_DEFENCE]) * 0.7F;
    return saturate(static_cast<int64_t>(power));
}

qk::CHeroExInfo totalsOf(const Content& content, const Player& player, const Slot& slot) {
    const qk::CHeroInfo own = cardInfo(content, slot.card);
    Values sum = ownValues(content, own);
    for (size_t type = 0; type < sum.size(); ++type) sum[type] += player.formationBonus[type];
    for (const Equip& piece : slot.worn) {
        for (const qk::CAttribute& each : equipInfo(content, piece).m_Attribute)
            addBonus(sum, own,
                     {.type = each.m_AttrType, .value = each.m_Param, .valueKind = each.m_ValueType});
    }
    std::vector<int> active;
    for (const int id : content.card(slot.card.id).skillIds) {
        const Row* skill = content.findRow(kSkills, id);
        if (!skill || !isActive(*skill, player, slot)) continue;
        active.push_back(id);
        const std::vector<int> cell = skill->numbers("bonuses");
        for (size_t at = 0; at + 2 < cell.size(); at += 3)
            addBonus(sum, own, {.type = cell[at], .value = cell[at + 2], .valueKind = cell[at + 1]});
    }

    qk::CHeroExInfo totals{.m_lifeEx = sum[ATTRIBUTE_LIFE],
                           .m_attackEx = sum[ATTRIBUTE_ATTACK],
                           .m_defenseEx = sum[ATTRIBUTE_DEFENCE],
                           .m_openchanceEx = sum[ATTRIBUTE_ULTIMATE],
                           .m_earlyEx = own.m_early,
                           .m_swordEx = powerOf(sum),
                           .m_hitEx = sum[ATTRIBUTE_HIT],
                           .m_outEx = sum[ATTRIBUTE_DODGE],
                           .m_critEx = sum[ATTRIBUTE_CRIT],
                           .m_renXingEx = sum[ATTRIBUTE_TENACITY],
                           .m_parryEx = sum[ATTRIBUTE_PARRY],
                           .m_poJiEx = sum[ATTRIBUTE_PIERCE]};
    totals.m_skills.assign(active);
    totals.m_skillsEx.assign(active);
    return totals;
}

}  // namespace

int trainingPoints(const Card& card) {
    return std::max(0, card.level * kTrainingPointsPerLevel - card.pointsSpent);
}

qk::CHeroInfo cardInfo(const Content& content, const Card& card) {
    if (card.id == 0) return {.m_level = 0, .m_early = 0};
    const RoleCardProperty& base = content.card(card.id);
    const int grown = card.level - 1;
    qk::CHeroInfo info{.m_level = card.level,
                       .m_exp = std::max(card.exp, content.expOfLevel(Content::Curve::Card, card.level)),
                       .m_life = base.life + grown * base.inbornLife,
                       .m_attack = base.attack + grown * base.inbornAttack,
                       .m_defense = base.defence + grown * base.inbornDefence,
                       .m_openchance = base.openChance,
                       .m_lifeInborn = base.inbornLife,
                       .m_attackInborn = base.inbornAttack,
                       .m_defenseInborn = base.inbornDefence,
                       .m_nature = base.element,
                       .m_hit = base.hit,
                       .m_out = base.dodge,
                       .m_crit = base.crit,
                       .m_renXing = base.tenacity,
                       .m_parry = base.parry,
                       .m_poji = base.pierce,
                       .m_innerLevel = static_cast<uint16_t>(card.innerLevel),
                       .m_quality = static_cast<uint8_t>(card.quality),
                       .m_qualityAttr = static_cast<uint8_t>(card.qualityAttr),
                       .m_extraValue = static_cast<int16_t>(trainingPoints(card)),
                       .m_lifeAdd = static_cast<int16_t>(card.trained[0]),
                       .m_attackAdd = static_cast<int16_t>(card.trained[1]),
                       .m_defenseAdd = static_cast<int16_t>(card.trained[2])};
    if (const Row* quality = card.quality > 0 ? content.findRow(kQualities, card.quality) : nullptr) {
        for (int32_t* value : {&info.m_life, &info.m_attack, &info.m_defense})
            *value += *value * quality->number("bonus") / 100;
    }
    info.m_sword = powerOf(ownValues(content, info));
    return info;
}

qk::CHero cardRecord(const Content& content, const Card& card) {
    return {.m_Self = card.id != 0 ? selfOf(award::kCard, kCardSubType, card.id) : qk::CAward(),
            .m_heroInfo = cardInfo(content, card)};
}

qk::CCombatHeroEx bagCardRecord(const Content& content, const Card& card, int position) {
    return {.m_heroBase = cardRecord(content, card), .m_gridId = position + 1};
}

qk::CEquipInfo equipInfo(const Content& content, const Equip& piece) {
    if (piece.id == 0) return {.m_level = 0};
    qk::CEquipInfo info{.m_level = piece.level, .m_exp = piece.exp};
    const int percent = 100 + (piece.level - 1) * kPercentPerPieceLevel;
    for (const AttributeBonus& base : content.equip(piece.id).baseAttributes) {
        info.m_Attribute.AddOneItem({.m_AttrType = static_cast<uint16_t>(base.type),
                                     .m_ValueType = static_cast<int16_t>(base.valueKind),
                                     .m_Param = base.isPercent() ? base.value : base.value * percent / 100});
    }
    if (!info.m_Attribute.empty()) info.m_param = info.m_Attribute[0].m_Param;
    return info;
}

qk::CCombatEquip equipRecord(const Content& content, const Equip& piece, int position) {
    return {.m_Self = piece.id != 0 ? selfOf(award::kEquip, content.equip(piece.id).subType, piece.id)
                                    : qk::CAward(),
            .m_GridID = position + 1,
            .m_equipInfo = equipInfo(content, piece)};
}

qk::CCombatHeroEx slotRecord(const Content& content, const Player& player, int slot) {
    const Slot& place = entryAt(player.formation, slot);
    return {.m_heroBase = cardRecord(content, place.card),
            .m_heroEx = place.card.id != 0 ? totalsOf(content, player, place) : qk::CHeroExInfo(),
            .m_gridId = slot + 1};
}

qk::CArray<qk::CCombatHeroEx, Player::kSlots> formationRecords(const Content& content, const Player& player) {
    qk::CArray<qk::CCombatHeroEx, Player::kSlots> records;
    for (int slot = 0; slot < player.openSlots; ++slot) records.AddOneItem(slotRecord(content, player, slot));
    return records;
}

qk::CArray<qk::CCombatEquip, Player::kSlots * Slot::kPlaces> wornRecords(const Content& content,
                                                                         const Player& player) {
    qk::CArray<qk::CCombatEquip, Player::kSlots * Slot::kPlaces> records;
    for (const Slot& slot : player.formation)
        for (const Equip& piece : slot.worn) records.AddOneItem(equipRecord(content, piece, records.size()));
    return records;
}

qk::CAward stackRecord(const Content& content, const Stack& stack) {
    qk::CAward record = selfOf(award::kItem, content.item(stack.id).serverSubType, stack.id);
    record.m_ItemCount = stack.count;
    return record;
}

int strengthOf(const Content& content, const Player& player) {
    int sum = 0;
    for (const qk::CCombatHeroEx& record : formationRecords(content, player))
        sum += record.m_heroEx.m_swordEx;
    return sum;
}

}  // namespace sandbox
