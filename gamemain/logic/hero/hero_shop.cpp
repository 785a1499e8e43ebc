// The part of GameLogic_Hero that serves the card shop, card souls, exploring and composing.

#include "engine/platform/clock.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/hero/hero_records.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/item.h"

namespace {

/// Souls travel as the award sub-types from this one on.
constexpr int kBlueSoulType = 7;

// The soul names lie in a row in the order of the grades, so adding a grade to this id gives the
// name: grade 1 is text 11.
constexpr TextId kFirstSoulName{10};
constexpr TextId kSoulsGained{23};
constexpr TextId kComposeFailed{36};
constexpr TextId kCardBought{1500};

}  // namespace

// An index out of range gives 0, which cannot be mistaken for a card because recvShopCardListAns
// keeps no offer with that id.
int GameLogic_Hero::getShopCardByIdx(int index) const {
    return index >= 0 && index < getShopCardCount() ? m_shopCards[index] : 0;
}

void GameLogic_Hero::sendShopCardListReq(bool playerWaits) {
    // The list that is shown stays until a new one is on its way.
    if (dispatcher().sendMsg(qk::CReqInExChangeHero(), {.waitedFor = playerWaits})) m_shopCards.clear();
}

// The list is cleared here too, although sendShopCardListReq may have done so: a second answer
// would otherwise be appended to the first.
void GameLogic_Hero::recvShopCardListAns(const qk::CAnsInExChangeHero& answer) {
    m_shopCards.clear();
    // Empty offers are dropped, so an index counts cards and not the server's places. Offers of
    // 12, 0 and 30 become index 0 and index 1.
    for (const qk::CHeroSimpleInfo& offer : answer.m_Heros)
        if (offer.m_HeroID != 0) m_shopCards.push_back(offer.m_HeroID);
    m_shopCardsTick = engine::tickCount();
    logInfo(".. recvShopCardListAns card count:%d", m_shopCards.size());
    windows().closeWindow(PWN_LOADING);
    windows().updateWindow(PWN_KEZHAN);
}

// True means that the request was sent or that the player has been told why not; false comes from
// sendMsg alone. A card that the table does not know skips the price check and is left for the
// server to judge.
bool GameLogic_Hero::sendBuyCardReq(int cardId) {
    const RoleCardProperty* card = itemTable().findCard(cardId);
    if (card && hero().getCardSoul(static_cast<eSoulGrade>(card->soulGrade)) < card->soulPrice) {
        MsgBox(MSGBOX_SOUL_NOT_ENOUGH);
        return true;
    }
    return dispatcher().sendMsg(qk::CReqExChangeHero{.m_HeroID = static_cast<uint32_t>(cardId)});
}

// The shop is opened again just when it is still open, so a late answer does not bring it back
// after the player has left.
void GameLogic_Hero::recvBuyCardAns(const qk::CAnsExChangeHero&) {
    if (windows().isOpenWindow(PWN_KEZHAN)) windows().openWindow(PWN_KEZHAN, CARD_SHOP_PLAYER_CHANGED);
    ShowTip(kCardBought);
}

// Takes a grade and turns it into the type that the server expects: grade 2 is sent as 9.
void GameLogic_Hero::sendSellCardSoulReq(int grade) {
    dispatcher().sendMsg(qk::CReqExchangeSilver{.m_Type = kBlueSoulType + grade});
}

void GameLogic_Hero::recvSellCardSoulAns(const qk::CAnsExchangeSilver& answer) {
    ShowTip(TIP_MONEY, answer.m_Silver);
    windows().updateWindow(PWN_KEZHAN);
}

// Unlike sendSellCardSoulReq, this takes soul types as the server counts them, starting from 7,
// and sends them unchanged. Passing a grade here would name another kind of award.
void GameLogic_Hero::sendExchangeSoulReq(int sourceType, int targetType, int count) {
    logInfo("-----------sendExchangeSoulReq(SrcType = %d,DestType = %d,Count = %d)---------", sourceType,
            targetType, count);
    dispatcher().sendMsg(
        qk::CReqExchangeSoul{.m_SrcType = sourceType, .m_DestType = targetType, .m_Count = count});
}

