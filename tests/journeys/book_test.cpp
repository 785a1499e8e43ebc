/*
 * Follows secret books through the game against a sandbox server: composing them from fragments,
 * waiting or paying to finish, robbing other players of fragments under a truce or without one,
 * and feeding books to another to upgrade it. Tests set up the server's player, walk to the
 * library or the upgrade screen, and compare what is shown with the request sent and the goods
 * left. Time matters throughout: fastForward and pass move the countdowns, while delayed, ignored
 * or prepared answers place a request between two states. The answers are arranged before the step
 * that sends the request, because they apply to the next one.
 */
#include "tags/book.h"

#include "gamemain/logic/book/book_logic.h"
#include "gamemain/ui/game_window.h"
#include "netpackets/messages/book.h"
#include "sandbox/server/combat.h"
#include "sandbox/server/rivals.h"
#include "tags/account.h"
#include "tags/bag.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tags/home.h"
#include "tests/support/grid_cells.h"
#include "tests/support/journey.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

namespace compose = tags::mijicompose;
namespace rob = tags::mijirob;
namespace upgrade = tags::mijiupgrade;

// Fragment ids follow the book ids: book 2006 has 4061 to 4063 and book 2008 starts at 4081. The
// last digit is the number in the fragment's name.
enum Goods {
    kIronSword = 1001,
    kCraneWing = 2005,
    kEmberPalm = 2006,
    kPineBreath = 2007,
    kTideSword = 2008,
    kNineThunders = 2010,
    kEmberPalm1 = 4061,
    kEmberPalm2 = 4062,
    kEmberPalm3 = 4063,
    kTideSword1 = 4081,
    kTideSword2 = 4082,
};

struct Book : Journey {
    sandbox::Player& player = server.player();

    // The client's own record of compositions and targets, as opposed to player, which is the
    // server's.
    static GameLogic_Book& module() { return logic<GameLogic_Book>(); }
    void openLibrary() {
        enterGame();
        tap(PWN_HOME_PAGE, tags::homepage::kBooks);
    }
    // A wrong question is reported, but the box is still confirmed, so the rest of the test runs
    // on.
    void confirm(std::string_view question) {
        EXPECT_TRUE(shows(PWN_MSG_BOX, question)) << question;
        tap(PWN_MSG_BOX, tags::msgbox::kQuestionOk);
    }
    // Rows repeat the same tags, so the book's name selects the row.
    void tapInRow(std::string_view book, int tag) { tap(PWN_BOOK_COMPOSE, tag, inRowOf(book)); }
    // The outcome is set before the tap that starts the fight, as the server decides it when the
    // request comes in. The first Rob button belongs to the last entry of robTargets().
    void fightFirstTarget(bool won) {
        server.feature<sandbox::Combats>().forceOutcome(won);
        tap(PWN_BOOK_ROB, rob::kRob);
        tap(PWN_BOOK_ROB_TIP, tags::mijirobtip::kRob);
        awaitResult(won);
    }
    // Winning and losing open different windows. The limit is long because the fight is played out
    // before the result appears.
    void awaitResult(bool won) {
        withoutPictures([&] { waitFor(won ? PWN_COMBAT_WIN_BOOK_ROB : PWN_COMBAT_LOSE_BOOK_ROB, 5min); });
    }
    // Reaches the upgrade screen by way of the bag, so the book must be in the bag or worn for its
    // cell to be found.
    void openUpgrade(std::string_view book) {
        enterGame();
        tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHeroes);
        tapText(PWN_INV_CARD, "Books");
        tap(PWN_INV_BOOK, support::cellTag(PWN_INV_BOOK, book));
        tap(PWN_EQUIP_DETAIL, tags::equipdetail::kUpgrade);
    }
    void pick(std::string_view book, size_t place = 0) {
        tap(PWN_BOOK_UPGRADE, support::cellTag(PWN_BOOK_UPGRADE, book, place));
    }
};

