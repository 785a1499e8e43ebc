#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/social/social_records.h"
#include "gamemain/ui/timing.h"

namespace qk {
struct CAnsAddSlave;
struct CAnsCancleAttention;
struct CAnsCollectMainTaxes;
struct CAnsCollectOneKeyTaxes;
struct CAnsCollectSlaveTax;
struct CAnsFlatterOwner;
struct CAnsGetAttentionUsers;
struct CAnsGetOwnerInfo;
struct CAnsGetOwnerSlaveList;
struct CAnsGetPVPDetail;
struct CAnsGetPVPListByFuzzyNickName;
struct CAnsGetPVPRecommendList;
struct CAnsGetSlaveCostGold;
struct CAnsGetSlaveTaxInfo;
struct CAnsGetTaxInfo;
struct CAnsGetWorshipInfo;
struct CAnsInSocialInter;
struct CAnsInTaxInterface;
struct CAnsPayAttention;
struct CAnsPointSlave;
struct CAnsPunishSlave;
struct CAnsReactOwner;
struct CAnsReleaseSlave;
struct CAnsRobSlave;
struct CAnsSaveSlave;
struct CAnsSlaveEscape;
struct CAnsSlaveList;
struct CAnsSlaveOwnerInfo;
struct CAnsUseGoldRob;
struct CAnsUseGoldSave;
struct CAnsWorship;
struct CErrorAns;
}  // namespace qk

