// The formation screen and what it leads to; the attainments, training and the dice.

#include "tags/formation.h"

#include "gamemain/logic/hero/combat_power.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/ui/text_colour.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/windows/common/item_records.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "tags/combat.h"
#include "tags/home.h"
#include "tests/support/grid_cells.h"
#include "tests/support/journey.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
namespace info = tags::cardinfo;
namespace detail = tags::carddetail;

// Card ids; the tests find the cards in the pickers by name, such as "Willow Yun" for 14. The line
// below has the ids of equipment.
constexpr int kFarmhand = 1, kTeaGirl = 2, kWillow = 14;
constexpr int kIronSword = 1001, kGuardSpear = 1004, kHempRobe = 1101, kHorseStance = 2001;

// A test fills in the server's player first, then opens the formation or the improve menu, which
// logs in with that data. Later checks compare what the screens show with the requests that came
// and with what the server stored.
struct Formation : Journey {
    // The load at login is counted too, so tests compare this with an earlier reading and not with
    // a fixed number.
    int reloads() const { return server.count(qk::kMsgGetMineInfo); }
    /// A pick whose answer is lost with the link, while the server refuses to bring the bags again so many
    /// times; the reloads asked before the link ended.
    int loseAPickWhileReloadsAreRefused(int refusals) {
        player.level = 15;
        player.cards = {{.id = kFarmhand}, {.id = kWillow}};
        openFormation();
        tap(PWN_CARD_INFO, info::kSlot2);
        server.ignoreNext(qk::kMsgReplaceHero);
        tapCell(PWN_CHOICE_CARD, "Willow Yun");
        // Read after the pick and before the link ends, so that the reload which follows the lost
        // answer counts as before + 1.
        const int before = reloads();
        // Each queued refusal meets one reload, so the number given decides which later reload is
        // the first to succeed.
        for (int i = 0; i < refusals; ++i) server.refuseNext(qk::kMsgGetMineInfo, sandbox::kNotYet);
        takeTheWayOut();
        pass(2s);
        return before;
    }
    void openFormation() {
        withoutPictures([this] {
            enterGame();
            tap(PWN_MAIN_BOTTOM, kFormationTab);
        });
    }
    void openFromImproveMenu(int entry) {
        withoutPictures([=, this] {
            enterGame();
            tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kImprove);
            tap(PWN_MAIN_TOP_BAR, entry);
        });
    }
    // The cell is looked up by the name it shows, so tests do not depend on the order in which the
    // picker lists its entries.
    void tapCell(WindowId picker, std::string_view name) { tap(picker, support::cellTag(picker, name)); }
    // What red means depends on the label: on a skill it shows that the partner card is in the
    // formation, on a requirement that the player does not meet it.
    bool isRed(WindowId window, int tag, const desktop::Where& where = {}) {
        return node(window, tag, where).color() == kSignalRed;
    }
    /// The tip's text; the tip is taken away so that the next one is told from it.
    std::string takeTip() {
        // The texts are read before the window closes; with no tip open the result is an empty
        // string, which fails a comparison but does not crash.
        const std::vector<std::string> shown = texts(PWN_MSG_TIP);
        windows().closeWindow(PWN_MSG_TIP);
        return shown.empty() ? "" : shown.front();
    }

    /// The power on the hero bar, which the server tells apart from the rest of the player.
    std::string powerOnTheBar() { return text(PWN_HERO_BAR, tags::mainherobar::kStrength); }
    // Made into text so that it can be compared directly with the label on the hero bar.
    std::string powerOfTheRole() { return std::to_string(hero().getPlayerStrength()); }

    static constexpr int kFormationTab = tags::mainbottom::kFormation;
    // A reference to the server's own player, not a copy: what a test sets here is what the server
    // works with, and what a request changes can be read back here.
    sandbox::Player& player = server.player();
};

