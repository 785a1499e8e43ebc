/*
 * Sends the requests that raise a card's inner level or pass it to another card, and turns their
 * answers into refreshed cards, a result screen or a combat. Each request first works out life,
 * attack and defence before and after from the level table, while `hero()` still holds the old
 * card. Cultivation keeps these values in a map by card id, to which the answer adds its outcome;
 * inheritance keeps one set, for the latest request. Both answers store the new cards before they
 * hand a place to the result screen, because the item id is read from there.
 */
#include "gamemain/logic/quality/inner_force_logic.h"

#include "gamemain/data/card_tables.h"
#include "gamemain/data/force_level.h"
#include "gamemain/data/grid_id.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/hero/growth_results.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/inner_force.h"

namespace {

// Both halves come from the same card's attributes, so they differ by what the two levels add. A
// default one is all zero, which the inheritance uses for "unknown".
struct ForceChange {
    ForceValues before;
    ForceValues after;
};

// Each sum is made in 64 bits, so it cannot overflow before `saturate` narrows it: 2,000,000,000
// and 500,000,000 make 2,500,000,000, more than an `int` holds.
ForceValues valuesAt(const CardAttributes& card, const LieliXiuLian_Property& level) {
    return {saturate(int64_t{card.life} + level.life), saturate(int64_t{card.attack} + level.attack),
            saturate(int64_t{card.defence} + level.defence)};
}

/// Nothing when the table lacks the card's level or the one that it is to reach.
std::optional<ForceChange> changeTo(const CardAttributes& card, const LieliXiuLian_Property* reached) {
    // The present level is looked up here, but the caller picks the row to reach: the next level
    // for a cultivation, the inherited level for an inheritance.
    const auto* present = LieliXiuLianTable::instance().getCurrLieLiXiuLian(card.innerLevel);
    if (!present || !reached) return std::nullopt;
    return ForceChange{valuesAt(card, *present), valuesAt(card, *reached)};
}

eHeroItemFieldType fieldOf(bool inLineup) {
    return inLineup ? HERO_FIELD_COMBAT_CARD : HERO_FIELD_CARD;
}

/// Null for an empty place.
const ItemObject* cardAt(bool inLineup, int gridId) {
    const ItemObject* card = hero().getItem(fieldOf(inLineup), positionOf(gridId));
    return card && !card->isEmpty() ? card : nullptr;
}

// Call this after `updateHeroInfo`, as the item id is read from the place as it stands now. A
// place without an item is handed over with `kNone`.
void handToResultScreen(const ItemPlace& place) {
    const ItemObject* card = hero().getItem(place.field, place.position);
    windows().setWindowUserData<PWN_CULTIVATE_RESULT>({place, card ? card->itemId : item::kNone});
}

}  // namespace

// Cultivation

GameLogic_LieliXiuLian::GameLogic_LieliXiuLian() {
    // A break-through is a fight.
    dispatcher().registerAnswerHandler(this, &GameLogic_LieliXiuLian::recvUpgrageAns,
                                       {.holds = holding::kAll});
}

// The values are worked out even if the sending then fails; the next request for the card works
// them out again.
bool GameLogic_LieliXiuLian::sendUpgrageReq(int slot) {
    logInfo("----------------sendUpgrageReq(index = %d)-----------------", slot);
    CalWuJianData(slot);
    return dispatcher().sendMsg(qk::CReqUpHeroInner{.m_Index = slot});
}

// Looks the card up with `find`, so that asking about an unknown card adds no entry to the map.
UpgrateData GameLogic_LieliXiuLian::getUpgrateDataByID(int cardId) const {
    const auto entry = m_dataOfCard.find(cardId);
    return entry == m_dataOfCard.end() ? UpgrateData{} : entry->second;
}

void GameLogic_LieliXiuLian::CalWuJianData(int slot) {
    const CombatCardGrid* grid = hero().getCombatCardGrid(slot);
    // For a missing or empty place nothing is stored, though the request still goes out.
    if (!grid || grid->card.isEmpty()) return;
    const CardAttributes& card = grid->card.getCardAttrEx();
    // The entry outlives the request: `upResult`, `combatId` and `lineupIndex` of an earlier
    // answer stay in it until the next answer overwrites them.
    UpgrateData& data = m_dataOfCard[grid->card.itemId];
    if (const auto change =
            changeTo(card, LieliXiuLianTable::instance().getNextLieLiXiuLian(card.innerLevel))) {
        data.before = change->before;
        data.after = change->after;
    }
    logInfo(
        "updateHeroInfo: id = %d,currlev = %d,pre_life = %d,back_life = %d,pre_attack = %d,back_attack = %d,"
        "pre_defense = %d,back_defense = %d",
        grid->card.itemId, card.innerLevel, data.before.life, data.after.life, data.before.attack,
        data.after.attack, data.before.defence, data.after.defence);
}