/// Other players: the lists in which they are found, master and slave, and the taxes and worship of an owner.
/// Only answers change its state; nothing expires by itself. A pointer into a list lasts until the next
/// answer or the next request for a detail, and is null for an index past the end or an unknown uid.
class GameLogic_Social : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_SOCIAL;
    using PlayerList = std::vector<PVPPlayerListUnit>;

    /// What gold can buy.
    enum SlaveOperateType : int { SOT_PUNISH = 1, SOT_SAVE = 2, SOT_ROB = 3, SOT_ESCAPE = 4 };

    GameLogic_Social();
    void onEnterGameScene() override;

    static SocialState servSStatusToClient(int32_t status);

    /// Chooses the title of the award list: 1 to 3 while a teaching waits for its answer, 11 to 13 for a
    /// flattery, else 0.
    int getAwardFlag() const { return m_awardFlag; }
    void setAwardFlag(int flag) { m_awardFlag = flag; }

    // Player lists

    /// `waited`: the player asked for it and sees nothing of it before its answer.
    void refreshPVPRecommendList(bool waited = false);
    /// Each page replaces the list; there are five.
    void reqPVPRecommendListNextPage();
    void sendPVPSearchPlayerByName(std::string_view name);
    void sendFollowListReq();
    void sendFollowPlayer(uint64_t uid);
    void sendUnfollowPlayer(uint64_t uid);

    // Each entry is null for an index past the end.
    size_t getPVPRecommendListCount() const { return m_recommended.size(); }
    const PVPPlayerListUnit* getPVPRecommendPlayerByIdx(unsigned index) const;
    size_t getPVPSearchListCount() const { return m_found.size(); }
    const PVPPlayerListUnit* getPVPSearchPlayerByIdx(unsigned index) const;
    size_t getFollowListCount() const { return m_followed.size(); }
    const PVPPlayerListUnit* getFollowPlayerByIdx(unsigned index) const;
    /// The players whose detail was asked for by uid alone.
    size_t getExtraPlayerListCount() const { return m_extra.size(); }
    const PVPPlayerListUnit* getExtraPlayerByIdx(unsigned index) const;
    bool isMyFollowPlayer(uint64_t uid) const;
    /// Searches the four lists in the order above.
    const PVPPlayerListUnit* findPlayerUnit(uint64_t uid) const;

    void sendPVPGetPlayerDetail(uint64_t uid);
    /// Asks for the detail, and returns the entry of the extra list that the answer will fill.
    const PVPPlayerListUnit& requestPlayerDetail(uint64_t uid);
    /// Opens the card that fits: the slave's, the owner's or a stranger's. The player's own has none.
    void openPlayerDetailWindow(uint64_t uid);

    // Master and slave

    /// Its answer asks for the owner or the slaves, the taxes and the worship.
    void sendSlaveGetMyStatus();
    void sendSlaveGetSlaveList();
    void sendSlaveGetMyOwnerInfo();
    void sendSlaveGetTargetSlaveList(uint64_t ownerUid);
    void sendSlaveGetTargetOwnerInfo(uint64_t uid);

    // The attacks. Screens start them through `GameLogic_Combat::runCombatVSTable`.
    void sendSlaveEnslave(uint64_t uid);
    void sendSlaveRobSlave(uint64_t slaveUid);
    void sendSlaveSave(uint64_t slaveUid);
    void sendSlaveResist();

    void sendSlaveTeach(uint64_t slaveUid, int type);
    void sendSlaveFlatterOwner(int type);
    void sendSlaveRelease(uint64_t slaveUid);

    /// To pay with gold: set the type, ask for the price, and hand the message box its `TargetPlayer`. The
    /// price opens the box, whose button sends one of the four requests below.
    void setOperateType(SlaveOperateType type) { m_operateType = type; }
    void sendSlaveOperate_Gold(uint64_t targetUid, int type);
    int getOperateNeedGold() const { return m_operateGold; }
    void sendSlavePunish(uint64_t slaveUid);
    void sendSlaveSave_Gold(uint64_t slaveUid);
    void sendSlaveRobSlave_Gold(uint64_t slaveUid);
    void sendSlaveEscape();

    int getSlaveNumLimit() const { return m_slaveLimit; }
    size_t getSlaveCount() const { return m_slaves.size(); }
    /// Null past the end.
    const SlaveUnit* getSlaveByIdx(unsigned index) const;
    const SlaveUnit* findMySlave(uint64_t uid) const;
    /// 0 while the player has no owner.
    uint64_t getMyOwnerUID() const { return m_owner.uid; }
    const std::string& getMyOwnerName() const { return m_owner.name; }
    int getMyOwnerSex() const { return m_owner.sex; }
    int getMyOwnerLevel() const { return m_owner.level; }
    int getMyOwnerIconIdx() const { return m_owner.iconIndex; }
    int64_t getMyReleaseTime() const { return m_releaseTime; }
    int64_t getFlatterTime() const { return m_flatterTime; }
    int64_t getProtectTime() const { return m_protectTime; }

    // Taxes and worship

    void sendTaxationGetInfo();
    void sendTaxationInfo();
    /// Sends nothing while the guide forbids it.
    void sendTaxationCollectMain();
    void sendGetSlaveTaxInfo(uint64_t slaveUid);
    /// False when it cannot go out now (the player is told why).
    bool sendTaxationCollectSlave(uint64_t slaveUid);
    void sendOneKeyGetAllTaxReq();
    /// The flags say which windows the answer opens.
    void sendWorshipGetData(bool openWorship, bool openTax);
    void sendWorshipReq();

    /// Above 0 while the main tax can be collected.
    int getMainNextCollectTime() const { return m_mainTax; }
    uint64_t getCurTaxSlaveUid() const { return m_taxSlaveUid; }
    bool hasNewTax() const;
    int64_t getNextWorshipTime() const { return m_worship.nextTime; }
    int getCurWorshipTimes() const { return m_worship.done; }
    int getCurDayWorShipTimes() const { return m_worship.allowed; }
    int getWorshipNeedGold() const { return m_worship.gold; }
    int getWorshipGetMoney() const { return m_worship.money; }

