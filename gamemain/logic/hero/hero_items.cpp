// The part of GameLogic_Hero that sells, resolves, uses and buys.

#include <algorithm>

#include "gamemain/data/grid_id.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/item.h"

namespace {

// Sub-types of an amount award, as they stand in `m_SubType`. The three soul values must stay
// consecutive, because `presentAmount` reckons with their distance from `kBlueSouls`.
enum AmountKind : uint16_t {
    kMoney = 1,
    kExperience = 2,
    kHealth = 3,
    kStamina = 4,
    kBlueSouls = 7,
    kPurpleSouls = 8,
    kOrangeSouls = 9,
    kTruce = 14,
};
constexpr uint16_t kStoneSubType = 3;
constexpr int kStoneOffers = 5;

constexpr TextId kHealthPrice{39};
constexpr TextId kStaminaPrice{45};
constexpr TextId kHealthRefilled{402};
constexpr TextId kStaminaRefilled{404};
constexpr TextId kTruceBegun{625};

// The list holds 20 entries, and what exceeds that is not sent: of 25 chosen entries the first 20
// go out. The callers log the full count, which can thus be higher than the number sent.
qk::CArray<qk::CResolveItem, 20> toResolveList(std::span<const ResolveEntry> entries) {
    qk::CArray<qk::CResolveItem, 20> list;
    for (const ResolveEntry& entry : entries) list.AddOneItem({.m_Type = entry.type, .m_Index = entry.index});
    return list;
}

// Used for the price question as well as for the purchase, so that both name the same award.
qk::CAward refill(AmountKind kind) {
    return {.m_Type = qk::CAward::kAmount, .m_SubType = kind};
}

/// Adds an amount that a used item gave to the list, or tells of it in a tip.
void presentAmount(int kind, int32_t count, AwardList& list) {
    // Money, experience and souls join the list that is shown at the end; health, stamina and
    // truce get a tip at once. An unknown kind is passed over.
    switch (kind) {
    case kMoney: list.push_back({item::kMoney, count}); break;
    case kExperience: list.push_back({item::kExperience, count}); break;
    case kBlueSouls:
    case kPurpleSouls:
    // Maps the sub-type to an item id by its distance from blue: kind 8 gives `item::kBlueSoul +
    // 1`. This relies on the soul items having consecutive ids in the same order.
    case kOrangeSouls: list.push_back({item::kBlueSoul + kind - kBlueSouls, count}); break;
    case kHealth: ShowTip(kHealthRefilled, count); break;
    case kStamina: ShowTip(kStaminaRefilled, count); break;
    case kTruce: ShowTip(kTruceBegun); break;
    default: break;
    }
}

}  // namespace

void GameLogic_Hero::sendSellCard(std::span<const ResolveEntry> cards) {
    logInfo("-----------sendSellCard(count = %d)--------------", cards.size());
    dispatcher().sendMsg(qk::CReqResolveHero{.m_Heros = toResolveList(cards)});
}

void GameLogic_Hero::handleSellCardAns(const qk::CAnsResolveHero& answer) {
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    windows().updateWindow(PWN_RESOLVE);
}

void GameLogic_Hero::sendSellItem(eHeroItemFieldType field, int position, int count) {
    // Without this check the marker for "no position" would be shifted below and sent like a real
    // grid number.
    if (position == kNoPosition) return;
    if (field == HERO_FIELD_ITEM) {
        // Grids count from 1 in this request, so position 0 is sent as grid 1.
        dispatcher().sendMsg(qk::CReqSoldItem{.m_GridID = position + 1, .m_ItemNum = count});
        logInfo("Sell Item pos:%d  ", position);
    } else {
        // Equipment is sold by the piece, so `count` plays no part here.
        dispatcher().sendMsg(qk::CReqSoldEquip{.m_GridID = position + 1});
    }
}

void GameLogic_Hero::handleSellItemAns(const qk::CAnsSoldItem& answer) {
    ShowTip(TIP_MONEY, answer.m_Silver);
    windows().updateWindow(PWN_INV_ITEM);
}

void GameLogic_Hero::handleSellEquipAns(const qk::CAnsSoldEquip& answer) {
    ShowTip(TIP_MONEY, answer.m_Silver);
    windows().updateWindow(PWN_INV_EQUIP);
}

void GameLogic_Hero::sendResolveEquipReq(std::span<const ResolveEntry> pieces) {
    logInfo("-----------sendResolveEquipReq(count = %d)--------------", pieces.size());
    dispatcher().sendMsg(qk::CReqResolveEquip{.m_Equips = toResolveList(pieces)});
}

