/*
 * Plays through the bag, its detail, sell, use and resolve dialogs and the forge as a player
 * would, against a sandbox server in the same process. A test first fills the server's player,
 * then enters the game, taps its way to a screen and checks three things: what is shown, what the
 * last request carried, and what the player has left. Requests name goods by position, so many
 * tests change the list or delay an answer between the pick and the confirmation. Lists altered
 * after entering the game need settle() before the client is looked at again.
 */
#include "tags/bag.h"

#include <set>

#include "engine/controls/scroll_view.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "gamemain/ui/busy_overlay.h"
#include "gamemain/windows/bag/forge.h"
#include "gamemain/windows/common/item_records.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/item.h"
#include "tags/combat.h"
#include "tags/formation.h"
#include "tags/home.h"
#include "tests/support/grid_cells.h"
#include "tests/support/journey.h"
#include "tests/support/test_host.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Unscoped on purpose of use: the ids convert to int where they serve as window arguments, item
// counts and, in the forge's list, node tags.
enum Goods {
    kIronSword = 1001,
    kOakStaff = 1002,
    kRainSword = 1007,
    kFrostMoon = 1013,
    kEmberPalm = 2006,
    kCoinPurse = 3001,
    kMoneyBag = 3002,
    kGinseng = 3005,
    kRatEgg = 3065,
    kEmberPalmFragment = 4061,
};
constexpr int kGrid = tags::invcard::kGrid;
// Tag of the mark on a picked tile. Counting the nodes with this tag gives the number of picks on
// the resolve screen.
constexpr int kPickMark = 99999;
// The button in the message box that confirms a resolve; the request is sent after this tap and
// not by the Resolve button itself.
constexpr int kResolveBoxOk = 20231;

struct Bag : Journey {
    // The server's side of the player. What the client believes is read through hero() instead, so
    // comparing the two shows whether an answer has arrived.
    sandbox::Player& player = server.player();

    // The bottom bar lands on the Heroes tab, so that name needs no second tap. Other names must
    // match a tab caption on the heroes screen.
    void openBag(std::string_view tab) {
        enterGame();
        tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHeroes);
        if (tab != "Heroes") tapText(PWN_INV_CARD, tab);
    }
    void openResolve(eHeroItemFieldType field) {
        enterGame();
        windows().closeAllFullScreenWindow();
        windows().openWindow(PWN_RESOLVE, field);
    }
    // Cells are found by the name on them. Among cells of the same name, place chooses one,
    // counted from 0.
    void tapCell(WindowId window, std::string_view name, size_t place = 0) {
        tap(window, support::cellTag(window, name, place));
    }
    // Returns the captions inside the grid in order, without the level captions, so that a list
    // can be compared with plain names. Section headings stay in, as the forge test expects, and
    // so do the tips of an empty grid.
    std::vector<std::string> grid(WindowId window) {
        std::vector<std::string> names = texts(window, inside(kGrid));
        std::erase_if(names, [](const std::string& text) { return text.starts_with("Lv"); });
        return names;
    }
    // Dereferences the window and its scroll view unchecked: the window must be open and must own
    // a scroll view tagged kGrid.
    engine::ScrollView& view(WindowId window) {
        return *windows().getWindow(window)->scrollView(kGrid).as<engine::ScrollView>();
    }
    // 0 at the top and growing as the player scrolls down. With a top offset of -500 and an offset
    // of -200 the distance is 300. Unlike the raw offset, it stays comparable when the content
    // grows.
    float distanceFromTop(WindowId window) { return view(window).offset().y - view(window).topOffset(); }
};

// Keeps the order of the request, so a caller can check with ElementsAre both which positions were
// sent and in what sequence.
std::vector<int> positionsOf(std::span<const qk::CResolveItem> list) {
    std::vector<int> positions;
    for (const qk::CResolveItem& entry : list) positions.push_back(entry.m_Index);
    return positions;
}

