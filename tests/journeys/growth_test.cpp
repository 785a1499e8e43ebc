/*
 * Plays the forge, the inheritance screen and the two result screens through a client joined to a
 * sandbox server. A test writes the role's state into the server's player, enters the game, taps,
 * and compares what is shown with the request that the server received. Changes made after login
 * need some passed time before the client is expected to know of them. Late answers and shifted
 * lists are staged too, to see that a screen neither sends twice nor acts on a stale choice. The
 * result screens are also opened directly through `grow`, without a request.
 */
#include "tags/growth.h"

#include "engine/scene/progress_bar.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/hero/growth_results.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/windows/common/item_records.h"
#include "gamemain/windows/growth/growth_playback.h"
#include "gamemain/windows/growth/intensify.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "tags/formation.h"
#include "tags/home.h"
#include "tests/support/journey.h"

using testing::ElementsAre;

namespace {

namespace forge = tags::intensify;
namespace pieceResult = tags::intensifyresult;
namespace cardResult = tags::cultivateresult;
namespace inherit = tags::inherit;

enum Goods { kIronSword = 1001, kOakStaff = 1002, kRainSword = 1007, kEmberPalm = 2006 };
// The tag of the button that accepts a price in the shared message box; where a test declines the
// price, it finds the other button by its text.
constexpr int kInheritBoxOk = 20261;
// Serves both as the index into `worn` on the server's side and as the `m_equipIndex` that a
// request for a worn piece carries.
constexpr int kWeaponPlace = 1;

struct Growth : Journey {
    // A reference, not a copy: what a test writes here changes the state that the server answers
    // from, and what the server changes can be read back after a request.
    sandbox::Player& player = server.player();

    void giveStones(int small, int fine, int great) {
        // The three grades have consecutive ids from `kLittleStone`, so the id moves on even when
        // a grade is skipped. `giveStones(8, 2, 0)` gives 8 of the first id, 2 of the next and
        // leaves the third out of the stock.
        for (int id = item::kLittleStone; const int stones : {small, fine, great}) {
            if (stones > 0) player.gain(sandbox::award::goods(id, stones));
            ++id;
        }
    }
    void openIntensify() {
        enterGame();
        tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kImprove);
        tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kIntensify);
        waitFor(PWN_INTENSIFY);
    }
    void openInherit() {
        enterGame();
        tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kInherit);
    }
    /// Cards of levels 20 (in the formation), 10, 9, 2 and 1.
    void openInheritWithFourCards() {
        player.level = 30;
        player.silver = 50'000;
        player.formation[0].card = {13, 20};
        player.cards = {{1, 1}, {7, 9}, {22, 10}, {31, 2}};
        openInherit();
    }
    std::string stones() { return windows().getWindow(PWN_INTENSIFY)->textField(forge::kCount).text(); }
    // Looks for the bar among the direct children of the track, because the bar itself is found by
    // its type and not by a tag. Without one it returns -1, which fails the comparison that
    // follows instead of ending the run.
    float barPercentage(WindowId result) {
        for (const auto& child : node(result, pieceResult::kBarTrack).children())
            if (const auto* bar = dynamic_cast<engine::ProgressBar*>(child.get())) return bar->percentage();
        return -1;
    }
    // Goes by the scale and not by visibility, so a title that is present but still squeezed or
    // stretched counts as not shown. The comparison is exact: it holds once the title rests at
    // full width.
    bool showsTitle(WindowId result, int tag) { return node(result, tag).scaleX() == 1; }
    /// Hands a result screen an entry as it is now, and has the server change it.
    template <WindowId Result>
    void grow(ItemPlace place, int mode, const std::function<void()>& change) {
        // Taken as a copy before `change` runs, since the result screen compares the entry before
        // with the entry after. The place must be filled, because the returned pointer is followed
        // unchecked.
        const ItemObject before = *hero().getItem(place.field, place.position);
        logic<GameLogic_Hero>().setIntensifyPreData(before);
        change();
        // The server's change has to reach the client before the screen opens; otherwise the
        // values before and after would be the same.
        pass(200ms);
        settle();
        windows().openWindowWith<Result>({place, before.itemId}, mode);
    }
    // Cuts the playback short with a tap near the left edge and gives the button time to become
    // usable. The assertion inside ends just this helper, so the calling test runs on after a
    // failure.
    void skipToEnd(WindowId result) {
        tapAt({20, 640});
        pass(600ms);
        ASSERT_TRUE(isEnabled(result, pieceResult::kGoOn));
    }
};

