// Intensifying, feeding, inheritance, training and the card dice.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {
namespace {

// Codes for requests refused because of a level limit or too few pills or stones.
enum GrowthError {
    kCardAtRoleLevel = 2074,
    kPillsShort = 2075,
    kStonesShort = 2076,
    kPieceAtRoleLevel = 2077
};

// A grade runs from 0 to 2. It indexes the price tables and is added to the item id of the little
// stone or pill, so those ids must follow one another.
constexpr int kGrades = 3;
constexpr int kInheritSilverPerLevel = 200;
constexpr int kInheritGold = 20;
constexpr int kTrainingPoints = 10;
constexpr int kTrainingGold = 5;
constexpr std::string_view kDice = "config/etc/carddice.csv";

// The silver for one stone or pill, by grade. Each star above the first multiplies it by a base that the
// server keeps in single precision, so it is widened from a float before it is raised.
constexpr std::array kSilverPerStone{40, 110, 600};
// Indexed by the kind's distance from EQUIP_KIND_CHARM. A little stone for a weapon of one star
// costs 40 * 10 = 400 silver.
constexpr std::array kStoneFactorByKind{9, 10, 7};  // charm, weapon, armour
constexpr std::array kSilverPerPill{300, 900, 4000};
constexpr float kStoneBasePerStar = 1.45F;
constexpr float kPillBasePerStar = 1.5F;

int timesStars(int silver, float base, int star) {
    // One star leaves the price as it is. At three stars, 400 silver becomes 400 * 1.45 * 1.45 =
    // 841, with any fraction dropped.
    const double scaled = silver * std::pow(static_cast<double>(base), star - 1);
    // The limit comes before the cast, because converting a double too large for an int is
    // undefined.
    return static_cast<int>(std::min<double>(scaled, std::numeric_limits<int>::max()));
}

/// For a charm, weapon or armour.
int silverPerStone(const EquipProperty& piece, int grade) {
    // at() throws for a grade or a kind outside the tables, so only the three kinds named above
    // have a price.
    const int silver = kSilverPerStone.at(grade) * kStoneFactorByKind.at(piece.subType - EQUIP_KIND_CHARM);
    return timesStars(silver, kStoneBasePerStar, piece.star);
}

int silverPerPill(const RoleCardProperty& card, int grade) {
    return timesStars(kSilverPerPill.at(grade), kPillBasePerStar, card.star);
}

/// Silver passes on half of the growth, gold four fifths, as the client's box promises.
int inherited(int growth, int payMode) {
    // Both divisions round down: a growth of 7 passes on 3 for silver and 5 for gold.
    return payMode == 0 ? growth / 2 : growth * 4 / 5;
}

// Serves the quotes and the charge alike, so both follow one rule. Silver is due in either mode,
// and gold comes on top: a source of level 12 costs 2400 silver, plus 20 gold if the mode is not
// 0.
template <class Quote>
Quote inheritancePrice(int sourceLevel, int payMode) {
    return {.m_CostSilver = sourceLevel * kInheritSilverPerLevel,
            .m_CostGold = payMode == 0 ? 0 : kInheritGold};
}

class Growth : public Feature {
public:
    explicit Growth(GameServer& owner) : Feature(owner) {
        handle(&Growth::stoneStock, &Growth::intensify, &Growth::pillStock, &Growth::feed, &Growth::quoteCard,
               &Growth::inheritCard, &Growth::quotePiece, &Growth::inheritPiece, &Growth::rollTraining,
               &Growth::acceptTraining, &Growth::rollDice);
    }

private:
    /// Takes stones or pills and their silver, and returns the experience that they give.
    int consume(int itemId, int count, int silverEach, int shortage) {
        // A count of zero or less is refused with the same code as a shortage; a negative one
        // would otherwise pass the stock check.
        require(count > 0 && player().count(itemId) >= count, shortage);
        player().spend(award::goods(itemId, count));
        // The price of one can be as high as the int limit, so the product is taken in 64 bits.
        player().spend(award::silver(int64_t{silverEach} * count));
        return content().item(itemId).effectAmount * count;
    }

