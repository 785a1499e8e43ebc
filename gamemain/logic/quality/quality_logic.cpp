/*
 * Keeps the number of souls for each card id and sends the requests that refine a card's quality
 * or exchange souls. The full list and the pushes of single counts feed the same map, which the
 * getters and the walk by rising id read. A push that raises a count brings a tip, or is counted
 * while another module, such as the chip exchange, holds the tips back. The other answers change
 * no counts here: they show awards or refresh screens.
 */
#include "gamemain/logic/quality/quality_logic.h"

#include "gamemain/logic/hero/growth_results.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/quality.h"

namespace {

constexpr TextId kSoulsGained{2247};
constexpr TextId kQualityRefreshed{2248};

// Both quality answers end here. Their handlers write no card data themselves; they only have the
// screens drawn again.
void refreshCardScreens() {
    windows().updateWindow(PWN_CARD_DETAIL);
    windows().updateWindow(PWN_CARD_INFO);
}

}  // namespace

GameLogic_PromoteQuality::GameLogic_PromoteQuality() {
    using Self = GameLogic_PromoteQuality;
    PacketDispatcher& net = dispatcher();
    using namespace holding;
    net.registerAnswerHandler(this, &Self::recvRefreshQualityAns, {.holds = kCards | kSouls | kMoney});
    net.registerAnswerHandler(this, &Self::recvQualityUpAns, {.holds = kCards | kSouls | kMoney});
    // A push answers no request, so it is registered as a plain packet, and it may come before the
    // full list has.
    net.registerPacketHandler(this, &Self::handleSoulCountChangeAns);
    net.registerAnswerHandler(this, &Self::recvGetAllSoulAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvExchangeHeroAns, {.holds = kCards | kSouls});
    net.registerAnswerHandler(this, &Self::recvExchangeZaoyiAns, {.holds = kSouls | kMoney});
}

// With `m_soulsKnown` false, the card-soul screen asks for the list again when it next opens. The
// walk needs no reset, as `getFirstCardSoulID` does that itself.
void GameLogic_PromoteQuality::onEnterGameScene() {
    m_soulsOfCard.clear();
    m_soulsKnown = false;
    m_SoulAllUseCount = 0;
    // The award list that they waited for went with the link; the souls are still the player's.
    endSoulTipDelay();
}

// Quality

bool GameLogic_PromoteQuality::sendRefreshQualityReq(uint8_t positionType, int index) {
    return dispatcher().sendMsg(qk::CReqQuailtyReset{.m_Pos = positionType, .m_iIndex = index});
}

void GameLogic_PromoteQuality::recvRefreshQualityAns(const qk::CAnsQuailtyReset&) {
    ShowTip(kQualityRefreshed);
    refreshCardScreens();
}

bool GameLogic_PromoteQuality::sendQualityUpReq(uint8_t positionType, int index) {
    logInfo("--------sendUpQualityReq(%d,%d)---------", positionType, index);
    return dispatcher().sendMsg(qk::CReqQualityUp{.m_Pos = positionType, .m_iIndex = index});
}

void GameLogic_PromoteQuality::recvQualityUpAns(const qk::CAnsQualityUp& answer) {
    logInfo("--------recvUpQualityAns(pos = %d)---------", answer.m_Pos);
    refreshCardScreens();
    // Opened after the refreshes, since a refresh brings a screen's controls to the front.
    windows().openWindow(PWN_CULTIVATE_RESULT, CULTIVATE_RESULT_QUALITY_UP);
}

// The stock of souls

bool GameLogic_PromoteQuality::sendGetAllSoulReq() {
    logInfo("--------sendGetAllSoulReq()---------");
    return dispatcher().sendMsg(qk::CReqQualityGetHeroSoul{});
}

void GameLogic_PromoteQuality::askSoulsUnlessKnown() {
    // The result of the sending is dropped on purpose: only an answer sets `m_soulsKnown`, so a
    // request that failed is made again at the next opening.
    if (!m_soulsKnown) dispatcher().sendMsg(qk::CReqQualityGetHeroSoul{}, {.atOnce = true});
}