TEST(LevelProgress, StaysWithinTheLevelWhateverTheTableSays) {
    // The arguments after the level are the experience held, where the level starts and how long
    // it is: (150 - 120) / 120 = 0.25. Experience below the start gives 0, experience past the end
    // gives 1, and a level of length 0 gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(LevelProgress::of(2, 150, 120, 120).share(), 0.25f);
    EXPECT_EQ(LevelProgress::of(2, 100, 120, 120).share(), 0);
    EXPECT_EQ(LevelProgress::of(2, 999, 120, 120).share(), 1);
    EXPECT_EQ(LevelProgress::of(2, 120, 120, 0).share(), 0);
}

TEST_F(Growth, AWornPieceIsIntensifiedLevelByLevel) {
    player.level = 20;
    player.formation[0].worn[kWeaponPlace].id = kIronSword;
    // The list mixes pieces that the forge offers with some that it leaves out. The Ember Palm is
    // not listed, so the rows run worn sword, Oak Staff, Rain Sword, and `nth(2)`, counting from
    // zero, is the Rain Sword, which already stands at the player's level 20.
    player.equipment = {{kOakStaff}, {kEmberPalm}, {kRainSword, 20}, {1101}, {1105, 3}, {1201}};
    giveStones(8, 2, 0);
    openIntensify();
    EXPECT_EQ(count(PWN_INTENSIFY, forge::kWorn), 1u);
    EXPECT_FALSE(shows(PWN_INTENSIFY, "Ember Palm"));
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kExpToGo), "120");
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kExpToGo, nth(2)), "at your level");

    tap(PWN_INTENSIFY, forge::kLargest);
    // All 8 stones of the first grade go in, at 400 silver a stone.
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kCost), "3200");
    // Reads the number at the front of the label and ignores what may follow it. The product is
    // taken before the strike, while the panel still shows this grade.
    const int gained = 8 * std::stoi(text(PWN_INTENSIFY, forge::kStoneExp));
    tap(PWN_INTENSIFY, forge::kIntensify);
    // A first field of 1 means a worn piece, and the index is then its place on the card; the
    // stored piece in the next test sends 0 and its position in the bag. The stone type is the
    // grade plus one, so the first grade goes out as 1.
    const auto request = server.last<qk::CReqUpEquip>();
    EXPECT_THAT(
        (std::array<int, 4>{request.m_type, request.m_equipIndex, request.m_stone, request.m_stoneType}),
        ElementsAre(1, kWeaponPlace, 8, 1));
    EXPECT_TRUE(shows(PWN_INTENSIFY_RESULT, "Experience +" + std::to_string(gained)));

    const int reached = player.formation[0].worn[kWeaponPlace].level;
    // Stops the test unless at least two levels were gained, for otherwise the loop below would
    // prove little about counting up level by level.
    ASSERT_GT(reached, 2);
    // Waits for the levels in turn from 1, so a playback that jumped straight to the last one
    // would time out. The value rows must stay hidden until the counting is over.
    for (int level = 1; level <= reached; ++level) {
        waitUntil("the level is counted up",
                  [&] { return text(PWN_INTENSIFY_RESULT, pieceResult::kLevel) == std::to_string(level); });
        EXPECT_FALSE(isVisible(PWN_INTENSIFY_RESULT, pieceResult::kValue0Row));
    }
    waitForText(PWN_INTENSIFY_RESULT, "Attack");
    EXPECT_FALSE(isVisible(PWN_INTENSIFY_RESULT, pieceResult::kGoOn));
    // The button was still hidden a line above, so this relies on `tap` waiting until its target
    // can be touched.
    tap(PWN_INTENSIFY_RESULT, pieceResult::kGoOn);
    pass(300ms);
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kStock0), "0");
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kCost), "1100")
        << "the next grade in stock, as far as the silver goes";
}

