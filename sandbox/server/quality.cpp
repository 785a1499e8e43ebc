/*
 * Lets the player spend card souls on buying a card or raising its quality, sell them, and reroll
 * a card's attribute for gold. Once the client has asked for the list, `tick` compares the counts
 * with those last told and pushes the differences. Buying and raising pay through `spend`, which
 * falls back on universal souls, while selling takes the card's own souls alone.
 */
#include "sandbox/server/quality.h"

#include <algorithm>
#include <utility>

namespace sandbox {

namespace {

constexpr std::string_view kQualities = "config/etc/qualitylevel.csv";
constexpr int kSoulsShort = 2028;
constexpr int kSoulsForCard = 2;
constexpr int kAttainmentPerStar = 5;
/// Comes on top, since an award list cannot show attainment points.
constexpr int kSilverPerSoul = 100;
constexpr int kRerollGold = 20;
/// A card of a higher quality value is not offered for souls.
constexpr int kHighestOfferedQuality = 500;

const Enrol<CardSouls> kCardSouls;

}  // namespace

CardSouls::CardSouls(GameServer& owner) : Feature(owner) {
    handle(&CardSouls::list, &CardSouls::buyCard, &CardSouls::sell, &CardSouls::raise, &CardSouls::reroll);
    keep("cardSouls.souls", souls);
    keep("cardSouls.universal", universal);
}

void CardSouls::makeVeteran() {
    // Of the cards that pass, id 13 gets 1 + 13 % 9 = 5 souls. A card that is passed over keeps
    // the count it had.
    for (const auto& [id, card] : content().cards())
        if (id % 3 != 0 && card.soulPrice > 0 && card.qualityValue <= kHighestOfferedQuality)
            souls[id] = 1 + id % 9;
    universal = 2;
}

void CardSouls::tick() {
    if (!m_told) return;
    for (const auto& [id, count] : souls) {
        // An id not yet in `m_told` starts there at 0, so its first souls count as a change. The
        // exchange stores the new count while comparing, which keeps the next tick from pushing it
        // again.
        if (std::exchange((*m_told)[id], count) != count)
            push(qk::CHeroSoulChangePush{.m_HeroID = id, .m_SoulCount = count});
    }
}

qk::CAnsQualityGetHeroSoul CardSouls::list(const qk::CReqQualityGetHeroSoul&) {
    qk::CAnsQualityGetHeroSoul answer{.m_SoulAllUseCount = universal};
    for (const auto& [id, count] : souls)
        answer.m_HeroSoul.AddOneItem({.m_HeroID = static_cast<uint16_t>(id), .m_SoulCount = count});
    m_told = souls;
    return answer;
}

qk::CAnsQualityExchange CardSouls::buyCard(const qk::CReqQualityExchange& request) {
    const qk::CAward card = player().gain(award::goods(content().card(request.m_HeroID).itemId));
    spend(request.m_HeroID, kSoulsForCard);
    return {.m_Award = card};
}

qk::CAnsHeroSoulSell CardSouls::sell(const qk::CReqHeroSoulSell& request) {
    const int worth = content().card(request.m_HeroID).star * kAttainmentPerStar;
    const int count = std::exchange(souls[request.m_HeroID], 0);
    require(count > 0, kSoulsShort);
    // A three-star card with 4 souls brings 3 * 5 * 4 = 60 attainment and 4 * 100 = 400 silver.
    return {.m_HeroID = request.m_HeroID,
            .m_Awards = {player().gain(award::amount(award::kAttainment, int64_t{worth} * count)),
                         player().gain(award::silver(int64_t{kSilverPerSoul} * count))}};
}

qk::CAnsQualityUp CardSouls::raise(const qk::CReqQualityUp& request) {
    const bool inFormation = request.m_Pos != 0;
    Card& card = player().cardAt(inFormation, request.m_iIndex);
    const Row* next = content().findRow(kQualities, ++card.quality);
    require(next, kAtMaximum);
    // The row of the quality being reached sets the price, in the column for the card's stars:
    // `star4` for a four-star card.
    spend(card.id, next->number("star" + std::to_string(content().card(card.id).star)));
    return {.m_Pos = request.m_Pos,
            .m_Hero = inFormation ? slotRecord(content(), player(), request.m_iIndex)
                                  : bagCardRecord(content(), card, request.m_iIndex)};
}

qk::CAnsQuailtyReset CardSouls::reroll(const qk::CReqQuailtyReset& request) {
    player().spend(award::gold(kRerollGold));
    player().cardAt(request.m_Pos != 0, request.m_iIndex).qualityAttr =
        random().between(ATTRIBUTE_LIFE, ATTRIBUTE_DEFENCE);
    return {.m_Byte1 = request.m_Pos, .m_iIndex = request.m_iIndex};
}

void CardSouls::spend(int cardId, int count) {
    int& own = souls[cardId];
    require(own + universal >= count, kSoulsShort);
    // The card's own souls go first. With 1 own, 2 universal and a count of 2, one universal soul
    // fills the gap, which leaves 0 own and 1 universal.
    universal -= std::max(count - own, 0);
    own = std::max(own - count, 0);
}

}  // namespace sandbox
