// Attainments: levels of bonuses for the whole formation, bought with attainment points.

#include "netpackets/messages/card.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {
namespace {

constexpr int kPointsPerLevel = 10;
/// What one level gives, by `AttributeType`.
constexpr std::array kBonusPerLevel{0, 25, 5, 3, 1, 1, 1, 1, 1, 1};

/// The levels are not kept: they follow from the formation's bonus.
class Attainments : public Feature {
public:
    explicit Attainments(GameServer& owner) : Feature(owner) {
        handle(&Attainments::list, &Attainments::raise);
    }

private:
    qk::CAttainItem lineOf(int type) const {
        require(type > ATTRIBUTE_NONE);
        const int bonus = entryAt(kBonusPerLevel, type);
        const int level = player().formationBonus[type] / bonus;
        return {.m_Type = static_cast<uint8_t>(type),
                .m_CurLevel = level,
                .m_UpNeedAttain = (level + 1) * kPointsPerLevel,
                .m_ParamUp = bonus};
    }

    qk::CAnsAttainGetInfo list(const qk::CReqAttainGetInfo&) const {
        qk::CAnsAttainGetInfo answer{.m_CurAttain = player().attainment};
        for (int type = ATTRIBUTE_LIFE; type < std::ssize(kBonusPerLevel); ++type)
            answer.m_Info.AddOneItem(lineOf(type));
        return answer;
    }

    qk::CAnsAttainUp raise(const qk::CReqAttainUp& request) {
        const qk::CAttainItem line = lineOf(request.m_Type);
        require(line.m_CurLevel < player().level, kLevelTooLow);
        player().spend(award::amount(award::kAttainment, line.m_UpNeedAttain));
        player().formationBonus[line.m_Type] += line.m_ParamUp;
        return {.m_CombatHeros = formationRecords(content(), player())};
    }
};

const Enrol<Attainments> kAttainments;

}  // namespace
}  // namespace sandbox
