/*
 * Takes a fight from the choice of a target to its result screen. The target is noted while the
 * compare list is fetched, and the answer to that list has the module of the noted type send the
 * attack. The combat arrives on its own and is stored by id; the attack's answer then adds type
 * and awards and opens the playback, and the end of the playback opens the result and erases the
 * record. A nonzero `m_target` means that an attack is waiting, so sending or cancelling it must
 * set the target back to 0.
 */
#include "gamemain/logic/combat/combat_logic.h"

#include "engine/platform/utf8.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/logic/book/book_logic.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/logic/combat/combat_results.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/instance/instance_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/combat.h"
#include "netpackets/messages/records.h"

namespace {

constexpr int kErrorNotEnoughMoney = 2040;

// std::ssize keeps the comparison signed, so an index of -1 gives null instead of being converted
// to a huge unsigned number.
const CLogicCombatHeroInfo* heroAt(const std::vector<CLogicCombatHeroInfo>& heroes, int index) {
    return index >= 0 && index < std::ssize(heroes) ? &heroes[index] : nullptr;
}

}  // namespace

// Items are collected in the order received, while money and exp each hold the last nonzero
// amount. The three checks are independent, so one award may fill several fields.
CombatAwards CombatAwards::from(std::span<const qk::CAward> awards) {
    CombatAwards sorted;
    for (const qk::CAward& award : awards) {
        const qkCAwardDataMap parsed = MiscUtils::parseQKCAward(award, false);
        if (parsed.itemId != 0) sorted.items.push_back({parsed.itemId, parsed.itemCount});
        if (parsed.money != 0) sorted.money = parsed.money;
        // What the parser files under gold is the exp of a combat.
        if (parsed.gold != 0) sorted.exp = parsed.gold;
    }
    return sorted;
}

GameLogic_Combat::GameLogic_Combat() {
    // The combat itself comes unasked, before the answer to the attack, and nobody asks for the healing.
    // Every compare list asked for counts, as one may follow another that was lost; the attack that it leads
    // to holds what a fight holds, so that taps that cross still start one fight.
    dispatcher().registerPacketHandler(this, &GameLogic_Combat::handleCombatResult);
    dispatcher().registerAnswerHandler(this, &GameLogic_Combat::handleGetCompareListRep,
                                       {.refresh = true, .each = true});
    dispatcher().registerPacketHandler(this, &GameLogic_Combat::handleFullHPRep);
    dispatcher().registerErrorMsgHandler(qk::kMsgBlood, this, &GameLogic_Combat::handleFullHPRepErr);
    logInfo("GameLogic_Combat init..ok");
}

void GameLogic_Combat::onEnterGameScene() {
    // With the combat window closed nothing is playing. An empty optional differs from every id,
    // so the next line then erases the whole store. With the window open and 9 playing, a store of
    // 7 and 9 keeps 9, which notify_CombatEnd still has to find.
    if (!windows().isOpenWindow(PWN_COMBAT)) m_playedId.reset();
    std::erase_if(m_records, [this](const auto& stored) { return stored.first != m_playedId; });
    // The fights that the awards waited for will not be played.
    if (m_records.empty()) logic<GameLogic_Hero>().checkShowTwoEggAwardTip();
}

// Before the fight

void GameLogic_Combat::runCombatVSTable(uint64_t target, uint64_t extra, eCombatType type) {
    mCombatType = type;
    // A target of 0 would mean that no attack waits, so the extra key stands in for it: target 0
    // with extra 12 waits as 12. If both are 0, the answer fills the cards and sends no attack.
    m_target = target != 0 ? target : extra;
    m_extraKey = extra;
    sendGetCompareListReq(true);
}

// Uses the type and target noted last. It can also be called with no attack waiting; it then asks
// for target 0, and the answer only renews the cards.
void GameLogic_Combat::sendGetCompareListReq(bool playerWaits) const {
    logWarn("---------uid(%d)----mCombatType(%d)-----", static_cast<uint32_t>(m_target), mCombatType);
    dispatcher().sendMsg(
        qk::CReqGetCompareList{.m_CombatType = static_cast<int16_t>(mCombatType), .m_Id = m_target},
        {.waitedFor = playerWaits});
}