TEST_F(Growth, AStoredPieceIsPickedAndItsResultSkipped) {
    server.makeVeteran();
    openIntensify();
    tapText(PWN_INTENSIFY, "Oak Staff");
    tap(PWN_INTENSIFY, forge::kGrade2);
    tap(PWN_INTENSIFY, forge::kPlus);
    tap(PWN_INTENSIFY, forge::kIntensify);
    // One tap on plus raises the count from 1 to 2, and the third grade is sent as type 3.
    const auto request = server.last<qk::CReqUpEquip>();
    // The bag's order is not known beforehand, so the index in the request leads to the piece. The
    // copy is read after the strike and holds the level and experience that the result must end
    // on.
    const sandbox::Equip staff = player.equipment.at(request.m_equipIndex);
    EXPECT_THAT((std::array<int, 4>{request.m_type, staff.id, request.m_stone, request.m_stoneType}),
                ElementsAre(0, kOakStaff, 2, 3));

    // The first tap skips the playback: the final level and bar are expected at once, without any
    // time passed.
    tap(PWN_INTENSIFY_RESULT);
    EXPECT_EQ(text(PWN_INTENSIFY_RESULT, pieceResult::kLevel), std::to_string(staff.level));
    // Level n starts at 30n(n + 1) - 60 experience and is 60(n + 1) long. Level 2 starts at 120
    // and takes 180, so a piece with 210 would fill (210 - 120) / 180, half of the bar.
    const int levelStart = 30 * staff.level * (staff.level + 1) - 60;
    EXPECT_NEAR(barPercentage(PWN_INTENSIFY_RESULT),
                100.0 * (staff.exp - levelStart) / (60 * (staff.level + 1)), 0.01);
    // A tap straight after the skip must leave the screen open, or a player who taps twice would
    // miss the result. After half a second the same tap closes it.
    tapAt({20, 640});
    EXPECT_TRUE(isOpen(PWN_INTENSIFY_RESULT)) << "a double tap does not close it";
    pass(500ms);
    tapAt({20, 640});
    EXPECT_FALSE(isOpen(PWN_INTENSIFY_RESULT));

    tap(PWN_INTENSIFY, forge::kResolveTab);
    EXPECT_TRUE(isOpen(PWN_RESOLVE));
}

TEST_F(Growth, TheCountIsHeldWithinStockLevelAndMoney) {
    player.level = 20;
    player.silver = 2900;
    player.equipment = {{kIronSword}, {kRainSword, 20}};
    giveStones(5000, 1, 0);
    openIntensify();
    // The stock of 5000 is shown as 999, the largest number that the label gives.
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kStock0), "999");
    // Text with a letter in it is refused as a whole, so the field stays empty and does not keep
    // the 3.
    typeInto(PWN_INTENSIFY, forge::kCount, "3x");
    EXPECT_EQ(stones(), "");
    // Twenty nines do not fit into a 64-bit integer, yet the count must come out at its limit. At
    // 400 silver a stone, 2900 pays for 7 (2800) and not for 8 (3200).
    type("99999999999999999999");
    EXPECT_EQ(stones(), "7");
    type("\n");
    tap(PWN_INTENSIFY, forge::kPlus);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "silver"));

    // Here the stock is the limit, with one stone of this grade, and the tip names that reason
    // instead of the silver.
    tap(PWN_INTENSIFY, forge::kGrade1);
    EXPECT_EQ(stones(), "1");
    tap(PWN_INTENSIFY, forge::kPlus);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "that many stones"));
    tap(PWN_INTENSIFY, forge::kGrade0);
    EXPECT_EQ(stones(), "7") << "what the player asked for is remembered";
    // The old tip has to be gone first, so that the one checked next surely comes from the tap on
    // the largest count.
    waitClosed(PWN_MSG_TIP);
    tap(PWN_INTENSIFY, forge::kLargest);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "silver")) << "the largest count already chosen says why";

    // This piece is at the player's level, which becomes the reason given although stones and
    // silver are there. Minus then brings the count to 0, and no request has left the client in
    // the whole test.
    tapText(PWN_INTENSIFY, "Rain Sword");
    tap(PWN_INTENSIFY, forge::kLargest);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "your own level"));
    tap(PWN_INTENSIFY, forge::kMinus);
    EXPECT_FALSE(tryTap(PWN_INTENSIFY, forge::kIntensify)) << "greyed without stones";
    EXPECT_EQ(server.count(qk::CReqUpEquip::kId), 0);
}

