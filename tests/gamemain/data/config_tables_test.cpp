/*
 * Writes small CSV files to a fake device, builds the whole set of tables from them and checks
 * what the lookups return. Files have to be added before the tables are built, because building
 * reads them. The table singletons then serve the rows of the current fixture. Most rows come from
 * a helper that fills each unnamed cell with its column number, so an expected value often tells
 * which column it was read from. Much of the rest is about limits: stray ids, gaps, missing rows
 * and lists that end early.
 */
#include "gamemain/data/config_tables.h"

#include <gmock/gmock.h>

#include "gamemain/data/assist_table.h"
#include "gamemain/data/card_tables.h"
#include "gamemain/data/event_tables.h"
#include "gamemain/data/guide_table.h"
#include "gamemain/data/instance_table.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/data/picture_tables.h"
#include "gamemain/data/shop_tables.h"
#include "tests/support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Drop = CarbonAward::AwardItem;

/// A line with the given cells by column; every other cell holds its own column number.
std::string line(const std::map<int, std::string>& cells) {
    std::string text;
    // Each cell is quoted, so a list such as [11,12] stays one cell despite its comma. 44 columns
    // are written, and a cell asked for beyond them would be left out without notice.
    for (int column = 1; column <= 44; ++column)
        text += '"' + (cells.contains(column) ? cells.at(column) : std::to_string(column)) + "\",";
    return text + "\n";
}

class Tables : public testing::Test {
protected:
    /// By path under "config/", without the ending.
    void load(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files) device.addFile("config/" + name + ".csv", text);
        // Building the tables reads the files, so this has to follow the loop above. A second load
        // in the same test would first destroy the earlier tables.
        tables.emplace();
    }

    // Declared before the tables, so it is destroyed after them.
    support::TestDevice device;
    std::optional<ConfigTables> tables;
};

TEST_F(Tables, WithoutAnyFileEveryLookupGivesItsNone) {
    load({});

    // One line is expected for each failed load, so the number changes with the set of files that
    // the tables read.
    EXPECT_EQ(device.countLogged("can not load"), 39);
    EXPECT_EQ(itemTable().getItemName(1), "ErrorItem");
    EXPECT_EQ(PlayerExpTable::instance().getNeedExp(1), kUnreachableExp);
    EXPECT_EQ(MissionTable::instance().getMission(0, 1), nullptr);
    EXPECT_EQ(QualityTable::instance().getQualityByStarAndQuality(1, 1), -1);
    EXPECT_EQ(CombatBackgroundTable::instance().getCombatBackgroundID(0, 0), 1);
    EXPECT_EQ(guideTable().getMaxStepId(), 0);
}

TEST_F(Tables, AnItemsKindFollowsFromItsId) {
    // The limits fit a division by 1000 that truncates toward zero: -5 and 999 give 0, a card,
    // 1000 to 2999 give 1 or 2, equipment, and 4999 gives 4. -1000 gives -1 and 5000 gives 5,
    // which belong to no kind.
    const std::pair<int, eItemType> cases[] = {{-1000, ITEM_TYPE_INVALID}, {-5, ITEM_TYPE_ROLE_CARD},
                                               {999, ITEM_TYPE_ROLE_CARD}, {1000, ITEM_TYPE_EQUIP},
                                               {2999, ITEM_TYPE_EQUIP},    {4999, ITEM_TYPE_ETC},
                                               {5000, ITEM_TYPE_INVALID}};
    for (const auto& [id, kind] : cases) EXPECT_EQ(ItemTable::getItemType(id), kind) << id;
}

