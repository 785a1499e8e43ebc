/*
 * Shows one card with its values, skills and the actions open to it. The card is the window's
 * record, taken from the bag by index or set beforehand, and its slot in the formation steers the
 * rest: a card in a slot shows that slot's values and can be replaced, while any other has its
 * values worked out here and can be resolved. The actions hand the card on to other windows and
 * close this one.
 */
#include "gamemain/windows/formation/card_detail.h"

#include "gamemain/data/card_tables.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/hero/combat_power.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/ui/text_colour.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/formation/card_skills.h"

namespace {

enum Tag {
    kPicture = 10000,
    kTitle = 10001,
    kPower = 10010,
    // Numbered on from `kPower`, so the order has to match the layout's tags, up to 10021 for
    // `kOpenChance`.
    kFirstStrike,
    kLife,
    kAttack,
    kDefence,
    kHit,
    kDodge,
    kCrit,
    kTenacity,
    kParry,
    kPierce,
    kOpenChance,
    kOwnerNote = 10050,
    kUnusedNote = 10051,
    kGrowth = 10060,
    kInherit = 10062,
    kReplace = 10063,
    kResolve = 10064,
    kClose = 10069,
    kExplain = 10070,
    kFirstSkillName = 10080,
    kFirstSkillText = 10081,
    kDescription = 100591,
};
constexpr int kTagsPerSkill = 2;

constexpr TextId kTooLowToInherit{174};
constexpr int kInheritLevel = 4;
constexpr int kTrainingFromDetail = 2;

/// What a card outside the formation is worth. Internal force and attainments count if the player has one.
CombatCardGrid valuesOutsideFormation(const ItemObject& card) {
    const CardAttributes& own = card.getCardAttrEx();
    // Ownership goes by item id, not by this one card, so a card that is merely shown counts as
    // owned if the player has another of its kind.
    const bool owned = hero().isHaveCard(card.itemId);
    const NeiliLevData* level = owned ? NeiliTable::instance().get(own.innerLevel) : nullptr;
    // A card that isn't owned, or whose inner level has no entry in the table, gets a default
    // record.
    const NeiliLevData force = level ? *level : NeiliLevData();
    // Adds the attainment's total bonus in 64 bits and only then brings the sum into int range. An
    // owned card with attack 500, force 40 and a bonus of 25 comes to 565; one that is not owned
    // has no bonus added.
    const auto raised = [owned](int64_t value, AttributeType type) {
        const sAttainmentsInfo* line = owned ? logic<GameLogic_Hero>().getAttainInfoByType(type) : nullptr;
        return saturate(value + (line ? line->totalBonus : 0));
    };

    CombatCardGrid values;
    values.lifeEx = raised(int64_t{card.getCardLife()} + force.life, ATTRIBUTE_LIFE);
    values.attackEx = raised(int64_t{card.getCardAttack()} + force.attack, ATTRIBUTE_ATTACK);
    values.defenceEx = raised(int64_t{card.getCardDefence()} + force.defence, ATTRIBUTE_DEFENCE);
    // Worked out from the raised values, so it must follow the three lines above.
    values.swordEx = combatPower(values.lifeEx, values.attackEx, values.defenceEx);
    values.hitEx = raised(own.hit, ATTRIBUTE_HIT);
    values.outEx = raised(own.out, ATTRIBUTE_DODGE);
    values.critEx = raised(own.crit, ATTRIBUTE_CRIT);
    values.renXingEx = raised(own.renXing, ATTRIBUTE_TENACITY);
    values.parryEx = raised(own.parry, ATTRIBUTE_PARRY);
    values.poJiEx = raised(own.poji, ATTRIBUTE_PIERCE);
    // First strike and open chance are taken as they are, without force or attainments.
    values.earlyEx = own.early;
    values.openChanceEx = own.openChance;
    return values;
}

}  // namespace

void GWCardDetail_EventListener::btnGrowthCallback() {
    // The detail and the full-screen windows are closed before the training window opens, so that
    // it isn't closed with them. The card is read after the close, which relies on the record
    // outlasting it. If training does not open, the card list opens in its place.
    window().close();
    windows().closeAllFullScreenWindow();
    if (!windows().openWindowWith<PWN_CARD_TRAIN>(window().card(), kTrainingFromDetail))
        windows().openWindow(PWN_CARD_INFO);
}

void GWCardDetail_EventListener::btnInheritCallback() {
    // Level 3 is refused with a tip and level 4 goes through.
    if (window().card().getLevel() < kInheritLevel)
        ShowTip(kTooLowToInherit);
    else if (windows().openWindowWith<PWN_INHERIT>(window().card()))
        window().close();
}