TEST_F(Book, ABookIsComposedAwaitedAndCollected) {
    // One copy of each fragment is used up. The spare copy of the first shows that a single one is
    // taken and not the stack.
    player.items = {{kEmberPalm1, 2}, {kEmberPalm2, 1}, {kEmberPalm3, 1}};
    openLibrary();
    EXPECT_THAT(texts(PWN_BOOK_COMPOSE, compose::kName),
                ElementsAre("Pine Breath", "Ember Palm", "Crane Wing"));
    EXPECT_EQ(text(PWN_BOOK_COMPOSE, compose::kAttributes, inRowOf("Ember Palm")),
              "Attack +9% Ultimate +60 ");
    tapInRow("Ember Palm", compose::kCompose);
    EXPECT_EQ(hero().countInvItem(kEmberPalm1), 1);
    // A book being composed moves to the front of its page, ahead of the idle ones.
    EXPECT_THAT(texts(PWN_BOOK_COMPOSE, compose::kName),
                ElementsAre("Ember Palm", "Pine Breath", "Crane Wing"));
    // The countdown starts at about six minutes, so moving on by six minutes surely finishes it.
    waitForText(PWN_BOOK_COMPOSE, "Composing\n00:05:57");
    picture(PWN_BOOK_COMPOSE, "composing");
    fastForward(6min);
    EXPECT_FALSE(isVisible(PWN_BOOK_COMPOSE, compose::kCountdown));
    EXPECT_TRUE(isVisible(PWN_BOOK_COMPOSE, compose::kCollect));

    // The home page counts it, and the library opens at its page.
    tap(PWN_BOOK_COMPOSE, compose::kStars5);
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    pass(2s);
    EXPECT_EQ(text(PWN_HOME_PAGE, tags::homepage::kBookBadge), "1");
    tap(PWN_HOME_PAGE, tags::homepage::kBooks);
    tapInRow("Ember Palm", compose::kCollect);
    // 0 marks an ordinary collection of a finished book, without paying to end the wait.
    EXPECT_EQ(server.last<qk::CReqGetSecret>().m_Immediately, 0);
    // The result reveals the name with a delay: it is absent at first and there two seconds later.
    EXPECT_FALSE(shows(PWN_BOOK_GET_RESULT, "Ember Palm"));
    pass(2s);
    EXPECT_TRUE(shows(PWN_BOOK_GET_RESULT, "Ember Palm"));
    tap(PWN_BOOK_GET_RESULT, tags::mijiget::kGoOn);
    EXPECT_EQ(hero().countInvItem(kEmberPalm), 1);
    EXPECT_FALSE(isVisible(PWN_BOOK_COMPOSE, compose::kCollect));
}