TEST_F(Bag, TheVeteranBrowsesEveryTab) {
    server.makeVeteran();
    openBag("Heroes");
    EXPECT_TRUE(shows(PWN_INV_CARD, "Farmhand Niu"));
    // Marks of three kinds are spread over the tiles; together they must come to the five heroes
    // in the team.
    EXPECT_EQ(count(PWN_INV_CARD, tags::invcard::kTeamMark0) +
                  count(PWN_INV_CARD, tags::invcard::kTeamMark1) +
                  count(PWN_INV_CARD, tags::invcard::kTeamMark2),
              5u);
    tapText(PWN_INV_CARD, "Talismans");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "not open yet"));
    waitClosed(PWN_MSG_TIP);
    tapText(PWN_INV_CARD, "Gear");
    EXPECT_FALSE(isOpen(PWN_INV_CARD));
    // A book is equipment too, but it has a tab of its own: Gear must leave it out, and Books
    // shows it a few lines below.
    EXPECT_FALSE(shows(PWN_INV_EQUIP, "Ember Palm"));
    tapText(PWN_INV_EQUIP, "Items");
    tapText(PWN_INV_ITEM, "Books");
    tapCell(PWN_INV_BOOK, "Ember Palm");
    EXPECT_EQ(text(PWN_EQUIP_DETAIL, tags::equipdetail::kAttribute0), "+9%");
    EXPECT_EQ(text(PWN_EQUIP_DETAIL, tags::equipdetail::kAttribute1), "+60");
    EXPECT_FALSE(isVisible(PWN_EQUIP_DETAIL, tags::equipdetail::kAttributeIcon2));
    EXPECT_TRUE(isVisible(PWN_EQUIP_DETAIL, tags::equipdetail::kUpgrade));
    EXPECT_FALSE(isVisible(PWN_EQUIP_DETAIL, tags::equipdetail::kIntensify));
}

TEST_F(Bag, EveryTileShowsItsNameAtOneSizeThatFits) {
    server.makeVeteran();
    openBag("Heroes");
    // A set keeps one entry for each different size, so a single name shrunk to fit its tile would
    // make it two and fail the last check.
    std::set<float> sizes;
    for (const int tag : {tags::invcard::kName0, tags::invcard::kName1, tags::invcard::kName2}) {
        // The same tag recurs along the grid, so nth(place) walks its occurrences from 0 up to the
        // count.
        for (size_t place = 0; place < count(PWN_INV_CARD, tag); ++place) {
            // The cast to a reference throws when the node is not a label, which fails the test
            // instead of measuring nothing.
            const auto& name = dynamic_cast<const engine::Label&>(node(PWN_INV_CARD, tag, nth(place)));
            sizes.insert(name.style().fontSize);
            const float width =
                engine::measureText(name.text(), name.style().fontName, name.style().fontSize).width;
            // Half a unit of slack absorbs the rounding between the measured text and the width of
            // its box.
            EXPECT_LE(width, name.contentSize().width + 0.5f) << name.text();
        }
    }
    EXPECT_EQ(sizes.size(), 1U);
}

TEST_F(Bag, SectionsRunFromTheHighestStarAndTheLastSaleLeavesTheTips) {
    player.equipment = {{kIronSword}, {kFrostMoon}, {kOakStaff}};
    openBag("Gear");
    EXPECT_THAT(grid(PWN_INV_EQUIP), ElementsAre("Frost Moon", "Iron Sword", "Oak Staff"));
    // The server counts positions from 1 in its own order, not in the star order on the screen.
    // Oak Staff is third of three; once it is gone, Iron Sword is first of two, and after that
    // Frost Moon is first of one. The sales must run in this sequence for the numbers to hold.
    for (const auto& [name, gridId] : {std::pair{"Oak Staff", 3}, {"Iron Sword", 1}, {"Frost Moon", 1}}) {
        tapCell(PWN_INV_EQUIP, name);
        tap(PWN_EQUIP_DETAIL, tags::equipdetail::kSell);
        // Pieces of equipment do not stack, so the dialog has no count to choose.
        EXPECT_FALSE(isVisible(PWN_SELL_ITEM, tags::sellitem::kCountPanel));
        tap(PWN_SELL_ITEM, tags::sellitem::kSell);
        EXPECT_EQ(server.last<qk::CReqSoldEquip>().m_GridID, gridId);
        waitClosed(PWN_MSG_TIP);
    }
    windows().updateWindow(PWN_INV_EQUIP);
    // The two texts left are the tips of the empty grid. Refreshing the window first checks that a
    // rebuild keeps them.
    EXPECT_EQ(grid(PWN_INV_EQUIP).size(), 2u);
    picture(PWN_INV_EQUIP, "empty");

    tapText(PWN_INV_EQUIP, "Items");
    EXPECT_THAT(grid(PWN_INV_ITEM), IsEmpty());
    tapText(PWN_INV_ITEM, "Books");
    EXPECT_EQ(grid(PWN_INV_BOOK).size(), 2u);
    tapText(PWN_INV_BOOK, "Heroes");
    tapText(PWN_INV_CARD, "Gear");
    tap(PWN_INV_EQUIP, tags::invequip::kStory);
    EXPECT_FALSE(isOpen(PWN_INV_EQUIP));
}

