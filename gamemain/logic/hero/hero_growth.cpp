// The part of GameLogic_Hero that intensifies, feeds, passes growth on, trains and rolls the dice.

#include "gamemain/data/saturate.h"
#include "gamemain/logic/hero/growth_results.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"

namespace {

// The arguments that the growth screens are opened with.
constexpr int kStockKnown = 1;
constexpr int kAfterTraining = 1;

// Kept out of the refusal tables because it leads to a message box, while the errors in the tables
// lead to a tip.
constexpr int kMoneyShort = 2040;

/// The refusals of intensifying or of feeding that the player is told of.
struct Refusal {
    int error;
    TextId text;
};
// Each pair joins an error id of the answer to the text of its tip. A new refusal needs only an
// entry here, as `showRefusal` walks the whole table.
constexpr std::array kIntensifyRefusals{Refusal{2076, {153}}, Refusal{2077, {622}}};
constexpr std::array kFeedRefusals{Refusal{2074, {152}}, Refusal{2075, {48}}};

// An error that is neither `kMoneyShort` nor in `known` shows the player nothing; the callers have
// logged its number by then.
void showRefusal(const qk::CErrorAns& answer, std::span<const Refusal> known) {
    const int error = answer.m_stResult.iResultID;
    if (error == kMoneyShort) MsgBox(MSGBOX_MONEY_NOT_ENOUGH);
    for (const Refusal& refusal : known)
        if (refusal.error == error) ShowTip(refusal.text);
}

/// Answers count grades from 1; `Hero` ignores one that it does not know.
eVitalityType gradeOf(int wireGrade) {
    // The value is widened to 64 bits before the subtraction, so that even the lowest int cannot
    // overflow. A wire grade of 1 becomes 0, the first grade; a wire grade of 0 becomes -1, which
    // is the kind that `Hero` ignores.
    return static_cast<eVitalityType>(saturate(int64_t{wireGrade} - 1));
}

/// How a request names where a piece is: 1 worn by a formation card, 0 in the bag.
int32_t placeType(ItemPlace piece) {
    // Every field other than the worn equipment counts as the bag, so a caller must not pass a
    // place of some other kind: it would go out as a bag position.
    return piece.field == HERO_FIELD_COMBAT_EQUIP ? 1 : 0;
}

/// Whether it went out; where it cannot, the dispatcher tells the player why.
template <class Request>
bool sendCardInheritance(std::string_view sender, int sourceId, int targetId, int payMode, Asked asked = {}) {
    // `sender` is the caller's `__func__`, so the log names the public method and not this shared
    // template.
    logInfo("---------%s(%d,%d,%d)---------", sender, sourceId, targetId, payMode);
    return dispatcher().sendMsg(
        Request{{.m_SrcHeroID = sourceId, .m_DestHeroID = targetId, .m_Pay = payMode}}, asked);
}

// The price request and the real one carry the same five values, which is why one template serves
// both. Unlike a card, which goes by its id, a piece needs a place type and an index, since the
// same index can exist both in the bag and on the formation.
template <class Request>
bool sendEquipInheritance(std::string_view sender, ItemPlace source, ItemPlace target, int payMode,
                          Asked asked = {}) {
    logInfo("---------%s(%d,%d,%d,%d,%d)---------", sender, placeType(source), source.position,
            placeType(target), target.position, payMode);
    return dispatcher().sendMsg(Request{{.m_SrcType = placeType(source),
                                         .m_SrcIndex = source.position,
                                         .m_DestType = placeType(target),
                                         .m_DestIndex = target.position,
                                         .m_Pay = payMode}},
                                asked);
}

/// The price box that a price's answer opens is all that the player's tap shows.
constexpr Asked kPriceAsked{.waitedFor = true};

// Trial and confirmation name the card and the way of paying alike, so both are built here. The
// flags turn into numbers: gold gives mode 1, and a card in the formation gives position type 1;
// everything else gives 0.
template <class Request>
void sendTraining(int unifiedIndex, bool withGold) {
    // The screens count cards in one unified index; the request wants the field and the position
    // within it, so the index is split first.
    const ItemPlace card = Hero::convert2ItemTypeIndex(unifiedIndex);
    dispatcher().sendMsg(Request{{.m_mode = withGold,
                                  .m_cardPosType = card.field == HERO_FIELD_COMBAT_CARD,
                                  .m_cardPos = card.position}});
}

}  // namespace