TEST_F(Book, ABookComposedWhileTheListIsLateShowsItsCountdown) {
    player.items = {{kEmberPalm1, 1}, {kEmberPalm2, 1}, {kEmberPalm3, 1}};
    openLibrary();
    // The list asked for here is under way when the composing starts, so its answer is older than
    // the new book. Showing it as final would lose the countdown.
    server.delayNext(qk::kMsgGetComposeList, 12'000);
    module().sendOnComposeListReq();
    tapInRow("Ember Palm", compose::kCompose);
    pass(13s);
    settle();
    // The request after the composing may not be dropped although one is pending. It is held back
    // until that answer, as the log line shows, and then brings the list with the new book.
    EXPECT_EQ(server.count(qk::kMsgGetComposeList), 3) << "the composing asks for its own list";
    EXPECT_TRUE(logged(".. msgid:1126 waits for the answer of the one before it"));
    EXPECT_TRUE(isVisible(PWN_BOOK_COMPOSE, compose::kCountdown, inRowOf("Ember Palm")));
    // The last digit is left out because the exact second may vary; some 13 seconds of the six
    // minutes have gone.
    EXPECT_TRUE(shows(PWN_BOOK_COMPOSE, "Composing\n00:05:4", inRowOf("Ember Palm")));
}

TEST_F(Book, BlankPagesFillTheGapsAndGoldSkipsEachMinuteBegun) {
    // The book takes four fragments and two are owned. One blank page cannot fill two gaps, so the
    // first attempt ends in a tip.
    player.items = {{kTideSword1, 1}, {kTideSword2, 1}, {item::kSpareFragment, 1}};
    player.gold = 50;
    openLibrary();
    tap(PWN_BOOK_COMPOSE, compose::kStars4);
    tapInRow("Tide Sword", compose::kCompose);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Fragments are missing"));

    // Changed on the server, so settle() must run before the client sees the second blank page.
    // Both are then spent, which leaves 0.
    player.items.back().count = 2;
    settle();
    tapInRow("Tide Sword", compose::kCompose);
    confirm("You lack 2 of the 4");
    EXPECT_EQ(text(PWN_BOOK_COMPOSE, compose::kSpares), "0");

    // Taken with the 40 gold asked right after the start in the next test, the 10 gold here fit a
    // price of 5 for each minute begun: eight minutes at first, and 90 seconds left counting as
    // two.
    fastForward(6min + 30s);
    tapInRow("Tide Sword", compose::kSkip);
    confirm("for 10 gold");
    EXPECT_EQ(hero().getGold(), 40);
    EXPECT_EQ(hero().countInvItem(kTideSword), 1);
    tap(PWN_BOOK_GET_RESULT);
    EXPECT_FALSE(isOpen(PWN_BOOK_GET_RESULT));
}

TEST_F(Book, TheSkipPriceIsTheLastThatTheServerToldThisRoleOrNone) {
    player.items = {{kTideSword1, 1}, {kTideSword2, 1}, {item::kSpareFragment, 2}};
    player.gold = 50;
    openLibrary();
    // A book that this device did not start, before any price was told.
    qk::CAnsGetComposeList composing;
    // Ninety seconds remain on a book that the server itself knows nothing of. Since no composing
    // was started, the client has not yet been told a price.
    composing.m_List.AddOneItem({.m_SecretID = kCraneWing, .m_LastTime = 90});
    server.answerNext(composing);
    module().sendOnComposeListReq();
    settle();
    tapInRow("Crane Wing", compose::kSkip);
    EXPECT_TRUE(shows(PWN_MSG_BOX, "Each minute left costs gold.")) << "no price is made up";
    tap(PWN_MSG_BOX, tags::msgbox::kQuestionCancel);
    // Asks again without a prepared answer, so that the server's true list replaces the made-up
    // one before a real composing begins.
    module().sendOnComposeListReq();
    settle();

    tap(PWN_BOOK_COMPOSE, compose::kStars4);
    tapInRow("Tide Sword", compose::kCompose);
    confirm("You lack 2 of the 4");
    // The next run remembers what the server asked.
    launchToLogin();
    tap(PWN_LOGIN, tags::login::kEnter);
    waitUntilInGame();
    tap(PWN_HOME_PAGE, tags::homepage::kBooks);
    tap(PWN_BOOK_COMPOSE, compose::kStars4);
    tapInRow("Tide Sword", compose::kSkip);
    // The price comes from before the restart. All eight minutes count, since the one in progress
    // is charged in full: 40 of the 50 gold.
    confirm("for 40 gold");
    EXPECT_EQ(hero().getGold(), 10);
}

TEST_F(Book, IdleBooksComeFirstAndTheBestFinishedOneChoosesThePage) {
    enterGame();
    const int now = static_cast<int>(engine::wallTime());
    // The remaining time has special values. 120 means done in two minutes, -2 is kept as finished
    // just now, and -1 is idle, with a completion time of 0. Id 2999 is not among the books used
    // elsewhere here.
    server.answerNext(qk::CAnsGetComposeList{.m_List = {{.m_SecretID = kNineThunders, .m_LastTime = 120},
                                                        {.m_SecretID = kTideSword, .m_LastTime = -2},
                                                        {.m_SecretID = kCraneWing, .m_LastTime = -1},
                                                        {.m_SecretID = kEmberPalm, .m_LastTime = 0},
                                                        {.m_SecretID = 2999, .m_LastTime = 0}}});
    module().sendOnComposeListReq();
    settle();
    EXPECT_EQ(*module().getOnComposeBookByIdx(0), (BookOnComposeItem{kCraneWing, 0}));
    EXPECT_NEAR(module().getOnComposeBookByIdx(1)->completeTime, now + 120, 1);
    EXPECT_NEAR(module().findOnComposeBookCompleteTime(kTideSword), now, 1);
    // An index equal to the count is out of range and yields null, so callers have to check the
    // pointer.
    EXPECT_EQ(module().getOnComposeBookByIdx(module().getOnComposeBookCount()), nullptr);

    // The list is known by now, so opening the library must not ask for it again.
    const auto asked = server.count(qk::kMsgGetComposeList);
    tap(PWN_HOME_PAGE, tags::homepage::kBooks);
    // The Tide Sword is finished and has four stars, more than the other finished books, so its
    // page is shown.
    EXPECT_THAT(texts(PWN_BOOK_COMPOSE, compose::kName), ElementsAre("Tide Sword"));
    EXPECT_EQ(server.count(qk::kMsgGetComposeList), asked);

    // Nobody can be robbed of a five-star book's fragments: they take no tap.
    tap(PWN_BOOK_COMPOSE, compose::kStars5);
    EXPECT_FALSE(isEnabled(PWN_BOOK_COMPOSE, compose::kFragment0));
}

TEST_F(Book, AFragmentLeadsToItsBooksRow) {
    player.items = {{4051, 1}};
    enterGame();
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHeroes);
    tapText(PWN_INV_CARD, "Items");
    tap(PWN_INV_ITEM, support::cellTag(PWN_INV_ITEM, "Crane Wing 1"));
    pass(2s);
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kCompose);
    const ScrollHandle list = windows().getWindow(PWN_BOOK_COMPOSE)->scrollView(compose::kList);
    // A negative top offset means that the rows do not fit at once. The offset of 0 is the lower
    // end, where the Crane Wing stands last.
    EXPECT_LT(list.topOffset(), 0);
    EXPECT_EQ(list.offset().y, 0);
    picture(PWN_BOOK_COMPOSE, "from-the-bag");
    // The argument must belong to a book. The id of a sword is refused, and the window does not
    // open.
    EXPECT_FALSE(windows().openWindow(PWN_BOOK_COMPOSE, kIronSword));

    // A finished book of more stars chooses no other page than the fragment's, before or after the list.
    windows().closeWindow(PWN_BOOK_COMPOSE);
    pass(2s);
    // The finished Tide Sword would choose the four-star page if the library were opened plainly.
    // The answer arrives after the window has opened, which is when the page could still change.
    server.answerNext(qk::CAnsGetComposeList{.m_List = {{.m_SecretID = kTideSword, .m_LastTime = -2},
                                                        {.m_SecretID = kCraneWing, .m_LastTime = 0}}});
    windows().openWindow(PWN_BOOK_COMPOSE, kCraneWing);  // as the fragment's Compose does
    settle();
    EXPECT_THAT(texts(PWN_BOOK_COMPOSE, compose::kName), ElementsAre("Crane Wing"));
}

