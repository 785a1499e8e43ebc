#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gamemain/logic/combat/combat_record.h"
#include "gamemain/logic/game_logic.h"
#include "gamemain/stage/sound_system.h"

namespace qk {
struct CAnsblood;
struct CAnsGetCompareList;
struct CAward;
struct CErrorAns;
}  // namespace qk

/// What a combat brought, for its result screen.
struct CombatAwards {
    /// Sorts an answer's awards into the two amounts and the items; other currencies are left out.
    static CombatAwards from(std::span<const qk::CAward> awards);

    int32_t exp = 0;
    int32_t money = 0;     ///< Negative for a cost.
    AwardList items = {};  ///< The first eight are shown.
};

/// One card of the versus table.
struct CLogicCombatHeroInfo {
    int32_t heroId = 0;
    int32_t nature = 0;
    int32_t level = 0;
    int32_t strength = 0;
};

/// The hub of all fights. A screen starts one with `runCombatVSTable`, which has the owning module send its
/// attack. The server sends the whole combat, which is stored here, and then the attack's answer:
///
///     logic<GameLogic_Combat>().playCombat(answer.m_CombatID, COMBAT_TYPE_ARENA,
///                                          CombatAwards::from(answer.m_Awards));
///
/// Whatever takes a combat id does nothing for one that is not stored.
class GameLogic_Combat : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_COMBAT;

    GameLogic_Combat();
    /// Forgets the combats whose answer never came.
    void onEnterGameScene() override;

    // Before the fight

    /// Asks for the versus table, and then has the module of `type` attack. `extra` is what that attack
    /// takes: the opponent, the arena's key, the instance's unit or the fragment.
    void runCombatVSTable(uint64_t target, uint64_t extra, eCombatType type);
    void runCombatVSTable(uint64_t target, eCombatType type) { runCombatVSTable(target, target, type); }
    /// `playerWaits`: his tap on an attack shows nothing before the answer, which sends the attack.
    void sendGetCompareListReq(bool playerWaits = false) const;
    void sendCombatReq();
    void notify_VSTableCancel();

    int getWinChance() const { return m_winChance; }
    int getSelfHeroListLen() const { return static_cast<int>(m_selfHeroes.size()); }
    int getEnemyHeroListLen() const { return static_cast<int>(m_enemyHeroes.size()); }
    /// Null for an index out of range.
    const CLogicCombatHeroInfo* getVSTableSelfHeroData(int index) const;
    const CLogicCombatHeroInfo* getVSTableEnemyHeroData(int index) const;

    // From the attack's answer

    /// The hand-over to the playback. A slave fight or a book rob names its opponent first.
    void playCombat(uint32_t combatId, eCombatType type, const CombatAwards& awards = {});
    void setCombatAssignSlave(uint32_t combatId, uint64_t uid, std::string_view name, int level,
                              int opponentSex);
    void setCombatAssignBookFrag(uint32_t combatId, uint64_t uid, int materialId, bool won);

    // From the screens

    /// Opens the result screen, and forgets the combat.
    void notify_CombatEnd(uint32_t combatId);
    void notify_StopCombatResultSound();
    /// Whether a combat is playing or waits to be played.
    bool hasReadyCombat() const { return !m_records.empty(); }

private:
    void handleCombatResult(const qk::CCombatResult& notice);
    void handleGetCompareListRep(const qk::CAnsGetCompareList& answer);
    void handleFullHPRep(const qk::CAnsblood& answer);
    void handleFullHPRepErr(const qk::CErrorAns& error);

    CombatRecord* findRecord(uint32_t combatId);
    void setCombatType(uint32_t combatId, eCombatType type);
    void setcombatAward(uint32_t combatId, const CombatAwards& awards);
    void runCombat(uint32_t combatId);

    std::map<uint32_t, CombatRecord> m_records;
    /// The combat that was last handed to the playback.
    std::optional<uint32_t> m_playedId;
    SoundHandle m_resultSound = 0;

    // The attack that waits for the versus table; there is none while the target is 0.
    eCombatType mCombatType = COMBAT_TYPE_MISSION;
    uint64_t m_target = 0;
    uint64_t m_extraKey = 0;

    int m_winChance = 0;
    std::vector<CLogicCombatHeroInfo> m_selfHeroes;
    std::vector<CLogicCombatHeroInfo> m_enemyHeroes;
};
