/*
 * Answers the client's requests for two games of chance, with the server deciding each outcome. A
 * guessing run lives in m_run: nextOpponent picks whom to face, punch settles a round, and a loss
 * blocks both until revive. Winnings add up in m_run.silver and reach the player only in endRun,
 * when the chain is beaten or the player gives up. The tavern carries no game from one request to
 * the next: a draw takes the price, lights places on the ring and pays souls for the bets on them.
 */
#include "sandbox/server/lottery.h"

#include <algorithm>

#include "sandbox/server/activity.h"

namespace sandbox {
namespace {

constexpr int kGuessingActivityId = 2;
constexpr int kPunches = 3;
constexpr int kFreeRevivals = 1;
constexpr int kGoldPerRevival = 10;
constexpr int kSilverPerWin = 500;

constexpr const char* kRing = "config/etc/jiuguan_bet.csv";
constexpr int kRingPlaces = 24;
constexpr int kSilverPerBet = 100;
constexpr int kMostBets = 99;
constexpr int kPaidBackPercent = 10;
/// What a draw costs beside the stake, by soul grade; so much of it is on the house.
constexpr std::array kGoldPerBet{0, 2, 5};
constexpr int kFreeGold = 4;
enum Luck { kPlain = 0, kThreeNeighbours = 1, kSeries = 2 };
/// The other lucky place starts a series.
constexpr int kPlaceOfNeighbours = 10;

const Enrol<GuessingGame> kGuessingGame;
const Enrol<Tavern> kTavern;

}  // namespace

// The guessing game

GuessingGame::GuessingGame(GameServer& owner) : Feature(owner) {
    using Self = GuessingGame;
    handle(&Self::status, &Self::listOpponents, &Self::nextOpponent, &Self::punch, &Self::revive,
           &Self::giveUp);
    keep("guessing.runsLeft", m_runsLeft);
    keep("guessing.run", m_run);
    feature<ActivityBar>().add(kGuessingActivityId, [this] { return m_runsLeft; });
}

std::vector<qk::CGuessHeroItem>& GuessingGame::chain() {
    // The chain is drawn on first use and stays with the run. endRun empties it, so the next call
    // draws another, at the length then set.
    if (!m_run.chain.empty()) return m_run.chain;
    int cardId = 0;
    for (size_t index = 1; index <= m_chainLength; ++index) {
        // Odd places add 1 or 2 and even ones 2 or 3, so the ids strictly rise and no opponent
        // comes twice: the first is 1 or 2, the second 3 to 5.
        cardId += random().between(2, 3) - static_cast<int>(index % 2);
        m_run.chain.push_back({.m_Index = static_cast<uint16_t>(index), .m_HeroID = cardId});
    }
    return m_run.chain;
}

int GuessingGame::revivalPrice() const {
    // With 0, 1 and 2 revivals behind the player the price is 0, 10 and 20 gold.
    return kGoldPerRevival * std::max(m_run.revivals - kFreeRevivals + 1, 0);
}

qk::CAward GuessingGame::endRun() {
    // Pay first: the reset below wipes the silver along with the chain, the opponent and the
    // revivals.
    const qk::CAward prize = player().gain(award::silver(m_run.silver));
    --m_runsLeft;
    m_run = {};
    return prize;
}

qk::CAnsGetGuessStatus GuessingGame::status(const qk::CReqGetGuessStatus&) const {
    return {.m_LastGuessTimes = m_runsLeft,
            .m_LastFreeReviveTimes = std::max(kFreeRevivals - m_run.revivals, 0),
            .m_CurGetSilver = m_run.silver,
            .m_NeedRevive = m_run.needsRevival,
            .m_ReviveCostGold = revivalPrice()};
}

qk::CAnsGetGuessHeros GuessingGame::listOpponents(const qk::CReqGetGuessHeros&) {
    qk::CAnsGetGuessHeros answer;
    answer.m_GuessHeros.assign(chain());
    return answer;
}

/// An opponent stays until beaten.
qk::CAnsGetGuessNextHero GuessingGame::nextOpponent(const qk::CReqGetGuessNextHero&) {
    require(m_runsLeft > 0, kNoTriesLeft);
    require(!m_run.needsRevival, kNotYet);
    std::vector<size_t> unbeaten;
    for (size_t index = 0; index < chain().size(); ++index)
        if (!chain()[index].m_Beaten) unbeaten.push_back(index);
    if (!m_run.current) m_run.current = random().pick(unbeaten);
    return {.m_HeroID = chain()[*m_run.current].m_HeroID, .m_CurGetSilver = m_run.silver};
}

qk::CAnsGuessPunch GuessingGame::punch(const qk::CReqGuessPunch& request) {
    const int thrown = request.m_PunchType;
    require(thrown >= 1 && thrown <= kPunches && m_run.current && !m_run.needsRevival);
    // The result comes first and the opponent's punch is derived from it. With 1 thrown, a win
    // shows 2, a loss 3 and a draw 1; with 3 thrown, a win wraps round to 1.
    const int result = m_forcedResult ? *m_forcedResult : random().between(kDrawn, kLost);
    // Each punch beats the next in their order.
    qk::CAnsGuessPunch answer{.m_Ret = result,
                              .m_PlayerPunch = static_cast<uint16_t>(thrown),
                              .m_NpcPunch = static_cast<uint16_t>((thrown - 1 + result) % kPunches + 1),
                              .m_ReviveCostGold = revivalPrice()};
    m_run.needsRevival = result == kLost;
    if (result != kWon) return answer;

    chain()[*std::exchange(m_run.current, std::nullopt)].m_Beaten = true;
    const int won = kSilverPerWin * ++m_run.wins;
    m_run.silver += won;
    // Compare before endRun, which empties both sides. The last win answers with the whole run's
    // silver, paid there; earlier ones show their own, not yet paid.
    answer.m_IsEnd = m_run.wins == std::ssize(chain());
    answer.m_Awards = {answer.m_IsEnd ? endRun() : award::silver(won)};
    return answer;
}

qk::CAnsGuessRevive GuessingGame::revive(const qk::CReqGuessRevive&) {
    require(m_run.needsRevival);
    const int price = revivalPrice();
    player().spend(award::gold(price));
    ++m_run.revivals;
    m_run.needsRevival = false;
    return {.m_Cost = price};
}

qk::CAnsGetGuessAward GuessingGame::giveUp(const qk::CReqGetGuessAward&) {
    require(m_runsLeft > 0, kNoTriesLeft);
    const int wins = m_run.wins;
    return {.m_CurStep = wins, .m_Awards = {endRun()}};
}

// The tavern

Tavern::Tavern(GameServer& owner) : Feature(owner) {
    handle(&Tavern::quote, &Tavern::draw, [](const qk::CReqGetGambleConf&) {
        return qk::CAnsGetGambleConf{.m_BlueSoulValue = kSilverPerBet,
                                     .m_PurpleSoulValue = kSilverPerBet,
                                     .m_OrangeSoulValue = kSilverPerBet};
    });
}

qk::CAnsGetGambleInfo Tavern::quote(const qk::CReqGetGambleInfo& request) const {
    require(request.m_BetNum > 0 && request.m_BetNum <= kMostBets * kRingPlaces);
    qk::CAnsGetGambleInfo answer{.m_HoldGold = player().gold};
    for (const int grade : {1, 2}) {
        // The full price is quoted with the free gold beside it: 10 bets at grade 1 show 20, of
        // which draw takes 16.
        answer.m_SoulStatus.AddOneItem({.m_SoulType = award::kBlueSouls + grade,
                                        .m_Num = kFreeGold,
                                        .m_Cost = kGoldPerBet[grade] * request.m_BetNum});
    }
    return answer;
}

std::vector<int> Tavern::drawPlaces() const {
    if (!m_forcedPlaces.empty()) return m_forcedPlaces;
    std::vector<int> places{random().between(1, kRingPlaces)};
    if (content().row(kRing, places[0]).number("bet") != 0) return places;
    // A lucky place adds three more, side by side or five apart, wrapping past 24: from first = 22
    // a stride of 1 gives 23, 24, 1, and from 20 a stride of 5 gives 21, 2, 7.
    const int stride = places[0] == kPlaceOfNeighbours ? 1 : 5;
    const int first = random().between(0, kRingPlaces - 1);
    for (int index = 0; index < 3; ++index) places.push_back((first + index * stride) % kRingPlaces + 1);
    return places;
}

qk::CAnsGamble Tavern::draw(const qk::CReqGamble& request) {
    int betCount = 0;
    for (const auto& bets : request.m_GambleItems) {
        require(bets[1] >= 0 && bets[1] <= kMostBets);
        betCount += bets[1];
    }
    const int grade = request.m_Type - award::kBlueSouls;
    // The free gold can't turn into a gain: one bet at grade 1 comes to 2 - 4 and is held at 0,
    // while three at grade 2 cost 15 - 4 = 11.
    player().spend(award::gold(std::max(entryAt(kGoldPerBet, grade) * betCount - kFreeGold, 0)));
    player().spend(award::silver(kSilverPerBet * betCount));

    const std::vector<int> places = drawPlaces();
    qk::CAnsGamble answer{.m_Lucky = places.size() == 1                ? kPlain
                                     : places[0] == kPlaceOfNeighbours ? kThreeNeighbours
                                                                       : kSeries};
    int souls = 0;
    for (const int place : places) {
        const Row& row = content().row(kRing, place);
        const int bet = row.number("bet");
        // The table numbers bets from 1. A 0 marks a lucky place, which wins nothing itself and
        // must not index the list.
        const int won = bet > 0 ? row.number("odds") * entryAt(request.m_GambleItems, bet - 1)[1] : 0;
        answer.m_GridIDs.AddOneItem(place);
        // Both lists get an entry for each place lit, 0 meaning no win, so they stay in step.
        answer.m_GambleItemIDs.AddOneItem(won > 0 ? bet : 0);
        souls += won;
    }
    if (souls > 0) answer.m_Rewards = {player().gain(award::souls(grade, souls))};
    // A tenth of the stake returns, win or lose: 7 bets cost 700 silver and bring back 70.
    answer.m_Rets = {player().gain(award::silver(kSilverPerBet * betCount * kPaidBackPercent / 100))};
    return answer;
}

}  // namespace sandbox