    qk::CAnsGetUpEquipInfo stoneStock(const qk::CReqGetUpEquipInfo&) const {
        return {.m_LStone = player().count(item::kLittleStone),
                .m_NStone = player().count(item::kNormalStone),
                .m_HStone = player().count(item::kGreatStone)};
    }

    qk::CAnsUpEquip intensify(const qk::CReqUpEquip& request) {
        Equip& piece = player().pieceAt(request.m_type != 0, request.m_equipIndex);
        const EquipProperty& definition = content().equip(piece.id);
        const Content::Curve curve = Content::curveOf(definition);
        // Stones are numbered from 1 in the request, whereas feed receives its pill grade from 0
        // and answers with it from 1.
        const int grade = request.m_stoneType - 1;
        require(grade >= 0 && grade < kGrades);
        require(piece.level < player().level, kPieceAtRoleLevel);
        piece.exp += consume(item::kLittleStone + grade, request.m_stone, silverPerStone(definition, grade),
                             kStonesShort);
        // Experience stops at what the player's own level allows. Stones beyond that are still
        // used up and paid for.
        piece.exp = std::min(piece.exp, content().expOfLevel(curve, player().level));
        return {.m_type = request.m_type, .m_cost = request.m_stone, .m_stoneType = request.m_stoneType};
    }

    qk::CAnsGetUpHeroInfo pillStock(const qk::CReqGetUpHeroInfo&) const {
        return {.m_littleDan = player().count(item::kLittlePill),
                .m_normalDan = player().count(item::kNormalPill),
                .m_greatDan = player().count(item::kGreatPill)};
    }

    qk::CAnsUpHero feed(const qk::CReqUpHero& request) {
        Card& card = player().anyCard(request.m_heroId);
        const int grade = request.m_danType;
        require(grade >= 0 && grade < kGrades);
        require(card.level < player().level, kCardAtRoleLevel);
        card.exp += consume(item::kLittlePill + grade, request.m_yuanDan,
                            silverPerPill(content().card(card.id), grade), kPillsShort);
        // The same limit as for equipment, on the curve for cards.
        card.exp = std::min(card.exp, content().expOfLevel(Content::Curve::Card, player().level));
        return {.m_Cost = request.m_yuanDan, .m_DanType = grade + 1};
    }

    /// Charges for an inheritance; the source starts anew.
    template <class Entry>
    void passOn(Entry& source, const Entry& target, int payMode) {
        // Compares addresses, since two entries may look alike. With one entry as both source and
        // target, the reset below would wipe what it had just received.
        require(&source != &target);
        const auto price = inheritancePrice<qk::CAnsGetPassHeroCost>(source.level, payMode);
        player().spend(award::gold(price.m_CostGold));
        player().spend(award::silver(price.m_CostSilver));
        // Callers must take the growth from the source before they come here, as nothing of it
        // remains afterwards.
        source.level = 1;
        source.exp = 0;
    }

    qk::CAnsGetPassHeroCost quoteCard(const qk::CReqGetPassHeroCost& request) const {
        return inheritancePrice<qk::CAnsGetPassHeroCost>(player().anyCard(request.m_SrcHeroID).level,
                                                         request.m_Pay);
    }

    qk::CAnsPassHero inheritCard(const qk::CReqPassHero& request) {
        Card& source = player().anyCard(request.m_SrcHeroID);
        Card& target = player().anyCard(request.m_DestHeroID);
        // Cards hand on experience, while inheritPiece hands on levels.
        target.exp += inherited(source.exp, request.m_Pay);
        passOn(source, target, request.m_Pay);
        return {};
    }

    qk::CAnsGetPassEquipCost quotePiece(const qk::CReqGetPassEquipCost& request) const {
        const Equip& source = player().pieceAt(request.m_SrcType != 0, request.m_SrcIndex);
        return inheritancePrice<qk::CAnsGetPassEquipCost>(source.level, request.m_Pay);
    }

