/*
 * Holds the player's state for the activity list, the free boxes, a timed claim, and the awards
 * for login days and levels. Each of these follows the same path: a send method asks, the info
 * answer replaces the stored state and updates the window, and a claim's answer shows the awards
 * and brings the state up to date, by a new request or from the answer itself. Waiting times
 * arrive relative to now and are stored as wall-clock times. Several answers also set the number
 * of claims that `activities()` holds for an entry.
 */
#include "gamemain/logic/activity/active_logic.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity.h"

namespace {

constexpr TextId kGainedAttainment{356};
constexpr TextId kGainedHealth{358};
constexpr TextId kGainedStamina{359};
constexpr TextId kGainedHealthAndStamina{371};

enum AmountKind { kMoney = 1, kGold = 2, kHealth = 3, kStamina = 4, kAttainment = 6 };
enum BoxType : int16_t { kBoxCB = 1, kBoxSB = 2, kBoxGB = 3 };

int32_t amountOf(const qk::CAward& award) {
    return static_cast<int32_t>(award.m_ItemCount);
}

// An amount of a kind that isn't listed, such as 5, shows nothing.
void showAmount(int kind, int32_t amount) {
    switch (kind) {
    case kMoney: ShowTip(TIP_MONEY, amount); break;
    case kGold: ShowTip(TIP_GOLD, amount); break;
    case kHealth: ShowTip(kGainedHealth, amount); break;
    case kStamina: ShowTip(kGainedStamina, amount); break;
    case kAttainment: ShowTip(kGainedAttainment, amount); break;
    default: break;
    }
}

// Amounts and ingots become tips made from the count, while items, cards and equipment open a
// window that is given the item id.
void showAward(const qk::CAward& award) {
    const int itemId = static_cast<int>(award.m_ItemID);
    switch (award.m_Type) {
    case qk::CAward::kAmount: showAmount(award.m_SubType, amountOf(award)); break;
    case qk::CAward::kOtherItem: windows().openWindow(PWN_AWARD_ITEM, itemId); break;
    case qk::CAward::kCard: windows().openWindow(PWN_AWARD_CARD, itemId); break;
    case qk::CAward::kEquipment: windows().openWindow(PWN_AWARD_EQUIP, itemId); break;
    case qk::CAward::kIngots: ShowTip(TIP_EXTRA_AMOUNT, amountOf(award)); break;
    default: break;
    }
}

/// Each tip replaces the one before, so health and stamina get a last one that names both.
void showOneByOne(std::span<const qk::CAward> awards) {
    int32_t health = 0;
    int32_t stamina = 0;
    for (const qk::CAward& award : awards) {
        showAward(award);
        if (award.m_Type == qk::CAward::kAmount && award.m_SubType == kHealth) health = amountOf(award);
        if (award.m_Type == qk::CAward::kAmount && award.m_SubType == kStamina) stamina = amountOf(award);
    }
    // When only one of the two was given, its own tip has already said it, so no further one is
    // needed.
    if (health != 0 && stamina != 0) ShowTip(kGainedHealthAndStamina, health, stamina);
}

Milestone makeMilestone(int32_t number, std::span<const qk::CAward> awards) {
    Milestone row{.number = number};
    // A row has a fixed number of award slots: awards beyond them are left out, and slots without
    // an award keep their default.
    for (size_t i = 0; i < std::min(awards.size(), row.awards.size()); ++i)
        row.awards[i] = MiscUtils::toAwardItem(awards[i]);
    return row;
}

}  // namespace

// The pairs compare from left to right and false sorts before true, so claimable activities come
// last, running ones just before them and the others first. Two units of equal rank are neither
// before the other, as sorting requires.
bool active_sort_cmp(const ActiveUnit& a, const ActiveUnit& b) {
    const auto rank = [](const ActiveUnit& unit) {
        return std::pair(unit.status == ActiveUnit::kClaimable, unit.status == ActiveUnit::kRunning);
    };
    return rank(a) < rank(b);
}

bool MilestoneTable::isApplied(int number) const {
    // The claimed numbers are stored as bytes, so `number` has to lie in 0 to 255; 257 would be
    // looked up as 1.
    return std::ranges::find(applied, static_cast<uint8_t>(number)) != applied.end();
}