TEST_F(Growth, ThePanelTakesTapsOnceItHasSlidOut) {
    player.level = 20;
    player.equipment = {{kIronSword}, {kRainSword, 20}};
    giveStones(5, 0, 0);
    openIntensify();
    // As a tap on a row opens it: a button that slid away from under the finger would take the tap unseen.
    windows().openWindow(PWN_INTENSIFY, GWindowIntensify::kAfresh);
    EXPECT_FALSE(isEnabled(PWN_INTENSIFY, forge::kLargest));
    // A refresh in the middle of the slide must not wake the buttons early; after 300 ms they are
    // live.
    windows().openWindow(PWN_INTENSIFY, GWindowIntensify::kPanel);  // as the stock's answer does meanwhile
    EXPECT_FALSE(isEnabled(PWN_INTENSIFY, forge::kIntensify));
    pass(300ms);
    EXPECT_TRUE(isEnabled(PWN_INTENSIFY, forge::kIntensify));
    EXPECT_TRUE(isEnabled(PWN_INTENSIFY, forge::kLargest));
    // From a count of 1 this leads to 0. The end of the slide gives the button back its own state
    // and does not enable it regardless of the count.
    tap(PWN_INTENSIFY, forge::kMinus);
    EXPECT_FALSE(isEnabled(PWN_INTENSIFY, forge::kIntensify)) << "greyed without stones, as before the slide";
}

TEST_F(Growth, WithoutStonesThePanelSellsSome) {
    player.level = 20;
    player.equipment = {{kIronSword}};
    openIntensify();
    EXPECT_THAT(texts(PWN_INTENSIFY, forge::kOfferName, inside(forge::kBuyPanel)),
                ElementsAre("Fine Stone", "Small Stone"));
    picture(PWN_INTENSIFY, "offers");
    // The second offer is the Small Stone, so the purchase shows up in the stock of the first
    // grade; the second grade stays at 0.
    tap(PWN_INTENSIFY, forge::kBuy, nth(1));
    tapText(PWN_SHOP_BUY_TIP, "Buy", nth(1));
    tapText(PWN_COMBAT_WIN, "OK");
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kStock0), "1");
    tap(PWN_INTENSIFY, forge::kGrade1);
    EXPECT_EQ(stones(), "0");
}

TEST_F(Growth, TheStockThatComesUnderTheFingerLeavesTheTapItsBuy) {
    player.level = 20;
    player.equipment = {{kIronSword}};
    // The answer is held for one second while the finger rests for one and a half, so it arrives
    // between touch and release. The point is measured beforehand and used for both ends, as a
    // finger that does not move.
    server.delayNext(qk::kMsgGetUpEquipInfo, 1000);
    openIntensify();
    // The stock comes while a finger rests on Buy, and shows the panel again under it.
    const engine::Point buy = desktop::centreOf(node(PWN_INTENSIFY, forge::kBuy, nth(1)));
    client.engine().touchBegan(0, buy);
    pass(1500ms);
    client.engine().touchEnded(0, buy);
    settle();
    EXPECT_TRUE(isOpen(PWN_SHOP_BUY_TIP));
    tapText(PWN_SHOP_BUY_TIP, "Buy", nth(1));
    tapText(PWN_COMBAT_WIN, "OK");
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kStock0), "1");
}

