/*
 * Feeds the player model with login and update records as the server sends them and reads back its
 * lists, sorted views and numbers. The config tables must be built before login, since star and
 * kind of an item come from them. A test fills the login data first and then logs in, which hands
 * over everything at once. Server positions start at 1 and list positions at 0, so most expected
 * indexes are one lower than the grid ids in the records.
 */
#include "gamemain/data/hero.h"

#include <gmock/gmock.h>

#include "gamemain/data/config_tables.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/player_data.h"
#include "tests/support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The thousands of an id decide its kind: 0 is a card, 1 and 2 are equipment, 3 is another item.
// The rows in the fixture must use the same ids.
constexpr int kCard = 1;
constexpr int kSword = 1001;
constexpr int kBook = 2001;
constexpr int kPill = 3026;

// Works for each record type that carries its id and count in m_Self. Other fields keep their
// defaults.
template <class Record>
Record recordOf(int itemId, int count = 1) {
    Record record;
    record.m_Self.m_ItemID = static_cast<uint32_t>(itemId);
    record.m_Self.m_ItemCount = count;
    return record;
}

qk::CHero cardAt(int level) {
    auto card = recordOf<qk::CHero>(kCard);
    card.m_heroInfo.m_level = level;
    return card;
}

qk::CCombatHeroEx fighter(int gridId, int level = 1) {
    qk::CCombatHeroEx record;
    record.m_heroBase = cardAt(level);
    record.m_gridId = gridId;
    return record;
}

qk::CCombatEquip worn(int gridId, int itemId) {
    auto piece = recordOf<qk::CCombatEquip>(itemId);
    piece.m_GridID = static_cast<decltype(piece.m_GridID)>(gridId);
    return piece;
}

class PlayerModel : public testing::Test {
protected:
    PlayerModel() {
        device.addFile("config/item/rolecard.csv", "1,,3");
        device.addFile("config/item/equip.csv", "1001,,2,2\n2001,,2,4");
        device.addFile("config/item/etcitem.csv", "3026,12,,,,,,,,,,,,5");
        // Reads the three files just added, so it has to come last.
        tables.emplace();
    }

    // Takes the data as it is at this moment, so later changes to it need another login or an
    // update call.
    void logIn() { player->initHeroData(*data); }

    support::TestDevice device;
    std::optional<ConfigTables> tables;
    WindowManager manager;
    // Declared after the tables and the window manager, so the player is destroyed before them.
    std::unique_ptr<Hero> player = std::make_unique<Hero>();
    std::unique_ptr<qk::CAnsGetMineInfo> data = std::make_unique<qk::CAnsGetMineInfo>();
};

TEST_F(PlayerModel, LoginPlacesRecordsByTheirGridAndIgnoresThoseOutside) {
    data->m_BaseData.m_Energy = -3;
    data->m_BaseData.m_Token = 9;
    data->m_HeroCombatData = {fighter(0), fighter(3), fighter(6)};
    data->m_CombatEquipData.m_CombatEquips = {worn(14, kSword), worn(31, kBook)};
    logIn();

    // The negative energy is raised to 0. The token count of 9 is also the maximum, while energy
    // has a maximum of 200.
    EXPECT_THAT(
        (std::array{hero().getHealth(), hero().getHealthMax(), hero().getStaff(), hero().getStaffMax()}),
        ElementsAre(0, 200, 9, 9));
    EXPECT_EQ(hero().getCombatCardUsableNum(), 3);
    // The formation has grids 1 to 5. Grid 3 becomes index 2, and the records for 0 and 6 are
    // ignored.
    EXPECT_EQ(hero().findFirstItem(HERO_FIELD_COMBAT_CARD, kCard), 2);
    // A formation index wraps around its five places: 7 - 5 = 2, the card placed above.
    EXPECT_EQ(hero().getItem(HERO_FIELD_COMBAT_CARD, 7)->itemId, kCard);
    // Worn equipment starts at 10000 in the unified numbering. Grid 14 is index 13, and with six
    // pieces for each card that is card 2, piece 1: 2 * 6 + 1 = 13. Five cards have 30 places, so
    // grid 31 is outside.
    EXPECT_EQ(hero().getItemByUnifiedIdx(10013), hero().getCombatEquip(2, 1));
    EXPECT_THAT(*hero().getPostionByItem(hero().getCombatEquip(2, 1)),
                FieldsAre(HERO_FIELD_COMBAT_EQUIP, 13));
    EXPECT_EQ(hero().findFirstItem(HERO_FIELD_COMBAT_EQUIP, kBook), -1);
    EXPECT_EQ(hero().getItem(HERO_FIELD_CARD, -1), nullptr);

    hero().setCustomData(9, 1, false);
    EXPECT_TRUE(hero().isInitedCustomData());
    hero().clean();
    EXPECT_FALSE(hero().isHaveCard(kCard) || hero().isInitedCustomData());
}