void GameLogic_Hero::sendIntensifyStoneReq() {
    dispatcher().sendMsg(qk::CReqGetUpEquipInfo());
}

// The answer brings whole totals, which replace the counts held in `hero()`. The answers to
// intensifying and resolving bring differences instead, and are subtracted or added.
void GameLogic_Hero::recvIntensifyStoneAns(const qk::CAnsGetUpEquipInfo& answer) {
    hero().setStoneNum(VITALITY_LITTLE, answer.m_LStone);
    hero().setStoneNum(VITALITY_NORMAL, answer.m_NStone);
    hero().setStoneNum(VITALITY_GREAT, answer.m_HStone);
    // A late answer does not bring the screen back once the player has left it.
    if (windows().isOpenWindow(PWN_INTENSIFY)) windows().openWindow(PWN_INTENSIFY, kStockKnown);
}

// The position goes out as it is, but the grade is shifted to count from 1: grade 0 is sent as 1,
// and `gradeOf` turns the 1 of the answer back into 0.
void GameLogic_Hero::sendIntensifyEquipReq(ItemPlace piece, int stones, eVitalityType grade) {
    const qk::CReqUpEquip request{.m_equipIndex = piece.position,
                                  .m_type = placeType(piece),
                                  .m_stone = stones,
                                  .m_stoneType = static_cast<int16_t>(grade + 1)};
    logInfo("---------req.m_equipIndex[%d],req.m_type[%d],m_stone[%d],m_stoneType[%d]---------",
            request.m_equipIndex, request.m_type, request.m_stone, request.m_stoneType);
    dispatcher().sendMsg(request);
}

void GameLogic_Hero::recvIntensifyEquipAns(const qk::CAnsUpEquip& answer) {
    logInfo("---------recvIntensifyEquipAns(type[%d],cost[%d])---------", answer.m_stoneType, answer.m_cost);
    const eVitalityType grade = gradeOf(answer.m_stoneType);
    // The answer tells what was spent, not what is left, so the new stock is worked out here: 12
    // stones held and a cost of 5 leave 7. The subtraction runs in 64 bits so that an extreme cost
    // cannot overflow it. It comes before the result window opens, so that a screen reading the
    // stock finds the new count.
    hero().setStoneNum(grade, saturate(int64_t{hero().getStoneNum(grade)} - answer.m_cost));
    logInfo("---------hero.getStoneNum(%d)---------", hero().getStoneNum(grade));
    windows().openWindow(PWN_INTENSIFY_RESULT);
}

// Registered for refusals of `kMsgUpEquip`. No stones are taken off here, since that happens only
// in `recvIntensifyEquipAns`.
void GameLogic_Hero::recvIntensifyEquipErr(const qk::CErrorAns& error) {
    logInfo("---------recvIntensifyEquip[Err = %d]---------", error.m_stResult.iResultID);
    // The count is held again within what the player holds now, so that a refused one is not offered for
    // ever; the guide lets the player go once nothing is left to strike with.
    if (windows().isOpenWindow(PWN_INTENSIFY)) windows().openWindow(PWN_INTENSIFY, kStockKnown);
    showRefusal(error, kIntensifyRefusals);
}

void GameLogic_Hero::sendVitalityNumReq() {
    dispatcher().sendMsg(qk::CReqGetUpHeroInfo());
}