int MilestoneTable::countClaimable(int reached) const {
    // With rows for 3, 5 and 7, a reached value of 5 and 3 already claimed, the result is 1: only
    // the row for 5 is both reached and open.
    return static_cast<int>(std::ranges::count_if(
        rows, [&](const Milestone& row) { return row.number <= reached && !isApplied(row.number); }));
}

GameLogic_Active::GameLogic_Active() {
    using Self = GameLogic_Active;
    PacketDispatcher& net = dispatcher();
    net.registerAnswerHandler(this, &Self::recvActiveListAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetAwardAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::recvActiveBoxInfo, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetActiveBoxAns, {.holds = holding::kAwards});
    // Opening a box has a refusal handler of its own, because a refusal must also end the delay of
    // the soul tip that the request began.
    net.registerErrorMsgHandler(qk::kMsgGetFreeBox, this, &Self::recvGetActiveBoxErr);
    net.registerAnswerHandler(this, &Self::recvGetJiaohuajiInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetJiaohuajiAwardAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::recvLoginDayAwardInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvLoginDayAwardApplyAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::recvLevelAwardInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvLevelAwardApplyAns, {.holds = holding::kAwards});
    logInfo("GameLogic_Active init..ok");
}

// The activity list

const ActiveUnit* GameLogic_Active::getActiveUnitByIdx(size_t index) const {
    // Sorting moves the units and a new answer replaces them, so neither an index nor the pointer
    // stays good for long; the id does, through `getActiveUnitById`.
    return index < mActiveList.size() ? &mActiveList[index] : nullptr;
}

const ActiveUnit* GameLogic_Active::getActiveUnitById(int id) const {
    const auto found = std::ranges::find(mActiveList, id, &ActiveUnit::activeId);
    return found != mActiveList.end() ? &*found : nullptr;
}

bool GameLogic_Active::sendActiveListReq() {
    return dispatcher().sendMsg(qk::CReqGetActiveInfo{});
}

void GameLogic_Active::recvActiveListAns(const qk::CAnsGetActiveInfo& answer) {
    // Read once, so that all units count from the same moment. With a clock of 1000, a start in 60
    // and an end in 3600 are stored as 1060 and 4600, which stay valid as time passes.
    const int64_t now = engine::wallTime();
    mActiveList.clear();
    for (const qk::CActiveDoneInfo& active : answer.m_Active) {
        logInfo("recvActiveListAns Active : %d  state : %d begintime : %d end time : %d", active.m_ActiveID,
                active.m_ActiveStatus, active.m_ToStartTime, active.m_ToEndTime);
        mActiveList.push_back({.activeId = active.m_ActiveID,
                               .activeType = active.m_ActiveType,
                               .title = active.m_Title.Get(),
                               .introduce = active.m_Introduce.Get(),
                               .beginTime = now + active.m_ToStartTime,
                               .endTime = now + active.m_ToEndTime,
                               .status = active.m_ActiveStatus,
                               .haveDone = active.m_HaveDone,
                               .target = active.m_Target,
                               .award = active.m_Award});
    }
    logInfo("recvActiveListAns total : %d", mActiveList.size());
    showActiveList();
}

bool GameLogic_Active::sendGetAwardReq(int activeId, int type) {
    return dispatcher().sendMsg(qk::CReqGetActiveAward{.m_Type = type, .m_ActiveID = activeId});
}

void GameLogic_Active::recvGetAwardAns(const qk::CAnsGetActiveAward& answer) {
    for (ActiveUnit& unit : mActiveList) {
        // Sets the status at once, so that the list drawn below is already right while the full
        // list is being asked for again.
        if (unit.activeId == answer.m_ActiveID) unit.status = answer.m_Status;
    }
    showOneByOne(answer.m_Awards);
    showActiveList();
    sendActiveListReq();
}

void GameLogic_Active::showActiveList() {
    // A stable sort keeps the existing order among units of equal rank, so repeated calls don't
    // shuffle them.
    std::ranges::stable_sort(mActiveList, active_sort_cmp);
    windows().updateWindow(PWN_ACTIVE);
}

// The free boxes

int GameLogic_Active::getActiveBoxRemainCnt(int box) const {
    constexpr int kLargestDigit = 9;
    // The count is limited to one digit: 12 gives 9, and a negative number gives 0. `box` is used
    // as an index without a check, so it has to be 0 to 2.
    return std::clamp(mBoxRemain[box], 0, kLargestDigit);
}