TEST(CombatPower, IsWorkedInSinglePrecision) {
    // The values expected here and in the card detail agree with a tenth of the life, the whole
    // attack and seven tenths of the defence, with the fraction cut off: 100 + 200 + 70 = 370.
    EXPECT_EQ(combatPower(1000, 200, 100), 370);
    // In double precision 90 * 0.7 comes out just below 63 and is cut to 62; in single precision
    // the product rounds to 63 itself.
    EXPECT_EQ(combatPower(0, 0, 90), 63) << "double precision gives 62";
    // The weighted sum is beyond the range of an int, and converting such a float to int is
    // undefined in C++, so the result has to be limited first.
    EXPECT_EQ(combatPower(INT32_MAX, INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST_F(Formation, AnEmptySlotIsFilledFromThePicker) {
    player.level = 15;
    player.cards = {{.id = kFarmhand}, {.id = kWillow, .level = 3}, {.id = 22}, {.id = 23}, {.id = 15}};
    openFormation();
    EXPECT_EQ(text(PWN_CARD_INFO, info::kName), "Iron Ox Meng");
    EXPECT_EQ(text(PWN_CARD_INFO, info::kLife), "410");
    // Checks the edges of the row of stars: 3 and 5 are shown while their outer neighbours 2 and 6
    // are hidden.
    EXPECT_THAT((std::array{isVisible(PWN_CARD_INFO, info::kStar2), isVisible(PWN_CARD_INFO, info::kStar3),
                            isVisible(PWN_CARD_INFO, info::kStar5), isVisible(PWN_CARD_INFO, info::kStar6)}),
                ElementsAre(false, true, true, false));
    // Willow is not in the formation yet. Once she is, the same label turns red further down.
    EXPECT_FALSE(isRed(PWN_CARD_INFO, info::kSkill0));

    tap(PWN_CARD_INFO, info::kSlot2);
    EXPECT_FALSE(tryTap(PWN_CARD_INFO, info::kOrder)) << "the picker covers the formation";
    tap(PWN_CHOICE_CARD, tags::choicecard::kBack);
    EXPECT_FALSE(isVisible(PWN_CARD_INFO, info::kName)) << "the empty slot is the selected one";
    picture(PWN_CARD_INFO, "empty");
    tap(PWN_CARD_INFO, info::kDetail);
    EXPECT_TRUE(isOpen(PWN_CHOICE_CARD)) << "the empty card's place picks one too";
    tap(PWN_CHOICE_CARD, tags::choicecard::kBack);

    tap(PWN_CARD_INFO, info::kSlot2);
    // The drag starts on the very cell that is tapped next, so it is the movement that keeps it
    // from counting as a choice.
    drag(PWN_CHOICE_CARD, support::cellTag(PWN_CHOICE_CARD, "Willow Yun"), {0, 30});
    EXPECT_EQ(server.count(qk::kMsgReplaceHero), 0) << "a drag chooses nothing";
    tapCell(PWN_CHOICE_CARD, "Willow Yun");
    const auto sent = server.last<qk::CReqReplaceHero>();
    // Grids count from 1, so kSlot2 is grid 3. A source grid of 0 says that the card comes from
    // the bags and not from another slot, and the card is named by its id.
    EXPECT_THAT((std::array<int64_t, 3>{sent.m_GridID, sent.m_SrcGridID, sent.m_HeroID}),
                ElementsAre(3, 0, kWillow));
    EXPECT_EQ(text(PWN_CARD_INFO, info::kName), "Willow Yun");
    waitForText(PWN_SKILL_ACITVATE, "Old Rivals");

    // The pick left slot 2 selected, so the first card has to be selected again before its skills
    // can be looked at.
    tap(PWN_CARD_INFO, info::kSlot0);
    EXPECT_TRUE(isRed(PWN_CARD_INFO, info::kSkill0));
    EXPECT_FALSE(isRed(PWN_CARD_INFO, info::kSkill1));
}

TEST_F(Formation, APickOnStaleBagsWaitsInThePickerForTheirReload) {
    skipGallery();
    const int before = loseAPickWhileReloadsAreRefused(3);
    EXPECT_EQ(reloads(), before + 1) << "a refused reload is not asked again at once";
    // One of the three refusals has been used; the two that are left must not meet the reload that
    // the next pick waits for.
    server.forgetOrders();
    const int refused = reloads();

    tap(PWN_MAIN_BOTTOM, kFormationTab);
    tap(PWN_CARD_INFO, info::kSlot2);
    // The delay keeps the reload under way long enough to see the loading overlay and to try a tap
    // beneath it.
    server.delayNext(qk::kMsgGetMineInfo, 1000);
    tapCell(PWN_CHOICE_CARD, "Willow Yun");
    EXPECT_EQ(reloads(), refused + 1);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    EXPECT_FALSE(tryTap(PWN_CHOICE_CARD, support::cellTag(PWN_CHOICE_CARD, "Willow Yun")));
    waitClosed(PWN_LOADING);
    EXPECT_TRUE(isOpen(PWN_CHOICE_CARD)) << "the pick did not go in";
    // This one request is the lost pick from the beginning. The pick made on stale bags asked for
    // a reload and sent no replacement of its own.
    EXPECT_EQ(server.count(qk::kMsgReplaceHero), 1);
    tapCell(PWN_CHOICE_CARD, "Willow Yun");
    EXPECT_EQ(server.count(qk::kMsgReplaceHero), 2);
    EXPECT_FALSE(isOpen(PWN_CHOICE_CARD));
    // The slot is filled now, so the tap selects its card and opens no picker.
    tap(PWN_CARD_INFO, info::kSlot2);
    EXPECT_EQ(text(PWN_CARD_INFO, info::kName), "Willow Yun");
}

// So that the bars come right without a tap: asked again after 10 s, and refused again, without a second tip.
TEST_F(Formation, ARefusedReloadIsAskedAgainByItselfAfterAWhile) {
    // Two refusals: the first meets the reload after the link's return, the second the one 10 s
    // later, and the third reload, after another 10 s, goes through.
    const int before = loseAPickWhileReloadsAreRefused(2);
    ASSERT_EQ(reloads(), before + 1);
    // The first refusal's tip has to be gone, or it could be taken for a tip of the second one
    // below.
    waitClosed(PWN_MSG_TIP);
    pass(10s);
    EXPECT_EQ(reloads(), before + 2);
    EXPECT_FALSE(isOpen(PWN_MSG_TIP)) << "a refusal of what the player did not ask says nothing";
    pass(10s);
    EXPECT_EQ(reloads(), before + 3);
    EXPECT_EQ(dispatcher().requestsInFlight().stale(), 0) << "the holdings are fresh";
}

TEST_F(Formation, WhatIsLockedSaysWhatOpensIt) {
    // One level short of the 12 that the book needs, so its tip is tested right at the limit.
    player.level = 11;
    openFormation();
    for (const auto& [tag, words] : {std::pair{info::kSlot1, "chapter 2, scenario 2"},
                                     {info::kSlot3, "level 25"},
                                     {info::kBook, "level 12"},
                                     {info::kMount, "not open"}}) {
        tap(PWN_CARD_INFO, tag);
        EXPECT_THAT(takeTip(), testing::HasSubstr(words));
    }
    // None of the refused taps moved the selection away from the first slot.
    EXPECT_TRUE(isVisible(PWN_CARD_INFO, info::kSelected0));
    EXPECT_FALSE(isOpen(PWN_CHOICE_CARD) || isOpen(PWN_CHOICE_EQUIP));
}

TEST_F(Formation, EquipmentIsPutOnAndTakenOff) {
    player.level = 15;
    player.formation[2].card = {.id = kWillow};
    player.equipment = {{.id = kHempRobe}, {.id = kHorseStance}, {.id = kIronSword}, {.id = kGuardSpear}};
    openFormation();
    const auto lastSent = [this] {
        const auto sent = server.last<qk::CReqReplaceEquip>();
        // The order is the equipment's place in the bags, the card's grid and the place on the
        // card. Bag places and grids count from 1.
        return std::array{sent.m_SrcGridID, sent.m_CHeroGirdID, sent.m_GridID};
    };
    tap(PWN_CARD_INFO, info::kSlot2);
    const int attack = std::stoi(text(PWN_CARD_INFO, info::kAttack));
    const std::string power = powerOnTheBar();

    tap(PWN_CARD_INFO, info::kWeapon);
    // The picker for a weapon leaves out the robe, and with nothing worn there is nothing to take
    // off.
    EXPECT_FALSE(shows(PWN_CHOICE_EQUIP, "Hemp Robe") || shows(PWN_CHOICE_EQUIP, "Take off"));
    tapCell(PWN_CHOICE_EQUIP, "Iron Sword");
    // The sword is third in the bags, the card is in slot 2, so grid 3, and 14 is the weapon's
    // place.
    EXPECT_THAT(lastSent(), ElementsAre(3, 3, 14));
    EXPECT_EQ(text(PWN_CARD_INFO, info::kAttack), std::to_string(attack + 12));
    // Shows that the power did change; otherwise the next check would also pass with two values
    // that were both out of date.
    EXPECT_NE(powerOfTheRole(), power);
    EXPECT_EQ(powerOnTheBar(), powerOfTheRole()) << "the bar follows the sword at once";

    tap(PWN_CARD_INFO, info::kBook);
    EXPECT_FALSE(shows(PWN_CHOICE_EQUIP, "Guard Spear"));
    tapCell(PWN_CHOICE_EQUIP, "Horse Stance");
    // The stance is still second in the bags, since the sword that left them lay behind it. The
    // book's place is 16.
    EXPECT_THAT(lastSent(), ElementsAre(2, 3, 16));

    // With a weapon worn, the same place opens its detail and not the picker, so the picker is
    // opened directly below.
    tap(PWN_CARD_INFO, info::kWeapon);
    EXPECT_TRUE(shows(PWN_EQUIP_DETAIL, "Iron Sword"));
    windows().closeWindow(PWN_EQUIP_DETAIL);
    windows().openWindow(PWN_CHOICE_EQUIP, 201);
    picture(PWN_CHOICE_EQUIP, "worn");
    tapText(PWN_CHOICE_EQUIP, "Take off");
    // A source of 0 means that nothing is put in, which empties the weapon's place.
    EXPECT_THAT(lastSent(), ElementsAre(0, 3, 14));
    EXPECT_EQ(text(PWN_CARD_INFO, info::kAttack), std::to_string(attack));
}

TEST_F(Formation, APickerFindsItsEntryWhereItLiesByNow) {
    player.equipment = {{.id = kHempRobe}, {.id = kIronSword}, {.id = kGuardSpear}};
    openFormation();
    tap(PWN_CARD_INFO, info::kWeapon);
    // The sword leaves the bags while the open picker still shows its cell. Choosing it must send
    // nothing, and not whatever has moved into its place.
    player.equipment.erase(player.equipment.begin() + 1);
    settle();
    tapCell(PWN_CHOICE_EQUIP, "Iron Sword");
    EXPECT_EQ(server.count(qk::kMsgReplaceEquip), 0);
    EXPECT_FALSE(isOpen(PWN_CHOICE_EQUIP));

    tap(PWN_CARD_INFO, info::kWeapon);
    // Now the robe in front goes, so the spear moves from second place to first. A picker that
    // held on to the old place would point past the end of the bags.
    player.equipment.erase(player.equipment.begin());
    settle();
    tapCell(PWN_CHOICE_EQUIP, "Guard Spear");
    EXPECT_EQ(player.formation[0].worn[1].id, kGuardSpear);
}

TEST_F(Formation, CardsChangePlacesInTheOrder) {
    // A row's button for moving down has the slot's index as its tag, the one for moving up has
    // 30000 more.
    constexpr int kFirstUpButton = 30000;
    server.makeVeteran();
    openFormation();
    tap(PWN_CARD_INFO, info::kOrder);
    std::vector<std::string> names = texts(PWN_COMBAT_ORDER, tags::combatorder::kName);
    ASSERT_EQ(names.size(), 5U);
    // The first row has no one above it and the last, with index 4, no one below.
    EXPECT_FALSE(isVisible(PWN_COMBAT_ORDER, kFirstUpButton) || isVisible(PWN_COMBAT_ORDER, 4));

    // Moves slot 2 up, which exchanges grids 3 and 2: A B C becomes A C B.
    tap(PWN_COMBAT_ORDER, kFirstUpButton + 2);
    const auto sent = server.last<qk::CReqReplaceHero>();
    EXPECT_THAT((std::array{sent.m_GridID, sent.m_SrcGridID}), ElementsAre(3, 2));
    tap(PWN_COMBAT_ORDER, 0);
    // After the tap on slot 0's down button A C B has become C A B, which is the same as turning
    // the first three names so that the third leads.
    std::rotate(names.begin(), names.begin() + 2, names.begin() + 3);
    EXPECT_EQ(texts(PWN_COMBAT_ORDER, tags::combatorder::kName), names);
    tap(PWN_COMBAT_ORDER, tags::combatorder::kOk);
    EXPECT_EQ(text(PWN_CARD_INFO, info::kName), names[0]);

    // Empties slot 3 in the client's own data, without a request. The buttons' tags still follow
    // the slots and not the rows, so slots 2 and 4 lose the buttons that point at the gap.
    hero().setCombatCardGrid(3, {});
    windows().updateWindow(PWN_CARD_INFO);
    EXPECT_EQ(dynamic_cast<CardButton&>(node(PWN_CARD_INFO, info::kSlot3)).background(), nullptr);
    tap(PWN_CARD_INFO, info::kOrder);
    EXPECT_EQ(count(PWN_COMBAT_ORDER, tags::combatorder::kRow), 4U);
    EXPECT_FALSE(isVisible(PWN_COMBAT_ORDER, 2)) << "nothing to change places with";
    EXPECT_FALSE(isVisible(PWN_COMBAT_ORDER, kFirstUpButton + 4)) << "nothing to change places with";
    EXPECT_TRUE(isVisible(PWN_COMBAT_ORDER, kFirstUpButton + 2));
    picture(PWN_COMBAT_ORDER, "gap");
}

// Iron Ox has 410 life, 106 attack and 41 defence; with Willow his attack rises by 14 %.
TEST_F(Formation, TheDetailHasTheSlotsValuesOrTheCardsOwn) {
    player.level = 15;
    player.formation[1].card = {.id = kWillow};
    player.formationBonus[ATTRIBUTE_LIFE] = 50;
    player.cards = {{.id = kFarmhand}};
    openFormation();
    const auto values = [this] {
        return std::array{text(PWN_CARD_DETAIL, detail::kLife), text(PWN_CARD_DETAIL, detail::kAttack),
                          text(PWN_CARD_DETAIL, detail::kPower)};
    };
    tap(PWN_CARD_INFO, info::kDetail);
    EXPECT_EQ(text(PWN_CARD_DETAIL, detail::kTitle), "Iron Ox Meng Lv 1");
    // Life is 410 + 50 from the formation bonus. Attack is 106 * 1.14 = 120.84, cut to 120. Power
    // is 46 + 120 + 28.7 = 194.7, cut to 194.
    EXPECT_THAT(values(), ElementsAre("460", "120", "194"));
    EXPECT_TRUE(isRed(PWN_CARD_DETAIL, detail::kSkill0));
    EXPECT_FALSE(isVisible(PWN_CARD_DETAIL, detail::kResolve));
    tap(PWN_CARD_DETAIL, detail::kInherit);
    EXPECT_THAT(takeTip(), testing::HasSubstr("level 4"));
    tap(PWN_CARD_DETAIL, detail::kReplace);
    tapCell(PWN_CHOICE_CARD, "Farmhand Niu");
    EXPECT_EQ(player.formation[0].card.id, kFarmhand);

    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHeroes);
    tapCell(PWN_INV_CARD, "Iron Ox Meng");
    // Replaced by the farmhand, Iron Ox now lies in the bags: the 50 life stay, but the partner's
    // 14 % are gone, so the power is 46 + 106 + 28.7, cut to 180.
    EXPECT_THAT(values(), ElementsAre("460", "106", "180"));
    EXPECT_FALSE(isRed(PWN_CARD_DETAIL, detail::kSkill0) || isVisible(PWN_CARD_DETAIL, detail::kReplace));
    tap(PWN_CARD_DETAIL, detail::kResolve);
    EXPECT_TRUE(isOpen(PWN_RESOLVE));

    // A card that is not the player's shows the attributes it was given, without the 50 life of
    // his formation bonus, and offers no way to grow.
    ItemObject stranger;
    stranger.initFromCAward(sandbox::award::goods(40));
    stranger.setCardAttrEx({.level = 9, .life = 1000, .attack = 200, .defence = 100});
    windows().openWindowWith<PWN_CARD_DETAIL>(stranger, -1);
    EXPECT_THAT(values(), ElementsAre("1000", "200", "370"));
    EXPECT_FALSE(isVisible(PWN_CARD_DETAIL, detail::kGrowth));
}

TEST_F(Formation, TheDetailLeadsToTheWaysOfGrowing) {
    server.makeVeteran();
    openFormation();
    tap(PWN_CARD_INFO, info::kDetail);
    tap(PWN_CARD_DETAIL, detail::kExplain);
    ASSERT_TRUE(isOpen(PWN_DETAIL_INFO));
    windows().closeWindow(PWN_DETAIL_INFO);
    tap(PWN_CARD_DETAIL, detail::kGrowth);
    EXPECT_FALSE(isOpen(PWN_CARD_INFO));
    tap(PWN_CARD_TRAIN, tags::cardtrain::kResolveTab);
    EXPECT_TRUE(isOpen(PWN_RESOLVE));
    EXPECT_FALSE(isOpen(PWN_CARD_TRAIN));

    tap(PWN_MAIN_BOTTOM, kFormationTab);
    tap(PWN_CARD_INFO, info::kDetail);
    tap(PWN_CARD_DETAIL, detail::kInherit);
    // Either outcome is accepted, as long as exactly one of the two screens is open.
    EXPECT_NE(isOpen(PWN_INHERIT), isOpen(PWN_CARD_DETAIL))
        << "the detail makes way only for a screen that opens";
}

TEST_F(Formation, ASkillThatTheTableLacksShowsNothingOfTheCardBefore) {
    // The table keeps a single skill, which the first card has and the tea girl lacks. Her label
    // must be emptied, or it would go on showing "Old Rivals".
    overrideFile("config/etc/skill.csv",
                 "id,,name,unlock_kind,unlock_value,bonuses,description\n131,,Old Rivals,1,14,,Rivals\n");
    player.level = 15;
    player.formation[1].card = {.id = kTeaGirl};
    openFormation();
    EXPECT_EQ(text(PWN_CARD_INFO, info::kSkill0), "Old Rivals");
    tap(PWN_CARD_INFO, info::kSlot1);
    EXPECT_EQ(text(PWN_CARD_INFO, info::kSkill0), "");
}

TEST_F(Formation, TrainingRollsInBothModesAndKeepsWhatTheBoxOffers) {
    player.level = 10;
    player.cards = {{.id = kFarmhand}, {.id = kTeaGirl}};
    openFromImproveMenu(tags::maintopbar::kTraining);
    EXPECT_THAT(texts(PWN_CARD_TRAIN, tags::cardtrain::kName),
                ElementsAre("Iron Ox Meng", "Farmhand Niu", "Tea Girl Mei"));
    EXPECT_FALSE(tryTap(PWN_HOME_PAGE, tags::homepage::kStory)) << "the list covers the home page";

    // The three numbers are the mode, where the card lies and its index there. Type 1 is the
    // formation and 0 the bags, and the index counts from 0: the tea girl is second in the bags,
    // so 1.
    for (const auto& [name, action, sent] : {std::tuple{"Iron Ox Meng", "Train", std::array{0, 1, 0}},
                                             {"Tea Girl Mei", "With gold", std::array{1, 0, 1}}}) {
        const desktop::Where row = inRowOf(name);
        // Read before the roll, so that the gain kept in the end can be checked against the "+"
        // figure that the box offered.
        const int life = std::stoi(text(PWN_CARD_TRAIN, tags::cardtrain::kLife, row));
        tapText(PWN_CARD_TRAIN, action, row);
        const std::vector<std::string> offer = texts(PWN_MSG_BOX);
        tapText(PWN_MSG_BOX, "Keep");
        const auto kept = server.last<qk::CReqCardTrainConfirm>();
        EXPECT_EQ((std::array{kept.m_mode, kept.m_cardPosType, kept.m_cardPos}), sent);
        const int gained = std::stoi(text(PWN_CARD_TRAIN, tags::cardtrain::kLife, row)) - life;
        EXPECT_THAT(offer, Contains("+" + std::to_string(gained)));
        EXPECT_EQ(text(PWN_CARD_TRAIN, tags::cardtrain::kPoints, row), "Training points: 10");
        EXPECT_EQ(powerOnTheBar(), powerOfTheRole()) << "the bar follows the training at once";
    }
    EXPECT_EQ(hero().getGold(), 95);
}

// The offer names the card's place, so the player waits on the list for it: it never comes over another page.
TEST_F(Formation, ATrainingOfferHoldsThePlayerOnTheListUntilItComes) {
    player.level = 10;
    openFromImproveMenu(tags::maintopbar::kTraining);
    // The test waits 1 s and then 12 s more, so it looks once before the offer comes and once
    // after.
    server.delayNext(qk::kMsgCardTrainTest, 12'000);
    tapText(PWN_CARD_TRAIN, "Train", inRowOf("Iron Ox Meng"));
    pass(1s);
    EXPECT_FALSE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome)) << "the busy overlay stands";
    pass(12s);
    settle();
    EXPECT_TRUE(isOpen(PWN_MSG_BOX));
    EXPECT_TRUE(isOpen(PWN_CARD_TRAIN));
    // The box alone changes nothing: no confirmation goes out until the player answers it.
    EXPECT_EQ(server.count(qk::kMsgCardTrainConfirm), 0);
}

TEST_F(Formation, TheDiceBringACardForSilverOrGold) {
    enterGame();
    tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kCardDraw);
    for (const int dice : {tags::randomcard::kDice, tags::randomcard::kGoldDice}) {
        tap(PWN_CARD_RANDOM, dice);
        // The server puts a new card at the end of its list, so the last one is the card that this
        // throw must show.
        EXPECT_TRUE(shows(PWN_COMBAT_WIN, server.content().card(player.cards.back().id).name));
        tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    }
    EXPECT_EQ(hero().getMoney(), 3000U);
    EXPECT_EQ(hero().getGold(), 50);
}