TEST_F(Bag, AWornPieceIsMarkedAndCanOnlyBeTakenOff) {
    // The sword is put on the first hero and not into the bag's list, yet the Gear tab must show
    // it, with a mark, and must offer Take Off in place of Sell.
    player.formation[0].worn[1] = {kRainSword};
    openBag("Gear");
    EXPECT_TRUE(isVisible(PWN_INV_EQUIP, tags::invequip::kWornMark0));
    tapCell(PWN_INV_EQUIP, "Rain Sword");
    EXPECT_FALSE(isVisible(PWN_EQUIP_DETAIL, tags::equipdetail::kSell));
    tap(PWN_EQUIP_DETAIL, tags::equipdetail::kTakeOff);
    EXPECT_EQ(player.count(kRainSword), 1);
}

TEST_F(Bag, AnItemOffersWhatItIsGoodFor) {
    player.items = {{kRatEgg, 1}, {kEmberPalmFragment, 1}, {item::kHealthRefill, 3}};
    player.health = 10;
    openBag("Items");
    tapCell(PWN_INV_ITEM, "Rat Egg");
    EXPECT_NEAR(desktop::centreOf(node(PWN_ITEM_DETAIL, tags::itemdetail::kSell)).x, 360, 1);
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kSell);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Nobody will buy"));
    waitClosed(PWN_MSG_TIP);

    tapCell(PWN_INV_ITEM, "Energy Peach");
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kUse);
    EXPECT_EQ(player.count(item::kHealthRefill), 2);
    waitClosed(PWN_MSG_TIP);

    // The caption is that of fragment 4061. A fragment offers Compose where other goods offer Use,
    // and the logged book id, 2006, shows that the button passes on the book and not the fragment.
    tapCell(PWN_INV_ITEM, "Ember Palm 1");
    EXPECT_FALSE(isVisible(PWN_ITEM_DETAIL, tags::itemdetail::kUse));
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kCompose);
    EXPECT_TRUE(logged("bookid = 2006"));
}

/// Tells how a screen of another feature was opened.
struct GrowthScreen : GameWindow, TakesRecord<ItemObject> {
    using GameWindow::openArgument;
    // An empty node is enough of a root, since nothing on this screen is looked at except its
    // argument.
    void onLoad() override { setRoot(std::make_shared<engine::Node>()); }
};

TEST_F(Bag, PillsAndStonesLeadToTheirScreensWithTheListsBuilt) {
    // Registered before the game is entered, so that Use opens these simple screens instead of the
    // full ones.
    addScreen<PWN_CARD_TRAIN, GrowthScreen>();
    addScreen<PWN_INTENSIFY, GrowthScreen>();
    player.items = {{item::kNormalPill, 1}, {item::kGreatStone, 1}};
    enterGame();
    // A pill must lead to training with argument 1 and a stone to intensifying with argument 3.
    // The bag is opened anew in each round because Use closes it.
    for (const auto& [itemId, screen, argument] :
         {std::tuple{item::kNormalPill, PWN_CARD_TRAIN, 1}, {item::kGreatStone, PWN_INTENSIFY, 3}}) {
        windows().openWindow(PWN_INV_ITEM);
        // In the items grid a cell's tag is the item id itself, so no lookup by name is needed.
        tap(PWN_INV_ITEM, itemId);
        tap(PWN_ITEM_DETAIL, tags::itemdetail::kUse);
        // The cast holds because both windows were registered as GrowthScreen above. It also needs
        // the window to be open already.
        EXPECT_EQ(static_cast<GrowthScreen*>(windows().getWindow(screen))->openArgument(), argument);
        EXPECT_FALSE(isOpen(PWN_INV_ITEM));
    }
}