// The lists are emptied before they are filled, so pointers from the two VSTable getters do not
// outlive an answer.
void GameLogic_Combat::handleGetCompareListRep(const qk::CAnsGetCompareList& answer) {
    m_winChance = answer.m_WinChance;
    m_selfHeroes.clear();
    m_enemyHeroes.clear();
    for (const qk::CCompareHeroInfo& card : answer.m_MyHeros) {
        m_selfHeroes.push_back({card.m_HeroID, card.m_Nature, card.m_Level, card.m_Strength});
        logInfo("---~~~----%d,%d,%d,%d---------------", card.m_HeroID, card.m_Nature, card.m_Level,
                card.m_Strength);
    }
    for (const qk::CCompareHeroInfo& card : answer.m_EnemyHeros) {
        m_enemyHeroes.push_back({card.m_HeroID, card.m_Nature, card.m_Level, card.m_Strength});
        logInfo("-------%d,%d,%d,%d---------------", card.m_HeroID, card.m_Nature, card.m_Level,
                card.m_Strength);
    }
    logWarn("handleGetCompareListRep enemy list:%d", m_enemyHeroes.size());

    // The cards are renewed in any case, but only a waiting attack is sent. As sendCombatReq
    // clears the target, a second list that answers the same tap stops here and starts no second
    // fight.
    if (m_target == 0) return;
    // The player has since left that fight for other steps, such as a dialogue of another scenario.
    if (mCombatType == COMBAT_TYPE_MISSION && !logic<GameLogic_Mission>().isFighting()) {
        // Dropped without sending, so that a later compare list does not start the abandoned fight
        // either.
        m_target = 0;
        return;
    }
    windows().closeWindow(PWN_VS_TABLE);
    windows().closeWindow(PWN_MISSION_DIALOG);
    sendCombatReq();
}

// Each module gets the key that its own attack needs: the book rob takes both target and extra
// key, the mission, resist and boss attacks take neither, and the others take the extra key alone.
void GameLogic_Combat::sendCombatReq() {
    switch (mCombatType) {
    case COMBAT_TYPE_MISSION: logic<GameLogic_Mission>().sendCombatReq_impl(); break;
    case COMBAT_TYPE_ENSLAVE: logic<GameLogic_Social>().sendSlaveEnslave(m_extraKey); break;
    case COMBAT_TYPE_ROB_SLAVE: logic<GameLogic_Social>().sendSlaveRobSlave(m_extraKey); break;
    case COMBAT_TYPE_SAVE_SLAVE: logic<GameLogic_Social>().sendSlaveSave(m_extraKey); break;
    case COMBAT_TYPE_RESIST: logic<GameLogic_Social>().sendSlaveResist(); break;
    case COMBAT_TYPE_INSTANCE:
        logic<GameLogic_Instance>().sendInstanceCombatReq(static_cast<int32_t>(m_extraKey));
        break;
    case COMBAT_TYPE_ARENA: arena().sendCombatTargetReq(m_extraKey); break;
    case COMBAT_TYPE_ARENA_REVENGE: arena().sendCombatEnemyReq(m_extraKey); break;
    case COMBAT_TYPE_BOOK_ROB:
        logic<GameLogic_Book>().sendRobFragReq(m_target, static_cast<int32_t>(m_extraKey));
        break;
    case COMBAT_TYPE_BOSS: logic<GameLogic_Boss>().sendCombatBossReq(); break;
    default: break;  // The other types attack without the versus table.
    }
    // Must come after the switch, since the book rob still reads the target there. The type and
    // the extra key stay as they were.
    m_target = 0;
}

// Only the mission module is told of a cancel; for the other types it is enough to clear the
// target.
void GameLogic_Combat::notify_VSTableCancel() {
    if (mCombatType == COMBAT_TYPE_MISSION) logic<GameLogic_Mission>().sendCombatReq_cancel();
    m_target = 0;
}

void GameLogic_Combat::handleFullHPRep(const qk::CAnsblood& answer) {
    logTrace("--------handleFullHPRep(%d,%d)-----------", answer.m_judgeID, answer.m_needmoney);
    // A nonzero id fetches the compare list again, and its answer sends the attack if one waits.
    // With 0 the attack goes out at once, without a new list.
    if (answer.m_judgeID != 0)
        sendGetCompareListReq();
    else
        sendCombatReq();
    if (answer.m_needmoney > 0) ShowTip(TIP_HEALTH_COST, answer.m_needmoney);
}

void GameLogic_Combat::handleFullHPRepErr(const qk::CErrorAns& error) {
    // While the versus table is open the attack is kept, since the player can still decide there.
    // With the table closed nothing else would end the wait, so it is cancelled here.
    if (m_target != 0 && !windows().isOpenWindow(PWN_VS_TABLE)) notify_VSTableCancel();
    if (error.m_stResult.iResultID == kErrorNotEnoughMoney) MsgBox(MSGBOX_MONEY_NOT_ENOUGH);
}