// Records the outcome and stores the new card, then takes one of two ways: without a combat the
// cultivation screen is refreshed, otherwise the result screen is prepared and the combat starts.
void GameLogic_LieliXiuLian::recvUpgrageAns(const qk::CAnsUpHeroInner& answer) {
    logInfo("----------------recvCongJieAns(index = %d,upresult = %d,combatid = %d)-----------------",
            answer.m_Index, answer.m_UpResult, answer.m_CombatID);
    // The id comes from the card in the answer, the same key that `CalWuJianData` used, so the
    // outcome joins the values worked out at the request.
    const int cardId = answer.m_Hero.m_heroBase.m_Self.m_ItemID;
    UpgrateData& data = m_dataOfCard[cardId];
    data.lineupIndex = answer.m_Index;
    data.combatId = answer.m_CombatID;
    data.upResult = answer.m_UpResult;
    hero().updateHeroInfo(HERO_FIELD_COMBAT_CARD, answer.m_Hero);

    if (answer.m_CombatID == 0) {
        // Cleared before the refresh, so that a screen which reads the status while it updates
        // already finds it false.
        m_upgrateStatus = false;
        windows().updateWindow(PWN_LEILI_XIULIN);
        return;
    }
    m_lastBreakCard = cardId;
    // This index counts from 0 and serves as the position as it is, unlike the indexes of an
    // inheritance, which go through `positionOf`.
    handToResultScreen({HERO_FIELD_COMBAT_CARD, answer.m_Index});
    logic<GameLogic_Combat>().playCombat(static_cast<uint32_t>(answer.m_CombatID), COMBAT_TYPE_LIELI_BREAK);
}

// Inheritance

GameLogic_LieliInherit::GameLogic_LieliInherit() {
    // Money is among the holdings because a mode above 0 pays with gold.
    dispatcher().registerAnswerHandler(this, &GameLogic_LieliInherit::recvLieLiInheritAns,
                                       {.holds = holding::kCards | holding::kMoney});
}

bool GameLogic_LieliInherit::sendLieLiInheritReq(int srcIndex, bool srcInLineup, int destIndex,
                                                 bool destInLineup, int mode) {
    // `cardAt` gives null for an empty place, which makes the shown values zero but does not stop
    // the request.
    CalWuJianData(cardAt(srcInLineup, srcIndex), cardAt(destInLineup, destIndex), mode > 0);
    return dispatcher().sendMsg(qk::CReqHeroInnerPass{.m_SrcIndex = srcIndex,
                                                      .m_SrcFieldType = srcInLineup,
                                                      .m_DestIndex = destIndex,
                                                      .m_DestFieldType = destInLineup,
                                                      .m_Mode = static_cast<int16_t>(mode)});
}

// Both halves use the receiving card's own attributes; the source contributes nothing but its
// level, of which `inherited` decides how much passes on.
void GameLogic_LieliInherit::CalWuJianData(const ItemObject* source, const ItemObject* target,
                                           bool withGold) {
    // Starts at zero and stays so when a card or a table row is missing. The fields below are
    // written in either case, so no numbers of an earlier request remain.
    ForceChange change;
    if (source && target) {
        const int kept = saturate(force_level::inherited(source->getCardAttrEx().innerLevel, withGold));
        change = changeTo(target->getCardAttrEx(), LieliXiuLianTable::instance().getCurrLieLiXiuLian(kept))
                     .value_or(change);
    }
    m_PreLife = change.before.life;
    m_PreAttack = change.before.attack;
    m_PreDefense = change.before.defence;
    m_BackLife = change.after.life;
    m_BackAttack = change.after.attack;
    m_BackDefense = change.after.defence;
    logInfo(
        "m_PreLife = %d,m_PreAttack = %d,m_PreDefense = %d,m_BackLife = %d,m_BackAttack = %d,m_BackDefense = "
        "%d",
        m_PreLife, m_PreAttack, m_PreDefense, m_BackLife, m_BackAttack, m_BackDefense);
}

void GameLogic_LieliInherit::recvLieLiInheritAns(const qk::CAnsHeroInnerPass& answer) {
    logInfo("recvLieLiInheritAns:m_DestIndex = %d,m_SrcIndex = %d", answer.m_DestIndex, answer.m_SrcIndex);
    const eHeroItemFieldType targetField = fieldOf(answer.m_DestFieldType != 0);
    hero().updateHeroInfo(fieldOf(answer.m_SrcFieldType != 0), answer.m_SrcHero);
    hero().updateHeroInfo(targetField, answer.m_DestHero);
    // The bags' views hold copies, which would no longer lead back to these two cards.
    hero().updateSortInv();

    // Forgets the chosen giving card, whose force has just been passed on, so that the screen
    // chooses anew.
    windows().setWindowUserData<PWN_LEILI_INHERIT>(std::nullopt);
    handToResultScreen({targetField, positionOf(answer.m_DestIndex)});
    // A refresh puts a screen's controls in front, so the result comes last.
    windows().updateWindow(PWN_LEILI_XIULIN);
    windows().openWindow(PWN_CULTIVATE_RESULT, CULTIVATE_RESULT_LIELI_INHERIT);
}

// True is the resting state: no outcome waits to be shown.
void GameLogic_LieliXiuLian::onEnterGameScene() {
    m_dataOfCard.clear();
    m_lastBreakCard = 0;
    m_upgrateStatus = true;
}

void GameLogic_LieliInherit::onEnterGameScene() {
    m_PreLife = m_PreAttack = m_PreDefense = 0;
    m_BackLife = m_BackAttack = m_BackDefense = 0;
}