TEST_F(Bag, UsingByCount) {
    using namespace tags::useitemconfirm;
    // The purse is placed second so that its position, 1 counted from 0, differs from the first
    // one and a wrong index would show.
    player.items = {{kGinseng, 1}, {kCoinPurse, 12}};
    openBag("Items");
    tapCell(PWN_INV_ITEM, "Coin Purse");
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kUse);
    const auto shown = [this] { return text(PWN_USE_ITEM_CONFIRM, kCount); };
    // A step that would change nothing is disabled.
    EXPECT_EQ(shown(), "1");
    EXPECT_FALSE(isEnabled(PWN_USE_ITEM_CONFIRM, kMinus));
    tap(PWN_USE_ITEM_CONFIRM, kPlus);
    tap(PWN_USE_ITEM_CONFIRM, kMinus);
    EXPECT_FALSE(isEnabled(PWN_USE_ITEM_CONFIRM, kMinus));
    tap(PWN_USE_ITEM_CONFIRM, kLargest);
    EXPECT_EQ(shown(), "12");
    EXPECT_FALSE(isEnabled(PWN_USE_ITEM_CONFIRM, kPlus));
    EXPECT_FALSE(isEnabled(PWN_USE_ITEM_CONFIRM, kLargest));
    // Typing 0 is accepted by the field; it is the confirmation that refuses it, with a tip and
    // without a request.
    typeInto(PWN_USE_ITEM_CONFIRM, kCount, "0");
    tap(PWN_USE_ITEM_CONFIRM, kConfirm);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "at least one"));
    waitClosed(PWN_MSG_TIP);
    // A count above the stack is cut to the 12 owned. One step down makes 11, so one purse is left
    // and the reward reads 11 times 1000.
    typeInto(PWN_USE_ITEM_CONFIRM, kCount, "50");
    EXPECT_EQ(shown(), "12");
    tap(PWN_USE_ITEM_CONFIRM, kMinus);
    tap(PWN_USE_ITEM_CONFIRM, kConfirm);
    // Use counts positions from 0, whereas a sale counts from 1: the second stack is 1 here and 2
    // in the selling test.
    EXPECT_EQ(server.last<qk::CReqUseProp>().m_Index, 1);
    EXPECT_EQ(hero().countInvItem(kCoinPurse), 1);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "*11000"));
}

TEST_F(Bag, SellingPartOfAStack) {
    using namespace tags::sellitem;
    player.items = {{kCoinPurse, 1}, {kGinseng, 7}};
    openBag("Items");
    tapCell(PWN_INV_ITEM, "Wild Ginseng");
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kSell);
    // The dialog opens with the whole stack, 7 pieces at 300 each.
    EXPECT_EQ(text(PWN_SELL_ITEM, kPrice), "2100");
    EXPECT_FALSE(isEnabled(PWN_SELL_ITEM, kPlus)) << "the whole stack is offered: one more would do nothing";
    // Too long for any integer type of the language's usual sizes, so this checks that overflow
    // ends at the stack's 7 and not at a wrapped or zero count.
    typeInto(PWN_SELL_ITEM, kCount, "99999999999999999999999");
    EXPECT_EQ(text(PWN_SELL_ITEM, kCount), "7");
    // Text that is not wholly a number counts as nothing, hence the price of 0; the leading 3 is
    // not used.
    typeInto(PWN_SELL_ITEM, kCount, "3x");
    EXPECT_EQ(text(PWN_SELL_ITEM, kPrice), "0");
    waitClosed(PWN_MSG_TIP);
    // Types into the field that still has the focus. From 3, one step down gives 2, so the price
    // is 600 and 5 of the 7 remain after the sale.
    type("3");
    tap(PWN_SELL_ITEM, kMinus);
    EXPECT_EQ(text(PWN_SELL_ITEM, kPrice), "600");
    EXPECT_TRUE(isEnabled(PWN_SELL_ITEM, kPlus));
    tap(PWN_SELL_ITEM, kSell);
    EXPECT_EQ(server.last<qk::CReqSoldItem>().m_GridID, 2);
    EXPECT_EQ(hero().countInvItem(kGinseng), 5);

    // The server, not the dialog, refuses a sale of nothing.
    tapCell(PWN_INV_ITEM, "Wild Ginseng");
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kSell);
    typeInto(PWN_SELL_ITEM, kCount, "0");
    tap(PWN_SELL_ITEM, kSell);
    // Unlike the Use dialog, this one does send the zero. The request must go out and the stack
    // must stay as it was.
    EXPECT_EQ(server.last<qk::CReqSoldItem>().m_ItemNum, 0);
    EXPECT_EQ(hero().countInvItem(kGinseng), 5);
}

TEST_F(Bag, WhatSlidIntoAShownPositionIsLeftAlone) {
    player.items = {{kCoinPurse, 2}, {kMoneyBag, 2}, {kGinseng, 2}};
    player.equipment = {{kIronSword}, {kFrostMoon}};
    openBag("Items");
    // Removes the first entry on the server and lets the client catch up, so that the rest move
    // down one place while a dialog is still open. It is generic because items and equipment are
    // lists of different types.
    const auto loseFirst = [this](auto& bag) {
        bag.erase(bag.begin());
        settle();
    };
    tapCell(PWN_INV_ITEM, "Coin Purse");
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kUse);
    loseFirst(player.items);
    tap(PWN_USE_ITEM_CONFIRM, tags::useitemconfirm::kConfirm);
    // The Money Bag now stands where the purse was. Sending the remembered position would use up
    // the wrong goods, so no request may leave at all.
    EXPECT_THAT(server.received<qk::CReqUseProp>(), IsEmpty());

    tapCell(PWN_INV_ITEM, "Money Bag");
    // The same shift one dialog earlier: the details of the Money Bag are open when the ginseng
    // takes its place, and Sell must not carry on with the ginseng.
    loseFirst(player.items);
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kSell);
    EXPECT_FALSE(isOpen(PWN_SELL_ITEM));

    tapText(PWN_INV_ITEM, "Gear");
    tapCell(PWN_INV_EQUIP, "Iron Sword");
    loseFirst(player.equipment);
    tap(PWN_EQUIP_DETAIL, tags::equipdetail::kSell);
    EXPECT_FALSE(isOpen(PWN_SELL_ITEM));
}

