/*
 * Keeps track of who serves whom among the player and the rivals, and changes it by fights,
 * lessons and gold. The state is one map from slave to bond, which `bonds` fills with the rivals'
 * households on first use and `bind` adds to. Handlers first pass guards such as `ownSlave`,
 * `ownBond`, `strangerOwning` and `requireRoom`, which refuse a request that does not fit the
 * present bonds. `tick` ends the player's bonds when their time is up.
 */
#include "sandbox/server/slavery.h"

namespace sandbox {
namespace {

const Enrol<Slavery> kSlavery;

enum SlaveryError { kNotYourSlave = 2071, kNoRoom = 2911, kHasAnOwner = 2912, kBondHasChanged = 2913 };

constexpr int kHour = 3600;
constexpr int kTermSeconds = 24 * kHour;
constexpr int kPunishmentSeconds = 6 * kHour;
constexpr int kLessonSeconds = kHour / 2;
constexpr int kBaseSlaveLimit = 3;
constexpr int kPrizePerLevel = 50;

/// In gold, in the order of the request's types.
enum Purchase { kPunish, kSave, kRob, kEscape };
// Indexed by `Purchase`, so both must keep the same order.
constexpr std::array kPrices{5, 10, 30, 20};

/// Of every so many rivals, the last owns the first and the fourth.
constexpr size_t kHousehold = 6;

}  // namespace

Slavery::Slavery(GameServer& owner) : Feature(owner) {
    answerQuestions();
    handle(&Slavery::enslave, &Slavery::rob, &Slavery::save, &Slavery::resist, &Slavery::teach,
           &Slavery::flatter, &Slavery::release, &Slavery::punish, &Slavery::saveWithGold,
           &Slavery::robWithGold, &Slavery::escape);
    keep("slavery.bonds", m_bonds);
    keep("slavery.seeded", m_seeded);
}

void Slavery::makeVeteran() {
    int served = 0;
    // None of the three is a slave or an owner in the rivals' households, so binding them breaks
    // no other bond. With 0, 7 and 14 hours served, they have 24, 17 and 10 hours left.
    for (const char* name : {"Moon Mirror", "Laughing Monk", "Golden Oriole"}) {
        const uint64_t uid = feature<Rivals>().get(name).uid;
        bind(uid, player().uid);
        ownSlave(uid).releaseAt -= served;
        served += 7 * kHour;
    }
}

void Slavery::tick() {
    // Bonds between two rivals are kept past their term, so their households do not dissolve with
    // time.
    std::erase_if(m_bonds, [this](const auto& entry) {
        const auto& [slave, bond] = entry;
        return (slave == player().uid || bond.owner == player().uid) && bond.releaseAt <= now();
    });
}

// The bonds

std::map<uint64_t, Bond>& Slavery::bonds() {
    // The flag is set before the loop because `bind` calls `bonds` again; were it still false, the
    // two would call each other without end.
    if (!std::exchange(m_seeded, true)) {
        const std::vector<Rival>& rivals = feature<Rivals>().all();
        // A group that is not full is left out. The 48 rivals make 8 households, and in the first
        // of them index 5 owns 0 and 3.
        for (size_t first = 0; first + kHousehold <= rivals.size(); first += kHousehold) {
            for (const size_t slave : {first, first + 3})
                bind(rivals[slave].uid, rivals[first + kHousehold - 1].uid);
        }
    }
    return m_bonds;
}

void Slavery::bind(uint64_t slave, uint64_t owner) {
    // Keeps anyone from being slave and owner at once: a bond the new owner is under ends, and so
    // do the bonds of the new slave's own slaves.
    std::erase_if(bonds(),
                  [&](const auto& entry) { return entry.first == owner || entry.second.owner == slave; });
    // Replaces an earlier bond as a whole, so a slave who changes owners starts a new term of 24
    // hours.
    bonds()[slave] = {.owner = owner, .releaseAt = now() + kTermSeconds};
}

uint64_t Slavery::ownerOf(uint64_t uid) {
    // 0 stands for no owner. `contains` is asked first because `[]` would add an empty bond for a
    // free person.
    return bonds().contains(uid) ? bonds()[uid].owner : 0;
}

std::vector<uint64_t> Slavery::slavesOf(uint64_t uid) {
    std::vector<uint64_t> slaves;
    // Goes through the whole map, which also puts the slaves in order of uid.
    for (const auto& [slave, bond] : bonds())
        if (bond.owner == uid) slaves.push_back(slave);
    return slaves;
}

Slavery::Status Slavery::statusOf(uint64_t uid) {
    if (ownerOf(uid) != 0) return kSlave;
    return slavesOf(uid).empty() ? kFree : kOwner;
}

Bond& Slavery::ownSlave(uint64_t uid) {
    // Once this has passed, the entry is known to exist, so `[]` below finds it and adds nothing.
    require(ownerOf(uid) == player().uid, kNotYourSlave);
    return bonds()[uid];
}

Bond& Slavery::ownBond() {
    require(ownerOf(player().uid) != 0, kBondHasChanged);
    return bonds()[player().uid];
}

uint64_t Slavery::strangerOwning(uint64_t slave) {
    const uint64_t owner = ownerOf(slave);
    // Refuses a slave who is free by now, one who is the player's already, and the player in
    // person, for whom `resist` and `escape` are there.
    require(owner != 0 && owner != player().uid && slave != player().uid, kBondHasChanged);
    return owner;
}

int Slavery::slaveLimit() const {
    const Row* privileges = content().findRow("config/etc/vipprivilege.csv", player().vip);
    // A VIP level without a row gets the base limit of 3.
    return kBaseSlaveLimit + (privileges ? privileges->number("extra_slaves") : 0);
}

void Slavery::requireRoom() {
    // Without this check, `bind` would end the bond the player is under as a side effect of taking
    // a slave.
    require(ownerOf(player().uid) == 0, kHasAnOwner);
    require(std::ssize(slavesOf(player().uid)) < slaveLimit(), kNoRoom);
}

// Questions

Rival Slavery::person(uint64_t uid) const {
    const Player& self = player();
    // Rivals come from their list, where an unknown uid is refused. The player's record is put
    // together below, with an empty formation.
    if (uid != self.uid) return feature<Rivals>().get(uid);
    return {uid, self.name, self.sex, self.level, self.vip, {}, strengthOf(content(), self)};
}

qk::CUBData Slavery::describe(uint64_t uid) const {
    const Rival who = person(uid);
    return {.m_Uid = uid, .m_Name = who.name, .m_Sex = static_cast<int16_t>(who.sex), .m_Level = who.level};
}

qk::CArray<qk::CSocialSlaveList, 50> Slavery::describeSlavesOf(uint64_t uid) {
    qk::CArray<qk::CSocialSlaveList, 50> records;
    for (const uint64_t slave : slavesOf(uid)) {
        const qk::CUBData who = describe(slave);
        const Bond& bond = bonds()[slave];
        records.AddOneItem({.m_Uid = static_cast<int32_t>(slave),
                            .m_Level = who.m_Level,
                            .m_Name = who.m_Name,
                            .m_Sex = who.m_Sex,
                            .m_RemainTime = secondsTo(bond.releaseAt),
                            .m_HaveHand = bond.handedOver,
                            .m_PointCDTime = secondsTo(bond.lessonAt),
                            .m_RemainTime2 = secondsTo(bond.taxAt)});
    }
    return records;
}

qk::CSocialSlaveOwner Slavery::describeOwnerOf(uint64_t uid) {
    // Refuses a person without an owner, for whom `[]` below would add an empty bond.
    require(ownerOf(uid) != 0, kBondHasChanged);
    const Bond& bond = bonds()[uid];
    const qk::CUBData who = describe(bond.owner);
    return {.m_Uid = who.m_Uid,
            .m_Level = who.m_Level,
            .m_Name = who.m_Name,
            .m_Sex = who.m_Sex,
            .m_RemainTime = secondsTo(bond.releaseAt),
            .m_FlatterCDTime = secondsTo(bond.lessonAt)};
}

void Slavery::answerQuestions() {
    handle(
        [this](const qk::CReqInSocialInter&) {
            return qk::CAnsInSocialInter{.m_Status = statusOf(player().uid), .m_TopLimit = slaveLimit()};
        },
        [this](const qk::CReqSlaveList&) {
            return qk::CAnsSlaveList{.m_Slaves = describeSlavesOf(player().uid)};
        },
        [this](const qk::CReqSlaveOwnerInfo&) {
            return qk::CAnsSlaveOwnerInfo{.m_SlaveOwner = describeOwnerOf(player().uid)};
        },
        [this](const qk::CReqGetOwnerSlaveList& request) {
            return qk::CAnsGetOwnerSlaveList{.m_Uid = request.m_Uid,
                                             .m_SlaveList = describeSlavesOf(request.m_Uid),
                                             .m_OwnerName = person(request.m_Uid).name};
        },
        [this](const qk::CReqGetOwnerInfo& request) {
            return qk::CAnsGetOwnerInfo{.m_Uid = request.m_Uid,
                                        .m_OwnerInfo = describeOwnerOf(request.m_Uid)};
        },
        [](const qk::CReqGetSlaveCostGold& request) {
            // The request counts its types from 1: type 1 is punishing for 5 gold, and type 4 is
            // escaping for 20.
            return qk::CAnsGetSlaveCostGold{.m_Gold = entryAt(kPrices, request.m_Type - 1L)};
        });
}

// Fights

Slavery::Fight Slavery::attack(uint64_t uid) {
    // Looked up first, so that an unknown uid is refused before stamina is spent.
    const Rival& foe = feature<Rivals>().get(uid);
    player().spend(award::stamina(1));
    const FightOutcome outcome = feature<Combats>().fight(foe.opponent());
    // A rival's level is at least 1, so the prize is 0 exactly when the fight is lost, and the
    // callers read it as the sign of victory. A foe of level 20 brings 50 * 20 = 1000 silver.
    const int prize = outcome.won ? kPrizePerLevel * foe.level : 0;
    player().gain(award::silver(prize));
    return {static_cast<int32_t>(outcome.id), prize};
}

qk::CAnsAddSlave Slavery::enslave(const qk::CReqAddSlave& request) {
    // `kFree` shuts out owners as well as slaves. This check and the next stand before the attack,
    // so a refusal costs no stamina.
    require(statusOf(request.m_Uid) == kFree, kBondHasChanged);
    requireRoom();
    const Fight fight = attack(request.m_Uid);
    if (fight.prize != 0) bind(request.m_Uid, player().uid);
    return {.m_SlaveData = describe(request.m_Uid), .m_CombatId = fight.id, .m_PVPAward = fight.prize};
}

qk::CAnsRobSlave Slavery::rob(const qk::CReqRobSlave& request) {
    requireRoom();
    // The fight is against the slave's owner, whom `strangerOwning` returns, and not against the
    // slave.
    const Fight fight = attack(strangerOwning(request.m_SlaveID));
    if (fight.prize != 0) bind(request.m_SlaveID, player().uid);
    return {.m_SlaveData = describe(request.m_SlaveID), .m_CombatId = fight.id, .m_PVPAward = fight.prize};
}

qk::CAnsSaveSlave Slavery::save(const qk::CReqSaveSlave& request) {
    const Fight fight = attack(strangerOwning(request.m_SlaveID));
    // The slave goes free and does not pass to the player, which is why `requireRoom` is not asked
    // here.
    if (fight.prize != 0) bonds().erase(request.m_SlaveID);
    return {.m_SlaveData = describe(request.m_SlaveID), .m_CombatId = fight.id, .m_PVPAward = fight.prize};
}

qk::CAnsReactOwner Slavery::resist(const qk::CReqReactOwner&) {
    // A player without an owner is refused by `ownBond` before the attack begins.
    const Fight fight = attack(ownBond().owner);
    if (fight.prize != 0) bonds().erase(player().uid);
    return {.m_CombatId = fight.id, .m_PVPAward = fight.prize};
}

// Teaching, flattering and releasing

/// The type chooses what it brings.
qk::CAward Slavery::holdLesson(Bond& bond, int type) {
    // At level 10 the types 1, 2 and 3 bring 200 + 200 = 400 silver, 10 + 20 = 30 experience, or 3
    // souls of kind 0.
    const std::array gains{award::silver(200 + 20 * player().level),
                           award::experience(10 + 2 * player().level), award::souls(0, 3)};
    // The waiting time is part of the bond, so each slave has one of their own, and flattery uses
    // that of the bond the player is under.
    require(bond.lessonAt <= now(), kNotYet);
    const qk::CAward gained = player().gain(entryAt(gains, type - 1));
    bond.lessonAt = now() + kLessonSeconds;
    return gained;
}

qk::CAnsPointSlave Slavery::teach(const qk::CReqPointSlave& request) {
    // The full half hour can be reported as it is, since `holdLesson` has just started it.
    return {.m_SlaveID = request.m_SlaveID,
            .m_PointCDTime = kLessonSeconds,
            .m_Awards = {holdLesson(ownSlave(request.m_SlaveID), request.m_Type)},
            .m_Type = static_cast<uint16_t>(request.m_Type)};
}

qk::CAnsFlatterOwner Slavery::flatter(const qk::CReqFlatterOwner& request) {
    return {.m_FlatterCDTime = kLessonSeconds,
            .m_Award = {holdLesson(ownBond(), request.m_Type)},
            .m_Type = static_cast<uint16_t>(request.m_Type)};
}

qk::CAnsReleaseSlave Slavery::release(const qk::CReqReleaseSlave& request) {
    // Called for its check alone, which refuses a person who is not the player's slave.
    ownSlave(request.m_SlaveID);
    bonds().erase(request.m_SlaveID);
    return {.m_SlaveData = describe(request.m_SlaveID)};
}

// What gold buys

qk::CAnsPunishSlave Slavery::punish(const qk::CReqPunishSlave& request) {
    player().spend(award::gold(kPrices[kPunish]));
    Bond& bond = ownSlave(request.m_SlaveID);
    // Adds to the time that is left, so punishments pile up: 10 hours become 16.
    bond.releaseAt += kPunishmentSeconds;
    return {.m_SlaveID = request.m_SlaveID,
            .m_RemainTime = secondsTo(bond.releaseAt),
            .m_Gold = kPrices[kPunish]};
}

qk::CAnsUseGoldSave Slavery::saveWithGold(const qk::CReqUseGoldSave& request) {
    // Called for its check alone, before the gold is spent. The owner is not fought, so this costs
    // no stamina.
    strangerOwning(request.m_SlaveID);
    player().spend(award::gold(kPrices[kSave]));
    bonds().erase(request.m_SlaveID);
    return {.m_Gold = kPrices[kSave], .m_SlaveData = describe(request.m_SlaveID)};
}

qk::CAnsUseGoldRob Slavery::robWithGold(const qk::CReqUseGoldRob& request) {
    // Room is needed as in `rob`, because the slave passes to the player.
    requireRoom();
    strangerOwning(request.m_SlaveID);
    player().spend(award::gold(kPrices[kRob]));
    // Overwrites the former owner's bond, so the 24 hours start anew.
    bind(request.m_SlaveID, player().uid);
    return {.m_SlaveData = describe(request.m_SlaveID), .m_Gold = kPrices[kRob]};
}

qk::CAnsSlaveEscape Slavery::escape(const qk::CReqSlaveEscape&) {
    // Refuses a player without an owner before the gold is spent.
    ownBond();
    player().spend(award::gold(kPrices[kEscape]));
    bonds().erase(player().uid);
    return {.m_Gold = kPrices[kEscape]};
}

}  // namespace sandbox