TEST_F(Book, TheNextPageOfTargetsIsAwaitedInSight) {
    server.makeVeteran();
    openLibrary();
    tapInRow("Pine Breath", compose::kFragment1);
    const std::vector<std::string> firstPage = texts(PWN_BOOK_ROB, rob::kNick);
    // With twelve seconds of delay, the first look falls well inside the wait: the overlay is up
    // and the old names stay until the new page replaces them.
    server.delayNext(qk::kMsgGetRobList, 12'000);
    tap(PWN_BOOK_ROB, rob::kNextPage);
    pass(1s);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    EXPECT_EQ(texts(PWN_BOOK_ROB, rob::kNick), firstPage);
    pass(12s);
    settle();
    EXPECT_FALSE(isOpen(PWN_LOADING));
    EXPECT_NE(texts(PWN_BOOK_ROB, rob::kNick), firstPage);
}

TEST_F(Book, TargetsArePagedAndNeverListedForAnotherFragment) {
    server.makeVeteran();
    openLibrary();
    tapInRow("Pine Breath", compose::kFragment1);
    const std::vector<std::string> firstPage = texts(PWN_BOOK_ROB, rob::kNick);
    ASSERT_EQ(firstPage.size(), 10u);
    // The screen lists the targets in the reverse of the module's order, so the last name shown is
    // the module's first entry.
    EXPECT_EQ(firstPage.back(), module().robTargets().front().nick);
    // Paging wraps around: after the short third page the next request is for page 1 again.
    for (const int page : {2, 3, 1}) {  // The third is short.
        tap(PWN_BOOK_ROB, rob::kNextPage);
        EXPECT_EQ(server.last<qk::CReqGetRobList>().m_Page, page);
    }

    windows().openWindow(PWN_BOOK_ROB, 4072);
    settle();
    // 4072 is the fragment already listed, so no request is added to the first one and the three
    // for further pages.
    EXPECT_EQ(server.count(qk::kMsgGetRobList), 4u);
    // The server stays silent for the next fragment. The screen must then show nobody instead of
    // the previous fragment's holders, and must have asked from page 1.
    server.ignoreNext(qk::kMsgGetRobList);
    windows().openWindow(PWN_BOOK_ROB, kEmberPalm1);
    settle();
    EXPECT_THAT(texts(PWN_BOOK_ROB, rob::kNick), IsEmpty());
    EXPECT_TRUE(isVisible(PWN_BOOK_ROB, rob::kNobody));
    EXPECT_EQ(server.last<qk::CReqGetRobList>().m_MateriaID, kEmberPalm1);
    EXPECT_EQ(server.last<qk::CReqGetRobList>().m_Page, 1);
}

TEST_F(Book, ALostRobCostsSilverAndRobbingAgainWinsTheFragment) {
    player.silver = 5000;
    openLibrary();
    tapInRow("Ember Palm", compose::kFragment1);
    // The list is shown in reverse, so the back of it is the target whose button is tapped first.
    const BookRobTarget target = module().robTargets().back();
    fightFirstTarget(false);
    EXPECT_TRUE(shows(PWN_COMBAT_LOSE_BOOK_ROB, target.nick));
    EXPECT_TRUE(shows(PWN_COMBAT_LOSE_BOOK_ROB, "100"));
    EXPECT_EQ(hero().getMoney(), 4900u);

    // Set anew for the second fight, which goes from the result window straight to the same
    // player, without passing the list.
    server.feature<sandbox::Combats>().forceOutcome(true);
    tapText(PWN_COMBAT_LOSE_BOOK_ROB, "Rob again");
    awaitResult(true);
    EXPECT_EQ(server.last<qk::CReqRobMateria>().m_Uid, target.uid);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN_BOOK_ROB, "You seized Ember Palm 2"));
    tapText(PWN_COMBAT_WIN_BOOK_ROB, "OK");
    tap(PWN_BOOK_ROB, rob::kBack);
    EXPECT_THAT(texts(PWN_BOOK_COMPOSE, inRowOf("Ember Palm")), testing::Contains("1"));
}