TEST_F(Bag, AFullBagBuildsOnlyWhatIsNearAndKeepsItsPlaceUnlessItShrinks) {
    // Three places are left free, so that one more piece can be added below without reaching the
    // limit.
    player.equipment.assign(sandbox::Player::kBagSize - 3, {kIronSword});
    enterGame();
    windows().openWindow(PWN_INV_EQUIP);
    // The bag holds far more than it can show; the container has nodes for the cells near the
    // visible part and builds others on scrolling.
    EXPECT_LT(view(PWN_INV_EQUIP).container().children().size(), 15u);

    drag(PWN_INV_EQUIP, kGrid, {0, 300});
    // The drag starts and ends on cells, but it must not count as a tap on one.
    EXPECT_FALSE(isOpen(PWN_EQUIP_DETAIL));
    const float distance = distanceFromTop(PWN_INV_EQUIP);
    EXPECT_GT(distance, 0);
    // The list grows by one, and the player must stay at the same distance from the top. The
    // offset itself may change with the height of the content.
    player.equipment.push_back({kFrostMoon});
    settle();
    windows().updateWindow(PWN_INV_EQUIP);
    EXPECT_NEAR(distanceFromTop(PWN_INV_EQUIP), distance, 0.1);
    // One piece fewer than at the last refresh is enough to send the view back to the top.
    player.equipment.pop_back();
    settle();
    windows().updateWindow(PWN_INV_EQUIP);
    EXPECT_NEAR(distanceFromTop(PWN_INV_EQUIP), 0, 0.1);
}

TEST_F(Bag, ATapBesideTheResolveScreensControlsDoesNothingOnTheHomePageThatItHides) {
    namespace home = tags::homepage;
    enterGame();
    windows().openWindow(PWN_RESOLVE, HERO_FIELD_EQUIP);
    // The resolve screen covers the home page without closing it, so the buttons beneath must
    // report that they take no touch.
    for (const int tag : {home::kInstances, home::kBooks, home::kArena, home::kStory, home::kActivities})
        EXPECT_FALSE(windows().canTouchWindowChildNode(PWN_HOME_PAGE, tag)) << tag;
    // Taps the very spot where a hidden button lies. If the touch fell through, a third window
    // would join the two in the list.
    tapAt(windows().getWindow(PWN_HOME_PAGE)->getNodeByID(home::kBooks)->worldBoundingBox().center());
    settle();
    EXPECT_THAT(windows().openPlaces(), ElementsAre(PWN_HOME_PAGE, PWN_RESOLVE));
}

TEST_F(Bag, ResolvingSendsThePicksOnce) {
    using namespace tags::resolveequip;
    // The book and the worn sword are there to be left out of the grid. They also make grid places
    // differ from positions: Oak Staff is at 2 and Frost Moon at 3, because the book occupies 1.
    player.equipment = {{kIronSword}, {kEmberPalm}, {kOakStaff}, {kFrostMoon}};
    player.formation[0].worn[1] = {kRainSword};
    openResolve(HERO_FIELD_EQUIP);
    EXPECT_THAT(grid(PWN_RESOLVE), ElementsAre("Frost Moon", "Iron Sword", "Oak Staff"));
    // With nothing picked no question is asked.
    tap(PWN_RESOLVE, kResolve);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));

    tapCell(PWN_RESOLVE, "Oak Staff");
    tapCell(PWN_RESOLVE, "Frost Moon");
    picture(PWN_RESOLVE, "picked");
    tap(PWN_RESOLVE, kResolve);
    // Two seconds of delay open a gap between request and answer, in which the marks must be gone
    // already and a second Resolve must be impossible.
    server.delayNext(qk::CReqResolveEquip::kId, 2000);
    tap(PWN_MSG_BOX, kResolveBoxOk);
    // Oak Staff was tapped first, yet the positions go out as 3, 2: the request does not follow
    // the order of the taps.
    EXPECT_THAT(positionsOf(server.last<qk::CReqResolveEquip>().m_Equips), ElementsAre(3, 2));
    EXPECT_EQ(count(PWN_RESOLVE, kPickMark), 0u);
    EXPECT_FALSE(tryTap(PWN_RESOLVE, kResolve));
    waitFor(PWN_COMBAT_WIN);
    EXPECT_FALSE(isOpen(PWN_LOADING));
    EXPECT_THAT(grid(PWN_RESOLVE), ElementsAre("Iron Sword"));

    // In place of the resolving screen, beside the hero bar, as a full screen is shown.
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_RESOLVE_RESULT);
    // The window is opened without an argument, so it has to take the figures from the resolve
    // that was just answered.
    EXPECT_EQ(text(PWN_RESOLVE_RESULT, tags::resolveresult::kGreat), "X 1");
    tap(PWN_RESOLVE_RESULT, tags::resolveresult::kGoOn);
    EXPECT_TRUE(isOpen(PWN_RESOLVE));
}

