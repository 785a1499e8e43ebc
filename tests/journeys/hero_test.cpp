// The card and equipment module against the sandbox: its requests, and the notices that keep `Hero` current.

#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/msg_box_args.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/egg.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/item.h"
#include "netpackets/messages/player_status.h"
#include "sandbox/server/combat.h"
#include "tests/support/journey.h"

namespace {

using testing::ElementsAre;
namespace award = sandbox::award;

constexpr int kIronSword = 1001, kGuardSpear = 1004, kLuckyKnot = 1201, kHorseStance = 2001;
constexpr int kIronOx = 13;

// Tests fill `player` first, then call enterGame(), act through module(), settle() so that
// requests, answers and notices have run, and compare the client's `hero()` with the server's
// record. What a test writes to `player` after enterGame() is a change on the server, and the
// client has to learn of it from a notice.
struct HeroModule : Journey {
    void SetUp() override { skipGallery(); }

    static GameLogic_Hero& module() { return logic<GameLogic_Hero>(); }
    // The pointer from getItem() is dereferenced unchecked, so pass a position that lies inside
    // the field, as bag() does by staying below Hero::kBagSize.
    static const ItemObject& entry(eHeroItemFieldType field, int position) {
        return *hero().getItem(field, position);
    }
    /// The item id of each entry, with its count or level.
    static std::vector<std::pair<int, int>> bag(eHeroItemFieldType field) {
        std::vector<std::pair<int, int>> entries;
        for (int position = 0; position < Hero::kBagSize; ++position) {
            const ItemObject& each = entry(field, position);
            // Gaps are skipped, so entries at positions 0 and 2 give the same list as entries at 0
            // and 1. The comparison covers order and content, not the exact positions.
            if (each.isEmpty()) continue;
            entries.emplace_back(each.itemId, field == HERO_FIELD_ITEM ? each.count : each.getLevel());
        }
        return entries;
    }

    // The member pointer picks the number to compare, so one template serves stacks, equipment and
    // cards. The pairs have the same form and order as those of bag(), which lets EXPECT_EQ
    // compare the two directly.
    template <class Entry>
    static std::vector<std::pair<int, int>> listed(const std::vector<Entry>& entries, int Entry::*value) {
        std::vector<std::pair<int, int>> pairs;
        for (const Entry& each : entries) pairs.emplace_back(each.id, each.*value);
        return pairs;
    }
    // Call it after settle(), or the client may still lack the last notice. It compares the three
    // bags alone; cards in the formation and the pieces they wear need their own checks.
    void expectBagsAsOnServer() {
        EXPECT_EQ(bag(HERO_FIELD_ITEM), listed(player.items, &sandbox::Stack::count));
        EXPECT_EQ(bag(HERO_FIELD_EQUIP), listed(player.equipment, &sandbox::Equip::level));
        EXPECT_EQ(bag(HERO_FIELD_CARD), listed(player.cards, &sandbox::Card::level));
    }

    /// Shows a tip, which is then taken away so that the next one is told from it.
    bool tips(std::string_view text) {
        // The order matters: the tip has to arrive before it is read, and it is closed after
        // reading even when the text was wrong, so that a failed check does not spill over into
        // the next one.
        settle();
        const bool shown = isOpen(PWN_MSG_TIP) && shows(PWN_MSG_TIP, text);
        windows().closeWindow(PWN_MSG_TIP);
        return shown;
    }

