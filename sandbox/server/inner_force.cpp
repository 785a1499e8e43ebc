// Cultivating internal force, and passing it from card to card.

#include "netpackets/messages/inner_force.h"

#include <algorithm>

#include "sandbox/server/combat.h"

namespace sandbox {

namespace {

constexpr std::string_view kLevels = "config/etc/neili.csv";
constexpr int kSuccessPercent = 80;
constexpr int kInheritSilver = 2000;
constexpr int kInheritGold = 50;

// A level of internal force reads as stage * 100 + step.
constexpr int kLevelsPerStage = 100;
/// The step from which only a fight leads to the next stage.
constexpr int kBreakThroughStep = 10;
/// The least level that a card may pass on.
constexpr int kLeastToPass = 5 * kLevelsPerStage;

/// A card that receives internal force gets the source's level less two stages with gold, else four.
int passedLevel(int sourceLevel, bool withGold) {
    return sourceLevel - (withGold ? 2 : 4) * kLevelsPerStage;
}

class InnerForce : public Feature {
public:
    explicit InnerForce(GameServer& owner) : Feature(owner) {
        handle(&InnerForce::cultivate, &InnerForce::inherit);
    }

private:
    /// A step is a matter of luck; a new stage takes a fight against the card's own double.
    qk::CAnsUpHeroInner cultivate(const qk::CReqUpHeroInner& request) {
        Card& card = player().cardAt(true, request.m_Index);
        const std::vector<Row>& levels = content().rows(kLevels);
        const auto next = std::ranges::upper_bound(levels, card.innerLevel, {}, &Row::id);
        require(next != levels.end(), kAtMaximum);
        require(card.level >= next->number("card_level"), kLevelTooLow);
        player().spend(award::silver(next->number("silver")));

        const FightOutcome outcome = card.innerLevel % kLevelsPerStage == kBreakThroughStep
                                         ? feature<Combats>().fight({"Inner demon", {card}})
                                         : FightOutcome{.won = random().chance(kSuccessPercent)};
        if (outcome.won) card.innerLevel = next->id();
        return {.m_Index = request.m_Index,
                .m_Hero = recordOf(true, request.m_Index),
                .m_CombatID = static_cast<int32_t>(outcome.id),
                .m_UpResult = outcome.won};
    }

    qk::CAnsHeroInnerPass inherit(const qk::CReqHeroInnerPass& request) {
        require(request.m_SrcIndex > 0 && request.m_DestIndex > 0);
        Card& source = player().cardAt(request.m_SrcFieldType != 0, request.m_SrcIndex - 1);
        Card& target = player().cardAt(request.m_DestFieldType != 0, request.m_DestIndex - 1);
        require(source.innerLevel >= kLeastToPass && &source != &target);
        const bool withGold = request.m_Mode > 0;
        player().spend(withGold ? award::gold(kInheritGold) : award::silver(kInheritSilver));
        target.innerLevel = passedLevel(source.innerLevel, withGold);
        source.innerLevel = 0;
        return {.m_SrcIndex = request.m_SrcIndex,
                .m_SrcFieldType = request.m_SrcFieldType,
                .m_DestIndex = request.m_DestIndex,
                .m_DestFieldType = request.m_DestFieldType,
                .m_SrcHero = recordOf(request.m_SrcFieldType != 0, request.m_SrcIndex - 1),
                .m_DestHero = recordOf(request.m_DestFieldType != 0, request.m_DestIndex - 1)};
    }

    qk::CCombatHeroEx recordOf(bool inFormation, int position) const {
        return inFormation ? slotRecord(content(), player(), position)
                           : bagCardRecord(content(), player().cardAt(false, position), position);
    }
};

const Enrol<InnerForce> kInnerForce;

}  // namespace

}  // namespace sandbox