TEST_F(Tables, CardsTakeTheirColumns) {
    load({{"item/rolecard", line({{1, "7"}, {20, "[11,12]"}, {21, "[10,3]"}, {25, "一二三四五六"}}) +
                                line({{1, "8"}, {23, "50"}, {24, "501"}})}});

    const RoleCardProperty& card = *itemTable().findCard(7);
    // These cells were left to the helper, so each expected number is also the column read: star
    // from 3, life from 5, group from 29. Moving a column in the loader shows up as a shifted
    // number.
    EXPECT_THAT((std::array{card.star, card.life, card.inbornDefence, card.dodge, card.hit, card.pierce,
                            card.needVip, card.element, card.previewLevel, card.group}),
                ElementsAre(3, 5, 10, 12, 13, 17, 22, 26, 27, 29));
    // The two ids given fill the front of eight slots, and the others stay 0.
    EXPECT_THAT(card.skillIds, ElementsAre(11, 12, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(card.soulGrade, 3);
    // The cell holds six characters and the card keeps five.
    EXPECT_THAT(card.ultimateCharacters, ElementsAre("一", "二", "三", "四", "五"));
    EXPECT_EQ(itemTable().getItemIconFilePath(7), "image/icon/card/18.png");
    EXPECT_EQ(itemTable().getQualityCount(), 1);
    // Card 8 differs from card 7 only in its id and in columns 20, 21 and 23 to 25. With 50 and
    // 501 in columns 23 and 24 it is not listed.
    EXPECT_THAT(itemTable().selectItemList(ITEM_TYPE_ROLE_CARD, 49, 3, 22), ElementsAre(7));
    // Item 7 exists but is a card, so asking for it as equipment gives null. An id without any
    // item gives a placeholder instead.
    EXPECT_EQ(itemTable().findEquip(7), nullptr);
}

TEST_F(Tables, BooksListTheirFragmentsAndTreasuresReplaceOtherItems) {
    load({{"item/equip",
           line({{1, "2001"}, {4, "4"}, {8, "[2,10,1,0,5,5,3,7,0]"}, {13, "[4001,4002,0,4003]"}})},
          {"item/etcitem", line({{1, "4005"}}) + line({{1, "3001"}})},
          {"item/treasureitem", "3001,Cup,cup,x,90,Old,4"}});

    // The cell is read in threes: (2,10,1), (0,5,5) and (3,7,0). The middle one has type 0 and is
    // skipped, without ending the list.
    EXPECT_THAT(itemTable().findEquip(2001)->baseAttributes,
                ElementsAre(FieldsAre(2, 10, 1), FieldsAre(3, 7, 0)));
    EXPECT_EQ(BookComposeIndexTable::instance().findFragmentIndex(4002), 2001);
    // In the fragment list a 0 does end the reading, so 4003 behind it belongs to no book.
    EXPECT_EQ(BookComposeIndexTable::instance().findFragmentIndex(4003), 0);
    EXPECT_THAT(itemTable().getServItemType(2001), FieldsAre(4, 4));
    EXPECT_THAT(itemTable().getServItemType(4005), FieldsAre(2, 14));
    EXPECT_FALSE(itemTable().hasItem(3005));
    // The treasure file has the same id as a row of the other item file, and its row wins.
    EXPECT_EQ(itemTable().getItemName(3001), "Cup");
    EXPECT_FALSE(itemTable().findEtc(3001)->usable);
}

TEST_F(Tables, ThePlaceholderReadsAsAnyKindAndAStrayIdTakesNoRealOnesPlace) {
    // A stray id wraps into the place of a real one, before or after it in the file.
    load({{"item/rolecard", line({{1, "5"}, {4, "Mine"}}) + line({{1, "1005"}, {4, "Stray"}})},
          {"item/equip", line({{1, "999"}}) + line({{1, "3005"}, {5, "Stray"}, {8, "[2,999,0]"}}) +
                             line({{1, "1005"}, {5, "Sword"}, {8, "[2,10,0]"}})}});

    EXPECT_EQ(itemTable().getItemName(5), "Mine");
    EXPECT_EQ(device.countLogged("would replace item 5"), 1);
    const EquipProperty& sword = *itemTable().findEquip(1005);
    EXPECT_EQ(sword.itemId, 1005);
    EXPECT_EQ(sword.name, "Sword");
    // The row of 3005 comes first and has an attribute list of its own. Only the sword's attribute
    // may be left, so nothing of the stray row can stay behind in the shared place.
    EXPECT_THAT(sword.baseAttributes, ElementsAre(FieldsAre(2, 10, 0)));
    EXPECT_EQ(itemTable().getItemProperty(0), nullptr);
    // 7000 lies outside all kinds, and still each of the three finders returns a filled
    // placeholder rather than null. Callers may therefore read the fields of an unknown id, while
    // id 0 gives null from getItemProperty.
    EXPECT_EQ(itemTable().findCard(7000)->largePicName, "chz02");
    EXPECT_EQ(itemTable().findEquip(7000)->subType, 1);
    EXPECT_EQ(itemTable().findEtc(7000)->sellPrice, 0);
    EXPECT_EQ(itemTable().getItemIconFilePath(7000), "image/icon/item/null.png");
}

TEST_F(Tables, IndexedTablesGrowInTensAndAHugeIdCostsNothing) {
    load({{"etc/skill", line({{1, "215"}, {6, "[2,1,15]"}})}, {"etc/dialog", "2147483647,Wen"}});

    const CardSkillTable& skills = CardSkillTable::instance();
    // The cell puts the value 15 last, whereas the bonus holds it in the middle.
    EXPECT_THAT(skills.getSkill(215)->bonuses[0], FieldsAre(ATTRIBUTE_ATTACK, 15, kPercentValueKind));
    // Id 215 makes the table grow to 220 places, 0 to 219. Place 219 exists but is empty, so it
    // gives a record with id 0, and 220 is the first to give null.
    EXPECT_EQ(skills.getSkill(219)->id, 0);
    EXPECT_EQ(skills.getSkill(220), nullptr);
    EXPECT_EQ(skills.getSkill(-1), nullptr);
    // Were this table indexed by id as well, one row would ask for more than two billion places.
    EXPECT_EQ(DialogTable::instance().getDialog(2147483647)->speaker, "Wen");
}

TEST_F(Tables, ALevelWithoutARowIsUnreachable) {
    load({{"etc/levelexptbl", "1,10,0\n3,30,50\n-1,1,1"}, {"etc/equiplevelexptbl", line({{1, "5"}})}});

    const PlayerExpTable& role = PlayerExpTable::instance();
    EXPECT_EQ(role.getNeedTotalExp(3), 50);
    EXPECT_EQ(role.getMaxLevel(), 3);
    // Level 2 is a gap between two rows, 4 lies past the last one, and -1 stays unreachable
    // although the file has a row for it.
    for (const int level : {-1, 0, 2, 4}) EXPECT_EQ(role.getNeedExp(level), kUnreachableExp) << level;
    EXPECT_EQ(EquipExpTable::instance().getNeedTotalExp(5, EQUIP_KIND_WEAPON), 5);
    EXPECT_EQ(EquipExpTable::instance().getNeedExp(5, EQUIP_KIND_BOOK), kUnreachableExp);
}

TEST_F(Tables, AChaptersExtraAwardEndsAtTheFirstItemMoneyOrExperience) {
    // The cell is read in fours: kind, subkind, item id, count. Chapter 1 stops at 1,1 with 500
    // money, so item 3001 behind it is not taken. Chapter 2 starts with 1,8, a soul, which does
    // not stop the reading, and goes on to 1,2 with 40 experience. Chapter 3 stops at its item 9.
    load({{"etc/mission1", line({{1, "1"}, {21, "[1,1,0,500,2,0,3001,2]"}}) +
                               line({{1, "2"}, {21, "[1,8,0,3,1,2,0,40]"}}) +
                               line({{1, "3"}, {21, "[3,1,9,1]"}})}});

    const auto award = [](int chapter) {
        const MissionProperty& row = *MissionTable::instance().getMission(1, chapter);
        return std::array{row.awardItemId, row.awardItemCount, row.awardExp, row.awardMoney};
    };
    EXPECT_THAT(award(1), ElementsAre(0, 0, 0, 500));
    EXPECT_THAT(award(2), ElementsAre(item::kPurpleSoul, 3, 40, 0));
    EXPECT_THAT(award(3), ElementsAre(9, 1, 0, 0));
    EXPECT_EQ(MissionTable::instance().getMissionCount(0), 0);
}

TEST_F(Tables, AChaptersLastScenariosPayTheRemainderOfItsEnergy) {
    // A chapter has ten scenarios. 23 gives 2 to each and leaves 3, so scenarios 8, 9 and 10 pay
    // 3: 7 * 2 + 3 * 3 = 23. With 7 the share is 0, and the last seven scenarios, from 4 on, pay 1
    // each.
    const int cases[][3] = {{23, 7, 2}, {23, 8, 3}, {20, 10, 2}, {7, 3, 0}, {7, 4, 1}};
    for (const auto& [chapterCost, scenario, expected] : cases) {
        MissionProperty chapter;
        chapter.energyCost = chapterCost;
        EXPECT_EQ(chapter.scenarioEnergy(scenario), expected) << chapterCost << " at " << scenario;
    }
}

TEST_F(Tables, GatesShowAChestOrTheirEnemyWhoseFirstTwoDropsAreKept) {
    // Gate n is in column 8 + n. Gate 1 names chest 5. Gate 2 names enemy 17, whose column 11
    // leads to card 6 and its picture. Gate 3 has chest 0, which counts as none, so its enemy is
    // shown. Enemy 18 has no row and gate 11 does not exist, so both give an empty path.
    load({{"etc/mission0", line({{9, "[4,5,1,0]"}, {10, "[2,17]"}, {11, "[4,0,2,17]"}, {12, "[2,18]"}})},
          {"etc/enemyaward", line({{1, "17"},
                                   {8, "[1,1,0,70,2,0,3001,2]"},
                                   {9, "[2,0,0,1,5,4,0,1001,1,30]"},
                                   {10, "[3002,9]"},
                                   {11, "6"}})},
          {"etc/boxaward", line({{1, "4"}, {3, "[1,2,0,25]"}, {4, "[0,15]"}})},
          {"item/rolecard", line({{1, "6"}, {18, "guard"}})}});

    std::vector<std::string> icons;
    for (const int gate : {1, 2, 3, 4, 11})
        icons.push_back(MissionTable::instance().getGateIconPath(0, 1, gate));
    EXPECT_THAT(icons, ElementsAre("image/icon/item/zbkjinxiang.png", "image/icon/card/guard.png",
                                   "image/icon/card/guard.png", "", ""));
    // Column 8 gives 70 money and two of item 3001 as a certain drop. Column 9 is read in fives,
    // the last number being the chance: the first five name item 0 and are skipped, the next give
    // 1001 at 30. The two places are then full, and 3002 is not kept.
    EXPECT_THAT(*InstanceTable::instance().getEnemyAwardItem(17),
                FieldsAre(17, 0, 70, 6,
                          ElementsAre(Drop{Drop::kFixed, 3001, 2, 100}, Drop{Drop::kRandom, 1001, 1, 30})));
    // A chest also has two drop places, and the unused one keeps its default values.
    EXPECT_THAT(*InstanceTable::instance().getBoxAwardItem(4),
                FieldsAre(4, 25, 0, 0, ElementsAre(Drop{Drop::kExtra, 0, 1, 15}, Drop{})));
}

TEST_F(Tables, SomeTablesHaveRulesOfTheirOwn) {
    load({{"etc/combatbg", "type,,range\n0,,\"[1,10,7]\"\n32,,\"[1,10,8]\""},
          {"etc/pic_offset", "a.png,,512,256,3,-4"},
          {"etc/newhand_guide", line({{1, "1000"}, {10, "null"}}) + line({{1, "1005"}})},
          {"etc/maptable", "1,Open,1,i,p,\"30,40\"\n2,Unused,0"},
          {"etc/vipprivilege", "1,TRUE\n2,True"},
          {"etc/assistdetail", line({{3, std::string(40, 'x')}})}});

    const CombatBackgroundTable& backgrounds = CombatBackgroundTable::instance();
    // Type 0 is a real type here, with 7 for the range 1 to 10. Position 11 is outside that range
    // and type 32 is not accepted even with a fitting row, so both fall back to 1.
    EXPECT_THAT(
        (std::array{backgrounds.getCombatBackgroundID(0, 10), backgrounds.getCombatBackgroundID(0, 11),
                    backgrounds.getCombatBackgroundID(32, 5)}),
        ElementsAre(7, 1, 1));
    EXPECT_EQ(PictureOffsetSet::instance().getFileOffset("a.png"), (engine::Point{3, -4}));
    EXPECT_EQ(guideTable().get(1000)->talk, "");
    // The next step is the next id that has a row, not id + 1, and 0 marks the end.
    EXPECT_EQ(guideTable().getNextId(1000), 1005);
    EXPECT_EQ(guideTable().getNextId(1005), 0);
    EXPECT_EQ(MapTable::instance().getMap(1)->y, 40);
    // The row exists, but its third cell is 0, which keeps the map out of the table.
    EXPECT_EQ(MapTable::instance().getMap(2), nullptr);
    EXPECT_TRUE(PrivilegeTable::instance().getPrivilegeByIndex(0)->skipsCombat);
    // Only the exact spelling TRUE counts as set.
    EXPECT_FALSE(PrivilegeTable::instance().getPrivilegeByIndex(1)->skipsCombat);
    EXPECT_EQ(AssistTable::instance().getAssistInfoByIndex(0)->title.size(), 31u);
}

TEST_F(Tables, GrowthAndExchangeTablesRearrangeTheirCells) {
    load({{"etc/qualitylevel", "2,10,20,30,40,50,60,x,x,x,7"},
          {"etc/soultosoul", "7,5,8,1"},
          {"etc/SoulToMoney", "9,100,200"},
          {"etc/neili", "101,5\n201,9"},
          {"etc/bossawardexplain", "1,a,\"[1,8,0,3]\"\n2,b,\"[3,0,3005,1]\"\n3,c,\"[1,5,0,9]\""}});

    // The row starts with the quality and goes on with one cell for each of six stars, so star 3
    // is in column 4. A seventh star gives -1.
    EXPECT_EQ(QualityTable::instance().getQualityByStarAndQuality(3, 2), 30);
    EXPECT_EQ(QualityTable::instance().getQualityByStarAndQuality(7, 2), -1);
    EXPECT_EQ(QualityTable::instance().getAddPropByQuality(1), 7);
    // Rows of two files, with ids 7 and 9, meet in one record, whose first two values come from
    // the second file.
    EXPECT_THAT(*SoulExchangeTable::instance().getSoulExchangeById(1), FieldsAre(100, 200, 6, 9));
    // Without a matching row the current step is a record of zeros, not null.
    EXPECT_EQ(LieliXiuLianTable::instance().getCurrLieLiXiuLian(0)->life, 0);
    EXPECT_EQ(LieliXiuLianTable::instance().getNextLieLiXiuLian(101)->id, 201);
    const BossAwardTable& awards = BossAwardTable::instance();
    // The pair 1,8 becomes an item id, 3-kind entries bring their own, and 1,5 has none, so 0 is
    // left beside its count.
    EXPECT_THAT(*awards.getBossAwardByIndex(0), FieldsAre("a", 3044, 3));
    EXPECT_THAT(*awards.getBossAwardByIndex(1), FieldsAre("b", 3005, 1));
    EXPECT_THAT(*awards.getBossAwardByIndex(2), FieldsAre("c", 0, 9));
}

}  // namespace
