#pragma once

#include <map>
#include <vector>

#include "netpackets/messages/slave.h"
#include "sandbox/server/rivals.h"

namespace sandbox {

/// What ties a slave to an owner. Times are seconds since the epoch.
struct Bond {
    uint64_t owner = 0;
    int releaseAt = 0;
    int lessonAt = 0;  ///< When the slave can next be taught, or flatter.
    int taxAt = 0;
    int handedOver = 0;

    void fields(auto& io) {
        io("owner", owner);
        io("releaseAt", releaseAt);
        io("lessonAt", lessonAt);
        io("taxAt", taxAt);
        io("handedOver", handedOver);
    }
};

/// Master and slave, among the player and the rivals. Nobody is both. Only the player's bonds run out.
class Slavery : public Feature {
public:
    enum Status { kFree = 1, kSlave = 2, kOwner = 3 };

    explicit Slavery(GameServer& owner);
    void makeVeteran() override;
    void tick() override;

    /// Starts a term. The slave's own slaves go free, and so does the owner.
    void bind(uint64_t slave, uint64_t owner);
    /// 0 for nobody.
    uint64_t ownerOf(uint64_t uid);
    std::vector<uint64_t> slavesOf(uint64_t uid);
    Status statusOf(uint64_t uid);
    /// Refuses the request unless that is one of the player's slaves.
    Bond& ownSlave(uint64_t uid);
    /// The player or a rival.
    Rival person(uint64_t uid) const;

    static int secondsTo(int time) { return std::max(time - now(), 0); }

private:
    struct Fight {
        int32_t id = 0;
        int32_t prize = 0;  ///< 0 after a defeat.
    };

    std::map<uint64_t, Bond>& bonds();
    Bond& ownBond();
    uint64_t strangerOwning(uint64_t slave);
    int slaveLimit() const;
    void requireRoom();
    Fight attack(uint64_t uid);
    qk::CAward holdLesson(Bond& bond, int type);
    qk::CUBData describe(uint64_t uid) const;
    qk::CArray<qk::CSocialSlaveList, 50> describeSlavesOf(uint64_t uid);
    qk::CSocialSlaveOwner describeOwnerOf(uint64_t uid);

    void answerQuestions();
    qk::CAnsAddSlave enslave(const qk::CReqAddSlave& request);
    qk::CAnsRobSlave rob(const qk::CReqRobSlave& request);
    qk::CAnsSaveSlave save(const qk::CReqSaveSlave& request);
    qk::CAnsReactOwner resist(const qk::CReqReactOwner& request);
    qk::CAnsPointSlave teach(const qk::CReqPointSlave& request);
    qk::CAnsFlatterOwner flatter(const qk::CReqFlatterOwner& request);
    qk::CAnsReleaseSlave release(const qk::CReqReleaseSlave& request);
    qk::CAnsPunishSlave punish(const qk::CReqPunishSlave& request);
    qk::CAnsUseGoldSave saveWithGold(const qk::CReqUseGoldSave& request);
    qk::CAnsUseGoldRob robWithGold(const qk::CReqUseGoldRob& request);
    qk::CAnsSlaveEscape escape(const qk::CReqSlaveEscape& request);

    std::map<uint64_t, Bond> m_bonds;  ///< By slave.
    bool m_seeded = false;
};

}  // namespace sandbox
