#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamemain/logic/arena/rank_award.h"
#include "gamemain/shared/award_item.h"

/// The activities whose pending counts the client itself sets. All other ids are the server's business.
enum ActiveId : int32_t {
    ACTIVE_ID_LOGIN_DAY_AWARD = 23,
    ACTIVE_ID_LEVEL_AWARD = 24,
    ACTIVE_ID_JIAOHUAJI = 25,
    ACTIVE_ID_FIRST_RECHARGE = 26,
    ACTIVE_ID_ATHLETICS = 27,
    ACTIVE_ID_GUAGUALE = 29,
    ACTIVE_ID_SHOOT = 39,
    ACTIVE_ID_EGG = 40,
    ACTIVE_ID_SEVEN_DAY = 41,
    ACTIVE_ID_KICKBACK = 42,
};

/// Picks the window that an entry of the bar opens.
enum ActiveType : int32_t {
    ACTIVE_TYPE_WORLD_BOSS = 1,
    ACTIVE_TYPE_GUESS = 2,
    ACTIVE_TYPE_EXCHANGE = 3,
    ACTIVE_TYPE_LOGIN_DAY_AWARD = 4,
    ACTIVE_TYPE_LEVEL_AWARD = 5,
    ACTIVE_TYPE_FREE_BOX = 6,
    ACTIVE_TYPE_JIAOHUAJI = 7,
    ACTIVE_TYPE_FIRST_RECHARGE = 8,
    ACTIVE_TYPE_ATHLETICS = 9,
    ACTIVE_TYPE_DOUBLE_ONE = 10,
    ACTIVE_TYPE_GUAGUALE = 11,
    ACTIVE_TYPE_SHOOT = 12,
    ACTIVE_TYPE_EGG = 13,
    ACTIVE_TYPE_SEVEN_DAY = 14,
    ACTIVE_TYPE_KICKBACK = 15,
};

/// What the bar is opened with, besides the id of an activity to select.
/// `ACTIVE_BAR_LIST_ONLY` shows the list anew and leaves the selected activity's screen as it is.
enum ActiveBarMode : int {
    ACTIVE_BAR_KEEP_SELECTION = -1,
    ACTIVE_BAR_AS_CLICKED = -2,
    ACTIVE_BAR_LIST_ONLY = -3
};

/// One entry of the bar.
struct sActiveInfo {
    int32_t id = 0;
    int32_t type = 0;
    int32_t position = 0;
    std::string name;
    int32_t count = 0;  ///< what waits for the player; never below 0
    int64_t nextRefreshTime = 0;
};

using sItemData = AwardItem;

// Collect and exchange

/// One thing that an exchange asks for.
struct sExchangeUnit {
    int32_t itemId = 0;
    int32_t current = 0;
    int32_t needed = 0;

    bool isMet() const { return current >= needed; }
};

struct sExchangeItem {
    int32_t collectId = 0;
    int32_t timesLeft = 0;
    sItemData award;
    std::vector<sExchangeUnit> conditions;

    bool canExchange() const {
        return timesLeft > 0 && std::ranges::all_of(conditions, &sExchangeUnit::isMet);
    }
};

struct sExchangeActiveData {
    /// An event that is further from its end than this is not counted down.
    static constexpr int64_t kLongestCountdown = 30 * 24 * 60 * 60 - 1;

    int32_t position = 0;  ///< of its entry on the bar
    std::string title;
    std::string description;
    std::string remark;
    int64_t endTime = 0;
    std::vector<sExchangeItem> entries;
};

// First recharge

enum FirstRechargeStatus : int {
    FIRST_RECHARGE_NOT_YET = 0,
    FIRST_RECHARGE_WAITING = 1,
    FIRST_RECHARGE_TAKEN = 2,
    FIRST_RECHARGE_UNKNOWN = 3,
};

// Athletics: the daily award for the arena rank

enum AthleticsState : uint8_t {
    ATHLETICS_UNSETTLED = 0,
    ATHLETICS_TAKEN = 1,
    ATHLETICS_CLAIMABLE = 2,
    ATHLETICS_LOCKED = 3,
};

struct sAthleticsSortData {
    std::string activeTime;  ///< the period, as a text to show
    int64_t settlementTime = 0;
    int32_t currentRank = 0;
    int32_t lastRank = 0;
    AthleticsState state = ATHLETICS_UNSETTLED;
    AwardList awards;
};

using AthleticsSortAward = ArenaRankAward;

// Seven-day cards

struct sTurnCardUnit {
    sItemData award;
    bool turned = false;
};

/// What `PWN_SEVEN_DAY` is opened with.
enum SevenDayMode : int { SEVEN_DAY_REFRESH = 0, SEVEN_DAY_SHUFFLE = 1 };

// Shooting

struct sShootCardUnit {
    int16_t cardId = 0;
    bool hit = false;
};

/// What `PWN_SHOOT_MAIN` is opened with.
enum ShootMode : int {
    SHOOT_SHOW_TARGETS = 0,
    SHOOT_SHOW_SHOTS = 1,
    SHOOT_SHOW_POOL = 2,
    SHOOT_SHOW_ALL = 3,
    SHOOT_FIRE = 4,  ///< at the target that was touched last
};

/// A shot's award; handing it over starts its show.
template <>
struct WindowRecord<PWN_SHOOT_MAIN> : RecordIs<sItemData> {};

// Red packets

/// The rebate of one day.
struct sKickbackUnit {
    static constexpr int kDays = 12;

    // Unsigned, as the server sends them.
    uint32_t gold = 0;
    uint32_t money = 0;
    int32_t date = 0;  ///< yyyymmdd
    bool taken = false;
};