void GWCardDetail_EventListener::btnResolveCallback() {
    if (windows().openWindowWith<PWN_RESOLVE>(window().card(), HERO_FIELD_CARD)) window().close();
}

void GWCardDetail_EventListener::btnReplaceCallback() {
    window().close();
    // `m_slot` is still set after the close and tells the chooser which slot to fill. Without a
    // slot the window just closes.
    if (window().m_slot >= 0) windows().openWindow(PWN_CHOICE_CARD, window().m_slot);
}

GWindowCardDetail::GWindowCardDetail()
    : Screen({.name = "GWindowCardDetail", .layout = "carddetail.layout.xml", .modal = true}) {}

// An index of 0 or more looks up a held item and makes it the record, or an empty item if none is
// there. A negative index keeps the record that was set before and shows it without actions.
bool GWindowCardDetail::open(int index, GameScene* scene) {
    if (index >= 0) {
        const ItemObject* held = hero().getItemByUnifiedIdx(index);
        setUserData(held ? *held : ItemObject());
    }
    showCard(index >= 0);
    return GameWindow::open(index, scene);
}

void GWindowCardDetail::onLoad() {
    onTap(kClose, [this] { close(); });
    onTap(kExplain, [] { windows().openWindow(PWN_DETAIL_INFO); });
    onTap(kGrowth, &Listener::btnGrowthCallback);
    onTap(kInherit, &Listener::btnInheritCallback);
    onTap(kResolve, &Listener::btnResolveCallback);
    onTap(kReplace, &Listener::btnReplaceCallback);
}

void GWindowCardDetail::showCard(bool withActions) {
    const RoleCardProperty* definition = itemTable().findCard(card().itemId);
    // Found anew each time a card is shown, since the action callbacks and `showActions` go by it.
    // It is -1 for an item that is no known card and for a card outside the formation.
    m_slot = definition ? hero().findItem(HERO_FIELD_COMBAT_CARD, card()) : -1;
    if (!definition) return;

    const CombatCardGrid* slot = hero().getCombatCardGrid(m_slot);
    sprite(kPicture).setVisible(showCardPicture(sprite(kPicture), card().itemId));
    label(kTitle).setText(formatText("%s Lv %d", definition->name, card().getLevel()));
    label(kDescription).setText(definition->description);
    // A card in the formation shows the values of its slot; without a slot they are computed from
    // the card.
    showValues(slot ? *slot : valuesOutsideFormation(card()));
    showSkills(*definition, slot);
    showActions(withActions);
}

void GWindowCardDetail::showValues(const CombatCardGrid& values) const {
    const std::pair<Tag, int> shown[] = {
        {kPower, values.swordEx},   {kFirstStrike, values.earlyEx}, {kLife, values.lifeEx},
        {kAttack, values.attackEx}, {kDefence, values.defenceEx},   {kHit, values.hitEx},
        {kDodge, values.outEx},     {kCrit, values.critEx},         {kTenacity, values.renXingEx},
        {kParry, values.parryEx},   {kPierce, values.poJiEx},       {kOpenChance, values.openChanceEx},
    };
    for (const auto& [tag, value] : shown) label(tag).setNumber(value);
}

void GWindowCardDetail::showSkills(const RoleCardProperty& definition, const CombatCardGrid* slot) const {
    for (int index = 0; index < kShownSkills; ++index) {
        // The colour of the open chance label serves as the ordinary text colour, as `showValues`
        // sets only that label's number. The slot, null outside the formation, goes along to the
        // skill line.
        const SkillLine skill = SkillLine::of(definition.skillIds[index], slot, colourOf(label(kOpenChance)));
        // Names and texts alternate, so skill 1 has its name at 10082 and its text at 10083.
        label(kFirstSkillName + kTagsPerSkill * index).setText(skill.name).setColor(skill.colour);
        label(kFirstSkillText + kTagsPerSkill * index).setText(skill.description).setColor(skill.colour);
    }
}

void GWindowCardDetail::showActions(bool withActions) const {
    label(kOwnerNote).setText("").setVisible(withActions);
    node(kUnusedNote).hide();
    node(kGrowth).setVisible(withActions);
    node(kInherit).setVisible(withActions);
    // Replace and resolve exclude each other: a card in slot 2 offers replace, one with slot -1
    // offers resolve, and without actions neither shows.
    node(kReplace).setVisible(withActions && m_slot >= 0);
    node(kResolve).setVisible(withActions && m_slot < 0);
}