TEST_F(PlayerModel, RemovingFromAFullBagClosesTheGap) {
    for (int count = 1; count <= Hero::kBagSize; ++count)
        data->m_ItemData.m_Items.AddOneItem(recordOf<qk::CItem>(kPill, count));
    logIn();
    ItemObject gone = *hero().getItem(HERO_FIELD_ITEM, 5);
    gone.count = 0;

    hero().resetInvItem(gone, 5);
    // The index just past the end must change nothing.
    hero().resetInvItem(gone, Hero::kBagSize);

    // Counts run from 1 to 300, so index 5 held 6. After the removal it holds the 7 of its
    // neighbour, and the last place is empty. The sum is 300 * 301 / 2 = 45150, less 6.
    EXPECT_EQ(hero().getItem(HERO_FIELD_ITEM, 5)->count, 7);
    EXPECT_TRUE(hero().getItem(HERO_FIELD_ITEM, 299)->isEmpty());
    EXPECT_EQ(hero().countInvItem(kPill), 45150 - 6);
}

TEST_F(PlayerModel, ViewsGroupByStarWithWhatIsInUseLastAndEveryRebuildHasItsOwnStamp) {
    data->m_ItemData.m_Items = {recordOf<qk::CItem>(kPill)};
    data->m_EquipData.m_Equips = {recordOf<qk::CEquip>(kBook), recordOf<qk::CEquip>(kSword)};
    data->m_CombatEquipData.m_CombatEquips = {worn(1, kSword)};
    logIn();

    // The last argument says whether pieces in use count too. The bag has one sword and the
    // formation another, and the book appears only in the view for books.
    EXPECT_EQ(hero().getItemSortedCount(HERO_FIELD_EQUIP, 2, false), 1);
    EXPECT_EQ(hero().getItemSortedCount(HERO_FIELD_EQUIP, 2, true), 2);
    // Index 1 is the sword's place in the bag, behind the book. The worn sword follows it in the
    // view.
    EXPECT_EQ(hero().findItem(HERO_FIELD_EQUIP, *hero().getItemSorted(HERO_FIELD_EQUIP, 2, 0)), 1);
    EXPECT_TRUE(hero().isCombatItem(*hero().getItemSorted(HERO_FIELD_EQUIP, 2, 1)));
    EXPECT_EQ(hero().getItemSorted(HERO_FIELD_BOOK, 2, 0)->itemId, kBook);
    EXPECT_EQ(hero().getItemSorted(HERO_FIELD_BOOK, 2, 1), nullptr);
    EXPECT_EQ(hero().getItemSortedCount(HERO_FIELD_ITEM, 1, true), 1) << "twelve stars wrap to one";

    std::set<uint32_t> stamps{hero().getInvItemSortStamp()};
    hero().updateSortInv();
    stamps.insert(hero().getInvItemSortStamp());
    hero().clean();
    logIn();
    stamps.insert(hero().getInvItemSortStamp());
    // A set keeps equal values once, so 3 means that all stamps differ. If stamps began anew after
    // clean, someone holding an old one could take the new lists for those already seen.
    EXPECT_EQ(stamps.size(), 3u);
}

TEST_F(PlayerModel, AGainedSkillStaysNewUntilItIsCleared) {
    qk::CCombatHeroEx record = fighter(1);
    record.m_heroEx.m_skills = {11, 12, 13, 14};
    // The length of this list sets how many skills are active. Two entries activate 11 and 12, and
    // the six entries further down cover all four.
    record.m_heroEx.m_skillsEx = {0, 0};
    data->m_HeroCombatData = {record};
    logIn();
    const CombatCardGrid& slot = *hero().getCombatCardGrid(0);
    EXPECT_THAT(slot.newValidSkillId, testing::Each(0));

    record.m_heroEx.m_skillsEx.resize(6);
    hero().updateHeroInfo(HERO_FIELD_COMBAT_CARD, record);
    // The same record comes twice on purpose. Compared with the state before it, the second brings
    // nothing new, yet 13 and 14 have to stay marked until they are cleared.
    hero().updateHeroInfo(HERO_FIELD_COMBAT_CARD, record);
    EXPECT_THAT(slot.validSkillId, ElementsAre(11, 12, 13, 14, 0, 0, 0, 0));
    EXPECT_THAT(slot.newValidSkillId, ElementsAre(13, 14, 0, 0, 0, 0, 0, 0));

    hero().clearNewActiveSkill();
    EXPECT_THAT(slot.newValidSkillId, testing::Each(0));
}

