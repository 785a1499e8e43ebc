/*
 * Looks up a skill's texts and colours it by whether the slot lists the skill as valid.
 */
#include "gamemain/windows/formation/card_skills.h"

#include <algorithm>

#include "gamemain/data/card_tables.h"
#include "gamemain/data/item_object.h"
#include "gamemain/ui/text_colour.h"

SkillLine SkillLine::of(int skillId, const CombatCardGrid* slot, engine::Color plainColour) {
    const CardSkill_Property* skill = CardSkillTable::instance().getSkill(skillId);
    // A row that is found but has id 0 counts as missing.
    if (!skill || skill->id == 0) return {"", "", plainColour};
    const bool active = slot && std::ranges::count(slot->validSkillId, skillId) > 0;
    return {skill->name, skill->description, active ? kSignalRed : plainColour};
}