// Like the stones, the three pill counts are totals that overwrite the held ones. The cultivate
// screen is opened again only while it is still open, so that a late answer does not bring it
// back.
void GameLogic_Hero::recvVitalityAns(const qk::CAnsGetUpHeroInfo& answer) {
    logInfo("--------------recvVitalityAns(%d,%d,%d)------------", answer.m_littleDan, answer.m_normalDan,
            answer.m_greatDan);
    hero().setVitalityNum(VITALITY_LITTLE, answer.m_littleDan);
    hero().setVitalityNum(VITALITY_NORMAL, answer.m_normalDan);
    hero().setVitalityNum(VITALITY_GREAT, answer.m_greatDan);
    if (windows().isOpenWindow(PWN_CULTIVATE)) windows().openWindow(PWN_CULTIVATE, kStockKnown);
}

void GameLogic_Hero::sendFeedCard(int cardId, eVitalityType grade, int pills) {
    logInfo("---------sendFeedCard(%d,%d,%d)----------------", cardId, grade, pills);
    dispatcher().sendMsg(qk::CReqUpHero{.m_heroId = cardId, .m_danType = grade, .m_yuanDan = pills});
}

void GameLogic_Hero::recvFeedCardAns(const qk::CAnsUpHero& answer) {
    logInfo("--------------recvFeedCardAns(%d,%d,%d)------------", answer.m_Short1, answer.m_DanType,
            answer.m_Cost);
    const eVitalityType grade = gradeOf(answer.m_DanType);
    // Same reckoning as for stones: the cost of the answer is taken from the held pills, in 64
    // bits, before the result window opens.
    hero().setVitalityNum(grade, saturate(int64_t{hero().getVitalityNum(grade)} - answer.m_Cost));
    windows().openWindow(PWN_CULTIVATE_RESULT);
}

// Unlike a refused intensifying, this leaves the cultivate screen as it stands and only tells the
// reason.
void GameLogic_Hero::recvFeedCardErr(const qk::CErrorAns& error) {
    logInfo("-----------recvFeedCardErr,Errid = %d-------------", error.m_stResult.iResultID);
    showRefusal(error, kFeedRefusals);
}

// First of two steps: the answer reaches `recvHeroInheritCostAns`, which stores the price and
// opens the box. False means that nothing was sent, so no box will follow.
bool GameLogic_Hero::sendHeroInheritCostReq(int sourceCardId, int targetCardId, int payMode) {
    return sendCardInheritance<qk::CReqGetPassHeroCost>(__func__, sourceCardId, targetCardId, payMode,
                                                        kPriceAsked);
}

// The quoted price is not part of the request. Pass the same cards and `payMode` as in the cost
// request, or the price that the player saw belongs to another inheritance.
bool GameLogic_Hero::sendHeroInheritReq(int sourceCardId, int targetCardId, int payMode) {
    return sendCardInheritance<qk::CReqPassHero>(__func__, sourceCardId, targetCardId, payMode);
}

bool GameLogic_Hero::sendEquipInheritCostReq(ItemPlace source, ItemPlace target, int payMode) {
    return sendEquipInheritance<qk::CReqGetPassEquipCost>(__func__, source, target, payMode, kPriceAsked);
}

bool GameLogic_Hero::sendEquipInheritReq(ItemPlace source, ItemPlace target, int payMode) {
    return sendEquipInheritance<qk::CReqPassEquip>(__func__, source, target, payMode);
}

void GameLogic_Hero::recvHeroInheritCostAns(const qk::CAnsGetPassHeroCost& answer) {
    logInfo("-------------recvHeroInheritCostAns(m_CostSilver = %d,m_CostGold = %d)------------------",
            answer.m_CostSilver, answer.m_CostGold);
    // Gold goes first here, though the log line above puts silver first. Both are plain ints, so a
    // swap would compile and show the wrong prices.
    offerInheritance(answer.m_CostGold, answer.m_CostSilver);
}