void GameLogic_Hero::recvExchangeSoulAns(const qk::CAnsExchangeSoul& answer) {
    logInfo("-----------recvExchangeSoulAns(m_DestType = %d,m_GetCount = %d)---------", answer.m_DestType,
            answer.m_GetCount);
    // The subtraction is done in 64 bits, as the lowest int minus 7 would overflow. Type 8 gives
    // grade 1; a type outside blue to orange has no soul name, so neither the tip nor the update
    // follows.
    const int64_t grade = int64_t{answer.m_DestType} - kBlueSoulType;
    if (grade < SOUL_BLUE || grade > SOUL_ORANGE) return;
    ShowTip(kSoulsGained, answer.m_GetCount, localized(kFirstSoulName + grade));
    windows().updateWindow(PWN_KEZHAN);
}

void GameLogic_Hero::sendGetExploreItemReq(int goodsId) {
    dispatcher().sendMsg(qk::CReqGetExploreRequire{.m_GoodsId = goodsId});
}

// Opens the window with the price. The outcome of a try later reaches the same window through
// recvExploreItemAns, and the kind tells the two apart.
void GameLogic_Hero::recvGetExploreItemReqAns(const qk::CAnsGetExploreRequire& answer) {
    windows().openWindowWith<PWN_EXPLORE_ITEM>({.kind = ExploreRecord::kPrice,
                                                .goodsId = answer.m_GoodsId,
                                                .silverCount = answer.m_SilverCount,
                                                .potCount = answer.m_PotCount});
}

void GameLogic_Hero::sendExploreItem(int goodsId) {
    dispatcher().sendMsg(qk::CReqExplore{.m_goodsId = goodsId});
}

void GameLogic_Hero::recvExploreItemAns(const qk::CAnsExplore& answer) {
    const ExploreRecord outcome{
        .kind = ExploreRecord::kOutcome, .goodsId = answer.m_goodsId, .payBack = answer.m_PayBack};
    // The outcome must be in place before the window is updated below, or it would still draw the
    // previous record.
    windows().setWindowUserData<PWN_EXPLORE_ITEM>(outcome);
    // A found item changes what can be forged, so the forge window is updated then; a positive
    // payBack means that silver came back instead.
    if (outcome.isFound())
        windows().updateWindow(PWN_FORGE_MAKE);
    else
        logInfo("recvExploreItemAns explore lose");
    windows().updateWindow(PWN_EXPLORE_ITEM);
}

void GameLogic_Hero::sendComposeEquipReq(int equipId) {
    dispatcher().sendMsg(qk::CReqComposeAward{.m_EquipId = equipId});
}

void GameLogic_Hero::recvComposeEquipAns(const qk::CAnsComposeAward& answer) {
    windows().updateWindow(PWN_FORGE_MAKE);
    // An answer that names no item means success, and the new equipment is shown. Any other id
    // marks a failure and names the item to tell of.
    if (answer.m_ItemId == item::kNone) {
        windows().openWindow(PWN_AWARD_EQUIP, answer.m_EquipId);
        sound().playSoundEffect(SOUND_COMPOSE_OK);
        return;
    }
    // An id missing from the table has no name to show, so the tip is left out, but the failure is
    // still heard.
    if (itemTable().hasItem(answer.m_ItemId)) {
        ShowTip(kComposeFailed, itemTable().getItemName(answer.m_ItemId));
        logInfo(".. GameLogic_Hero::recvComposeEquipAns fail. gem id:%d", answer.m_ItemId);
    }
    sound().playSoundEffect(SOUND_COMPOSE_FAIL);
}

// A refused request also updates the forge window, as both outcomes of recvComposeEquipAns do.
void GameLogic_Hero::recvComposeEquipErr(const qk::CErrorAns& error) {
    windows().updateWindow(PWN_FORGE_MAKE);
    ShowTip(errorText(error.m_stResult.iResultID));
}