bool GameLogic_Active::sendActiveBoxInfo() {
    return dispatcher().sendMsg(qk::CReqGetFreeBStatus{});
}

void GameLogic_Active::recvActiveBoxInfo(const qk::CAnsGetFreeBStatus& answer) {
    const int64_t now = engine::wallTime();
    // Both arrays are in the order GB, SB, CB, the order in which `sendGetActiveBoxReq` numbers
    // the boxes. Only CB takes its remaining count from the answer; the other two get a fixed 1.
    mBoxRemain = {1, 1, answer.m_CBLastTimes};
    mBoxReadyTime = {now + answer.m_GBCDTime, now + answer.m_SBCDTime, now + answer.m_CBCDTime};
    logInfo("active box info. remain cnt : %d  read time : %d %d %d", answer.m_CBLastTimes, answer.m_GBCDTime,
            answer.m_SBCDTime, answer.m_CBCDTime);
    windows().updateWindow(PWN_ACTIVE_BOX);
}

bool GameLogic_Active::sendGetActiveBoxReq(int box) {
    // The screen's box numbers run against the server's types: 0 becomes 3, 1 becomes 2, and any
    // other number becomes 1.
    const BoxType type = box == 0 ? kBoxGB : box == 1 ? kBoxSB : kBoxCB;
    if (!dispatcher().sendMsg(qk::CReqGetFreeBox{.m_BoxType = type})) return false;
    // Set only once the request has gone out: an unsent one brings no refusal, so
    // `recvGetActiveBoxErr` would never end the delay.
    logic<GameLogic_PromoteQuality>().setDelaySoulTip(true);
    return true;
}

void GameLogic_Active::recvGetActiveBoxErr(const qk::CErrorAns& refusal) {
    logic<GameLogic_PromoteQuality>().endSoulTipDelay();
    showServerError(refusal.m_stResult.iResultID);
}

void GameLogic_Active::recvGetActiveBoxAns(const qk::CAnsGetFreeBox& answer) {
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    // The first award is read for the log only, and an empty list has no element 0.
    if (!answer.m_Awards.empty()) {
        const qk::CAward& first = answer.m_Awards[0];
        logInfo("Active box award %d %d %d %d", first.m_Type, first.m_SubType, first.m_ItemID,
                amountOf(first));
    }
    // Opening a box changes its count or waiting time, which this answer isn't used for, so the
    // box state is asked for again.
    sendActiveBoxInfo();
    activities().sendAllActivesReq(false);
}

// The timed claim

bool GameLogic_Active::sendGetJiaohuajiInfoReq() {
    return dispatcher().sendMsg(qk::CReqGetChickenStatus{});
}

void GameLogic_Active::recvGetJiaohuajiInfoAns(const qk::CAnsGetChikenStatus& answer) {
    const int64_t now = engine::wallTime();
    mJiaohuajiBegin = now + answer.m_ToStartTime;
    mJiaohuajiEnd = now + answer.m_ToEndTime;
    mJiaohuajiHadGet = answer.m_HadGet != 0;
    logInfo("recvGetJiaohuajiInfoAns. begintime : %d  . entime : %d . hadget : %d", answer.m_ToStartTime,
            answer.m_ToEndTime, answer.m_HadGet);
    windows().updateWindow(PWN_JIAOHUAJI);
}

bool GameLogic_Active::sendGetJiaohuajiAwardReq() {
    return dispatcher().sendMsg(qk::CReqGetChickenAward{});
}

void GameLogic_Active::recvGetJiaohuajiAwardAns(const qk::CAnsGetChickenAward& answer) {
    MiscUtils::showQKCAwardListDetail(answer.m_Awards, MiscUtils::AWARD_SHOW_TIP, false);
    // Marks the claim as taken without waiting; the answer to the request below then overwrites
    // the flag and both times with the server's values.
    mJiaohuajiHadGet = true;
    sendGetJiaohuajiInfoReq();
    activities().setActiveNumById(ACTIVE_ID_JIAOHUAJI, 0);
}

// Login days

bool GameLogic_Active::sendLoginDayAwardInfoReq() {
    return dispatcher().sendMsg(qk::CReqLoginDayAwardInfo{});
}