TEST_F(Bag, TwelveCanBePickedAlsoAcrossARefresh) {
    constexpr int kSelectOneStar = 1;
    // Fifteen cards of one star are three more than may be picked, and the single card of another
    // kind serves as the attempt at a thirteenth pick.
    player.cards.assign(15, {.id = 1});
    player.cards.push_back({.id = 31});
    openResolve(HERO_FIELD_CARD);
    // A tag as small as 1 is ambiguous on its own; the enclosing node narrows the search to the
    // right button.
    tap(PWN_RESOLVE, kSelectOneStar, inside(10'000'000));
    EXPECT_EQ(count(PWN_RESOLVE, kPickMark), 12u);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "pick 12"));
    waitClosed(PWN_MSG_TIP);
    tap(PWN_RESOLVE, tags::resolveequip::kResolve);
    EXPECT_TRUE(shows(PWN_MSG_BOX, "souls"));
    EXPECT_FALSE(shows(PWN_MSG_BOX, "rare")) << "the question is the same whatever the cards";
    windows().closeWindow(PWN_MSG_BOX);
    // The refresh rebuilds the tiles. The twelve picks must survive it and still count against the
    // limit, so the next tap adds nothing.
    windows().updateWindow(PWN_RESOLVE);
    tapCell(PWN_RESOLVE, "Abbot Yuan");
    EXPECT_EQ(count(PWN_RESOLVE, kPickMark), 12u);
    waitClosed(PWN_MSG_TIP);
    // With picks present, a second tap on the same button clears them.
    tap(PWN_RESOLVE, kSelectOneStar, inside(10'000'000));
    EXPECT_EQ(count(PWN_RESOLVE, kPickMark), 0u);
    tap(PWN_RESOLVE, tags::resolveequip::kResolve);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Pick at least one"))
        << "with nothing picked, Resolve says why it does nothing";

    windows().openWindow(PWN_RESOLVE, HERO_FIELD_EQUIP);
    EXPECT_TRUE(shows(PWN_RESOLVE, "no spare equipment"));
    EXPECT_FALSE(isVisible(PWN_RESOLVE, tags::resolveequip::kResolvePanel));
    picture(PWN_RESOLVE, "empty");
}

TEST_F(Bag, AHandedCardStartsPickedInViewAndIsSold) {
    player.cards.assign(30, {.id = 31});
    player.cards.push_back({.id = 1});
    enterGame();
    // Hands over the card at position 30, the last of 31. An offset of 0 is the lower end of the
    // list, so the screen must have scrolled to show the picked card.
    windows().openWindowWith<PWN_RESOLVE>(*hero().getItem(HERO_FIELD_CARD, 30), HERO_FIELD_CARD);
    EXPECT_EQ(view(PWN_RESOLVE).offset().y, 0);
    tap(PWN_RESOLVE, tags::resolveequip::kResolve);
    tap(PWN_MSG_BOX, kResolveBoxOk);
    EXPECT_THAT(positionsOf(server.last<qk::CReqResolveHero>().m_Heros), ElementsAre(30));
    EXPECT_FALSE(isOpen(PWN_LOADING));

    windows().closeWindow(PWN_COMBAT_WIN);
    // Selling a card from the sell dialog sends the same request as resolving it, with the one
    // position 4.
    windows().openWindowWith<PWN_SELL_ITEM>(*hero().getItem(HERO_FIELD_CARD, 4));
    picture(PWN_SELL_ITEM, "card");
    tap(PWN_SELL_ITEM, tags::sellitem::kSellCard);
    EXPECT_THAT(positionsOf(server.last<qk::CReqResolveHero>().m_Heros), ElementsAre(4));
}

