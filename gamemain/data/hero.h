#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamemain/data/item_object.h"
#include "gamemain/shared/singleton.h"

namespace qk {
struct CAnsGetMineInfo;
struct CBaseUserData;
}  // namespace qk

/// The areas of the player's storage.
enum eHeroItemFieldType : int {
    HERO_FIELD_COMBAT_CARD = 0,   ///< position = formation slot
    HERO_FIELD_COMBAT_EQUIP = 1,  ///< position = formation slot * 6 + equipment slot
    HERO_FIELD_ITEM = 2,
    HERO_FIELD_EQUIP = 3,
    HERO_FIELD_CARD = 4,
    HERO_FIELD_BOOK = 5,  ///< the equipment bag again, with a sorted view of its own
};

enum eSoulGrade : int { SOUL_BLUE = 0, SOUL_PURPLE = 1, SOUL_ORANGE = 2 };

/// The grade of a pill or a stone.
enum eVitalityType : int { VITALITY_LITTLE = 0, VITALITY_NORMAL = 1, VITALITY_GREAT = 2 };

/// Where an entry of the player's storage lies.
struct ItemPlace {
    eHeroItemFieldType field = HERO_FIELD_COMBAT_CARD;
    int position = 0;

    bool operator==(const ItemPlace&) const = default;
};

/// A candidate for inheritance. `item` points into the storage and holds until that changes.
struct sInheritInfo {
    const ItemObject* item = nullptr;
    bool inFormation = false;
    int position = 0;  ///< the formation slot or the position in the card bag
};

/// The logged-in player. It holds no rules: modules write what the server sends, and screens read it.
/// A field, slot, position or grade out of range is ignored by setters and gives null, 0 or -1 from getters.
class Hero : public Singleton<Hero> {
public:
    static constexpr int kFormationSlots = 5;
    static constexpr int kEquipSlots = 6;
    static constexpr int kBagSize = 300;
    static constexpr int kStarGroups = 11;
    static constexpr int kGrades = 3;
    static constexpr int kCustomDataSlots = 4;
    static constexpr int kScenariosPerChapter = 10;

    /// Forgets the player, ahead of a login.
    void clean();
    /// Takes the profile, the bags and the formation from the player-data answer.
    void initHeroData(const qk::CAnsGetMineInfo& data);

    // Profile and counters.
    bool isNew() const { return m_profile.isNew; }
    void setIsNew(bool isNewPlayer) { m_profile.isNew = isNewPlayer; }
    uint64_t getUID() const { return m_profile.uid; }
    /// 0 male, 1 female.
    int getSex() const { return m_sex; }
    int getIconIdx() const { return m_profile.iconIndex; }
    const std::string& getRoleName() const { return m_profile.name; }
    int getRoleLevel() const { return m_profile.level; }
    void setLevel(int level) { m_profile.level = level; }
    int getVip() const { return m_profile.vip; }
    void setVipLevel(int vip) { m_profile.vip = vip; }
    int getExp() const { return m_profile.exp; }
    void setExp(int exp);
    /// Silver.
    uint64_t getMoney() const { return m_profile.money; }
    void setMoney(uint64_t money) { m_profile.money = money; }
    int getGold() const { return m_profile.gold; }
    void setGold(int gold) { m_profile.gold = gold; }
    int getRecharge() const { return m_recharge; }
    void setRecharge(int total) { m_recharge = total; }
    int getHealth() const { return m_profile.health; }
    int getHealthMax() const { return m_profile.healthMax; }
    /// Sets the health, at least 0, and raises its maximum to fit.
    void setEnergy(int health);
    /// Stamina.
    int getStaff() const { return m_profile.stamina; }
    int getStaffMax() const { return m_profile.staminaMax; }
    /// Sets the stamina and raises its maximum to fit.
    void setToken(int stamina);
    int getCardSoul(eSoulGrade grade) const;
    void setCardSoul(eSoulGrade grade, int count);
    /// Pills; -1 for an unknown grade. The setter ignores a negative count.
    int getVitalityNum(eVitalityType grade) const;
    void setVitalityNum(eVitalityType grade, int count);
    /// Stones; -1 for an unknown grade. The setter ignores a negative count.
    int getStoneNum(eVitalityType grade) const;
    void setStoneNum(eVitalityType grade, int count);
    /// When the truce ends, in seconds since the epoch.
    int getPeaceEndTime() const { return m_profile.peaceEndTime; }
    void setPeaceEndTime(int64_t time) { m_profile.peaceEndTime = static_cast<int>(time); }
    int getFrozenEndTime() const { return m_frozenEndTime; }
    int getPlayerStrength() const { return m_profile.strength; }
    void setPlayerStrength(int strength) { m_profile.strength = strength; }
    /// How many formation slots are open, as the server says: not checked against `kFormationSlots`.
    int getCombatCardUsableNum() const { return m_profile.usableSlots; }
    void setCombatCardUsableNum(int count) { m_profile.usableSlots = count; }
    int getAlreadySlaveMaxNum() const { return m_maxSlaves; }

