/*
 * Holds the player's profile and story progress, filled from the player-data answer and then
 * changed through setters. `initHeroData` sets the profile, then the storage, then the sorted
 * views, and refreshes windows last, so that they read finished data. Scores and extra award
 * states are byte lists that grow when written; reading past their end gives 0.
 */
#include "gamemain/data/hero.h"

#include <algorithm>

#include "engine/platform/utf8.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/player_data.h"

namespace {

constexpr size_t kRoleNameBytes = 39;
constexpr int kLeastHealthMax = 200;
constexpr int kLeastStaminaMax = 5;
/// A role above level 1 has at least this much experience.
constexpr int kLeastPlausibleExp = 10;
/// Bounds the lists that grow with a chapter number from the server.
constexpr int kMaxChapter = 65535;

bool isGrade(int grade) {
    return grade >= 0 && grade < Hero::kGrades;
}

/// -1 for a chapter or scenario below 1.
int64_t scoreIndex(int chapter, int scenario) {
    if (chapter < 1 || scenario < 1) return -1;
    // Chapter 2, scenario 3 gives 1 * 10 + 2 = 12. Scenario 11 of chapter 1 gives 10, the same
    // place as chapter 2, scenario 1. The 64-bit product cannot overflow for any int.
    return int64_t{chapter - 1} * Hero::kScenariosPerChapter + (scenario - 1);
}

int byteAt(const std::vector<uint8_t>& bytes, int64_t index) {
    // Also turns the -1 of `scoreIndex` into 0.
    return index >= 0 && index < std::ssize(bytes) ? bytes[static_cast<size_t>(index)] : 0;
}

// The index must not be negative, as the cast would make it huge; callers check it and its upper
// bound first. Skipped places are filled with 0, which reads the same as never written.
void storeByte(std::vector<uint8_t>& bytes, int64_t index, uint8_t value) {
    const auto at = static_cast<size_t>(index);
    if (at >= bytes.size()) bytes.resize(at + 1);
    bytes[at] = value;
}

}  // namespace

void Hero::clean() {
    m_profile = {};
    m_story = {};
    cleanStorage();
}

void Hero::initHeroData(const qk::CAnsGetMineInfo& data) {
    initProfile(data.m_BaseData);
    logInfo(".. 1 player mission data mapno:%d chapter:%d scenario:%d step:%d bgid:%d", m_story.map,
            m_story.chapter, m_story.scenario, m_story.step, m_story.backgroundId);
    logInfo(".. hero data name:%s sex:%d level:%d health:%d exp:%d", m_profile.name, m_sex, m_profile.level,
            m_profile.health, m_profile.exp);
    initStorage(data);
    // The views are copies of the entries, so they are rebuilt only after the storage is filled.
    updateSortInv();
    windows().updateWindow(PWN_HERO_BAR);
    windows().updateWindow(PWN_MAIN_MISSION_INFO);
}

void Hero::initProfile(const qk::CBaseUserData& base) {
    m_profile.uid = base.m_Uid;
    m_profile.iconIndex = base.m_IconIdx;
    m_profile.name = engine::utf8::cutToBytes(base.m_NickName, kRoleNameBytes);
    m_profile.level = base.m_Level;
    m_profile.vip = base.m_VipLevel;
    m_profile.exp = base.m_Exp;
    m_profile.money = static_cast<uint64_t>(int64_t{base.m_Silver});
    m_profile.gold = base.m_Gold;
    m_profile.souls = {base.m_BlueSoul, base.m_PurpleSoul, base.m_OrangleSoul};
    // The maximum is reset before `setEnergy`, which can only raise it; otherwise an earlier,
    // higher maximum would remain. Health 120 leaves it at 200, and 350 raises it to 350.
    m_profile.healthMax = kLeastHealthMax;
    setEnergy(base.m_Energy);
    // The same order as for health: stamina 3 leaves the maximum at 5, and 8 raises it to 8.
    m_profile.staminaMax = kLeastStaminaMax;
    setToken(base.m_Token);
    m_sex = base.m_Sex;
    m_recharge = base.m_Recharge;
    m_frozenEndTime = base.m_FrozenEndTime;
    m_maxSlaves = base.m_MaxSlaves;

    m_story.map = base.m_TaskMap;
    m_story.chapter = base.m_TaskPos;
    m_story.scenario = base.m_TaskSubPos;
    m_story.step = base.m_TaskStep;
    m_story.backgroundId = base.m_TaskBackgroundID;
    // The position at normal difficulty starts out equal to the story position, but
    // `setMissionPassInfo` later moves only the latter.
    setNormalMissionChapterNo(m_story.chapter, m_story.scenario);
    // The first byte belongs to chapter 1, matching the `chapter - 1` in the getter and setter.
    m_story.extraAwardStates.assign(base.m_taskExAwardReceived.begin(), base.m_taskExAwardReceived.end());
}

