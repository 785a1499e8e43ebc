#pragma once

/// What kind of thing an item id names; it follows from the id's range alone.
enum eItemType : int {
    ITEM_TYPE_ROLE_CARD = 0,  ///< below 1000
    ITEM_TYPE_EQUIP = 1,      ///< 1000 to 2999: equipment and secret books
    ITEM_TYPE_ETC = 2,        ///< 3000 to 4999
    ITEM_TYPE_INVALID = 999,
};

/// The item ids that the client itself knows. All others are the content's business.
namespace item {

constexpr int kNone = 0;
constexpr int kFirstEquip = 1000;
constexpr int kFirstEtc = 3000;
constexpr int kEnd = 5000;

// Pills train cards and stones strengthen equipment; add an `eVitalityType` grade to the first of each.
constexpr int kLittlePill = 3026;
constexpr int kNormalPill = 3027;
constexpr int kGreatPill = 3028;
constexpr int kLittleStone = 3029;
constexpr int kNormalStone = 3030;
constexpr int kGreatStone = 3031;

constexpr int kHealthRefill = 3036;
constexpr int kStaminaRefill = 3037;

// The timed chests of the activity bar: chest i shows the star of `kBronzeChest - i`.
constexpr int kGoldChest = 3038;
constexpr int kSilverChest = 3039;
constexpr int kBronzeChest = 3040;

constexpr int kArenaSkipRank = 3041;  ///< pays for challenging a rank out of reach
constexpr int kTruce = 3042;          ///< protects book fragments from robbers

// These are never owned: award lists show amounts under them. Add an `eSoulGrade` to the first soul.
constexpr int kBlueSoul = 3043;
constexpr int kPurpleSoul = 3044;
constexpr int kOrangeSoul = 3045;
constexpr int kExperience = 3046;  ///< award kind 1, sub-type 2: the `gold` field of a parsed award
constexpr int kMoney = 3047;       ///< award kind 1, sub-type 1: silver
constexpr int kIngots = 3049;      ///< award kind 5: gold, the premium currency
constexpr int kPoints = 3062;      ///< award kind 1, sub-type 15

// The eggs of the egg event's first tab.
constexpr int kFirstChristmasEgg = 3065;
constexpr int kLastChristmasEgg = 3076;

constexpr int kSpareFragment = 3500;  ///< stands in for any missing fragment of a book

}  // namespace item