    // Story progress.
    int getMissionMapNo() const { return m_story.map; }
    int getMissionPassChapterNo() const { return m_story.chapter; }
    int getMissionPassScenarioNo() const { return m_story.scenario; }
    int getMissionPassStepIdx() const { return m_story.step; }
    int getMissionBackgroundID() const { return m_story.backgroundId; }
    /// Refreshes the screens that show the position. A background id of 0 keeps the current one.
    void setMissionPassInfo(int map, int chapter, int scenario, int step, int backgroundId);
    void setNormalMissionChapterNo(int chapter, int scenario);
    /// The position at normal difficulty, as chapter * 10 + scenario.
    int getNormalMissionInfo() const;
    int getMissionScore(int chapter, int scenario) const;
    /// A scenario above 10 runs on into the following chapters.
    void setMissionScore(int chapter, int scenario, uint8_t score);
    int getMissionExAwardState(int chapter) const;
    void setMissionExAwardState(int chapter, uint8_t state);

    // Storage. A pointer stays valid, but what it points to changes with the server's next answer.
    /// Null for position -1 and for worn equipment beyond the last slot; other positions wrap around.
    const ItemObject* getItem(eHeroItemFieldType field, int position) const;
    const ItemObject* getCombatEquip(int slot, int equipSlot) const;
    const ItemObject* getItemByUnifiedIdx(int unifiedIndex) const;
    const CombatCardGrid* getCombatCardGrid(int slot) const;
    /// Field and position in one number, as screens pass them to each other.
    static int convert2ItemUnifiedIndex(eHeroItemFieldType field, int position);
    static ItemPlace convert2ItemTypeIndex(int unifiedIndex);

    /// The position of the entry that `item` is a copy of, or -1.
    int findItem(eHeroItemFieldType field, const ItemObject& item) const;
    /// The first position that holds the item id, or -1.
    int findFirstItem(eHeroItemFieldType field, int itemId) const;
    /// Whether `item` is a copy of a formation card or of something worn.
    bool isCombatItem(const ItemObject& item) const;
    bool isHaveCard(int cardId) const;
    /// The count over the three bags; the formation is left out.
    int countInvItem(int itemId) const;
    /// The place of a pointer to worn equipment or into the equipment bag; nothing for any other, or a copy.
    std::optional<ItemPlace> getPostionByItem(const ItemObject* item) const;
    /// The cards within the levels: those of the bag, then those of the formation, each group sorted by
    /// level.
    std::vector<sInheritInfo> getUnifiedIndexItems(eItemType eType, int iLowLmtLv, int iHighLmtLv,
                                                   bool lowestFirst) const;
    /// Puts the highest level first, whatever the name suggests.
    static bool LevelCmpAsc(const sInheritInfo& a, const sInheritInfo& b);
    /// Puts the lowest level first.
    static bool LevelCmpDesc(const sInheritInfo& a, const sInheritInfo& b);

    // Changes of the storage; call `updateSortInv` after the last of them.
    /// Writes a formation card or a worn piece; a count of 0 empties the place.
    void resetCombatItem(eHeroItemFieldType field, const ItemObject& item, int position);
    /// Writes into the bag of the item's kind; a count of 0 removes the entry and closes the gap. An item
    /// without an id changes nothing.
    void resetInvItem(const ItemObject& item, int position);
    /// Stores a formation slot, and remembers the skills that it gains until `clearNewActiveSkill`.
    void setCombatCardGrid(int slot, const CombatCardGrid& grid);
    void clearNewActiveSkill();
    /// Stores a card in the formation or the card bag, at the record's own position.
    void updateHeroInfo(eHeroItemFieldType field, const qk::CCombatHeroEx& record);

