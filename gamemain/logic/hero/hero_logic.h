#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gamemain/data/hero.h"
#include "gamemain/data/resolve_entry.h"
#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsAttainGetInfo;
struct CAnsAttainUp;
struct CAnsCardTrainConfirm;
struct CAnsCardTrainTest;
struct CAnsComposeAward;
struct CAnsExChangeHero;
struct CAnsExchangeSilver;
struct CAnsExchangeSoul;
struct CAnsExplore;
struct CAnsGetClientData;
struct CAnsGetCostGold;
struct CAnsGetEscapeTime;
struct CAnsGetExploreRequire;
struct CAnsGetMineStatus;
struct CAnsGetPassEquipCost;
struct CAnsGetPassHeroCost;
struct CAnsGetUpEquipInfo;
struct CAnsGetUpHeroInfo;
struct CAnsInExChangeHero;
struct CAnsInnRandHero;
struct CAnsPassEquip;
struct CAnsPassHero;
struct CAnsReplaceEquip;
struct CAnsReplaceHero;
struct CAnsResolveEquip;
struct CAnsResolveHero;
struct CAnsSeatList;
struct CAnsSeatRob;
struct CAnsSeatYield;
struct CAnsSoldEquip;
struct CAnsSoldItem;
struct CAnsUpEquip;
struct CAnsUpHero;
struct CAnsUseProp;
struct CAward;
struct CCombatEquip;
struct CCombatHeroEx;
struct CEquipChangeInfo;
struct CErrorAns;
struct CHeroChangeInfo;
struct CNoticeClient;
struct CNotifyPush;
struct CPlayerLevelUp;
struct CPushUserChangeInfo;
struct CPushUserSword;
struct CTwoEggChipGetPush;
}  // namespace qk

/// What keeps the player from using more stones or pills.
enum UseLimit : int { USE_LIMIT_NONE = 0, USE_LIMIT_STOCK = 1, USE_LIMIT_LEVEL = 2, USE_LIMIT_MONEY = 3 };

struct MaxUse {
    int count = 0;
    UseLimit limit = USE_LIMIT_NONE;

    bool operator==(const MaxUse&) const = default;
};

/// One seat of the seat table, and its holder. The times are as the server sent them.
struct SeatItem {
    uint64_t uid = 0;
    std::string nick;
    int32_t level = 0;
    int32_t occupyTime = 0;
    int32_t currentYield = 0;
    int32_t sex = 0;
    int32_t remainTime = 0;
};

/// One attainment: a bonus for the whole formation, raised with attainment points.
struct sAttainmentsInfo {
    int32_t type = 0;
    int32_t level = 0;
    int32_t nextLevelCost = 0;
    int32_t bonusPerLevel = 0;
    int32_t totalBonus = 0;
};