TEST_F(Bag, TheInnTipWaitsForLevelFourteen) {
    openResolve(HERO_FIELD_CARD);
    tap(PWN_RESOLVE, tags::resolveequip::kInn);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "level 14"));
    EXPECT_TRUE(isOpen(PWN_RESOLVE));
}

TEST_F(Bag, TheSkillNoticeListsNewSkillsOnce) {
    // The bonuses are read in threes: attribute, percent or not, amount. So 2,1,-5 becomes "Attack
    // -5%" and 1,0,30 becomes "Life +30". An empty list leaves just the name and its colon.
    overrideFile("config/etc/skill.csv",
                 "id,,name,kind,value,bonuses,text\n"
                 "1,,Old Rivals,1,1,\"[2,1,-5,1,0,30]\",\n"
                 "2,,Keepsake,1,1,\"[3,1,8]\",\n"
                 "3,,Whim,1,1,[],\n");
    enterGame();
    CombatCardGrid slot = *hero().getCombatCardGrid(0);
    // Skill 99 has no row in the table and must be passed over. Slot 3 is filled before slot 0,
    // yet the lines below come in slot order: 3 and 1 from slot 0, then 2.
    slot.validSkillId = {2, 99};
    hero().setCombatCardGrid(3, slot);
    slot.validSkillId = {3, 1};
    hero().setCombatCardGrid(0, slot);
    windows().openWindow(PWN_SKILL_ACITVATE);
    pass(1s);
    EXPECT_THAT(texts(PWN_SKILL_ACITVATE),
                ElementsAre("Whim: ", "Old Rivals: Attack -5%, Life +30", "Keepsake: Defence +8%"));
    // The lines have faded by now but their nodes remain. Opening the notice again must find
    // nothing new to list.
    pass(3s);
    EXPECT_EQ(node(PWN_SKILL_ACITVATE, tags::skillactivate::kLine).opacity(), 0);
    windows().openWindow(PWN_SKILL_ACITVATE);
    EXPECT_THAT(texts(PWN_SKILL_ACITVATE), IsEmpty());
}

TEST_F(Bag, TheForgeListsEveryPieceAndAsksForVip) {
    // Star and VIP level decide the outcome: the five-star piece comes under the famed heading and
    // asks for VIP 3, the one-star piece under the common heading with 0.
    overrideFile("config/item/equip.csv",
                 "id,,star,kind,name,icon,picture,bonuses,price,vip\n"
                 "1001,,1,2,Iron Sword,i1001,i1001,[],1,0\n"
                 "1013,,5,2,Frost Moon,i1013,i1013,[],1,3\n");
    addScreen<PWN_FORGE_EQUIP_LIST, GWindowForgeEquipList>();
    enterGame();
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_FORGE_EQUIP_LIST);
    EXPECT_THAT(grid(PWN_FORGE_EQUIP_LIST),
                ElementsAre("Famed Equipment", "Frost Moon", "Common Equipment", "Iron Sword"));
    tap(PWN_FORGE_EQUIP_LIST, kFrostMoon);
    EXPECT_TRUE(shows(PWN_MSG_BOX, "Recharge more: this needs VIP 3."));
}

TEST_F(Bag, TheForgesMakingScreenLeavesTheMusicAloneWhenItCannotOpen) {
    const auto audio = std::make_shared<support::RecordingAudio>();
    // The recorder has to be in place before the game is entered, or it would miss the start of
    // the music.
    client.host().setAudio(audio);
    addScreen<PWN_FORGE_MAKE, GWindowForgeMake>();
    enterGame();
    // An assertion that stops the test: without music playing here, the same check after the
    // failed opening would prove nothing.
    ASSERT_TRUE(audio->musicPlaying);

    EXPECT_FALSE(windows().openWindow(PWN_FORGE_MAKE, kFrostMoon));
    EXPECT_TRUE(audio->musicPlaying);
}

TEST_F(Bag, TheExplanationsClose) {
    enterGame();
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kFormation);
    tap(PWN_CARD_INFO, tags::cardinfo::kDetail);
    tap(PWN_CARD_DETAIL, tags::carddetail::kExplain);
    tap(PWN_DETAIL_INFO, tags::detailinfo::kClose);
    EXPECT_FALSE(isOpen(PWN_DETAIL_INFO));
}

}  // namespace