TEST_F(Growth, TheOffersWaitForThePanelToRestAsItSlidesOpen) {
    player.level = 20;
    player.equipment = {{kIronSword}, {kOakStaff}};
    // Twenty seconds put the stock's answer beyond the end of the test, so what greys the button
    // here is the slide alone.
    server.delayNext(qk::kMsgGetUpEquipInfo, 20'000);
    openIntensify();
    tapText(PWN_INTENSIFY, "Oak Staff");
    // Buy slides away under a finger that comes down at once: it is greyed until the panel rests.
    EXPECT_FALSE(isEnabled(PWN_INTENSIFY, forge::kBuy, nth(1)));
    pass(300ms);
    tap(PWN_INTENSIFY, forge::kBuy, nth(1));
    EXPECT_TRUE(isOpen(PWN_SHOP_BUY_TIP));
}

TEST_F(Growth, APieceThatHasShiftedIsNotIntensified) {
    player.level = 20;
    player.equipment = {{kIronSword}, {kOakStaff}, {kRainSword}};
    giveStones(5, 0, 0);
    openIntensify();
    tapText(PWN_INTENSIFY, "Oak Staff");
    // The Oak Staff was chosen at index 1. With the first piece gone it moves to index 0, and
    // index 1 now holds the Rain Sword, so a request with the remembered index would strengthen
    // the wrong piece. The tap must send nothing and bring the list up to date instead.
    player.equipment.erase(player.equipment.begin());
    pass(200ms);
    tap(PWN_INTENSIFY, forge::kIntensify);
    EXPECT_EQ(server.count(qk::CReqUpEquip::kId), 0);
    EXPECT_FALSE(shows(PWN_INTENSIFY, "Iron Sword"));
}

TEST_F(Growth, ACardInheritsFromAnother) {
    openInheritWithFourCards();
    EXPECT_THAT(texts(PWN_INHERIT, inherit::kSourceLevel), ElementsAre("Lv 20", "Lv 10", "Lv 9"));
    EXPECT_THAT(texts(PWN_INHERIT, inherit::kTargetLevel), ElementsAre("Lv 1", "Lv 2", "Lv 9"));
    tapText(PWN_INHERIT, "Lv 2", inside(inherit::kTargets));
    // The target chosen above has to survive the change of source. The list loses its Lv 9 row,
    // and the marker must still stand at the height of the Lv 2 row, give or take one unit.
    const float markerHeight = desktop::centreOf(node(PWN_INHERIT, inherit::kTargetMarker)).y;
    tapText(PWN_INHERIT, "Lv 10");
    EXPECT_THAT(texts(PWN_INHERIT, inherit::kTargetLevel), ElementsAre("Lv 1", "Lv 2"));
    EXPECT_NEAR(desktop::centreOf(node(PWN_INHERIT, inherit::kTargetMarker)).y, markerHeight, 1);

    // Paying with gold is refused to this player with a tip, and no price is asked for. Silver is
    // open to him and leads to a price that has to be accepted before the request goes out.
    tap(PWN_INHERIT, inherit::kPayGold);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "VIP 5"));
    tap(PWN_INHERIT, inherit::kPayMoney);
    EXPECT_TRUE(shows(PWN_MSG_BOX, "For 2000 silver"));
    tap(PWN_MSG_BOX, kInheritBoxOk);
    const auto request = server.last<qk::CReqPassHero>();
    // The card of level 10 gives to the card of level 2. A last field of 0 means silver; the quote
    // for gold further down carries 1.
    EXPECT_THAT((std::array{request.m_SrcHeroID, request.m_DestHeroID, request.m_Pay}),
                ElementsAre(22, 31, 0));
    EXPECT_EQ(text(PWN_CULTIVATE_RESULT, cardResult::kNewLevel), "Now level 7");
    tap(PWN_CULTIVATE_RESULT, cardResult::kGoOn);
    // The receiver, now at level 7, has joined the possible sources, and the card that gave is no
    // longer among them.
    EXPECT_THAT(texts(PWN_INHERIT, inherit::kSourceLevel), ElementsAre("Lv 20", "Lv 9", "Lv 7"));
    tap(PWN_INHERIT, inherit::kBack);
    EXPECT_FALSE(isOpen(PWN_INHERIT));
}