/// All that the player does with cards, equipment and items, and the notices that keep `Hero` current.
/// Slots and positions count from 0 here, whatever the wire does. A request for an empty entry is not sent.
class GameLogic_Hero : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_HERO;
    /// The bag position with which `sendEquipCombatEquip` takes the piece off.
    static constexpr int kTakeOff = -1;

    GameLogic_Hero();
    ~GameLogic_Hero() override;
    void onEnterGameScene() override;

    // The formation (hero_formation.cpp)

    void sendSwapCombatCardPos(int targetSlot, int sourceSlot);
    /// False when the request cannot go out now, and the player is told why: a picker then stays open, and
    /// he picks again from what the answer before it brings.
    bool sendEquipCombatCard(int slot, int bagPosition);
    bool sendEquipCombatEquip(int slot, int place, int bagPosition);

    // Selling, using and buying (hero_items.cpp)

    /// These two send the first 20 entries.
    void sendSellCard(std::span<const ResolveEntry> cards);
    void sendResolveEquipReq(std::span<const ResolveEntry> pieces);
    /// Any field but the item bag means one piece of the equipment bag.
    void sendSellItem(eHeroItemFieldType field, int position, int count);
    /// Uses an entry of the item bag.
    void sendUseItem(int position, int count);
    /// Buys one of item 3026 + `kind`, for a kind from 1 to 5.
    void sendBuyIntensifyStoneReq(int kind);
    void sendFillupHealthReq();
    void sendFillupTokenReq();
    /// These two ask for the price; its answer opens the box that offers the refill.
    void sendFillupHealthNeedReq();
    void sendFillupTokenNeedReq();

    /// The stones that the last resolve gave.
    int getResolveLowStone() const { return m_resolvedStones[VITALITY_LITTLE]; }
    int getResolveNormalStone() const { return m_resolvedStones[VITALITY_NORMAL]; }
    int getResolveHighStone() const { return m_resolvedStones[VITALITY_GREAT]; }

    // Notices (hero_notices.cpp)

    /// Shows the oldest of the award lists that came during a combat, and forgets them all.
    void checkShowTwoEggAwardTip();

    // Growth (hero_growth.cpp, growth_costs.cpp)

    /// These four give 0 for null, and for anything that cannot grow in that way.
    static int getIntensifyCostMoney(const ItemObject* piece, int count, eVitalityType grade);
    static MaxUse getIntensifyMaxUseNum(const ItemObject* piece, eVitalityType grade);
    static int getCultivateCostMoney(const ItemObject* card, int count, eVitalityType grade);
    static MaxUse getCultivateMaxUseNum(const ItemObject* card, eVitalityType grade);

    /// Asks for the stock of stones; the answer opens the intensify screen.
    void sendIntensifyStoneReq();
    void sendIntensifyEquipReq(ItemPlace piece, int stones, eVitalityType grade);
    void sendVitalityNumReq();
    void sendFeedCard(int cardId, eVitalityType grade, int pills);
    /// `payMode` is 0 for money and 1 for gold. The answer to a cost request opens the inheritance box.
    bool sendHeroInheritCostReq(int sourceCardId, int targetCardId, int payMode);
    bool sendHeroInheritReq(int sourceCardId, int targetCardId, int payMode);
    bool sendEquipInheritCostReq(ItemPlace source, ItemPlace target, int payMode);
    bool sendEquipInheritReq(ItemPlace source, ItemPlace target, int payMode);
    void sendCardTrainTestReq(int unifiedIndex, bool withGold);
    void sendCardTrainConfirmReq(int unifiedIndex, bool withGold);
    void sendDiceRandomCardReq(bool withGold);

    /// The last quoted price of an inheritance.
    int getInheritCostGold() const { return m_inheritCostGold; }
    int getInheritCostMoney() const { return m_inheritCostMoney; }
    /// A screen stores the item here before it asks for growth; the result screens show it as "before".
    const ItemObject& getIntensifyPreData() const { return m_intensifyPreData; }
    void setIntensifyPreData(const ItemObject& item) { m_intensifyPreData = item; }
    /// Single values that screens keep in the same way.
    int getPreLife() const { return m_preLife; }
    void setPreLife(int life) { m_preLife = life; }
    int getPreAttack() const { return m_preAttack; }
    void setPreAttack(int attack) { m_preAttack = attack; }
    int getPreDefense() const { return m_preDefense; }
    void setPreDefense(int defense) { m_preDefense = defense; }
    int getPreExp() const { return m_preExp; }
    void setPreExp(int exp) { m_preExp = exp; }
    int getPreLevel() const { return m_preLevel; }
    void setPreLevel(int level) { m_preLevel = level; }

    // Seats and attainments (hero_seats.cpp, hero_attainments.cpp). A look-up that finds nothing gives null.

    void sendSeatTableReq();
    void sendSeatRobReq(int seatNo);
    void sendSeatYieldReq();
    int getSeatTableSize() const { return static_cast<int>(m_seats.size()); }
    const SeatItem* getSeatItemByIdx(int index) const;

    void sendAttainmentsInfoReq();
    /// For the screen as it opens: asks for the attainments at once unless they came since the login.
    void askAttainmentsUnlessKnown();
    void sendAttainmentsUpReq(int type);
    /// The points to spend.
    int getAttainments() const { return m_attainmentPoints; }
    void setAttainments(int points) { m_attainmentPoints = points; }
    int getAttainInfoSize() const { return static_cast<int>(m_attainments.size()); }
    const sAttainmentsInfo* getAttainInfoByIndex(int index) const;
    const sAttainmentsInfo* getAttainInfoByType(int type) const;

    // Recovery, truce and custom data (hero_status.cpp)

    void sendHealthStaffRecoveryTimeReq();
    /// Seconds until full, as of the last answer.
    int getHealthRecoveryTime() const { return m_health.secondsToFull; }
    int getStaffRecoveryTime() const { return m_stamina.secondsToFull; }
    /// When the next point comes, in seconds since the epoch.
    int getHealthRecoverNextTime() const { return m_health.nextPointAt; }
    int getStaffRecoveryNextTime() const { return m_stamina.nextPointAt; }
    /// When it is full, in seconds since the epoch.
    int getHealthRecoveryTotalTime() const { return m_health.fullAt; }
    int getStaffRecoveryTotalTime() const { return m_stamina.fullAt; }
    /// Seconds for each point, as the server says: it may be 0.
    int getHealthRecoveryPrePointTime() const { return m_health.secondsPerPoint; }
    int getStaffRevoeryPrePointTime() const { return m_stamina.secondsPerPoint; }

    void sendPeaceTimeReq();
    /// For the library as it opens: asks for the truce at once unless it came since the login.
    void askPeaceTimeUnlessKnown();
    void sendClearPeaceTimeReq();
    void sendReviveReq();
    void sendSetCustomDataReq();
    void sendCustomDataReq();

    // The card shop, souls, exploring and composing (hero_shop.cpp)

    /// `playerWaits`: the inn shows no card before the answer.
    void sendShopCardListReq(bool playerWaits = false);
    /// The tick of the last list; 0 before it.
    uint32_t getShopCardListUpdateTime() const { return m_shopCardsTick; }
    int getShopCardCount() const { return static_cast<int>(m_shopCards.size()); }
    /// 0 for an index out of range.
    int getShopCardByIdx(int index) const;
    /// With too few souls it opens a box and sends nothing.
    /// False when the purchase cannot go out now (the player is told why), and its box may stay.
    bool sendBuyCardReq(int cardId);
    void sendSellCardSoulReq(int grade);
    /// The types are the award sub-types of souls, 7 to 9.
    void sendExchangeSoulReq(int sourceType, int targetType, int count);
    void sendGetExploreItemReq(int goodsId);
    void sendExploreItem(int goodsId);
    void sendComposeEquipReq(int equipId);