// What a request names stays as the player picked it until the answer: the busy overlay stands so long, past
// its own time-out, and another request or a refusal of one does not take it away.
TEST_F(Bag, ASaleOrAResolveHoldsTheBagUntilItsAnswer) {
    player.equipment = {{kIronSword}, {kOakStaff}, {kFrostMoon}};
    openBag("Gear");
    // The delay is in milliseconds. The look at six seconds falls before the answer at seven, when
    // the overlay must still block the grid.
    server.delayNext(qk::CReqSoldEquip::kId, 7000);
    tapCell(PWN_INV_EQUIP, "Oak Staff");
    tap(PWN_EQUIP_DETAIL, tags::equipdetail::kSell);
    tap(PWN_SELL_ITEM, tags::sellitem::kSell);
    pass(6s);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    EXPECT_FALSE(tryTap(PWN_INV_EQUIP, support::cellTag(PWN_INV_EQUIP, "Iron Sword")));
    waitClosed(PWN_LOADING);
    // Waiting so long must not have sent the sale a second time.
    EXPECT_EQ(server.count(qk::kMsgSoldEquip), 1);
    EXPECT_EQ(player.equipment.size(), 2u);

    windows().closeAllWindow();
    windows().openWindow(PWN_RESOLVE, HERO_FIELD_EQUIP);
    tapCell(PWN_RESOLVE, "Iron Sword");
    tap(PWN_RESOLVE, tags::resolveequip::kResolve);
    server.delayNext(qk::CReqResolveEquip::kId, 7000);
    tap(PWN_MSG_BOX, kResolveBoxOk);
    pass(6s);
    EXPECT_FALSE(tryTap(PWN_RESOLVE, support::cellTag(PWN_RESOLVE, "Frost Moon")));
    waitFor(PWN_COMBAT_WIN);
    EXPECT_EQ(server.count(qk::kMsgResolveEquip), 1);
    // Stops the test on a wrong size, because the next line reads the first element.
    ASSERT_EQ(player.equipment.size(), 1u);
    EXPECT_EQ(player.equipment[0].id, kFrostMoon);
}

TEST_F(Bag, ASaleAnsweredLateLeavesTheResolveAfterItOnThePieceThatThePlayerPicks) {
    player.equipment = {{kIronSword}, {kOakStaff}, {kFrostMoon}};
    openBag("Gear");
    // After this sale Oak Staff moves from the second place to the first. The resolve below must
    // use the new position, or it would take Frost Moon.
    server.delayNext(qk::CReqSoldEquip::kId, 12'000);
    tapCell(PWN_INV_EQUIP, "Iron Sword");
    tap(PWN_EQUIP_DETAIL, tags::equipdetail::kSell);
    tap(PWN_SELL_ITEM, tags::sellitem::kSell);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    waitClosed(PWN_LOADING, 30s);
    EXPECT_EQ(player.equipment.size(), 2u);

    windows().closeAllWindow();
    windows().openWindow(PWN_RESOLVE, HERO_FIELD_EQUIP);
    tapCell(PWN_RESOLVE, "Oak Staff");
    tap(PWN_RESOLVE, tags::resolveequip::kResolve);
    tap(PWN_MSG_BOX, kResolveBoxOk);
    waitFor(PWN_COMBAT_WIN);
    ASSERT_EQ(player.equipment.size(), 1u);
    EXPECT_EQ(player.equipment[0].id, kFrostMoon) << "only the picked piece was resolved";
}

TEST_F(Bag, ASaleThatIsNeverAnsweredWaitsForTheWayOutAndTheBagIsTakenAgainBeforeTheNext) {
    player.equipment = {{kIronSword}, {kOakStaff}};
    openBag("Gear");
    // Entering the game has asked for the player's data already, so the later check compares with
    // this number and not with zero.
    const int dataAsked = server.count(qk::kMsgGetMineInfo);
    const auto sell = [&] {
        tapCell(PWN_INV_EQUIP, "Oak Staff");
        tap(PWN_EQUIP_DETAIL, tags::equipdetail::kSell);
        tap(PWN_SELL_ITEM, tags::sellitem::kSell);
    };
    // The server drops this sale: no answer comes and both pieces stay. The overlay offers no way
    // out after 4 seconds and still stands 30 seconds later.
    server.ignoreNext(qk::CReqSoldEquip::kId);
    sell();
    pass(4s);
    EXPECT_FALSE(isVisible(PWN_LOADING, kBusyWayOut));
    pass(30s);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "a request stands until its answer or the end of its link";
    takeTheWayOut();
    // Leaving by the way out must lead to one fresh request for the player's data, since the
    // client cannot know whether the sale took place.
    EXPECT_EQ(server.count(qk::kMsgGetMineInfo), dataAsked + 1);

    openBag("Gear");
    sell();
    waitClosed(PWN_LOADING);
    // Two requests were sent but just the second took effect, so one piece is gone and not two.
    EXPECT_EQ(server.count(qk::kMsgSoldEquip), 2);
    ASSERT_EQ(player.equipment.size(), 1u);
    EXPECT_EQ(player.equipment[0].id, kIronSword);
}