TEST_F(Growth, AnInheritancePriceIsAwaitedInSightAndOfferedOnlyWhileThePlayerIsThere) {
    openInheritWithFourCards();
    tapText(PWN_INHERIT, "Lv 10");
    tapText(PWN_INHERIT, "Lv 1", inside(inherit::kTargets));
    // The two waits below add up to 13 seconds, one more than the delay. The overlay has to stand
    // during the wait, and the refused second tap keeps the number of price requests at 1.
    server.delayNext(qk::kMsgGetPassHeroCost, 12'000);
    tap(PWN_INHERIT, inherit::kPayMoney);
    pass(1s);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits for the price";
    EXPECT_FALSE(tryTap(PWN_INHERIT, inherit::kPayMoney));
    pass(12s);
    waitFor(PWN_MSG_BOX);
    EXPECT_FALSE(isOpen(PWN_LOADING));
    EXPECT_TRUE(shows(PWN_MSG_BOX, itemTable().getItemName(1)));
    EXPECT_EQ(server.count(qk::kMsgGetPassHeroCost), 1);
    tap(PWN_MSG_BOX, kInheritBoxOk);
    EXPECT_EQ(server.last<qk::CReqPassHero>().m_DestHeroID, 1);
    tap(PWN_CULTIVATE_RESULT, cardResult::kGoOn);

    // The player is taken off the screen before the price comes.
    tapText(PWN_INHERIT, "Lv 9", inside(inherit::kSources));
    tapText(PWN_INHERIT, "Lv 1", inside(inherit::kTargets));
    server.delayNext(qk::kMsgGetPassHeroCost, 12'000);
    tap(PWN_INHERIT, inherit::kPayMoney);
    windows().closeWindow(PWN_INHERIT);
    pass(13s);
    settle();
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
    // The one inheritance is that of the first half; the price that came after the screen was
    // closed led to nothing.
    EXPECT_EQ(server.count(qk::kMsgPassHero), 1);
}

TEST_F(Growth, TheInheritListsScrollOverTheFormation) {
    server.makeVeteran();
    enterGame();
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kFormation);
    tap(PWN_CARD_INFO, tags::cardinfo::kDetail);
    tap(PWN_CARD_DETAIL, tags::carddetail::kInherit);
    // The card screen beneath must not take taps through the inheritance screen.
    EXPECT_FALSE(tryTap(PWN_CARD_INFO, tags::cardinfo::kDetail));
    const ScrollHandle targets = windows().getWindow(PWN_INHERIT)->scrollView(inherit::kTargets);
    const float offset = targets.offset().y;
    drag(PWN_INHERIT, inherit::kTargets, {0, 150});
    EXPECT_GT(targets.offset().y, offset + 50);
    tap(PWN_INHERIT, inherit::kPayGold);
    // Opened from a card's details, the screen has that card chosen as the source without a tap on
    // the list.
    EXPECT_EQ(server.last<qk::CReqGetPassHeroCost>().m_SrcHeroID, player.formation[0].card.id);
}

TEST_F(Growth, APriceThatArrivesUnderTheFingerDoesNotLockTheGame) {
    server.makeVeteran();
    openInherit();
    server.delayNext(qk::CReqGetPassHeroCost::kId, 1000);
    // A second finger rests on a card as the price is asked for, and lifts after it has come.
    constexpr int kSecondFinger = 1;
    const engine::Point card = desktop::centreOf(node(PWN_INHERIT, inherit::kSourceTap, nth(1)));
    // The finger goes down before the waiting overlay appears and lifts after it has gone, 1500 ms
    // against a delay of 1000. If that touch stayed counted as held, the taps on Cancel and Back
    // below would find no way through.
    client.engine().touchBegan(kSecondFinger, card);
    tap(PWN_INHERIT, inherit::kPayMoney);
    pass(1500ms);
    client.engine().touchEnded(kSecondFinger, card);
    settle();
    tapText(PWN_MSG_BOX, "Cancel");
    tap(PWN_INHERIT, inherit::kBack);
    EXPECT_FALSE(isOpen(PWN_INHERIT));
}

TEST_F(Growth, InheritanceSendsOnlyCardsThatAreStillChosen) {
    player.level = 30;
    player.vip = 5;
    player.formation[0].card = {13, 20};
    player.cards = {{1, 3}, {7, 4}, {22, 12}};
    enterGame();
    // A piece of equipment is no card, so the screen refuses to open for it. The card at position
    // 2 of the bag, the one at level 12, is accepted and becomes the source.
    ItemObject piece;
    piece.itemId = kIronSword;
    piece.count = 1;
    EXPECT_FALSE(windows().openWindowWith<PWN_INHERIT>(piece));
    ASSERT_TRUE(windows().openWindowWith<PWN_INHERIT>(*hero().getItem(HERO_FIELD_CARD, 2)));
    tap(PWN_INHERIT, inherit::kPayGold);
    const auto quote = server.last<qk::CReqGetPassHeroCost>();
    EXPECT_THAT((std::array{quote.m_SrcHeroID, quote.m_DestHeroID, quote.m_Pay}), ElementsAre(22, 1, 1));
    tapText(PWN_MSG_BOX, "Cancel");

    // The card of level 3 is still there, yet it is not offered: being lower than the source does
    // not by itself make a card a receiver. Without a receiver, paying ends in a tip.
    tapText(PWN_INHERIT, "Lv 4", inside(inherit::kSources));
    EXPECT_TRUE(isVisible(PWN_INHERIT, inherit::kNoTarget));
    tap(PWN_INHERIT, inherit::kPayMoney);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "one to receive"));

    tap(PWN_INHERIT, inherit::kCards);
    // The chosen receiver leaves the bag behind the screen's back. Paying must then refresh the
    // list and ask for no price, so the count stays at the one quote from above.
    player.cards.erase(player.cards.begin());
    pass(200ms);
    tap(PWN_INHERIT, inherit::kPayMoney);
    EXPECT_THAT(texts(PWN_INHERIT, inherit::kTargetLevel), ElementsAre("Lv 4"));
    EXPECT_EQ(server.count(qk::CReqGetPassHeroCost::kId), 1);
}