    // This is a reference to the server's own player, so assignments in a test take effect there
    // without any call.
    sandbox::Player& player = server.player();
};

/// Removes, changes, moves and adds more entries than one notice holds.
template <class Entry>
void stir(sandbox::Random& random, std::vector<Entry>& bag, int Entry::*value) {
    // Needs at least one entry, since the highest index is size - 1. The iterator is drawn anew
    // for each change because erase and push_back can invalidate earlier ones.
    const auto anyOne = [&] { return bag.begin() + random.between(0, static_cast<int>(bag.size()) - 1); };
    for (int changes = random.between(1, 30); changes > 0; --changes) {
        const auto chosen = anyOne();
        switch (random.between(0, 3)) {
        case 0: bag.erase(chosen); break;
        case 1: ++((*chosen).*value); break;
        // Both picks may fall on the same entry, in which case the swap changes nothing.
        case 2: std::iter_swap(chosen, anyOne()); break;
        // Appends a copy with the same id, so a client that matched entries by id alone would not
        // keep the bags equal.
        default: bag.push_back(Entry(*chosen));
        }
    }
}

TEST_F(HeroModule, TheBagsFollowWhateverChangesOnTheServer) {
    server.makeVeteran();
    enterGame();
    expectBagsAsOnServer();
    EXPECT_EQ(hero().getCombatCardUsableNum(), 5);
    EXPECT_EQ(hero().getPlayerStrength(), sandbox::strengthOf(server.content(), player));

    // The seed is fixed, so a round that fails will fail again in the same way on the next run.
    sandbox::Random random(7);
    for (int round = 0; round < 8; ++round) {
        stir(random, player.items, &sandbox::Stack::count);
        stir(random, player.equipment, &sandbox::Equip::level);
        stir(random, player.cards, &sandbox::Card::level);
        // All three bags have been changed by now, so one settling has to bring the client up to
        // date on every one of them.
        settle();
        expectBagsAsOnServer();
    }
}

TEST_F(HeroModule, NoticesChangeTheProfile) {
    player.level = 14;
    player.attainment = 30;
    enterGame();
    // The test raises the experience alone and leaves the level at 14. The 15 expected below has
    // to be derived from the experience.
    player.exp = server.content().expOfLevel(sandbox::Content::Curve::Role, 15);
    player.souls = {1, 2, 3};
    settle();
    EXPECT_EQ(hero().getRoleLevel(), 15);
    EXPECT_EQ(hero().getGold(), 105);
    // The three soul counts differ, so a mix-up of the colours would show: the third, 3, belongs
    // to orange.
    EXPECT_EQ(hero().getCardSoul(SOUL_ORANGE), 3);
    EXPECT_EQ(hero().getCombatCardUsableNum(), 3);
    EXPECT_TRUE(shows(PWN_LEVELUP_BOX, "15"));

    // Handed straight to the dispatcher, marked as version 2 and without an attainment set. The 30
    // that the client already knows must survive such a notice.
    qk::CPushUserChangeInfo older{.m_Level = 15, .m_Exp = player.exp, .m_Silver = -1};
    older.__ver__ = 2;
    dispatcher().handlePackcet(older);
    // A signed -1 turned into an unsigned 64-bit number wraps around to the largest value.
    EXPECT_EQ(hero().getMoney(), UINT64_MAX);
    EXPECT_EQ(module().getAttainments(), 30);

    // The text must be shown as it stands. Taken as a printf format, its %d would read an argument
    // that nobody passed.
    server.push(qk::CNotifyPush{.m_Tips = "100%d sure"});
    EXPECT_TRUE(tips("100%d sure"));
}

// The bag is the item's own, so an entry that names no item names no bag, whatever its list.
TEST_F(HeroModule, AChangeThatNamesNoItemChangesNoBag) {
    player.cards = {{.id = 1}, {.id = 14}};
    player.items = {{.id = 3026, .count = 5}};
    player.equipment = {{.id = kIronSword}};
    enterGame();
    // Repeats the current level, experience, gold and silver, so that applying the notice leaves
    // the profile as it was and the one list added below is all that could change anything. The
    // cast is needed because braces forbid narrowing to int16_t.
    const auto update = [this] {
        qk::CPushUserChangeInfo notice{.m_Level = static_cast<int16_t>(player.level),
                                       .m_Exp = player.exp,
                                       .m_Gold = player.gold,
                                       .m_Silver = player.silver};
        notice.__ver__ = 2;
        return notice;
    };
    qk::CPushUserChangeInfo items = update(), cards = update(), equipment = update();
    // Each of the three notices carries a grid but no item id, in a different list. Pushing them
    // does not touch `player`, so the server's bags remain the right answer.
    items.m_ChangeList.AddOneItem({.m_GridID = 1});
    cards.m_ChangeHerosInfo.AddOneItem({.m_GridID = 1});
    equipment.m_ChangeEquipsInfo.AddOneItem({.m_GridID = 1});

    for (const auto* notice : {&items, &cards, &equipment}) {
        server.push(*notice);
        settle();
        expectBagsAsOnServer();
    }
}

TEST_F(HeroModule, OnlyTheOldestAwardHeldDuringACombatIsShown) {
    enterGame();
    server.push(qk::CTwoEggChipGetPush{.m_Awards = {award::goods(3065)}});
    EXPECT_TRUE(tips("Rat Egg"));

    // The id of the fight is kept because notify_CombatEnd() has to name it below.
    const uint32_t combat = server.feature<sandbox::Combats>().fight({"Bandit", {{.id = 4}}}).id;
    server.push(qk::CTwoEggChipGetPush{.m_Awards = {award::goods(3066)}});
    server.push(qk::CTwoEggChipGetPush{.m_Awards = {award::goods(3067)}});
    // Two awards are waiting at this point, 3066 and then 3067, and neither may show while the
    // fight lasts.
    EXPECT_FALSE(tips("Egg"));
    logic<GameLogic_Combat>().notify_CombatEnd(combat);
    EXPECT_TRUE(tips("Ox Egg"));
    // Asks once more by hand. If 3067 had been queued behind 3066 instead of being dropped, its
    // tip would come up here.
    module().checkShowTwoEggAwardTip();
    EXPECT_FALSE(tips("Egg"));
}

TEST_F(HeroModule, AnAwardHeldForAFightThatAReconnectDropsIsShownThen) {
    enterGame();
    // Nothing calls notify_CombatEnd() for this fight, so the reconnect by itself has to release
    // the award that is held.
    server.feature<sandbox::Combats>().fight({"Bandit", {{.id = 4}}});
    server.push(qk::CTwoEggChipGetPush{.m_Awards = {award::goods(3066)}});
    EXPECT_FALSE(tips("Egg"));
    server.dropLink();
    waitForText(PWN_MSG_BOX, "Reconnect");
    tapText(PWN_MSG_BOX, "Reconnect");
    waitClosed(PWN_PLEASE_WAIT);
    EXPECT_TRUE(tips("Ox Egg"));
}

// A card and what it wears share their formation slot, so neither is replaced while the other's replacement
// is unanswered: its answer would move what the second names.
TEST_F(HeroModule, ACardAndItsEquipmentAreReplacedOneAtATime) {
    player.level = 15;
    player.cards = {{.id = 1}, {.id = 14}};
    player.equipment = {{.id = kLuckyKnot}, {.id = kIronSword}};
    enterGame();
    // The delay outlasts the one second passed below, so the piece is requested while the card's
    // answer is still outstanding.
    server.delayNext(qk::kMsgReplaceHero, 3000);
    module().sendEquipCombatCard(1, 1);
    module().sendEquipCombatEquip(1, 1, 1);
    pass(1s);
    EXPECT_EQ(server.count(qk::kMsgReplaceEquip), 0);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    waitClosed(PWN_LOADING);
    EXPECT_EQ(entry(HERO_FIELD_COMBAT_CARD, 1).itemId, 14);

    server.delayNext(qk::kMsgReplaceEquip, 3000);
    // The same clash the other way round: now the piece is unanswered and the card's move has to
    // be held off.
    module().sendEquipCombatEquip(1, 1, 1);
    module().sendSwapCombatCardPos(2, 1);
    pass(1s);
    // One request in total, the one just sent. Had the piece refused in the first half been queued
    // rather than dropped, this would be 2. The single kMsgReplaceHero is likewise the one from
    // the first half.
    EXPECT_EQ(server.count(qk::kMsgReplaceEquip), 1);
    EXPECT_EQ(server.count(qk::kMsgReplaceHero), 1);
    waitClosed(PWN_LOADING);
    EXPECT_EQ(hero().getCombatEquip(1, 1)->itemId, kIronSword);
    EXPECT_EQ(entry(HERO_FIELD_COMBAT_CARD, 1).itemId, 14);
}

TEST_F(HeroModule, CardsAndEquipmentGoIntoTheFormationAndOut) {
    player.level = 15;
    player.cards = {{.id = 1}, {.id = 14}};
    player.equipment = {{.id = kLuckyKnot}, {.id = kIronSword}};
    enterGame();
    // Neither this move nor the next call may reach the server, as the one kMsgReplaceHero counted
    // below belongs to the third call. At level 15 three slots are usable, 0 to 2, so slot 5 is
    // out of range.
    module().sendSwapCombatCardPos(0, 2);
    module().sendEquipCombatCard(1, 5);
    module().sendEquipCombatCard(1, 1);
    settle();  // The card and what it wears share the slot, so the piece waits for the card's answer.
    module().sendEquipCombatEquip(1, 1, 1);
    settle();
    ASSERT_EQ(server.count(qk::kMsgReplaceHero), 1);
    const auto worn = server.last<qk::CReqReplaceEquip>();
    // Positions count from 0 in the client and from 1 in the packet: bag entry 1 and slot 1 both
    // travel as 2, while place 1 of slot 1 travels as one running number, 8.
    EXPECT_THAT((std::array{worn.m_SrcGridID, worn.m_CHeroGirdID, worn.m_GridID}), ElementsAre(2, 2, 8));
    EXPECT_EQ(entry(HERO_FIELD_COMBAT_CARD, 1).itemId, 14);
    EXPECT_EQ(hero().getCombatCardGrid(1)->attackEx, entry(HERO_FIELD_COMBAT_CARD, 1).getCardAttack() + 12);
    EXPECT_EQ(hero().getCombatCardGrid(0)->validSkillId[0], 131) << "the bond with its new neighbour";

    // The card moves from slot 1 to the empty slot 2 and takes its sword along. It no longer
    // stands next to slot 0, so the bond there has to go.
    module().sendSwapCombatCardPos(2, 1);
    settle();
    EXPECT_TRUE(entry(HERO_FIELD_COMBAT_CARD, 1).isEmpty());
    EXPECT_EQ(hero().getCombatEquip(2, 1)->itemId, kIronSword);
    EXPECT_EQ(hero().getCombatCardGrid(0)->newValidSkillId[0], 0);

    // kTakeOff stands where a bag position would, and the piece goes back to the bag.
    module().sendEquipCombatEquip(2, 1, GameLogic_Hero::kTakeOff);
    settle();
    EXPECT_TRUE(hero().getCombatEquip(2, 1)->isEmpty());
    EXPECT_EQ(hero().countInvItem(kIronSword), 1);
    expectBagsAsOnServer();
}

TEST_F(HeroModule, SellingAndResolvingEmptyTheBags) {
    player.items = {{3005, 3}, {3006, 1}};
    player.equipment = {{.id = kIronSword, .level = 3}, {.id = kGuardSpear}, {.id = 1007}};
    player.cards.assign(25, {.id = 1});
    enterGame();
    module().sendSellItem(HERO_FIELD_ITEM, 0, 3);
    EXPECT_TRUE(tips("900"));
    module().sendSellItem(HERO_FIELD_EQUIP, 1, 1);
    EXPECT_TRUE(tips("400"));
    // 900 for three of 3005 and 400 for the spear make 1300, on top of the 5000 the player began
    // with.
    EXPECT_EQ(hero().getMoney(), 6300U);

    // With the spear sold, position 0 is the sword and position 1 is 1007, so these two entries
    // empty the equipment bag.
    module().sendResolveEquipReq(std::array{ResolveEntry{0, 1}, ResolveEntry{0, 0}});
    settle();
    EXPECT_EQ(module().getResolveLowStone(), 3);
    EXPECT_EQ(hero().getStoneNum(VITALITY_NORMAL), 1);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Fine Stone"));

    // Names all 25 cards in one call, yet 5 remain: 20 are taken, and at 5 blue souls apiece they
    // give 100.
    std::vector<ResolveEntry> all;
    for (int position = 0; position < 25; ++position) all.push_back({0, position});
    module().sendSellCard(all);
    settle();
    EXPECT_EQ(hero().countInvItem(1), 5);
    EXPECT_EQ(hero().getCardSoul(SOUL_BLUE), 100);
    expectBagsAsOnServer();
}

TEST_F(HeroModule, TheBagsHaveChangedWhenTheAnswerArrives) {
    player.level = 10;
    player.silver = 20'000;
    player.items = {{3005, 1}, {item::kNormalStone, 2}, {item::kLittlePill, 1}};
    player.equipment = {{.id = kIronSword}};
    player.cards.assign(2, {.id = 1});
    player.formation[0].worn[1] = {.id = kGuardSpear};
    enterGame();
    constexpr std::string_view kReceived = "net recv msg : ";
    // Counts what was logged while entering the game, so that the loop below starts after it.
    const size_t earlier = loggedLines(kReceived).size();

    module().sendSellItem(HERO_FIELD_ITEM, 0, 1);
    settle();
    EXPECT_EQ(hero().countInvItem(3005), 0);
    module().sendSellItem(HERO_FIELD_EQUIP, 0, 1);
    settle();
    module().sendSellCard(std::array{ResolveEntry{0, 0}});
    settle();
    module().sendFeedCard(kIronOx, VITALITY_LITTLE, 1);
    settle();
    module().sendIntensifyEquipReq({HERO_FIELD_COMBAT_EQUIP, 1}, 2, VITALITY_NORMAL);
    settle();

    // Whatever an answer changed is known when its handler runs.
    const std::vector<std::string> lines = loggedLines(kReceived);
    std::vector<int> received;
    for (size_t index = earlier; index < lines.size(); ++index) {
        // stoi reads the digits right after the marker and stops at the first other character.
        const int id = std::stoi(lines[index].substr(lines[index].find(kReceived) + kReceived.size()));
        // Keeps the answers and the notices about bags and profile; other traffic may fall in
        // between and would upset the exact sequence.
        if (id == 3001 || id == 3006 || id == 3007 || (id > 1000 && id < 1200)) received.push_back(id);
    }
    // Read it as five groups in the order of the requests, each closed by its answer: 3001 1082,
    // 3001 1052, 3001 1051, 3001 3006 1104, and 3001 3007 3006 1106. An answer ahead of its
    // notices would let a handler work on old bags.
    EXPECT_THAT(received,
                ElementsAre(3001, 1082, 3001, 1052, 3001, 1051, 3001, 3006, 1104, 3001, 3007, 3006, 1106));
    expectBagsAsOnServer();
}

/// Notes which state of the sorted bag it was last filled from.
struct ResolveProbe : GameWindow {
    bool init() override {
        setRoot(std::make_shared<engine::Node>());
        return true;
    }
    void fill() override { stamp = hero().getInvEquipSortStamp(); }