TEST_F(Formation, TheAttainmentsScreenAsksForTheListThatTheLoginLost) {
    // Must be ordered before the game is entered, since it is the login's own request for the list
    // that is to stay unanswered.
    server.ignoreNext(qk::kMsgAttainGetInfo);
    openFromImproveMenu(tags::maintopbar::kAttainments);
    settle();
    EXPECT_TRUE(shows(PWN_ATTAINMENTS, "Life +25 a level"));
}

TEST_F(Formation, AnAttainmentIsRaisedWithinLevelAndPoints) {
    namespace list = tags::attainments;
    player.level = 9;
    player.attainment = 10;
    // Life stands at attainment level 9 with 25 a level, so raising it to 10 asks for a player
    // level of 10, one more than he has.
    player.formationBonus[ATTRIBUTE_LIFE] = 9 * 25;
    openFromImproveMenu(tags::maintopbar::kAttainments);
    EXPECT_EQ(texts(PWN_ATTAINMENTS, list::kBonus).front(), "Life +25 a level");
    EXPECT_TRUE(isRed(PWN_ATTAINMENTS, list::kNeedsLevel, inRowOf("Life")));
    tap(PWN_ATTAINMENTS, list::kRaise, inRowOf("Life"));
    EXPECT_EQ(takeTip(), "You must reach level 10 first.");

    const desktop::Where last = inRowOf("Parry");
    EXPECT_FALSE(isRed(PWN_ATTAINMENTS, list::kNeedsPoints, last));
    tap(PWN_ATTAINMENTS, list::kRaise, last);
    // Takes the tip of the successful raise away, so that the one read at the end belongs to the
    // refused raise.
    takeTip();
    EXPECT_EQ(server.last<qk::CReqAttainUp>().m_Type, ATTRIBUTE_PARRY);
    EXPECT_EQ(text(PWN_ATTAINMENTS, list::kLevel, last), "Lv 1");
    // The raise used up all 10 points, which is why the next one fails for points although the
    // level would allow it.
    EXPECT_EQ(text(PWN_ATTAINMENTS, list::kPoints), "0");
    const ScrollHandle view(&node(PWN_ATTAINMENTS, list::kList));
    EXPECT_GT(view.offset().y, view.topOffset()) << "the list stays where it was";

    tap(PWN_ATTAINMENTS, list::kRaise, last);
    EXPECT_THAT(takeTip(), testing::HasSubstr("too few"));
    // Just the one raise that met both conditions was sent; the client turned the other two down
    // itself.
    EXPECT_EQ(server.count(qk::kMsgAttainUp), 1);
}

}  // namespace