const CLogicCombatHeroInfo* GameLogic_Combat::getVSTableSelfHeroData(int index) const {
    return heroAt(m_selfHeroes, index);
}

const CLogicCombatHeroInfo* GameLogic_Combat::getVSTableEnemyHeroData(int index) const {
    return heroAt(m_enemyHeroes, index);
}

// The store

void GameLogic_Combat::handleCombatResult(const qk::CCombatResult& notice) {
    // The player's own role name becomes the name of camp 1. A combat that arrives again under the
    // same id replaces the record, along with any type, awards or opponent already set on it.
    m_records[notice.m_CombatID] = CombatRecordHelper::convert2Record(notice, hero().getRoleName());
    logInfo(".. insert combat id: %d", notice.m_CombatID);
}

// Adding or erasing other combats leaves this pointer valid, as the store is a std::map; erasing
// this one ends it.
CombatRecord* GameLogic_Combat::findRecord(uint32_t combatId) {
    const auto found = m_records.find(combatId);
    return found == m_records.end() ? nullptr : &found->second;
}

// The order matters: runCombat hands the record to the window, so type and awards have to be in it
// by then.
void GameLogic_Combat::playCombat(uint32_t combatId, eCombatType type, const CombatAwards& awards) {
    setCombatType(combatId, type);
    setcombatAward(combatId, awards);
    runCombat(combatId);
}

void GameLogic_Combat::setCombatType(uint32_t combatId, eCombatType type) {
    if (CombatRecord* record = findRecord(combatId)) record->mCombatType = type;
}

void GameLogic_Combat::setcombatAward(uint32_t combatId, const CombatAwards& awards) {
    CombatRecord* record = findRecord(combatId);
    if (!record) return;
    record->mExp = awards.exp;
    record->mMoney = awards.money;
    record->mItems = awards.items;
    // The min lets the resize only shorten the list; a list below the limit would otherwise be
    // padded with empty items.
    record->mItems.resize(std::min(awards.items.size(), CombatRecord::kMaxItems));
}

void GameLogic_Combat::setCombatAssignSlave(uint32_t combatId, uint64_t uid, std::string_view name, int level,
                                            int opponentSex) {
    CombatRecord* record = findRecord(combatId);
    if (!record) return;
    record->mTargetUid = uid;
    record->mTargetName = engine::utf8::cutToBytes(name, CombatRecord::kMaxNameBytes);
    record->mTargetLevel = level;
    // What `mTargetValue` holds depends on the fight: the opponent's sex here, the material's id
    // in setCombatAssignBookFrag. Readers must tell the two apart by the kind of combat.
    record->mTargetValue = opponentSex;
}

void GameLogic_Combat::setCombatAssignBookFrag(uint32_t combatId, uint64_t uid, int materialId, bool won) {
    CombatRecord* record = findRecord(combatId);
    if (!record) return;
    record->mTargetUid = uid;
    record->mTargetValue = materialId;
    record->mFragmentWon = won;
}

void GameLogic_Combat::runCombat(uint32_t combatId) {
    if (const CombatRecord* record = findRecord(combatId)) {
        // onEnterGameScene spares the record with this id while the combat window is open.
        m_playedId = combatId;
        windows().closeWindow(PWN_LOADING);
        windows().openWindowWith<PWN_COMBAT>(*record);
    }
    // Closed even for an id that is not stored, whereas the loading window is closed only when
    // there is a combat to show.
    windows().closeWindow(PWN_VS_TABLE);
}

// After the fight

void GameLogic_Combat::notify_CombatEnd(uint32_t combatId) {
    const CombatRecord* record = findRecord(combatId);
    if (!record) return;
    // When no result screen opens, the background music is resumed here instead.
    if (!openCombatResult(*record)) sound().resumeBackgroundMusic();
    m_resultSound = sound().playSoundEffect(record->isWon() ? SOUND_COMBAT_WIN : SOUND_COMBAT_LOSE);
    logic<GameLogic_Hero>().checkShowTwoEggAwardTip();
    // Has to follow the last use of `record`, which points into the map. A repeated call for the
    // same id then finds nothing and opens no second result.
    m_records.erase(combatId);
}

void GameLogic_Combat::notify_StopCombatResultSound() {
    if (m_resultSound != 0) sound().stopSoundEffect(m_resultSound);
    // A handle of 0 means that there is no sound to stop, so a second call does nothing.
    m_resultSound = 0;
}