TEST_F(PlayerModel, InheritanceListsTheBagBeforeTheFormationEachByLevel) {
    data->m_HeroData.m_Heros = {cardAt(10), cardAt(31), cardAt(20), cardAt(9)};
    data->m_HeroCombatData = {fighter(2, 30)};
    logIn();

    const auto at = [](bool inFormation, int position) {
        return FieldsAre(testing::_, inFormation, position);
    };
    // Both limits are included: 10 and 30 stay, 9 and 31 go. With false the higher level comes
    // first, with true the lower. The formation card is last either way, although its level 30 is
    // the highest.
    EXPECT_THAT(hero().getUnifiedIndexItems(ITEM_TYPE_ROLE_CARD, 10, 30, false),
                ElementsAre(at(false, 2), at(false, 0), at(true, 1)));
    EXPECT_THAT(hero().getUnifiedIndexItems(ITEM_TYPE_ROLE_CARD, 10, 30, true),
                ElementsAre(at(false, 0), at(false, 2), at(true, 1)));
    EXPECT_THAT(hero().getUnifiedIndexItems(ITEM_TYPE_EQUIP, 0, 99, true), testing::IsEmpty());
}

TEST_F(PlayerModel, NumbersFromTheServerCannotReachOutsideTheLists) {
    // Scores lie in one row with ten scenarios to a chapter, so scenario 13 of chapter 1 is
    // scenario 3 of chapter 2.
    hero().setMissionScore(1, 13, 5);
    hero().setMissionScore(INT32_MAX, INT32_MAX, 1);
    // 65536 would become 0 if it were cut to 16 bits, and so could hit a real entry.
    hero().setMissionExAwardState(65536, 2);
    hero().setCardSoul(static_cast<eSoulGrade>(3), 1);

    EXPECT_EQ(hero().getMissionScore(2, 3), 5);
    EXPECT_EQ(hero().getMissionScore(INT32_MAX, INT32_MAX), 0);
    EXPECT_EQ(hero().getMissionExAwardState(65536), 0);
    EXPECT_EQ(hero().getCardSoul(static_cast<eSoulGrade>(3)), 0);
    EXPECT_EQ(hero().getStoneNum(static_cast<eVitalityType>(-1)), -1);
}

TEST_F(PlayerModel, InstancesReadTheirRecordsAndGoBackOntoTheWire) {
    auto record = recordOf<qk::CEquip>(kSword);
    record.m_equipInfo.m_Attribute.resize(2);
    record.m_equipInfo.m_Attribute[0].m_AttrType = ATTRIBUTE_ATTACK;
    record.m_equipInfo.m_Attribute[0].m_Param = 150;
    record.m_equipInfo.m_Attribute[1].m_AttrType = 12;
    ItemObject sword;
    sword.initFromCEquip(record);
    EXPECT_EQ(sword.getEquipMainAttrValue(), 150);
    EXPECT_EQ(sword.convertToCAward().m_Type, 4);
    EXPECT_EQ(sword.convertToCAward().m_SubType, EQUIP_KIND_WEAPON);

    qk::CHero strong = cardAt(3);
    strong.m_heroInfo.m_life = 1000;
    // All 16 bits are set, and the addition must count as 65535, not -1: 1000 + 65535 = 66535.
    strong.m_heroInfo.m_lifeAdd = static_cast<decltype(strong.m_heroInfo.m_lifeAdd)>(0xFFFF);
    ItemObject card;
    card.initFromCHero(strong);
    EXPECT_EQ(card.getCardLife(), 66535);
    // Cards and equipment draw their instance ids from one running number.
    EXPECT_EQ(card.instanceId, sword.instanceId + 1);
    EXPECT_EQ(device.countLogged("card exp error"), 1);
}

}  // namespace
