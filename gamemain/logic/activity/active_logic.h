#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamemain/logic/game_logic.h"
#include "gamemain/shared/award_item.h"

namespace qk {
struct CAnsGetActiveAward;
struct CAnsGetActiveInfo;
struct CAnsGetChickenAward;
struct CAnsGetChikenStatus;
struct CAnsGetFreeBox;
struct CAnsGetFreeBStatus;
struct CAnsLevelAwardApply;
struct CAnsLevelAwardInfo;
struct CAnsLoginDayAwardApply;
struct CAnsLoginDayAwardInfo;
struct CErrorAns;
}  // namespace qk

/// One activity of the list, with the player's progress.
struct ActiveUnit {
    enum Status : int32_t { kWaiting = 1, kClaimable = 2, kClaimed = 3, kOver = 4, kRunning = 5 };

    int32_t activeId = 0;
    int32_t activeType = 0;
    std::string title;
    std::string introduce;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t status = 0;
    int32_t haveDone = 0;
    int32_t target = 0;
    int32_t award = 0;
};

/// The order of the list: the running activities come after all others, and the claimable ones last.
bool active_sort_cmp(const ActiveUnit& a, const ActiveUnit& b);

/// What is given for reaching a number of login days, or a level.
struct Milestone {
    static constexpr int kAwards = 3;

    int32_t number = 0;
    std::array<AwardItem, kAwards> awards{};  ///< item 0 is an empty slot
};
using LoginDayAwardUnit = Milestone;
using LevelAwardUnit = Milestone;

struct MilestoneTable {
    /// Null beyond the last row.
    const Milestone* rowAt(size_t index) const { return index < rows.size() ? &rows[index] : nullptr; }
    /// The server lists claims as bytes, so only the low 8 bits count.
    bool isApplied(int number) const;
    int countClaimable(int reached) const;

    std::vector<Milestone> rows;
    std::vector<uint8_t> applied;
};

/// The activity list, the free boxes, the timed claim, and the awards for login days and levels. Times are
/// seconds since the epoch. Nothing is cleared at a logout: each answer replaces its own part.
class GameLogic_Active : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_ACTIVE;
    static constexpr int kBoxes = 3;
    /// The one box of which there is a limited number.
    static constexpr int kCountedBox = 2;

    GameLogic_Active();
    void onEnterGameScene() override;

    // The activity list

    bool sendActiveListReq();
    bool sendGetAwardReq(int activeId, int type);
    size_t getActiveTableCount() const { return mActiveList.size(); }
    /// Both are null without such an entry.
    const ActiveUnit* getActiveUnitByIdx(size_t index) const;
    const ActiveUnit* getActiveUnitById(int id) const;

    // The free boxes; `box` is below `kBoxes`

    bool sendActiveBoxInfo();
    bool sendGetActiveBoxReq(int box);
    /// Always a single digit.
    int getActiveBoxRemainCnt(int box) const;
    int64_t getActiveBoxReadyTime(int box) const { return mBoxReadyTime[box]; }

    // The timed claim

    bool sendGetJiaohuajiInfoReq();
    bool sendGetJiaohuajiAwardReq();
    int64_t getJiaohuajiBeginTime() const { return mJiaohuajiBegin; }
    int64_t getJiaohuajiEndTime() const { return mJiaohuajiEnd; }
    bool getJiaohuajiGetEnable() const { return !mJiaohuajiHadGet; }

    // Login days

    bool sendLoginDayAwardInfoReq();
    bool sendLoginDayAwardApplyReq(int day);
    size_t getLoginDayAwardTableSize() const { return mLoginDayAwards.rows.size(); }
    const LoginDayAwardUnit* getLoginDayAwardUnitByIdx(size_t i) const { return mLoginDayAwards.rowAt(i); }
    int getLoginDayTotal() const { return mLoginDayTotal; }
    bool isLoginDayAwardApplied(int day) const { return mLoginDayAwards.isApplied(day); }

    // Levels

    bool sendLevelAwardInfoReq();
    bool sendLevelAwardApplyReq(int level);
    size_t getLevelAwardTableSize() const { return mLevelAwards.rows.size(); }
    const LevelAwardUnit* getLevelAwardUnitByIdx(size_t index) const { return mLevelAwards.rowAt(index); }
    bool isLevelAwardApplied(int level) const { return mLevelAwards.isApplied(level); }

private:
    void recvActiveListAns(const qk::CAnsGetActiveInfo& answer);
    void recvGetAwardAns(const qk::CAnsGetActiveAward& answer);
    void recvActiveBoxInfo(const qk::CAnsGetFreeBStatus& answer);
    void recvGetActiveBoxAns(const qk::CAnsGetFreeBox& answer);
    void recvGetActiveBoxErr(const qk::CErrorAns& refusal);
    void recvGetJiaohuajiInfoAns(const qk::CAnsGetChikenStatus& answer);
    void recvGetJiaohuajiAwardAns(const qk::CAnsGetChickenAward& answer);
    void recvLoginDayAwardInfoAns(const qk::CAnsLoginDayAwardInfo& answer);
    void recvLoginDayAwardApplyAns(const qk::CAnsLoginDayAwardApply& answer);
    void recvLevelAwardInfoAns(const qk::CAnsLevelAwardInfo& answer);
    void recvLevelAwardApplyAns(const qk::CAnsLevelAwardApply& answer);

    void showActiveList();
    void showLoginDays() const;
    void showLevels() const;

    std::vector<ActiveUnit> mActiveList;
    std::array<int32_t, kBoxes> mBoxRemain{};
    std::array<int64_t, kBoxes> mBoxReadyTime{};
    int64_t mJiaohuajiBegin = 0;
    int64_t mJiaohuajiEnd = 0;
    bool mJiaohuajiHadGet = false;
    MilestoneTable mLoginDayAwards;
    int mLoginDayTotal = 0;
    MilestoneTable mLevelAwards;
};