void GameLogic_Hero::recvResolveEquipAns(const qk::CAnsResolveEquip& answer) {
    logInfo("--------recvResolveEquipAns(m_LStone(%d),m_NStone(%d),m_HStone(%d)--------------",
            answer.m_LStone, answer.m_NStone, answer.m_HStone);
    // Stored by grade, in the order little, normal, great, because the loop below and the getters
    // index it with the grade. It must be filled before the loop reads it.
    m_resolvedStones = {answer.m_LStone, answer.m_NStone, answer.m_HStone};
    for (const eVitalityType grade : {VITALITY_LITTLE, VITALITY_NORMAL, VITALITY_GREAT})
        hero().setStoneNum(grade, saturate(int64_t{hero().getStoneNum(grade)} + m_resolvedStones[grade]));
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    // Sorting frees the entries that the screen shows, so it comes before the refresh.
    hero().updateSortInv();
    windows().updateWindow(PWN_RESOLVE);
}

// An empty or missing entry ends the call without a request or a message.
void GameLogic_Hero::sendUseItem(int position, int count) {
    const ItemObject* entry = hero().getItem(HERO_FIELD_ITEM, position);
    if (!entry || entry->isEmpty()) return;
    qk::CReqUseProp request{.m_Awards = entry->convertToCAward(), .m_Index = position};
    // The converted entry brings its own count, which is replaced by the number to use. A negative
    // number becomes 0.
    request.m_Awards.m_ItemCount = std::max(count, 0);
    dispatcher().sendMsg(request);
}

void GameLogic_Hero::recvUseItem(const qk::CAnsUseProp& answer) {
    AwardList gained;
    bool hasTruce = false;
    for (const qk::CAward& award : answer.m_Awards) {
        const auto count = static_cast<int32_t>(award.m_ItemCount);
        if (award.m_Type == qk::CAward::kAmount) {
            presentAmount(award.m_SubType, count, gained);
            // Only noted here, so that several truces in one answer still cause a single request
            // after the loop.
            hasTruce |= award.m_SubType == kTruce;
        } else if (qk::CAward::isItem(award.m_Type)) {
            // Items go into the list under their own id; an award that is neither an amount nor an
            // item is left out.
            gained.push_back({static_cast<int32_t>(award.m_ItemID), count});
        }
    }
    // The award does not update the stored truce, so the server is asked for it.
    if (hasTruce) sendPeaceTimeReq();
    MiscUtils::showAwardList(gained);
}

void GameLogic_Hero::sendBuyIntensifyStoneReq(int kind) {
    // Kinds run from 1 to 5 and are added to the base id: by the header's 3026, kind 2 buys item
    // 3028. Anything outside the range is dropped silently.
    if (kind < 1 || kind > kStoneOffers) return;
    logInfo("--------------sendBuyIntensifyStoneReq[%d]---------------", kind);
    dispatcher().sendMsg(
        qk::CReqBuyAward{.m_stAward = {.m_Type = qk::CAward::kOtherItem,
                                       .m_SubType = kStoneSubType,
                                       .m_ItemID = static_cast<uint32_t>(item::kLittlePill + kind),
                                       .m_ItemCount = 1}});
}

void GameLogic_Hero::sendFillupHealthReq() {
    dispatcher().sendMsg(qk::CReqBuyAward{.m_stAward = refill(kHealth)});
}

// "Token" in these method names is the stamina of the award.
void GameLogic_Hero::sendFillupTokenReq() {
    dispatcher().sendMsg(qk::CReqBuyAward{.m_stAward = refill(kStamina)});
}

// Only asks for the price; buying is left to `sendFillupHealthReq`.
void GameLogic_Hero::sendFillupHealthNeedReq() {
    dispatcher().sendMsg(qk::CReqGetCostGold{.m_Award = refill(kHealth)});
}

void GameLogic_Hero::sendFillupTokenNeedReq() {
    dispatcher().sendMsg(qk::CReqGetCostGold{.m_Award = refill(kStamina)});
}

void GameLogic_Hero::recvBuyAttrNeedAns(const qk::CAnsGetCostGold& answer) {
    // Health and stamina share this answer, and the sub-type it carries decides which box opens.
    // The price is worked into the text beforehand; any other sub-type opens nothing.
    if (answer.m_Award.m_SubType == kHealth)
        MsgBox(MSGBOX_HEALTH_NOT_ENOUGH, localized(kHealthPrice, answer.m_Cost));
    else if (answer.m_Award.m_SubType == kStamina)
        MsgBox(MSGBOX_TOKEN_NOT_ENOUGH, localized(kStaminaPrice, answer.m_Cost));
}