private:
    struct Recovery {
        int secondsToFull = 0;
        int nextPointAt = 0;
        int fullAt = 0;
        int secondsPerPoint = 0;
    };

    // These store records of the formation, at positions that count from 1 as on the wire.
    static void storeSlot(int gridId, const qk::CCombatHeroEx& record);
    static void storeSlots(std::span<const qk::CCombatHeroEx> records);
    static void storeWorn(const qk::CCombatEquip& record);

    void handleEquipCombatCardAns(const qk::CAnsReplaceHero& answer);
    void handleEquipCombatEquipAns(const qk::CAnsReplaceEquip& answer);

    void handleSellCardAns(const qk::CAnsResolveHero& answer);
    void handleSellItemAns(const qk::CAnsSoldItem& answer);
    void handleSellEquipAns(const qk::CAnsSoldEquip& answer);
    void recvResolveEquipAns(const qk::CAnsResolveEquip& answer);
    void recvUseItem(const qk::CAnsUseProp& answer);
    void recvBuyAttrNeedAns(const qk::CAnsGetCostGold& answer);

    void handleUpdateHeroInfo(const qk::CPushUserChangeInfo& notice);
    void handleUpdateHeroCardInfo(const qk::CHeroChangeInfo& notice);
    void handleUpdateHeroEquipInfo(const qk::CEquipChangeInfo& notice);
    void handleUpdatePlayerStrength(const qk::CPushUserSword& notice);
    void recvNotifyNotice(const qk::CNoticeClient& notice);
    void recvLevelupMsg(const qk::CPlayerLevelUp& notice);
    void handlePushMessage(const qk::CNotifyPush& notice);
    void recvAddItemTwoEgg(const qk::CTwoEggChipGetPush& notice);

    void recvIntensifyStoneAns(const qk::CAnsGetUpEquipInfo& answer);
    void recvIntensifyEquipAns(const qk::CAnsUpEquip& answer);
    void recvIntensifyEquipErr(const qk::CErrorAns& error);
    void recvVitalityAns(const qk::CAnsGetUpHeroInfo& answer);
    void recvFeedCardAns(const qk::CAnsUpHero& answer);
    void recvFeedCardErr(const qk::CErrorAns& error);
    void recvHeroInheritCostAns(const qk::CAnsGetPassHeroCost& answer);
    void recvEquipInheritCostAns(const qk::CAnsGetPassEquipCost& answer);
    void recvHeroInheritAns(const qk::CAnsPassHero& answer);
    void recvEquipInheritAns(const qk::CAnsPassEquip& answer);
    void recvCardTrainTestAns(const qk::CAnsCardTrainTest& answer);
    void recvCardTrainConfirmAns(const qk::CAnsCardTrainConfirm& answer);
    void recvDiceRandomCardAns(const qk::CAnsInnRandHero& answer);
    void offerInheritance(int gold, int money);

    void recvSeatTableAns(const qk::CAnsSeatList& answer);
    void recvSeatRobAns(const qk::CAnsSeatRob& answer);
    void recvSeatYieldAns(const qk::CAnsSeatYield& answer);

    void recvAttainmentsInfoAns(const qk::CAnsAttainGetInfo& answer);
    void recvAttainmentsUpAns(const qk::CAnsAttainUp& answer);

    void recvHealthStaffRecoveryTimeAns(const qk::CAnsGetMineStatus& answer);
    void recvPeacetimeAns(const qk::CAnsGetEscapeTime& answer);
    void recvCustomDataAns(const qk::CAnsGetClientData& answer);

    void recvShopCardListAns(const qk::CAnsInExChangeHero& answer);
    void recvBuyCardAns(const qk::CAnsExChangeHero& answer);
    void recvSellCardSoulAns(const qk::CAnsExchangeSilver& answer);
    void recvExchangeSoulAns(const qk::CAnsExchangeSoul& answer);
    void recvGetExploreItemReqAns(const qk::CAnsGetExploreRequire& answer);
    void recvExploreItemAns(const qk::CAnsExplore& answer);
    void recvComposeEquipAns(const qk::CAnsComposeAward& answer);
    void recvComposeEquipErr(const qk::CErrorAns& error);

    std::array<int, Hero::kGrades> m_resolvedStones{};
    std::vector<std::vector<qk::CAward>> m_heldAwards;
    uint64_t m_heldAwardsOf = 0;  ///< the role that they were given to

    ItemObject m_intensifyPreData;
    int m_preLife = 0;
    int m_preAttack = 0;
    int m_preDefense = 0;
    int m_preExp = 0;
    int m_preLevel = 0;
    int m_inheritCostGold = 0;
    int m_inheritCostMoney = 0;

    std::vector<SeatItem> m_seats;
    std::vector<sAttainmentsInfo> m_attainments;
    int m_attainmentPoints = 0;
    bool m_peaceTimeKnown = false;  ///< the truce came since the login
    /// The role's level at the last level-up notice, or at entering the game.
    int m_announcedLevel = 0;

    Recovery m_health;
    Recovery m_stamina;
    std::vector<int> m_shopCards;
    uint32_t m_shopCardsTick = 0;
};