    // Zero stands for a screen that was never filled.
    uint32_t stamp = 0;
};

TEST_F(HeroModule, TheResolveScreenIsRefreshedAfterTheLastSort) {
    launchBare();
    const auto& screen = windows().addWindow<PWN_RESOLVE, ResolveProbe>();
    windows().openWindow(PWN_RESOLVE);
    dispatcher().handlePackcet(qk::CAnsResolveEquip());
    // Without this check the next one would also pass if nothing had been sorted and nothing
    // filled, with 0 on both sides. A refresh made before the last sort would leave an older stamp
    // on the screen.
    EXPECT_NE(screen.stamp, 0U);
    EXPECT_EQ(screen.stamp, hero().getInvEquipSortStamp());
}

TEST_F(HeroModule, AUsedItemGivesATipOrAnAwardList) {
    player.items = {{3001, 2}, {item::kHealthRefill, 1}, {item::kTruce, 1}};
    enterGame();
    // The items are used from the back, 2, then 1, then 0, so an emptied stack does not shift the
    // positions still to be used.
    module().sendUseItem(2, 1);
    EXPECT_TRUE(tips("truce"));
    // The end is an hour ahead, with a second of tolerance because the clock moves on between the
    // answer and this line.
    EXPECT_NEAR(hero().getPeaceEndTime() - engine::wallTime(), 3600, 1);
    module().sendUseItem(1, 1);
    EXPECT_TRUE(tips("Energy +50"));
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN));

    // A negative count and a position that was just emptied must both leave the bag alone. The two
    // 3001 are still there afterwards, and using them gives 2000.
    module().sendUseItem(0, -3);
    module().sendUseItem(1, 1);
    settle();
    EXPECT_EQ(server.last<qk::CReqUseProp>().m_Awards.m_ItemCount, 0);
    module().sendUseItem(0, 2);
    settle();
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "*2000"));
    EXPECT_THAT(bag(HERO_FIELD_ITEM), ElementsAre());
}