void GameLogic_Hero::recvEquipInheritCostAns(const qk::CAnsGetPassEquipCost& answer) {
    logInfo("-------------recvEquipInheritCostAns(m_CostSilver = %d,m_CostGold = %d)------------------",
            answer.m_CostSilver, answer.m_CostGold);
    offerInheritance(answer.m_CostGold, answer.m_CostSilver);
}

// Cards and equipment share these two fields, so a later quote replaces the earlier one. They are
// set before the box opens because `MsgBox` is given no price; it can be read through
// `getInheritCostGold` and `getInheritCostMoney`.
void GameLogic_Hero::offerInheritance(int gold, int money) {
    m_inheritCostGold = gold;
    m_inheritCostMoney = money;
    MsgBox(MSGBOX_INHERIT);
}

// The cards in the answer are only logged; this handler writes nothing into `hero()`. The window
// argument tells the shared result window that it shows an inheritance and not a feeding.
void GameLogic_Hero::recvHeroInheritAns(const qk::CAnsPassHero& answer) {
    logInfo("-------------recvHeroInheritAns(m_SrcType = %d,m_DestType = %d)------------------",
            answer.m_SrcType, answer.m_DestType);
    logInfo("--------------recvHeroInheritAns(Src.Level = %d,Des.Level = %d)------------",
            answer.m_SrcHero.m_heroBase.m_heroInfo.m_level, answer.m_DestHero.m_heroBase.m_heroInfo.m_level);
    windows().openWindow(PWN_CULTIVATE_RESULT, CULTIVATE_RESULT_HERO_INHERIT);
}

void GameLogic_Hero::recvEquipInheritAns(const qk::CAnsPassEquip&) {
    windows().openWindow(PWN_INTENSIFY_RESULT, INTENSIFY_RESULT_EQUIP_INHERIT);
}

// Asks for a trial: the costs and gains come back as an offer, and `sendCardTrainConfirmReq` then
// keeps the training.
void GameLogic_Hero::sendCardTrainTestReq(int unifiedIndex, bool withGold) {
    sendTraining<qk::CReqCardTrainTest>(unifiedIndex, withGold);
}

// The offer takes along the mode and the card's place besides costs and gains, so the box has what
// a confirmation must name. Nothing of it is stored in this class.
void GameLogic_Hero::recvCardTrainTestAns(const qk::CAnsCardTrainTest& answer) {
    const msgbox::CardTrainOffer offer{.moneyCost = answer.m_costMoney,
                                       .goldCost = answer.m_costGold,
                                       .pointCost = answer.m_costPoint,
                                       .gains = {answer.m_Add1, answer.m_Add2, answer.m_Add3},
                                       .mode = answer.m_mode,
                                       .card = {answer.m_cardPosType, answer.m_cardPos}};
    MsgBoxWith(MSGBOX_CARD_TRAIN, {.detail = offer});
}

// Carries only place and mode, not the offered gains. The index must therefore still point to the
// card that the trial was made for.
void GameLogic_Hero::sendCardTrainConfirmReq(int unifiedIndex, bool withGold) {
    sendTraining<qk::CReqCardTrainConfirm>(unifiedIndex, withGold);
}

// Nothing in the answer is read; its arrival is the signal. A training screen that was closed
// meanwhile stays closed.
void GameLogic_Hero::recvCardTrainConfirmAns(const qk::CAnsCardTrainConfirm&) {
    if (windows().isOpenWindow(PWN_CARD_TRAIN)) windows().openWindow(PWN_CARD_TRAIN, kAfterTraining);
}

void GameLogic_Hero::sendDiceRandomCardReq(bool withGold) {
    dispatcher().sendMsg(qk::CReqInnRandHero{.m_Mode = withGold});
}

// Only presents the awards; neither cards nor stock are changed here.
void GameLogic_Hero::recvDiceRandomCardAns(const qk::CAnsInnRandHero& answer) {
    logInfo("recvDiceRandomCardAns award size:%d", answer.m_Awards.size());
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
}