private:
    static constexpr uint32_t kGuideRequestIntervalMs = 3000;

    struct Worship {
        int64_t nextTime = 0;
        int done = 0;
        int allowed = 0;
        int gold = 0;
        int money = 0;
    };

    void registerPlayerHandlers();
    void sendPVPRecommendListReq(int page, bool waited = false);
    void handlePVPRecommendListAns(const qk::CAnsGetPVPRecommendList& answer);
    void handlePVPSearchPlayerByNameAns(const qk::CAnsGetPVPListByFuzzyNickName& answer);
    void handleFollowListAns(const qk::CAnsGetAttentionUsers& answer);
    void handleFollowPlayerAns(const qk::CAnsPayAttention& answer);
    void handleUnfollowPlayerAns(const qk::CAnsCancleAttention& answer);
    void handlePVPGetPlayerDetailAns(const qk::CAnsGetPVPDetail& answer);

    void registerSlaveHandlers();
    void handleSlaveGetMyStatusAns(const qk::CAnsInSocialInter& answer);
    void handleSlaveGetSlaveListAns(const qk::CAnsSlaveList& answer);
    void handleSlaveGetMyOwnerInfoAns(const qk::CAnsSlaveOwnerInfo& answer);
    void recvSlaveGetTargetSlaveListAns(const qk::CAnsGetOwnerSlaveList& answer);
    void recvSlaveGetTargetOwnerInfoAns(const qk::CAnsGetOwnerInfo& answer);
    void handleSlaveEnslave(const qk::CAnsAddSlave& answer);
    void handleSlaveRobSlaveAns(const qk::CAnsRobSlave& answer);
    void handleSlaveSaveAns(const qk::CAnsSaveSlave& answer);
    void handleSlaveResist(const qk::CAnsReactOwner& answer);
    void handleSlaveTeachAns(const qk::CAnsPointSlave& answer);
    void handleSlaveFlatterOwnerAns(const qk::CAnsFlatterOwner& answer);
    void handleSlaveReleaseAns(const qk::CAnsReleaseSlave& answer);
    void handleSlaveOperate_GoldAns(const qk::CAnsGetSlaveCostGold& answer);
    void handleSlavePunish(const qk::CAnsPunishSlave& answer);
    void handleSlaveSave_GoldAns(const qk::CAnsUseGoldSave& answer);
    void handleSlaveRobSlave_GoldAns(const qk::CAnsUseGoldRob& answer);
    void handleSlaveEscape(const qk::CAnsSlaveEscape& answer);
    void handleTeachOrFlatterErr(const qk::CErrorAns& refusal);

    void registerTaxHandlers();
    void handleTaxationGetInfoAns(const qk::CAnsInTaxInterface& answer);
    void handleTaxationInfoAns(const qk::CAnsGetTaxInfo& answer);
    void handleTaxationCollectMainAns(const qk::CAnsCollectMainTaxes& answer);
    void handleGetSlaveTaxInfo(const qk::CAnsGetSlaveTaxInfo& answer);
    void handleTaxationCollectSlaveAns(const qk::CAnsCollectSlaveTax& answer);
    void handleOneKeyGetAllTaxAns(const qk::CAnsCollectOneKeyTaxes& answer);
    void handleWorshipGetData(const qk::CAnsGetWorshipInfo& answer);
    void handleWorshipReq(const qk::CAnsWorship& answer);
    void handleSlaveTaxErr(const qk::CErrorAns& refusal);

    PlayerList m_recommended;
    int m_recommendPages = 0;  ///< Asked for since the last refresh.
    Throttle m_guideRequests{kGuideRequestIntervalMs};
    PlayerList m_found;
    PlayerList m_followed;
    PlayerList m_extra;
    uint64_t m_detailUid = 0;       ///< Whom the player detail was last opened for.
    uint64_t m_listedOwnerUid = 0;  ///< Whose slaves were last asked for.

    int m_slaveLimit = 0;
    SlaveOperateType m_operateType = {};
    int m_operateGold = 0;
    PlayerProfile m_owner;
    int64_t m_releaseTime = 0;
    int64_t m_flatterTime = 0;
    int64_t m_protectTime = 0;
    std::vector<SlaveUnit> m_slaves;

    int m_mainTax = 0;
    uint64_t m_taxSlaveUid = 0;
    Worship m_worship;

    int m_awardFlag = 0;
};