TEST_F(HeroModule, HealthRecoversWithTimeAndForGold) {
    player.health = 197;
    enterGame();
    // One point returns every 300 seconds, so 197 becomes 198. Two points are then missing from
    // 200, which puts the full recovery one interval of 300 after the next point.
    fastForward(300s);
    module().sendHealthStaffRecoveryTimeReq();
    settle();
    EXPECT_EQ(hero().getHealth(), 198);
    EXPECT_EQ(module().getHealthRecoveryTotalTime() - module().getHealthRecoverNextTime(), 300);
    EXPECT_EQ(module().getStaffRecoveryTime(), 0);

    module().sendFillupHealthNeedReq();
    waitForText(PWN_MSG_BOX, "energy for 20 gold");
    tapText(PWN_MSG_BOX, "Buy");
    EXPECT_EQ(hero().getHealth(), 200);
    EXPECT_EQ(hero().getGold(), 80);
}

TEST_F(HeroModule, GrowthCostsWhatIsWorkedByHand) {
    struct Case {
        int itemId;
        eVitalityType grade;
        int costOfThree;
    };
    launchBare();
    // The price is cut to a whole number per stone before it is multiplied: 588 * 3 = 1764, where
    // cutting at the end would give 1766. The rows with 0 cover items that cannot grow this way
    // and a grade of 3, which has no price even for a card that can.
    for (const Case& each : {
             Case{kLuckyKnot, VITALITY_LITTLE, 3 * 360},
             Case{kGuardSpear, VITALITY_NORMAL, 3 * 1595},
             Case{1107, VITALITY_LITTLE, 3 * 588},  // 280 * 1.45^2 = 588.7, cut for each stone
             Case{1007, VITALITY_GREAT, 3 * 12615},
             Case{kHorseStance, VITALITY_LITTLE, 0},
             Case{kIronOx, VITALITY_GREAT, 3 * 9000},
             Case{38, VITALITY_LITTLE, 3 * 2278},
             Case{kIronOx, static_cast<eVitalityType>(3), 0},
             Case{item::kTruce, VITALITY_LITTLE, 0},
         }) {
        ItemObject grown;
        grown.initFromCAward(award::goods(each.itemId));
        // Equipment is priced by one function and cards by the other. Adding both also checks that
        // the one not concerned returns 0.
        EXPECT_EQ(module().getIntensifyCostMoney(&grown, 3, each.grade) +
                      module().getCultivateCostMoney(&grown, 3, each.grade),
                  each.costOfThree)
            << each.itemId;
    }
    EXPECT_EQ(module().getIntensifyCostMoney(nullptr, 3, VITALITY_LITTLE), 0);
}