TEST_F(Growth, TheCardResultShowsFeedingAndQuality) {
    player.level = 30;
    enterGame();
    const ItemPlace leader{HERO_FIELD_COMBAT_CARD, 0};
    // A reference, so that the lambdas below change the server's card and not a copy of it.
    sandbox::Card& card = player.formation[0].card;
    grow<PWN_CULTIVATE_RESULT>(leader, CULTIVATE_RESULT_FEED_CARD, [&] { card.exp = 500; });
    waitForText(PWN_CULTIVATE_RESULT, "Defence");
    EXPECT_TRUE(showsTitle(PWN_CULTIVATE_RESULT, cardResult::kTitle1000));
    EXPECT_EQ(text(PWN_CULTIVATE_RESULT, cardResult::kLevel), "4");
    EXPECT_FLOAT_EQ(barPercentage(PWN_CULTIVATE_RESULT), 20);
    EXPECT_TRUE(isVisible(PWN_CULTIVATE_RESULT, cardResult::kAttackArrow));
    EXPECT_NE(text(PWN_CULTIVATE_RESULT, cardResult::kAttackAfter),
              text(PWN_CULTIVATE_RESULT, cardResult::kAttackBefore));
    tap(PWN_CULTIVATE_RESULT, cardResult::kGoOn);

    // Ten more experience leave the attack as it was, which is the case of an unchanged value: no
    // arrow and no second number.
    grow<PWN_CULTIVATE_RESULT>(leader, CULTIVATE_RESULT_FEED_CARD, [&] { card.exp = 510; });
    skipToEnd(PWN_CULTIVATE_RESULT);
    EXPECT_FALSE(isVisible(PWN_CULTIVATE_RESULT, cardResult::kAttackArrow) ||
                 isVisible(PWN_CULTIVATE_RESULT, cardResult::kAttackAfter))
        << "a value that stays is shown once";
    picture(PWN_CULTIVATE_RESULT, "unchanged");
    tap(PWN_CULTIVATE_RESULT, cardResult::kGoOn);

    grow<PWN_CULTIVATE_RESULT>(leader, CULTIVATE_RESULT_QUALITY_UP, [&] { card.quality = 1; });
    skipToEnd(PWN_CULTIVATE_RESULT);
    EXPECT_TRUE(showsTitle(PWN_CULTIVATE_RESULT, cardResult::kTitle1004));
    EXPECT_TRUE(isVisible(PWN_CULTIVATE_RESULT, cardResult::kNewQuality));
    picture(PWN_CULTIVATE_RESULT, "quality");

    // An empty place leads to no card. The playback must still run to its button, with the rows of
    // values left out.
    windows().openWindowWith<PWN_CULTIVATE_RESULT>({});
    skipToEnd(PWN_CULTIVATE_RESULT);
    EXPECT_FALSE(isVisible(PWN_CULTIVATE_RESULT, cardResult::kLifeRow)) << "there is no card to show";
}

TEST_F(Growth, ThePieceResultShowsBooksAndInheritance) {
    player.level = 30;
    player.equipment = {{kEmberPalm}, {kIronSword}};
    enterGame();
    // The piece gets level 2 and 160 experience, but its attack stays at 9%, so the value appears
    // once. Leaving this result leads to neither the forge nor the inheritance screen.
    grow<PWN_INTENSIFY_RESULT>({HERO_FIELD_EQUIP, 0}, INTENSIFY_RESULT_BOOK_UPGRADE, [&] {
        player.equipment[0] = {kEmberPalm, 2, 160};
    });
    skipToEnd(PWN_INTENSIFY_RESULT);
    EXPECT_TRUE(showsTitle(PWN_INTENSIFY_RESULT, pieceResult::kTitle1004));
    EXPECT_EQ(text(PWN_INTENSIFY_RESULT, pieceResult::kValue0Before), "Attack:9%");
    EXPECT_FALSE(isVisible(PWN_INTENSIFY_RESULT, pieceResult::kValue0Arrow) ||
                 isVisible(PWN_INTENSIFY_RESULT, pieceResult::kValue0After))
        << "a value that stays is shown once";
    picture(PWN_INTENSIFY_RESULT, "book");
    tap(PWN_INTENSIFY_RESULT, pieceResult::kGoOn);
    EXPECT_FALSE(isOpen(PWN_INTENSIFY) || isOpen(PWN_INHERIT));

    grow<PWN_INTENSIFY_RESULT>({HERO_FIELD_EQUIP, 1}, INTENSIFY_RESULT_EQUIP_INHERIT,
                               [&] { player.equipment[1].level = 9; });
    EXPECT_EQ(text(PWN_INTENSIFY_RESULT, pieceResult::kNewLevel), "Now level 9");
    // After an inheritance the button leads on to the inheritance screen, which has no source to
    // offer here.
    tap(PWN_INTENSIFY_RESULT, pieceResult::kGoOn);
    EXPECT_TRUE(isVisible(PWN_INHERIT, inherit::kNoSource));
}

}  // namespace