void GameLogic_Active::recvLoginDayAwardInfoAns(const qk::CAnsLoginDayAwardInfo& answer) {
    mLoginDayTotal = answer.m_LoginDayTotal;
    logInfo("LoginDayAwardInfo total: %d", mLoginDayTotal);
    // Replaces the whole table, rows included. The loop below only appends, so without this each
    // refresh would list every milestone once more.
    mLoginDayAwards = {.rows = {}, .applied = {answer.m_ApplyDayMap.begin(), answer.m_ApplyDayMap.end()}};
    for (const uint8_t day : answer.m_ApplyDayMap) logInfo("LoginDayAwardApplyMap day: %d", day);
    for (const auto& row : answer.m_CfgAward)
        mLoginDayAwards.rows.push_back(makeMilestone(row.DayCount, row.Award));
    showLoginDays();
}

bool GameLogic_Active::sendLoginDayAwardApplyReq(int day) {
    return dispatcher().sendMsg(qk::CReqLoginDayAwardApply{.m_ApplyDay = day});
}

void GameLogic_Active::recvLoginDayAwardApplyAns(const qk::CAnsLoginDayAwardApply& answer) {
    // The answer to a claim renews only the claimed days. The rows and the day total stay from the
    // last info answer, which therefore has to come first for the count to be right.
    mLoginDayAwards.applied.assign(answer.m_ApplyDayMap.begin(), answer.m_ApplyDayMap.end());
    MiscUtils::showQKCAwardListDetail(answer.m_Award);
    showLoginDays();
}

void GameLogic_Active::showLoginDays() const {
    // Called after info and claim answers alike, since either can change the count: with rows for
    // 2 and 4 and a total of 4, claiming 2 lowers it from 2 to 1.
    activities().setActiveNumById(ACTIVE_ID_LOGIN_DAY_AWARD, mLoginDayAwards.countClaimable(mLoginDayTotal));
    windows().updateWindow(PWN_LOGIN_DAY_AWARD);
}

// Levels

bool GameLogic_Active::sendLevelAwardInfoReq() {
    return dispatcher().sendMsg(qk::CReqLevelAwardInfo{});
}

void GameLogic_Active::recvLevelAwardInfoAns(const qk::CAnsLevelAwardInfo& answer) {
    // Replaced as a whole, as for the login days, but without a reached value: `showLevels` takes
    // that from the hero.
    mLevelAwards = {.rows = {}, .applied = {answer.m_ApplyLevMap.begin(), answer.m_ApplyLevMap.end()}};
    for (const uint8_t level : answer.m_ApplyLevMap) logInfo("LevelAwardApplyMap level: %d", level);
    for (const auto& row : answer.m_CfgAward)
        mLevelAwards.rows.push_back(makeMilestone(row.Level, row.Award));
    showLevels();
}

bool GameLogic_Active::sendLevelAwardApplyReq(int level) {
    return dispatcher().sendMsg(qk::CReqLevelAwardApply{.m_ApplyLevel = level});
}

void GameLogic_Active::recvLevelAwardApplyAns(const qk::CAnsLevelAwardApply& answer) {
    // The claimed levels are replaced by the server's full list rather than added to, so the level
    // just claimed needs no separate entry here.
    mLevelAwards.applied.assign(answer.m_ApplyLevMap.begin(), answer.m_ApplyLevMap.end());
    MiscUtils::showQKCAwardListDetail(answer.m_Award);
    showLevels();
}

void GameLogic_Active::showLevels() const {
    // The role level is read at the time of the call and not stored, so the count goes by the
    // level the hero has at that moment.
    activities().setActiveNumById(ACTIVE_ID_LEVEL_AWARD, mLevelAwards.countClaimable(hero().getRoleLevel()));
    windows().updateWindow(PWN_LEVEL_AWARD);
}

// Drops everything from the previous session, so that no activity, waiting time or claim of
// another role remains. Nothing is requested here; the state stays empty until the info answers
// come in.
void GameLogic_Active::onEnterGameScene() {
    mActiveList.clear();
    mBoxRemain = {};
    mBoxReadyTime = {};
    mJiaohuajiBegin = 0;
    mJiaohuajiEnd = 0;
    mJiaohuajiHadGet = false;
    mLoginDayAwards = {};
    mLoginDayTotal = 0;
    mLevelAwards = {};
}
