// Secret books. One is composed at a time, since the request that collects it names none.

#include "netpackets/messages/book.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "sandbox/server/rivals.h"

namespace sandbox {
namespace {

constexpr int kLowestStar = 3;
constexpr int kHighestStar = 5;
constexpr int kMinute = 60;
constexpr int kSecondsPerStar = 2 * kMinute;
constexpr int kGoldPerMinute = 5;
constexpr int kAlreadyComposing = 2930;

constexpr size_t kTargetsPerPage = 10;
constexpr size_t kHolders = 24;
// The values double as the highest draw that wins in `rob`, so they must stay consecutive and
// ordered.
enum Odds : uint16_t { kSlim = 1, kFair = 2, kGood = 3 };

/// The experience, counted from zero, at which a book reaches a level: level k to k + 1 takes
/// k * (stars * 60 - 150).
int64_t bookExpOfLevel(int star, int level) {
    // With three stars a step costs 30 times the level: level 2 is reached at 30, level 3 at 90,
    // level 4 at 180. Level 1 and anything below it start at 0.
    const int64_t levelsBelow = std::max(level, 1) - 1;
    return levelsBelow * (levelsBelow + 1) / 2 * (int64_t{star} * 60 - 150);
}

/// The silver for feeding one book to another: 5000 between two books of three stars, and for each star
/// more, 1.2 times that for the book that grows and 1.1 times for the one that is fed. The server keeps
/// both factors in single precision.
int64_t feedingSilver(int grownStar, int fedStar) {
    constexpr int kStars = 3;
    constexpr double kAtThreeStars = 5000;
    // The factors are rounded to single precision first and only then widened. A book of five
    // stars fed one of four costs 5000 * 1.44 * 1.1 = 7920.
    const double silver = std::pow(static_cast<double>(1.2F), grownStar - kStars) * kAtThreeStars *
                          std::pow(static_cast<double>(1.1F), fedStar - kStars);
    // The cap keeps the price within an `int`, and the cast drops the fraction.
    return static_cast<int64_t>(std::min<double>(silver, std::numeric_limits<int>::max()));
}

/// A fed book passes on 70 per cent of its experience, in single precision, and a sum for its stars.
int feedingExp(int fedStar, int fedExp) {
    const int forStars = fedStar == 3 ? 20 : fedStar == 4 ? 30 : fedStar == 5 ? 45 : 0;
    // The product must stay in `float`: 100 * 0.7F rounds to 70 there, while in `double` it falls
    // just short and would be cut to 69. A book of four stars with 100 experience thus gives 70 +
    // 30 = 100.
    return static_cast<int>(static_cast<float>(fedExp) * 0.7F) + forStars;
}

class Books : public Feature {
public:
    explicit Books(GameServer& owner) : Feature(owner) {
        handle(&Books::list, &Books::compose, &Books::collect, &Books::targets, &Books::rob, &Books::upgrade);
        keep("books.composing", m_composing);
        keep("books.doneAt", m_doneAt);
    }

private:
    // Used both to build the list and to check a request, so what is offered and what is accepted
    // cannot differ.
    static bool isComposable(const EquipProperty& piece) {
        return piece.isBook() && piece.star >= kLowestStar && piece.star <= kHighestStar;
    }
    // Never negative, so a finished book shows 0 and costs nothing to collect.
    int secondsLeft() const { return std::max(m_doneAt - now(), 0); }

    qk::CAnsGetComposeList list(const qk::CReqGetComposeList&) const {
        qk::CAnsGetComposeList answer;
        for (const auto& [id, piece] : content().equipment()) {
            if (isComposable(piece))
                answer.m_List.AddOneItem(
                    {.m_SecretID = id,
                     .m_LastTime = id == m_composing ? secondsLeft() : qk::CComposeItem::kIdle});
        }
        return answer;
    }

    qk::CAnsCompose compose(const qk::CReqCompose& request) {
        const EquipProperty& book = content().equip(request.m_SecretID);
        require(isComposable(book));
        require(m_composing == 0, kAlreadyComposing);
        // Takes one of each fragment, with a spare one in place of any that the player lacks. The
        // count is read anew each time, so a fragment named twice but held once takes one spare.
        for (const int fragment : book.fragmentIds)
            player().spend(award::goods(player().count(fragment) > 0 ? fragment : item::kSpareFragment));
        m_composing = book.itemId;
        // Two minutes for each star: a book of four stars takes 480 seconds.
        m_doneAt = now() + book.star * kSecondsPerStar;
        return {.m_LastTime = secondsLeft(), .m_PremCost = kGoldPerMinute};
    }

    qk::CAnsGetSecret collect(const qk::CReqGetSecret& request) {
        require(m_composing != 0);
        require(request.m_Immediately || secondsLeft() == 0, kNotYet);
        // One line covers both ways to collect. With 430 seconds left, 8 minutes begun cost 40
        // gold; with none left the price is 0.
        player().spend(award::gold((secondsLeft() + kMinute - 1) / kMinute * kGoldPerMinute));
        player().gain(award::goods(m_composing));
        // The reset to 0 frees the place for the next book. It comes after the gain, which still
        // needs the id.
        return {.m_SecretID = std::exchange(m_composing, 0)};
    }

