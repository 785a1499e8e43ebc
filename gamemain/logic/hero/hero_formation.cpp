// The part of GameLogic_Hero that puts cards and equipment into the formation.

#include "gamemain/data/grid_id.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"

namespace {

/// 0 for an empty entry.
uint32_t itemIdAt(eHeroItemFieldType field, int position) {
    const ItemObject* entry = hero().getItem(field, position);
    return entry && !entry->isEmpty() ? static_cast<uint32_t>(entry->itemId) : 0;
}

}  // namespace

void GameLogic_Hero::sendSwapCombatCardPos(int targetSlot, int sourceSlot) {
    // While the guide forbids swapping, the request is silently dropped.
    if (!logic<GameLogic_Guide>().canSwapCombatCardPos()) return;
    const uint32_t cardId = itemIdAt(HERO_FIELD_COMBAT_CARD, sourceSlot);
    // Only the source slot must hold a card; the target isn't looked at.
    if (cardId == 0) return;
    // Slots count from 0 here and from 1 in the message, so moving slot 0 to slot 2 sends source 1
    // and target 3.
    dispatcher().sendMsg(
        qk::CReqReplaceHero{.m_GridID = targetSlot + 1, .m_SrcGridID = sourceSlot + 1, .m_HeroID = cardId});
    logInfo(".. send swap combat %d:%d", sourceSlot, targetSlot);
}

bool GameLogic_Hero::sendEquipCombatCard(int slot, int bagPosition) {
    const uint32_t cardId = itemIdAt(HERO_FIELD_CARD, bagPosition);
    // True here means that there was nothing to send, not that a request went out; false can come
    // only from `sendMsg`.
    if (cardId == 0) return true;
    logInfo(".. send equip combat %d:%d", slot, bagPosition);
    // The source grid is left at its default, which sets this apart from a swap, where it names a
    // formation slot.
    return dispatcher().sendMsg(qk::CReqReplaceHero{.m_GridID = slot + 1, .m_HeroID = cardId});
}

bool GameLogic_Hero::sendEquipCombatEquip(int slot, int place, int bagPosition) {
    const uint32_t pieceId = itemIdAt(HERO_FIELD_EQUIP, bagPosition);
    // Id 0 is allowed together with `kTakeOff`, since taking a piece off names no new one. Any
    // other empty bag place sends nothing and returns true.
    if (pieceId == 0 && bagPosition != kTakeOff) return true;
    logInfo(".. sendEquipCombatEquip %d: %d  cardpos:%d", bagPosition, place, slot);
    // The equipment grid runs through all formation slots in turn and counts from 1: slot 0, place
    // 0 is 1, and slot 1, place 0 is `kEquipSlots` + 1.
    return dispatcher().sendMsg(qk::CReqReplaceEquip{.m_SrcGridID = bagPosition + 1,
                                                     .m_EquipID = pieceId,
                                                     .m_CHeroGirdID = slot + 1,
                                                     .m_GridID = slot * Hero::kEquipSlots + place + 1});
}

// Cards and worn pieces are stored and the bag is sorted before the windows are updated, so that
// they draw the new state.
void GameLogic_Hero::handleEquipCombatCardAns(const qk::CAnsReplaceHero& answer) {
    storeSlots(answer.m_CombatHero);
    for (const qk::CCombatEquip& record : answer.m_CombatEquip) storeWorn(record);
    hero().updateSortInv();
    for (const WindowId id : {PWN_CARD_INFO, PWN_COMBAT_ORDER, PWN_INV_CARD}) windows().updateWindow(id);
    // An open compare list is asked for again now that the formation has changed.
    if (windows().isOpenWindow(PWN_VS_TABLE)) {
        logInfo("---------sendGetCompareListReq()--------");
        logic<GameLogic_Combat>().sendGetCompareListReq();
    }
    // Grid ids count from 1, so 0 means that no formation slot was the source. Only then is the
    // skill window opened; otherwise the newly active skills are dropped.
    if (answer.m_SrcGridID == 0)
        windows().openWindow(PWN_SKILL_ACITVATE);
    else
        hero().clearNewActiveSkill();
}

// The answer may carry a piece, a card, both or neither, and each part is stored on its own. A
// grid id of 0 marks an absent piece.
void GameLogic_Hero::handleEquipCombatEquipAns(const qk::CAnsReplaceEquip& answer) {
    const qk::CCombatEquip& piece = answer.m_CombatEquip;
    const bool hasPiece = piece.m_GridID != 0;
    if (hasPiece) {
        storeWorn(piece);
        logInfo(".. handleEquipCombatEquipAns pos:%d itemid:%d", positionOf(piece.m_GridID),
                piece.m_Self.m_ItemID);
    }
    const bool hasCard = answer.m_CHeroGridID > 0;
    if (hasCard) {
        storeSlot(answer.m_CHeroGridID, answer.m_CombatHeroInfo);
        const qk::CHero& card = answer.m_CombatHeroInfo.m_heroBase;
        // Widened before the subtraction, which then can't overflow whatever id came in.
        logInfo(".. handleEquipCombatEquipAns grid pos:%d itemid:%d %d", int64_t{answer.m_CHeroGridID} - 1,
                card.m_Self.m_ItemID, card.m_heroInfo.m_level);
    } else
        logInfo("handleEquipCombatEquipAns error idx:%d", int64_t{answer.m_CHeroGridID} - 1);
    // Sorting is needed only if something was stored, while the windows below are updated in
    // either case.
    if (hasPiece || hasCard) hero().updateSortInv();

    for (const WindowId id : {PWN_CARD_INFO, PWN_INV_EQUIP, PWN_INV_BOOK}) windows().updateWindow(id);
    windows().openWindow(PWN_SKILL_ACITVATE);
}

// Takes the grid id as the message counts it; `positionOf` turns it into a position. The whole
// slot is replaced by the record.
void GameLogic_Hero::storeSlot(int gridId, const qk::CCombatHeroEx& record) {
    CombatCardGrid grid;
    grid.initFromCCombatHeroInfo(record);
    hero().setCombatCardGrid(positionOf(gridId), grid);
}

// Each record names its own slot, so the order of the records doesn't matter unless two name the
// same one, when the later wins. Slots without a record keep their card.
void GameLogic_Hero::storeSlots(std::span<const qk::CCombatHeroEx> records) {
    for (const qk::CCombatHeroEx& record : records) {
        storeSlot(record.m_gridId, record);
        logInfo("--------------- pos = %d, heroId = %d--------------------", positionOf(record.m_gridId),
                record.m_heroBase.m_Self.m_ItemID);
    }
}

// The position comes from the record's grid id and covers formation slot and equipment place in
// one number, as in `sendEquipCombatEquip`.
void GameLogic_Hero::storeWorn(const qk::CCombatEquip& record) {
    ItemObject piece;
    piece.initFromCCombatEquip(record);
    hero().resetCombatItem(HERO_FIELD_COMBAT_EQUIP, piece, positionOf(record.m_GridID));
}