TEST_F(Book, TheLibraryAsksForTheTruceThatTheLoginLost) {
    player.truceEnd = static_cast<int>(engine::wallTime()) + 600;
    // The request made on entering the game gets no answer, so the mark can only come from a
    // second one, sent when the library opens.
    server.ignoreNext(qk::kMsgGetEscapeTime);
    openLibrary();
    settle();
    EXPECT_TRUE(isVisible(PWN_BOOK_COMPOSE, compose::kTruceMark));
}

TEST_F(Book, ATruceRunsOutOrEndsWithARob) {
    player.items = {{item::kTruce, 1}};
    // A truce of one minute, short enough to run out on the screen while the library stays open.
    player.truceEnd = static_cast<int>(engine::wallTime()) + 60;
    openLibrary();
    EXPECT_TRUE(isVisible(PWN_BOOK_COMPOSE, compose::kTruceMark));
    fastForward(1min);
    EXPECT_FALSE(isVisible(PWN_BOOK_COMPOSE, compose::kTruceMark));

    tap(PWN_BOOK_COMPOSE, compose::kTruce);
    confirm("Raise a Truce Flag?");
    // A flag buys an hour, and three seconds of it have passed. The single flag is spent, so the
    // next tap ends in a tip.
    waitForText(PWN_BOOK_COMPOSE, "00:59:57");
    tap(PWN_BOOK_COMPOSE, compose::kTruce);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "no Truce Flag"));

    tapInRow("Ember Palm", compose::kFragment0);
    confirm("ends your own truce");
    // Even a lost fight ends the truce, as the attack itself breaks it.
    fightFirstTarget(false);
    EXPECT_EQ(player.truceEnd, 0);
    EXPECT_FALSE(isVisible(PWN_BOOK_COMPOSE, compose::kTruceTime));
}