// A small stone gives 100 experience for 360 silver; the charm needs 80, 200, 360 for levels 2, 3, 4.
TEST_F(HeroModule, TheMostToUseNamesWhatLimitsIt) {
    struct Case {
        int roleLevel;
        int exp;
        int owned;
        uint64_t money;
        MaxUse expected;
    };
    launchBare();
    ItemObject charm;
    charm.initFromCAward(award::goods(kLuckyKnot));
    // The needs are totals. Role level 3 allows 200 experience, so 2 stones; level 4 allows 360,
    // so 4, but 1439 silver pays for 3. From 60 experience 3 stones are enough, and 3 is also what
    // stock and silver allow: the stock is named. With none owned the answer is 1 without a limit,
    // and no answer exceeds 999.
    for (const Case& each : {
             Case{1, 0, 5, 9999, {0, USE_LIMIT_LEVEL}},
             Case{3, 0, 5, 9999, {2, USE_LIMIT_LEVEL}},
             Case{4, 0, 5, 1439, {3, USE_LIMIT_MONEY}},
             Case{4, 60, 3, 1080, {3, USE_LIMIT_STOCK}},
             Case{4, 80, 0, 0, {1, USE_LIMIT_NONE}},
             Case{100, 0, 2000, uint64_t{1} << 45, {999, USE_LIMIT_STOCK}},
         }) {
        hero().setLevel(each.roleLevel);
        hero().setMoney(each.money);
        hero().setStoneNum(VITALITY_LITTLE, each.owned);
        charm.getEquipAttrEx() = {.level = 1, .exp = each.exp};
        EXPECT_EQ(module().getIntensifyMaxUseNum(&charm, VITALITY_LITTLE), each.expected) << each.money;
    }
}