    /// The higher a rival's level, the better the odds that a win brings the fragment.
    qk::CRobItem offerOf(const Rival& rival) const {
        // For a player of level 30, rivals from 30 up are `kGood`, those from 25 to 29 `kFair`,
        // and lower ones `kSlim`.
        const int lead = rival.level - player().level;
        return {.m_Uid = rival.uid,
                .m_Nick = rival.name,
                .m_Level = rival.level,
                .m_Short1 = static_cast<uint16_t>(rival.sex),
                .m_Sword = rival.strength,
                .m_Short2 = lead >= 0    ? kGood
                            : lead >= -5 ? kFair
                                         : kSlim,
                .m_VipLevel = rival.vip,
                .m_GetExp = 10 + rival.level,
                .m_FailGetExp = 2,
                .m_SuccGetSilver = 200 + 20 * rival.level,
                .m_FailGetSilver = 100};
    }

    qk::CAnsGetRobList targets(const qk::CReqGetRobList& request) const {
        require(request.m_Page >= 1);
        const std::vector<Rival> holders = feature<Rivals>().around(player().level, kHolders);
        qk::CAnsGetRobList answer{.m_MateriaID = request.m_MateriaID};
        // Pages start at 1; the check above keeps the subtraction from wrapping round in `size_t`.
        // With 24 holders page 3 shows the last four, and a page beyond them is empty.
        const size_t first = static_cast<size_t>(request.m_Page - 1) * kTargetsPerPage;
        for (size_t index = first; index < std::min(first + kTargetsPerPage, holders.size()); ++index)
            answer.m_List.AddOneItem(offerOf(holders[index]));
        return answer;
    }

    qk::CAnsRobMateria rob(const qk::CReqRobMateria& request) {
        require(content().item(request.m_MateriaID).isBookFragment());
        const Rival& rival = feature<Rivals>().get(request.m_Uid);
        // The same function fills the list of targets, so the rewards paid are those shown. It is
        // read before any experience is gained, so a new level cannot change the odds of this
        // fight.
        const qk::CRobItem offer = offerOf(rival);
        player().spend(award::stamina(1));
        const FightOutcome fight = feature<Combats>().fight(rival.opponent());

        qk::CAnsRobMateria answer{.m_CombatID = static_cast<int32_t>(fight.id),
                                  .m_MateriaID = request.m_MateriaID,
                                  .m_Uid = rival.uid};
        Awards spoils{award::experience(fight.won ? offer.m_GetExp : offer.m_FailGetExp)};
        if (fight.won) {
            spoils.push_back(award::silver(offer.m_SuccGetSilver));
            // Draws from 1 to 3: `kGood` always wins the fragment, `kFair` on 1 or 2, `kSlim` only
            // on 1.
            answer.m_Ret = random().between(kSlim, kGood) <= offer.m_Short2;
            if (answer.m_Ret) spoils.push_back(award::goods(request.m_MateriaID));
        } else {
            // A loser pays no more than they hold: with 60 silver the cost is 60, not 100.
            answer.m_CostSilver = std::min(offer.m_FailGetSilver, player().silver);
            player().spend(award::silver(answer.m_CostSilver));
        }
        answer.m_Awards.assign(player().gain(spoils));
        return answer;
    }

    qk::CAnsUpSecret upgrade(const qk::CReqUpSecret& request) {
        const bool isWorn = request.m_PosType == 1;
        int position = request.m_Pos;
        const EquipProperty& definition = content().equip(player().pieceAt(isWorn, position).id);
        require(definition.isBook());
        // Also what lets the level loop end: with two stars the factor 2 * 60 - 150 is -30, so
        // each further level would need less experience and would count as reached.
        require(definition.star >= kLowestStar, kAtMaximum);

        // From the back, so that the positions still to come hold.
        int gained = 0;
        // The set drops positions named twice, so no book is fed or paid for twice.
        for (const int source : std::set<int, std::greater<>>(request.m_Src.begin(), request.m_Src.end())) {
            require(isWorn || source != position);
            gained += consume(source, definition.star);
            // Removing a book in front of the growing one moves it down. With the book at 5 and
            // sources 2 and 7, it ends at 4. A worn book is not in the bag and keeps its position.
            if (!isWorn && source < position) --position;
        }
        require(gained > 0);

        // Taken only now, since each erase in `consume` may move the pieces that a reference
        // points to. Experience is a running total that levels do not use up: three stars and 100
        // experience lead straight to level 3.
        Equip& book = player().pieceAt(isWorn, position);
        book.exp += gained;
        while (book.exp >= bookExpOfLevel(definition.star, book.level + 1)) ++book.level;
        return {.m_FieldType = isWorn, .m_Dest = equipRecord(content(), book, position), .m_Exp = gained};
    }

    /// Takes a book of the bag and its price, and returns the experience that it gives.
    int consume(int position, int fedStar) {
        // A copy, because its experience is still needed after the erase.
        const Equip material = player().pieceAt(false, position);
        const EquipProperty& definition = content().equip(material.id);
        require(definition.isBook());
        // `fedStar` holds the stars of the book that grows, and so goes first here.
        player().spend(award::silver(feedingSilver(fedStar, definition.star)));
        player().equipment.erase(player().equipment.begin() + position);
        return feedingExp(definition.star, material.exp);
    }

    // The id of the book in progress, 0 for none; `m_doneAt` has a meaning only while this is set.
    int m_composing = 0;
    int m_doneAt = 0;
};

const Enrol<Books> kBooks;

}  // namespace
}  // namespace sandbox