void Hero::setExp(int exp) {
    // An implausible value is only logged; it is still stored.
    if (m_profile.level > 1 && exp < kLeastPlausibleExp)
        logError("**** wrong exp value:%d .curr level:%d", exp, m_profile.level);
    m_profile.exp = exp;
}

void Hero::setEnergy(int health) {
    m_profile.health = std::max(health, 0);
    m_profile.healthMax = std::max(m_profile.healthMax, m_profile.health);
}

void Hero::setToken(int stamina) {
    m_profile.stamina = stamina;
    m_profile.staminaMax = std::max(m_profile.staminaMax, stamina);
}

int Hero::getCardSoul(eSoulGrade grade) const {
    return isGrade(grade) ? m_profile.souls[grade] : 0;
}

void Hero::setCardSoul(eSoulGrade grade, int count) {
    if (isGrade(grade))
        m_profile.souls[grade] = count;
    else
        logError("*** wrong card soul type : %d  %d", grade, count);
}

int Hero::getVitalityNum(eVitalityType grade) const {
    return isGrade(grade) ? m_profile.pills[grade] : -1;
}

void Hero::setVitalityNum(eVitalityType grade, int count) {
    if (isGrade(grade) && count >= 0) m_profile.pills[grade] = count;
}

int Hero::getStoneNum(eVitalityType grade) const {
    return isGrade(grade) ? m_profile.stones[grade] : -1;
}

void Hero::setStoneNum(eVitalityType grade, int count) {
    if (isGrade(grade) && count >= 0) m_profile.stones[grade] = count;
}

void Hero::setMissionPassInfo(int map, int chapter, int scenario, int step, int backgroundId) {
    logInfo("-----------setMissionPassInfo(chapter : %d,scenario:%d,bgid:%d)---------", chapter, scenario,
            backgroundId);
    m_story.map = map;
    m_story.chapter = chapter;
    m_story.scenario = scenario;
    m_story.step = step;
    if (backgroundId != 0) m_story.backgroundId = backgroundId;
    // The windows are refreshed after all fields are set, since they read them from here.
    windows().updateWindow(PWN_MAIN_BACK);
    windows().updateWindow(PWN_MISSION_CHAPTER_LIST);
}

void Hero::setNormalMissionChapterNo(int chapter, int scenario) {
    m_story.normalChapter = chapter;
    m_story.normalScenario = scenario;
}

int Hero::getNormalMissionInfo() const {
    // Chapter 3, scenario 4 gives 34. The sum is built in 64 bits and then fitted into an int.
    return saturate(int64_t{m_story.normalChapter} * kScenariosPerChapter + m_story.normalScenario);
}

int Hero::getMissionScore(int chapter, int scenario) const {
    return byteAt(m_story.scores, scoreIndex(chapter, scenario));
}

void Hero::setMissionScore(int chapter, int scenario, uint8_t score) {
    const int64_t index = scoreIndex(chapter, scenario);
    // The bound is on the index, not on the scenario, so a scenario above 10 still passes. The
    // largest index is 65534 * 10 + 9 = 655349, which caps the list at 655350 bytes.
    if (index >= 0 && index <= scoreIndex(kMaxChapter, kScenariosPerChapter))
        storeByte(m_story.scores, index, score);
}

int Hero::getMissionExAwardState(int chapter) const {
    // Widened before the subtraction, so that the smallest int cannot overflow.
    return byteAt(m_story.extraAwardStates, int64_t{chapter} - 1);
}

void Hero::setMissionExAwardState(int chapter, uint8_t state) {
    // The check also keeps the list within 65535 bytes.
    if (chapter >= 1 && chapter <= kMaxChapter) storeByte(m_story.extraAwardStates, chapter - 1, state);
}

int Hero::getCustomData(int slot) const {
    return slot >= 0 && slot < kCustomDataSlots ? m_profile.customData[slot] : 0;
}

void Hero::setCustomData(int slot, int value, bool send) {
    if (slot >= 0 && slot < kCustomDataSlots) {
        // Stored before sending, because the request is given no values of its own.
        m_profile.customData[slot] = value;
        if (send) logic<GameLogic_Hero>().sendSetCustomDataReq();
    }
    // Set even when the slot is out of range, so any call marks the data as received; `clean`
    // resets the mark with the profile.
    m_profile.hasCustomData = true;
}