TEST_F(Growth, ALateStoneCountDoesNotBringTheScreenBack) {
    server.makeVeteran();
    server.delayNext(qk::kMsgGetUpEquipInfo, 2000);
    openIntensify();
    // The player leaves after the stock was asked for and before it comes; the three seconds
    // outlast the delay of two.
    tap(PWN_INTENSIFY, forge::kResolveTab);
    pass(3s);
    EXPECT_FALSE(isOpen(PWN_INTENSIFY));
    EXPECT_TRUE(isOpen(PWN_RESOLVE));
}

// Neither the overlay's own time-out nor the refusal of another request lets a second strike out, or a tap on
// another row change what the result shows.
TEST_F(Growth, AStrikeHoldsTheForgeUntilItsAnswer) {
    const std::vector<std::pair<std::string, std::function<void()>>> meanwhile{
        {"time passes", [this] { pass(6s); }},
        {"another request is refused",
         [this] {
             server.refuseNext(qk::kMsgGetMineStatus, 1);
             logic<GameLogic_Hero>().sendHealthStaffRecoveryTimeReq();
             pass(500ms);
         }},
    };
    server.makeVeteran();
    openIntensify();
    for (const auto& [what, happen] : meanwhile) {
        SCOPED_TRACE(what);
        tapText(PWN_INTENSIFY, "Oak Staff");
        tap(PWN_INTENSIFY, forge::kPlus);
        // The loop strikes once a round, so the count is compared with its value before the tap
        // and not with a fixed number.
        const int strikes = server.count(qk::kMsgUpEquip);
        server.delayNext(qk::kMsgUpEquip, 7000);
        tap(PWN_INTENSIFY, forge::kIntensify);
        happen();
        EXPECT_TRUE(isOpen(PWN_LOADING));
        EXPECT_FALSE(tryTap(PWN_INTENSIFY, forge::kIntensify));
        waitFor(PWN_INTENSIFY_RESULT);
        EXPECT_EQ(server.count(qk::kMsgUpEquip), strikes + 1);
        EXPECT_TRUE(shows(PWN_INTENSIFY_RESULT, "Oak Staff"));
        // Both windows are closed so that the next round starts from the bare forge.
        windows().closeWindow(PWN_INTENSIFY_RESULT);
        windows().closeWindow(PWN_MSG_TIP);
    }
}

TEST_F(Growth, AStrikeAnsweredLateLeavesTheStockThatTheServerLeft) {
    player.level = 20;
    player.formation[0].worn[kWeaponPlace].id = kIronSword;
    giveStones(20, 0, 0);
    openIntensify();
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kStock0), "20");
    tap(PWN_INTENSIFY, forge::kPlus);
    ASSERT_EQ(stones(), "2");
    server.delayNext(qk::kMsgUpEquip, 12'000);
    tap(PWN_INTENSIFY, forge::kIntensify);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    // The longer limit leaves room for the delay of 12 seconds.
    waitFor(PWN_INTENSIFY_RESULT, 30s);
    skipToEnd(PWN_INTENSIFY_RESULT);
    tap(PWN_INTENSIFY_RESULT, pieceResult::kGoOn);
    pass(300ms);
    EXPECT_EQ(server.count(qk::kMsgUpEquip), 1);
    // 20 stones less the 2 that went in. Both the client's inventory and the label must agree, so
    // the stones are taken off once although the answer was late.
    EXPECT_EQ(hero().countInvItem(item::kLittleStone), 18);
    EXPECT_EQ(text(PWN_INTENSIFY, forge::kStock0), "18");
}
