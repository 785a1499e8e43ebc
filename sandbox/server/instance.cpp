// Instances. One opens when the story has left its chapter behind.

#include "netpackets/messages/instance.h"

#include <map>

#include "sandbox/server/encounters.h"

namespace sandbox {
namespace {

// The loops and the step check rely on this count, so the "units" cell of an instance needs a pair
// for each of them, 20 numbers in all.
constexpr int kUnits = 10;
constexpr int kUnitEnergy = 5;
constexpr int kResets = 3;
constexpr int kInstanceLocked = 2068;

// The order matters: unitOf() adds 0, 1 or 2 to the locked value of the unit's kind to reach ready
// and then beaten or empty.
enum State { kEnemyLocked = 1, kEnemyReady, kEnemyBeaten, kChestLocked, kChestReady, kChestEmpty };

struct Unit {
    bool isChest = false;
    int id = 0;
    int state = 0;
};

class Instances : public Feature {
public:
    explicit Instances(GameServer& owner) : Feature(owner) {
        handle(&Instances::list, &Instances::takeUnit, &Instances::resetPrice, &Instances::reset);
        keep("instances.passed", m_passed);
        keep("instances.resetsLeft", m_resetsLeft);
    }

private:
    qk::CAnsGetFBList list(const qk::CReqGetFBList& request) {
        qk::CAnsGetFBList answer;
        for (int index = 0; index < kUnits; ++index) {
            const Unit unit = unitOf(request.m_FbId, index);
            answer.m_FbData.m_FbInfo.AddOneItem({unit.id, unit.state});
        }
        return answer;
    }

    qk::CAnsGetFBRecommendList takeUnit(const qk::CReqGetFBRecommendList& request) {
        const int index = m_passed[request.m_FbId];
        // Steps count from 1 and must be taken in order: with 3 units passed, only step 4 is
        // accepted. After the last unit the index equals kUnits and is refused.
        require(request.m_Step == index + 1 && index < kUnits);
        // This also refuses a locked instance, before any energy is spent.
        const Unit unit = unitOf(request.m_FbId, index);
        player().spend(award::health(kUnitEnergy));

        // A chest cannot be lost, so the result starts as a win and only a fight overwrites it.
        qk::CAnsGetFBRecommendList answer{.m_CombatResult = 1};
        if (unit.isChest) {
            answer.m_Awards.assign(feature<Encounters>().openChest(unit.id));
        } else {
            const auto [outcome, awards] = feature<Encounters>().fight(unit.id);
            answer.m_CombatID = outcome.id;
            answer.m_CombatResult = outcome.won;
            answer.m_Awards.assign(awards);
        }
        // A win adds 1 and a defeat 0, so a lost unit stays the next one to take. The states below
        // are read after this, so that they show the new progress.
        m_passed[request.m_FbId] += answer.m_CombatResult;
        answer.m_StepStatus = unitOf(request.m_FbId, index).state;
        if (index + 1 < kUnits) answer.m_NextStatus = unitOf(request.m_FbId, index + 1).state;
        return answer;
    }

    qk::CAnsGetResetFbInfo resetPrice(const qk::CReqGetResetFbInfo& request) const {
        return {.m_Times = m_resetsLeft, .m_Cost = openInstance(request.m_FbId).number("reset_price")};
    }

    qk::CAnsResetFbData reset(const qk::CReqResetFbData& request) {
        require(m_resetsLeft > 0, kNoTriesLeft);
        // The price lookup goes through openInstance(), so a locked instance is refused before
        // gold is spent.
        player().spend(award::gold(openInstance(request.m_FbId).number("reset_price")));
        --m_resetsLeft;
        // A missing entry reads as no units passed, so erasing it starts the instance again.
        m_passed.erase(request.m_FbId);
        return {};
    }

    const Row& openInstance(int id) const {
        const Row& instance = content().row("config/etc/carbon.csv", id);
        // The comparison is strict: an instance of chapter 3 opens once the story stands in
        // chapter 4.
        require(instance.number("chapter") < player().story.chapter, kInstanceLocked);
        return instance;
    }

    Unit unitOf(int instanceId, int index) {
        const std::vector<int> units = openInstance(instanceId).numbers("units");  // pairs of kind and id
        const bool isChest = entryAt(units, 2 * index) == Encounters::kChest;
        const int passed = m_passed[instanceId];
        const int locked = isChest ? kChestLocked : kEnemyLocked;
        // With 3 units passed, index 2 gets +2 (done), index 3 gets +1 (ready) and index 4 gets +0
        // (locked).
        return {isChest, entryAt(units, 2 * index + 1), locked + (index <= passed) + (index < passed)};
    }

    std::map<int, int> m_passed;  ///< How many units, by instance.
    // One count is shared by all instances.
    int m_resetsLeft = kResets;
};

const Enrol<Instances> kInstances;

}  // namespace
}  // namespace sandbox
