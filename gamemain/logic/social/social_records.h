#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamemain/ui/window_record.h"

// What the social module hands to its screens. Times are seconds since the epoch.

/// A player's part in master and slave.
enum SocialState : int { SOCIAL_STATE_FREE = 0, SOCIAL_STATE_SLAVE = 1, SOCIAL_STATE_OWNER = 2 };

/// What every list and card shows of another player.
struct PlayerProfile {
    uint64_t uid = 0;
    std::string name = {};
    int32_t level = 0;
    int32_t sex = 0;
    int32_t iconIndex = 0;
};

/// One entry of the player lists.
struct PVPPlayerListUnit : PlayerProfile {
    SocialState relation = SOCIAL_STATE_FREE;
    int32_t sword = 0;

    // Known only once the player's detail has come.
    int32_t slaveCount = 0;  ///< -1 when the detail named none.
    PlayerProfile owner = {};
    int32_t vipLevel = 0;
};

/// One of the player's own slaves.
struct SlaveUnit : PlayerProfile {
    int64_t releaseTime = 0;
    int32_t taxHolding = 0;
    int64_t nextTaxTime = 0;
    int64_t protectEnd = 0;
    int64_t teachReadyTime = 0;
};

using TargetSlave = PlayerProfile;

/// The slaves of another owner.
struct TargetSlaveList {
    std::vector<TargetSlave> slaves = {};
    std::string ownerName = {};
    uint64_t ownerUid = 0;
};

struct MainTaxOffer {
    int32_t silver = 0;
    int32_t attain = 0;
};

struct SlaveTaxOffer {
    std::string name;
    int32_t level = 0;
    int32_t silver = 0;
    int32_t remainingSeconds = 0;  ///< 0: it can be collected.
    int64_t endTime = 0;
};

// The arguments that the screens are opened with.
enum PvpPage : int { PVP_PAGE_RECOMMEND = 0, PVP_PAGE_SEARCH = 1, PVP_PAGE_FOLLOW = 2 };
enum TeachMode : int { TEACH_MODE_TEACH = 0, TEACH_MODE_FLATTER = 1 };
enum WorshipMode : int { WORSHIP_ALLOWED = 0, WORSHIP_USED_UP = 1 };

template <>
struct WindowRecord<PWN_PLAYER_DETAIL> : RecordIs<PVPPlayerListUnit> {};
template <>
struct WindowRecord<PWN_SLAVE_DETAIL> : RecordIs<SlaveUnit> {};
template <>
struct WindowRecord<PWN_TARGET_SLAVE_LIST> : RecordIs<TargetSlaveList> {};
template <>
struct WindowRecord<PWN_TAX_RES_MAIN> : RecordIs<MainTaxOffer> {};
template <>
struct WindowRecord<PWN_TAX_RES_SLAVE> : RecordIs<SlaveTaxOffer> {};
/// The uid of the slave to teach.
template <>
struct WindowRecord<PWN_TEACH_TIP> : RecordIs<uint64_t> {};