void GameLogic_PromoteQuality::recvGetAllSoulAns(const qk::CAnsQualityGetHeroSoul& answer) {
    logInfo("--------recvGetAllSoulAns(size = %d,m_SoulAllUseCount = %d)---------", answer.m_HeroSoul.size(),
            answer.m_SoulAllUseCount);
    m_SoulAllUseCount = answer.m_SoulAllUseCount;
    // Set for an empty list too, or a player without souls would cause a request at every opening.
    m_soulsKnown = true;
    // A list with entries replaces the whole map, so a card that it leaves out counts 0
    // afterwards. An empty one leaves the counts that are there.
    if (!answer.m_HeroSoul.empty()) {
        m_soulsOfCard.clear();
        for (const qk::CHeroSoulItem& entry : answer.m_HeroSoul)
            m_soulsOfCard[entry.m_HeroID] = entry.m_SoulCount;
    }
    windows().updateWindow(PWN_CARD_SOUL);
}

void GameLogic_PromoteQuality::handleSoulCountChangeAns(const qk::CHeroSoulChangePush& notice) {
    logInfo("--------HandleSoulCountChangeAns(%d,%d)---------", notice.m_HeroID, notice.m_SoulCount);
    // The push carries the new total, not the difference, so it must be compared before the map is
    // overwritten. From 5 to 8 is a gain; from 8 to 3 stays silent. A card without an entry counts
    // as 0.
    if (getSoulCount(notice.m_HeroID) < notice.m_SoulCount) {
        if (m_delaySoulTip)
            ++m_delayedTips;
        else
            ShowTip(kSoulsGained);
    }
    // A total of 0 is stored as well, so the walk still visits that card.
    m_soulsOfCard[notice.m_HeroID] = notice.m_SoulCount;
    windows().updateWindow(PWN_CARD_SOUL);
}

// Three held gains give one tip, after which the count is 0 and the delay is over.
void GameLogic_PromoteQuality::checkShowDelaySoulTip() {
    if (m_delayedTips == 0) return;
    ShowTip(kSoulsGained);
    m_delayedTips = 0;
    m_delaySoulTip = false;
}

// Uses `find` because `operator[]` would add an entry, which the walk would then visit.
int GameLogic_PromoteQuality::getSoulCount(int cardId) const {
    const auto entry = m_soulsOfCard.find(cardId);
    return entry == m_soulsOfCard.end() ? 0 : entry->second;
}

int GameLogic_PromoteQuality::getFirstCardSoulID() {
    logInfo("map soul size:%d", m_soulsOfCard.size());
    m_walkedCard = 0;
    return getNextCardSoulID();
}

// Finds the first id above the last one given: with 101, 205 and 309, it gives 309 after 205, even
// if 205 has gone meanwhile. There is one position for all callers, so two walks cannot be
// interleaved.
int GameLogic_PromoteQuality::getNextCardSoulID() {
    const auto next = m_soulsOfCard.upper_bound(m_walkedCard);
    if (next == m_soulsOfCard.end()) return 0;
    m_walkedCard = next->first;
    return m_walkedCard;
}

// Exchanges

bool GameLogic_PromoteQuality::sendExchangeHeroReq(int cardId) {
    logInfo("--------sendExchangeHeroReq(%d)---------", cardId);
    return dispatcher().sendMsg(qk::CReqQualityExchange{.m_HeroID = cardId});
}

void GameLogic_PromoteQuality::recvExchangeHeroAns(const qk::CAnsQualityExchange& answer) {
    logInfo("--------recvExchangeHeroAns()---------");
    // The list view takes a span, so the single award is passed as a span of length 1.
    MiscUtils::showQKCAwardListDetail({&answer.m_Award, 1});
    windows().updateWindow(PWN_QUALITY);
}

bool GameLogic_PromoteQuality::sendExchangeZaoyiReq(int cardId) {
    return dispatcher().sendMsg(qk::CReqHeroSoulSell{.m_HeroID = cardId});
}

// The map is not touched here: the refreshed screen shows the count that the last push or list
// brought.
void GameLogic_PromoteQuality::recvExchangeZaoyiAns(const qk::CAnsHeroSoulSell& answer) {
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    windows().updateWindow(PWN_CARD_SOUL);
}