TEST_F(HeroModule, TheServerChargesWhatTheClientComputes) {
    player.level = 10;
    player.silver = 20'000;
    player.formation[0].worn[1] = {.id = kGuardSpear};
    player.items = {{item::kNormalStone, 3}, {item::kLittlePill, 9}};
    enterGame();
    // The client has to ask for the number of pills before getCultivateMaxUseNum() can count on
    // the 9 in the bag.
    module().sendVitalityNumReq();
    settle();
    EXPECT_EQ(module().getCultivateMaxUseNum(&entry(HERO_FIELD_COMBAT_CARD, 0), VITALITY_LITTLE),
              (MaxUse{9, USE_LIMIT_STOCK}));
    module().sendFeedCard(kIronOx, VITALITY_LITTLE, 3);
    settle();  // Both spend silver, so the second waits for the first answer.
    // Sets the client's count by hand to the 3 stones the server holds, since the request below is
    // checked against it.
    hero().setStoneNum(VITALITY_NORMAL, 3);
    module().sendIntensifyEquipReq({HERO_FIELD_COMBAT_EQUIP, 1}, 2, VITALITY_NORMAL);
    settle();
    EXPECT_EQ(hero().getMoney(), 20'000U - 3 * 675 - 2 * 1595);
    EXPECT_EQ(entry(HERO_FIELD_COMBAT_CARD, 0).getLevel(), 3);
    EXPECT_EQ(hero().getCombatEquip(0, 1)->getLevel(), 5);
    EXPECT_EQ(hero().getVitalityNum(VITALITY_LITTLE), 6);
    EXPECT_EQ(hero().getStoneNum(VITALITY_NORMAL), 1);

    // One stone is left and two are asked for, so the tip is expected.
    module().sendIntensifyEquipReq({HERO_FIELD_COMBAT_EQUIP, 1}, 2, VITALITY_NORMAL);
    EXPECT_TRUE(tips("that many stones"));
    server.refuseNext(qk::kMsgUpHero, sandbox::kBagFull);
    module().sendFeedCard(kIronOx, VITALITY_LITTLE, 1);
    EXPECT_FALSE(tips("")) << "an error that the module does not list stays silent";

    // Changed on the server right before the request, so the client still counts on its old silver
    // and sends it. The pills stay at 9 - 3 = 6 through both refusals.
    player.silver = 0;
    module().sendFeedCard(kIronOx, VITALITY_LITTLE, 1);
    waitFor(PWN_MSG_BOX);
    EXPECT_EQ(player.count(item::kLittlePill), 6) << "a refused request takes nothing";
}

TEST_F(HeroModule, TheBoxConfirmsAnInheritance) {
    player.level = 20;
    player.equipment = {{.id = kIronSword, .level = 10}};
    player.formation[0].worn[1] = {.id = kGuardSpear};
    enterGame();
    const msgbox::InheritOrder order{entry(HERO_FIELD_EQUIP, 0), *hero().getCombatEquip(0, 1), 1};
    // The order is given to the box before the price is asked for, and it names the same two
    // pieces and the same last argument as the request. Tapping the button then carries out this
    // order.
    windows().setWindowUserData<PWN_MSG_BOX>({.detail = order});
    module().sendEquipInheritCostReq({HERO_FIELD_EQUIP, 0}, {HERO_FIELD_COMBAT_EQUIP, 1}, 1);
    waitForText(PWN_MSG_BOX, "20 gold and 2000 silver");
    tapText(PWN_MSG_BOX, "Pass on");
    // Holds the receiving spear as it was before, at level 1. It ends at 9, one below the sword's
    // 10, and the sword drops to 1.
    EXPECT_EQ(module().getIntensifyPreData().getLevel(), 1);
    EXPECT_EQ(hero().getCombatEquip(0, 1)->getLevel(), 9);
    EXPECT_EQ(entry(HERO_FIELD_EQUIP, 0).getLevel(), 1);
}

TEST_F(HeroModule, ASeatIsTakenAndGivenUp) {
    constexpr int kFreeSeat = 7;
    enterGame();
    module().sendSeatRobReq(kFreeSeat);
    settle();
    ASSERT_EQ(module().getSeatTableSize(), 100);
    EXPECT_EQ(module().getSeatItemByIdx(kFreeSeat)->uid, hero().getUID());
    module().sendSeatYieldReq();
    settle();
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Silver"));
    // A uid of 0 marks a seat that nobody holds.
    EXPECT_EQ(module().getSeatItemByIdx(kFreeSeat)->uid, 0U);

    // Seat 0 is held by someone, so asking for it leads to a fight instead of an immediate change
    // of owner.
    module().sendSeatRobReq(0);
    waitFor(PWN_COMBAT);
}

TEST_F(HeroModule, AnAttainmentRaisesTheWholeFormation) {
    player.level = 5;
    player.attainment = 35;
    enterGame();
    module().sendAttainmentsUpReq(ATTRIBUTE_LIFE);
    settle();
    // The first raise took 30 of the 35, and the 5 left do not pay for another. The bonus
    // therefore stays at 50.
    module().sendAttainmentsUpReq(ATTRIBUTE_LIFE);
    EXPECT_TRUE(tips("attainment"));
    EXPECT_EQ(module().getAttainments(), 5);
    EXPECT_EQ(module().getAttainInfoByType(ATTRIBUTE_LIFE)->totalBonus, 50);
    EXPECT_EQ(hero().getCombatCardGrid(0)->lifeEx, entry(HERO_FIELD_COMBAT_CARD, 0).getCardLife() + 50);

    // Replaces the server's next answer with one that has a total but no lines. The 99 must not be
    // taken over.
    server.answerNext(qk::CAnsAttainGetInfo{.m_CurAttain = 99});
    module().sendAttainmentsInfoReq();
    settle();
    EXPECT_EQ(module().getAttainments(), 5) << "an answer without lines changes nothing";
    // The size is one past the last valid index, and that has to give null.
    EXPECT_EQ(module().getAttainInfoByIndex(module().getAttainInfoSize()), nullptr);
}

TEST_F(HeroModule, SoulsBuyCardsAndAreExchanged) {
    player.souls = {45, 0, 0};
    enterGame();
    module().sendBuyCardReq(kIronOx);
    EXPECT_TRUE(tips("joined"));
    module().sendExchangeSoulReq(7, 8, 9);
    EXPECT_TRUE(tips("3 Purple Souls"));
    // The 3 purple souls from the exchange are all there are, so 900 means 300 for each.
    module().sendSellCardSoulReq(SOUL_PURPLE);
    EXPECT_TRUE(tips("900"));

    // The client stops this purchase with a box: the count stays at the one request of the first
    // purchase, and the bag keeps one card.
    module().sendBuyCardReq(kIronOx);
    waitFor(PWN_MSG_BOX);
    EXPECT_EQ(server.count(qk::kMsgExChangeHero), 1);
    EXPECT_EQ(hero().countInvItem(kIronOx), 1);
}

TEST_F(HeroModule, CustomDataTravelsBothWays) {
    constexpr int kFinishedGuide = 1'000'009;
    enterGame();
    // With true as the last argument the value also goes to the server, where it is checked next.
    hero().setCustomData(2, 77, true);
    settle();
    EXPECT_EQ(player.customData[2], 77);

    // The answer holds two values, so places 0 and 1 are overwritten and the 77 at place 2 has to
    // remain.
    server.answerNext(qk::CAnsGetClientData{.m_ClientData = {kFinishedGuide, 6}});
    module().sendCustomDataReq();
    settle();
    EXPECT_THAT((std::array{hero().getCustomData(0), hero().getCustomData(1), hero().getCustomData(2)}),
                ElementsAre(kFinishedGuide, 6, 77));
}

}  // namespace

TEST_F(HeroModule, ATrainingOfferWaitsForASaleThatWouldShiftTheCards) {
    player.level = 30;
    player.cards = {{.id = 1}, {.id = 22}};
    enterGame();
    server.delayNext(qk::CReqResolveHero::kId, 12'000);
    module().sendSellCard(std::array{ResolveEntry{0, 0}});
    settle();
    // The unified index joins field and position. It names card 22 at position 1, which moves to 0
    // as soon as the sale of position 0 is answered.
    module().sendCardTrainTestReq(Hero::convert2ItemUnifiedIndex(HERO_FIELD_CARD, 1), false);
    settle();
    EXPECT_EQ(server.count(qk::kMsgCardTrainTest), 0) << "the offer would name a place that the sale moves";
    EXPECT_TRUE(isOpen(PWN_LOADING));
    // The wait is set to 30 seconds so that it outlasts the 12 seconds by which the sale's answer
    // is delayed.
    waitClosed(PWN_LOADING, 30s);
    EXPECT_EQ(server.count(qk::CReqResolveHero::kId), 1);
    EXPECT_EQ(entry(HERO_FIELD_CARD, 0).itemId, 22);
}