    qk::CAnsPassEquip inheritPiece(const qk::CReqPassEquip& request) {
        Equip& source = player().pieceAt(request.m_SrcType != 0, request.m_SrcIndex);
        Equip& target = player().pieceAt(request.m_DestType != 0, request.m_DestIndex);
        // A source of level 20 adds 10 levels for silver or 16 for gold.
        target.level += inherited(source.level, request.m_Pay);
        passOn(source, target, request.m_Pay);
        return {};
    }

    /// The roll is free; accepting it costs what it names.
    qk::CAnsCardTrainTest rollTraining(const qk::CReqCardTrainTest& request) {
        const Card& card = player().cardAt(request.m_cardPosType != 0, request.m_cardPos);
        // The points are only checked here; acceptTraining is what uses them up.
        require(trainingPoints(card) >= kTrainingPoints, kItemShort);
        // The paid mode doubles each draw, so the first gain is an even number from 2 to 40
        // instead of 1 to 20.
        const int luck = request.m_mode != 0 ? 2 : 1;
        const auto gain = [&](int most) { return static_cast<uint16_t>(luck * random().between(1, most)); };
        // A new roll replaces one that was not accepted.
        m_roll = {{.m_mode = request.m_mode,
                   .m_cardPosType = request.m_cardPosType,
                   .m_cardPos = request.m_cardPos,
                   .m_costGold = request.m_mode != 0 ? kTrainingGold : 0,
                   .m_costPoint = kTrainingPoints,
                   .m_Add1 = gain(20),
                   .m_Add2 = gain(5),
                   .m_Add3 = gain(3)}};
        return *m_roll;
    }

    qk::CAnsCardTrainConfirm acceptTraining(const qk::CReqCardTrainConfirm& request) {
        // Only the roll last shown can be accepted, and only for the same mode and card position.
        // Its costs and gains are read from m_roll, so the request cannot alter them.
        require(m_roll && m_roll->m_mode == request.m_mode &&
                m_roll->m_cardPosType == request.m_cardPosType && m_roll->m_cardPos == request.m_cardPos);
        player().spend(award::gold(m_roll->m_costGold));
        Card& card = player().cardAt(request.m_cardPosType != 0, request.m_cardPos);
        // Training points are not taken from a stock; the card keeps a tally of those it has
        // spent.
        card.pointsSpent += m_roll->m_costPoint;
        card.trained = {card.trained[0] + m_roll->m_Add1, card.trained[1] + m_roll->m_Add2,
                        card.trained[2] + m_roll->m_Add3};
        // Without this, one roll could be accepted again and again.
        m_roll.reset();
        return {{.m_mode = request.m_mode,
                 .m_cardPosType = request.m_cardPosType,
                 .m_cardPos = request.m_cardPos},
                cardRecord(content(), card)};
    }

    qk::CAnsInnRandHero rollDice(const qk::CReqInnRandHero& request) {
        const bool withGold = request.m_Mode != 0;
        // Row 1 is the die for gold and row 0 the one for silver; each names its price and its
        // range of stars.
        const Row& die = content().row(kDice, withGold ? 1 : 0);
        player().spend(withGold ? award::gold(die.number("price")) : award::silver(die.number("price")));
        // Gathers the cards whose stars lie within the die's range, both ends included, and one of
        // them is drawn as the prize.
        std::vector<int> ids;
        for (const auto& [id, card] : content().cards())
            if (card.star >= die.number("least_star") && card.star <= die.number("most_star"))
                ids.push_back(id);
        return {.m_Awards = {player().gain(award::goods(random().pick(ids)))}};
    }

    // The training roll on offer; empty before the first roll and after an accepted one.
    std::optional<qk::CAnsCardTrainTest> m_roll;
};

const Enrol<Growth> kGrowth;

}  // namespace
}  // namespace sandbox