    // The views of the four bag fields: copies of the entries, grouped by star.
    void updateSortInv();
    /// Changes with every rebuild, which frees the view's entries; 0 before the first and for other fields.
    uint32_t getInvSortStamp(eHeroItemFieldType field) const;
    uint32_t getInvItemSortStamp() const { return getInvSortStamp(HERO_FIELD_ITEM); }
    uint32_t getInvEquipSortStamp() const { return getInvSortStamp(HERO_FIELD_EQUIP); }
    uint32_t getInvCardSortStamp() const { return getInvSortStamp(HERO_FIELD_CARD); }
    uint32_t getInvBookSortStamp() const { return getInvSortStamp(HERO_FIELD_BOOK); }
    /// A group lists the bag's entries, then those in the formation, which count only with `withInUse`.
    int getItemSortedCount(eHeroItemFieldType field, int star, bool withInUse) const;
    /// A copy: `findItem` leads to the stored entry.
    const ItemObject* getItemSorted(eHeroItemFieldType field, int star, int index) const;

    // Four integers that the server keeps for the client.
    int getCustomData(int slot) const;
    /// With `send`, all four go to the server.
    void setCustomData(int slot, int value, bool send);
    bool isInitedCustomData() const { return m_profile.hasCustomData; }

private:
    using Bag = std::array<ItemObject, kBagSize>;
    using CountByGrade = std::array<int, kGrades>;

    struct Profile {
        bool isNew = false;
        uint64_t uid = 0;
        int iconIndex = 0;
        std::string name;
        int level = 0;
        int vip = 0;
        int exp = 0;
        uint64_t money = 0;
        int gold = 0;
        int health = 0;
        int healthMax = 0;
        int stamina = 0;
        int staminaMax = 0;
        int peaceEndTime = 0;
        int strength = 0;
        int usableSlots = 0;
        CountByGrade souls{};
        CountByGrade pills{};
        CountByGrade stones{};
        std::array<int, kCustomDataSlots> customData{};
        bool hasCustomData = false;
    };

    struct Story {
        int map = 0;
        int chapter = 0;
        int scenario = 0;
        int step = 0;
        int backgroundId = 0;
        int normalChapter = 0;
        int normalScenario = 0;
        std::vector<uint8_t> scores;
        std::vector<uint8_t> extraAwardStates;
    };

    struct StarGroup {
        std::vector<ItemObject> entries;
        int fromBag = 0;
    };
    using View = std::array<StarGroup, kStarGroups>;

    void initProfile(const qk::CBaseUserData& base);
    void initStorage(const qk::CAnsGetMineInfo& data);
    void cleanStorage();
    Bag* bagOf(eItemType kind);
    template <class Matches>
    int findPosition(eHeroItemFieldType field, Matches matches) const;
    void rebuildView(eHeroItemFieldType field, std::optional<eHeroItemFieldType> inUseField);
    const StarGroup* findStarGroup(eHeroItemFieldType field, int star) const;

    Profile m_profile;
    Story m_story;
    // These four outlast `clean`, until the next player data replaces them.
    int m_sex = 0;
    int m_recharge = 0;
    int m_frozenEndTime = 0;
    int m_maxSlaves = 0;

    std::array<CombatCardGrid, kFormationSlots> mCombatCard;
    std::array<ItemObject, kFormationSlots * kEquipSlots> m_worn;
    Bag m_items;
    Bag m_equipment;
    Bag m_cards;

    std::array<View, 4> m_views;  ///< by field, from `HERO_FIELD_ITEM`
    uint32_t m_sortStamp = 0;
    uint32_t m_rebuilds = 0;  ///< outlasts `clean`, so that no screen meets its old stamp again
    ClientUidCounter m_instanceIds;
};

inline Hero& hero() {
    return Hero::instance();
}