TEST_F(Book, FeedingConsumesThePickedBooksEvenAfterTheBagHasShifted) {
    // The sword at position 0 is not a book. It keeps a book's position in the equipment different
    // from its place among the books on the screen.
    player.equipment = {{kIronSword}, {kCraneWing, 3, 100}, {kTideSword}, {kPineBreath}, {kNineThunders}};
    player.silver = 20'000;
    openUpgrade("Tide Sword");
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kNeeded), "90");
    tap(PWN_BOOK_UPGRADE, upgrade::kUpgrade);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Pick the books"));

    pick("Crane Wing");
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kGain), "90");  // 89 in double precision.
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kPrice), "6000");
    pick("Nine Thunders");
    // The second book adds 45 to the gain. The total of 135 passes the 90 needed, which brings
    // level 2, and the price of 13260 leaves 6740 of the 20000 silver.
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kGain), "135");
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kPrice), "13260");

    // A new piece arrives between the picks and the tap. The list on the client changes, but the
    // request must still name the Crane Wing at 1 and the Nine Thunders at 4.
    player.equipment.push_back({kEmberPalm});
    settle();
    tap(PWN_BOOK_UPGRADE, upgrade::kUpgrade);
    EXPECT_THAT(server.last<qk::CReqUpSecret>().m_Src, UnorderedElementsAre(1, 4));
    EXPECT_TRUE(shows(PWN_INTENSIFY_RESULT, "Tide Sword"));
    pass(5s);
    picture(PWN_INTENSIFY_RESULT, "book");
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kName), "Tide Sword");
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kLevel), "Lv 2");
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kNeeded), "135");
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kSilver), "6740");
}

TEST_F(Book, AWornBookTakesTwelveAtMostAndSelectAllCountsEachOnce) {
    player.formation[0].worn[3] = {kTideSword};
    // Thirteen books are one more than a feeding takes. Each gives 20, so twelve make the 240
    // expected below.
    player.equipment.assign(13, {kCraneWing});
    player.silver = 100'000;
    openUpgrade("Tide Sword");
    // Two are picked by hand first. Selecting all must add ten to them and not count these two
    // again, which would give a gain of 280.
    pick("Crane Wing", 0);
    pick("Crane Wing", 1);
    const auto selectAll = [this] { tap(PWN_BOOK_UPGRADE, upgrade::kSelectAllCaption); };
    selectAll();
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kGain), "240");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Twelve books"));
    // The thirteenth is refused and the gain stays. A further tap on the caption then clears the
    // picks, so it has to be tapped once more before the upgrade.
    pick("Crane Wing", 12);
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kGain), "240");
    selectAll();
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kGain), "0");

    selectAll();
    tap(PWN_BOOK_UPGRADE, upgrade::kUpgrade);
    // The book is worn and not in the bag, so the experience must reach the hero's slot.
    EXPECT_EQ(player.formation[0].worn[3].exp, 240);
    EXPECT_EQ(hero().countInvItem(kCraneWing), 1);
    EXPECT_TRUE(isOpen(PWN_INTENSIFY_RESULT));
}

TEST_F(Book, WithNothingToFeedTheTipsLeadToTheShopAndTheLibrary) {
    // The one book owned is the one to be upgraded, and it cannot be fed to itself, so the screen
    // shows its tips instead of a list.
    player.equipment = {{kTideSword}};
    openUpgrade("Tide Sword");
    tap(PWN_BOOK_UPGRADE, upgrade::kShop);
    EXPECT_TRUE(isOpen(PWN_SHOP));
    windows().closeWindow(PWN_SHOP);
    tap(PWN_BOOK_UPGRADE, upgrade::kCompose);
    EXPECT_TRUE(isOpen(PWN_BOOK_COMPOSE));
    EXPECT_FALSE(isOpen(PWN_BOOK_UPGRADE));
}

}  // namespace

TEST_F(Book, ASecondFeedingWaitsForTheFirstAnswer) {
    player.equipment = {{kCraneWing, 3, 100}, {kTideSword}, {kPineBreath}, {kNineThunders}};
    player.silver = 50'000;
    openUpgrade("Tide Sword");
    pick("Crane Wing");
    // Seven seconds of delay against a look at six: both another pick and a second Upgrade must be
    // blocked while the first request is open.
    server.delayNext(qk::kMsgUpSecret, 7000);
    tap(PWN_BOOK_UPGRADE, upgrade::kUpgrade);
    pass(6s);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    EXPECT_FALSE(tryTap(PWN_BOOK_UPGRADE, support::cellTag(PWN_BOOK_UPGRADE, "Nine Thunders")));
    EXPECT_FALSE(tryTap(PWN_BOOK_UPGRADE, upgrade::kUpgrade));
    waitFor(PWN_INTENSIFY_RESULT);
    EXPECT_EQ(server.count(qk::kMsgUpSecret), 1);
    EXPECT_EQ(player.equipment.size(), 3u) << "only the picked book was eaten";
}

TEST_F(Book, AnUpgradeAnsweredLateLeavesTheNextOneOnTheBooksThatTheScreenShows) {
    player.equipment = {{kCraneWing, 3, 100}, {kTideSword}, {kPineBreath}, {kNineThunders}};
    player.silver = 50'000;
    openUpgrade("Tide Sword");
    pick("Crane Wing");
    // When this answer comes the Crane Wing is gone and the books behind it have moved up one
    // place. The next pick must follow the new positions, or another book would be eaten.
    server.delayNext(qk::kMsgUpSecret, 12'000);
    tap(PWN_BOOK_UPGRADE, upgrade::kUpgrade);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    waitFor(PWN_INTENSIFY_RESULT, 30s);
    windows().closeWindow(PWN_INTENSIFY_RESULT);
    settle();
    EXPECT_EQ(text(PWN_BOOK_UPGRADE, upgrade::kName), "Tide Sword");

    pick("Nine Thunders");
    tap(PWN_BOOK_UPGRADE, upgrade::kUpgrade);
    EXPECT_EQ(server.count(qk::kMsgUpSecret), 2);
    std::vector<int> left;
    for (const sandbox::Equip& book : player.equipment) left.push_back(book.id);
    EXPECT_THAT(left, UnorderedElementsAre(kTideSword, kPineBreath)) << "only the picked books were eaten";
    // Experience above 0 shows that the feedings went to the Tide Sword and did not merely remove
    // the other books.
    EXPECT_GT(std::ranges::find(player.equipment, kTideSword, &sandbox::Equip::id)->exp, 0);
}

// The list for another fragment waits for the one asked about first, since an answer need not name its
// fragment: a server may leave it 0.
TEST_F(Book, AListForAnotherFragmentWaitsAndTheLateOneIsNotShown) {
    server.makeVeteran();
    openLibrary();
    server.delayNext(qk::kMsgGetRobList, 3000);
    // Only the list is filled in, so nothing in this answer tells which fragment it is for.
    qk::CAnsGetRobList tideHolders;
    tideHolders.m_List.AddOneItem({.m_Uid = 7, .m_Nick = "Holder of the Tide", .m_Level = 30, .m_Short2 = 1});
    server.answerNext(tideHolders);
    tapInRow("Pine Breath", compose::kFragment1);
    tap(PWN_BOOK_ROB, rob::kBack);
    windows().openWindow(PWN_BOOK_ROB, kTideSword1);
    // Half a second is well within the three seconds of delay: the second request is still held
    // back, the list is empty, and the overlay is up.
    pass(500ms);
    EXPECT_THAT(texts(PWN_BOOK_ROB, rob::kNick), IsEmpty());
    EXPECT_EQ(server.count(qk::kMsgGetRobList), 1);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees the second wait";
    pass(4s);
    settle();
    // The first answer has arrived in the meantime and let the waiting request go. It asks for the
    // fragment that the screen shows now.
    EXPECT_EQ(server.count(qk::kMsgGetRobList), 2);
    EXPECT_EQ(server.last<qk::CReqGetRobList>().m_MateriaID, kTideSword1);
    EXPECT_THAT(texts(PWN_BOOK_ROB, rob::kNick), ElementsAre("Holder of the Tide"));
}
