/*
 * Drives the game client through taps and typed names against a sandbox server, and checks both
 * sides: what the windows show and which requests arrived. Social holds the shared steps for
 * finding players, opening cards, watching fights and asking prices, and Taxes extends it with two
 * disciples whose taxes can be collected. Sandbox changes made through own(), serve() or slavery()
 * reach the client when it enters the game or asks again. A delay, refusal or canned answer has to
 * be set before the step that sends its request. Many tests hold an answer back and then outwait
 * it, to see what the client does meanwhile and what a late answer may still change.
 */
#include "tags/social.h"

#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/windows/social/social_pieces.h"
#include "gamemain/windows/social/tax_list.h"
#include "netpackets/messages/social.h"
#include "netpackets/messages/tax.h"
#include "sandbox/server/slavery.h"
#include "tags/chat.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tags/home.h"
#include "tests/support/journey.h"
#include "tests/support/on_screen.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;
namespace finder = tags::pvpmain;
namespace card = tags::playerdetail;
namespace own = tags::slavelist;
namespace others = tags::targetslavelist;
namespace disciple = tags::slavedetail;
namespace master = tags::slaveownerdetail;

/// The teach window gives its buttons new tags.
constexpr int kTeachButtons = 80000;
// The tag of the time left in a row of the own list. texts() with it gives the countdowns in the
// same order as the names under own::kName.
constexpr int kSlaveCountdown = 1000;

// Among the sandbox's players, Lazy Tiger and Tea Girl Lan are free, Willow Whip owns Ferry Boss and
// Red Sleeve, and Night Orchid owns two more.
struct Social : Journey {
    // Fights are won unless a test says otherwise. A test that needs a defeat calls
    // forceOutcome(false) after this and before the tap that starts the fight.
    Social() {
        server.player().level = 10;
        server.feature<sandbox::Combats>().forceOutcome(true);
    }

    sandbox::Slavery& slavery() { return server.feature<sandbox::Slavery>(); }
    uint64_t uidOf(std::string_view name) { return server.feature<sandbox::Rivals>().get(name).uid; }
    // bind() takes the slave first and the owner second, so own() and serve() differ in that order
    // alone. Both change just the sandbox: call them before enterGame(), or make the client ask
    // again afterwards. The name does not clash with the namespace alias own, because a lookup
    // before :: ignores functions.
    void own(std::string_view name) { slavery().bind(uidOf(name), server.player().uid); }
    void serve(std::string_view name) { slavery().bind(server.player().uid, uidOf(name)); }

    void openFinder() { tap(PWN_HOME_PAGE, tags::homepage::kPvp); }
    void openOwnList() { tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kMaster); }
    void enterSearch() {
        enterGame();
        openFinder();
        tap(PWN_PVP_MAIN, finder::kRecommendToSearch);
    }
    void search(std::string_view name) {
        typeInto(PWN_PVP_MAIN, finder::kInput, name);
        tap(PWN_PVP_MAIN, finder::kSubmit);
    }
    // The tap names no row, so callers pass a full name. A fragment such as "la" finds several
    // players and needs inRowOf() to choose among them.
    void openCardOf(std::string_view name) {
        search(name);
        tap(PWN_PVP_MAIN, finder::kSearchTap);
    }
    // Waits out the fight and then for the window of its result, by default the one for a victory
    // over a player. Pass PWN_COMBAT_LOSE_SLAVE after a forced defeat. A failed ASSERT_TRUE leaves
    // this helper but not the calling test, whose next steps then fail as well.
    void watchFight(WindowId result = PWN_COMBAT_WIN_SLAVE) {
        ASSERT_TRUE(isOpen(PWN_COMBAT));
        withoutPictures([this] { waitClosed(PWN_COMBAT, 60s); });
        waitFor(result);
    }
    // Waits until the tip has gone, so that a later check cannot be met by the words of this one.
    void expectTip(std::string_view words) {
        EXPECT_TRUE(shows(PWN_MSG_TIP, words)) << words;
        waitClosed(PWN_MSG_TIP);
    }
    // Gives the page of each recommendation request in the order of arrival, so a repeated,
    // skipped or extra page shows up in the comparison.
    std::vector<int> askedPages() {
        std::vector<int> pages;
        for (const auto& request : server.received<qk::CReqGetPVPRecommendList>())
            pages.push_back(request.m_Page);
        return pages;
    }
    /// The road to a paid operation, which no button takes.
    void askPrice(GameLogic_Social::SlaveOperateType type, const std::string& name) {
        // The type set here and the type sent must agree, and the test must then tap the OK button
        // that belongs to it. The target goes into the box's data before settle(), so it is in
        // place when the test taps the box.
        social().setOperateType(type);
        social().sendSlaveOperate_Gold(uidOf(name), type);
        windows().setWindowUserData<PWN_MSG_BOX>({.detail = msgbox::TargetPlayer{name, uidOf(name)}});
        settle();
    }
};

// Scrolls four times, three in the loop and once after it, and expects the requests to end at page
// 5: page 1 from the opening and 2 to 5 from the drags.
TEST_F(Social, TheBottomOfTheRecommendationsBringsTheNextPageUpToTheFifth) {
    enterGame();
    pass(2s);
    openFinder();
    EXPECT_THAT(askedPages(), ElementsAre(1)) << "a rebuild is no scroll to the bottom";
    EXPECT_EQ(count(PWN_PVP_MAIN, finder::kRecommendName), 8U);

    const auto scrollToBottom = [this] { drag(PWN_PVP_MAIN, finder::kRecommendList, {0, 420}); };
    for (int page = 3; page <= 5; ++page) {
        // The names are read before the drag, so that the wait ends when the rows really change
        // and not when the request goes out.
        const auto before = texts(PWN_PVP_MAIN, finder::kRecommendName);
        pass(1s);
        scrollToBottom();
        waitUntil("the next page shows",
                  [&] { return texts(PWN_PVP_MAIN, finder::kRecommendName) != before; });
    }
    pass(1s);
    scrollToBottom();
    pass(1s);
    EXPECT_THAT(askedPages(), ElementsAre(1, 2, 3, 4, 5));

    // Asking for a new list starts again at page 1. The answer is held for 2 s so that the loading
    // window can be seen, and the 3 s that follow outlast it. Six requests are then the five of
    // the scrolling and this one.
    server.delayNext(qk::kMsgGetPVPRecommendList, 2000);
    tap(PWN_PVP_MAIN, finder::kMore);
    EXPECT_EQ(askedPages().back(), 1);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "nothing of the new list shows before its answer";
    pass(3s);
    EXPECT_EQ(askedPages().size(), 6U) << "the short first page asked for no more";
    const std::string first = texts(PWN_PVP_MAIN, finder::kRecommendName).front();
    tap(PWN_PVP_MAIN, 900008);  // the top row of eight, as the guide names it
    EXPECT_EQ(text(PWN_PLAYER_DETAIL, card::kName), first);
}

TEST_F(Social, ASlowServerRunsTheRecommendationsOnByItselfNoMore) {
    enterGame();
    pass(2s);
    // Six answers of 1.5 s each take 9 s, which fits in the 12 s the page stays open. If each
    // answer led to another request, the list of asked pages would show it.
    for (int i = 0; i < 6; ++i) server.delayNext(qk::kMsgGetPVPRecommendList, 1500);
    openFinder();
    pass(12s);
    EXPECT_THAT(askedPages(), ElementsAre(1));
    // Leaving and opening the finder again is a new visit and may ask once more, hence the second
    // page 1.
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    openFinder();
    pass(12s);
    EXPECT_THAT(askedPages(), ElementsAre(1, 1));
}

TEST_F(Social, ASlaveListAsksForTheDetailOfWhoLeftItOnceWhileItIsUnanswered) {
    server.makeVeteran();
    enterGame();
    settle();
    ASSERT_EQ(social().getSlaveCount(), 3);
    // With answers held for 5 s, the checks after each 500 ms run while a request is still
    // unanswered, which is when a repeated wish could send a duplicate.
    for (int i = 0; i < 6; ++i) server.delayNext(qk::kMsgGetPVPDetail, 5000);
    // Entering the game may already have asked for details, so the test compares against this
    // count instead of zero.
    const int asked = server.count(qk::kMsgGetPVPDetail);
    // Slaves who stay keep their relation.
    social().sendSlaveGetSlaveList();
    pass(500ms);
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail), asked);

    // One who ran free needs a fresh one, asked for once however often it is wanted before the answer.
    slavery().ownSlave(uidOf("Moon Mirror")).releaseAt = static_cast<int>(engine::wallTime());
    social().sendSlaveGetSlaveList();
    pass(500ms);
    // The release time set to the present makes the sandbox drop Moon Mirror from the next list,
    // so three slaves become two.
    ASSERT_EQ(social().getSlaveCount(), 2);
    // A second wish for the same player while the first is pending. The count below must stay at
    // one more than before.
    social().requestPlayerDetail(uidOf("Moon Mirror"));
    pass(500ms);
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail) - asked, 1);
    EXPECT_EQ(server.last<qk::CReqGetPVPDetail>().m_Uid, uidOf("Moon Mirror"));
}

// Two slaves run free together: the details of both are asked at once, each answer naming its player, rather
// than the second after the first's late answer.
TEST_F(Social, TheDetailsOfTwoPlayersGoOutTogetherAndEachAnswerIsTakenForItsOwn) {
    server.makeVeteran();
    enterGame();
    settle();
    ASSERT_EQ(social().getSlaveCount(), 3);
    // The first answer takes 5 s and the second 2 s, so they come back in reverse order. A client
    // that matched answers by their order would store each name under the other player's uid.
    server.delayNext(qk::kMsgGetPVPDetail, 5000);
    server.delayNext(qk::kMsgGetPVPDetail, 2000);
    const int asked = server.count(qk::kMsgGetPVPDetail);
    for (const char* name : {"Moon Mirror", "Laughing Monk"})
        slavery().ownSlave(uidOf(name)).releaseAt = static_cast<int>(engine::wallTime());
    social().sendSlaveGetSlaveList();
    pass(500ms);
    ASSERT_EQ(social().getSlaveCount(), 1);
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail) - asked, 2) << "the second detail waits for the first";
    // Together with the 500 ms above this passes 6.5 s, longer than the slower answer's 5 s, so
    // both units must be known by now.
    pass(6s);
    for (const char* name : {"Moon Mirror", "Laughing Monk"}) {
        const PVPPlayerListUnit* unit = social().findPlayerUnit(uidOf(name));
        ASSERT_NE(unit, nullptr) << name;
        EXPECT_EQ(unit->name, name);
    }
}

TEST_F(Social, ACardAsksForThePlayersDetailOnceForEachOpeningOnASlowServer) {
    enterSearch();
    const int before = server.count(qk::kMsgGetPVPDetail);
    // An owner and a slave, whose rows lack the slaves and the owner that their cards show.
    for (const std::string_view name : {"Night Orchid", "Ferry Boss"}) {
        // The card stays open for 12 s, four times the delay, which leaves room for an answer to
        // set off further requests if it did so. Two openings must cost two requests.
        server.delayNext(qk::kMsgGetPVPDetail, 3000);
        openCardOf(name);
        pass(12s);
        settle();
        tap(PWN_PLAYER_DETAIL, card::kClose);
    }
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail) - before, 2) << "an answer asks nothing again";
    // Opens both cards again to show that the details were kept as well as asked for: the number
    // of slaves for the owner, and the owner's name for the slave.
    openCardOf("Night Orchid");
    settle();
    EXPECT_EQ(text(PWN_PLAYER_DETAIL, card::kSlaveCount), "2");
    tap(PWN_PLAYER_DETAIL, card::kClose);
    openCardOf("Ferry Boss");
    settle();
    EXPECT_EQ(text(PWN_PLAYER_DETAIL, card::kOwnerName), "Willow Whip");
}

TEST_F(Social, APlayerIsFoundByNameFollowedAndUnfollowed) {
    enterSearch();
    // Submitting with nothing typed must send no request.
    tap(PWN_PVP_MAIN, finder::kSubmit);
    EXPECT_EQ(server.count(qk::kMsgGetPVPListByFuzzyNickName), 0);
    // Seven characters are typed and the request carries six: the last one is cut off before
    // sending.
    search("一二三四五六七");
    EXPECT_EQ(server.last<qk::CReqGetPVPListByFuzzyNickName>().m_NickName.view(), "一二三四五六");
    // The lower-case "la" finds "Lazy Tiger" and "Lady Wei", so a part of the name in either case
    // is enough. The check allows further rows, since "Tea Girl Lan" contains it too.
    search("la");
    EXPECT_THAT(texts(PWN_PVP_MAIN, finder::kSearchName), IsSupersetOf({"Lazy Tiger", "Lady Wei"}));
    picture(PWN_PVP_MAIN, "search");

    tap(PWN_PVP_MAIN, finder::kSearchTap, inRowOf("Lazy Tiger"));
    tap(PWN_PLAYER_DETAIL, card::kFollow);
    tap(PWN_PVP_MAIN, finder::kSearchToFollow);
    EXPECT_THAT(texts(PWN_PVP_MAIN, finder::kFollowName), ElementsAre("Lazy Tiger"));

    tap(PWN_PVP_MAIN, finder::kFollowTap);
    tap(PWN_PLAYER_DETAIL, card::kUnfollow);
    EXPECT_FALSE(social().isMyFollowPlayer(uidOf("Lazy Tiger")));
    // Leaves the follow page and comes back, so the emptiness is checked on a page entered anew.
    tap(PWN_PVP_MAIN, finder::kFollowToRecommend);
    tap(PWN_PVP_MAIN, finder::kRecommendToFollow);
    EXPECT_THAT(texts(PWN_PVP_MAIN, finder::kFollowName), IsEmpty());
}

TEST_F(Social, EveryFollowGoesOutInTurnWhileTheFirstIsLate) {
    enterSearch();
    search("la");
    // The first follow is answered after 12 s. The second tap comes within that time and must be
    // held and sent later, not dropped, which the count of three requests at the end proves.
    server.delayNext(qk::kMsgPayAttention, 12'000);
    const auto follow = [&](std::string_view name) {
        tap(PWN_PVP_MAIN, finder::kSearchTap, inRowOf(name));
        tap(PWN_PLAYER_DETAIL, card::kFollow);
    };
    follow("Lazy Tiger");
    follow("Lady Wei");
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the second waits for the first, and the player sees it";
    // The limit of 30 s exceeds the 12 s delay, so the window has time to close once the held
    // answer comes.
    waitClosed(PWN_LOADING, 30s);
    follow("Tea Girl Lan");
    settle();
    EXPECT_EQ(server.count(qk::kMsgPayAttention), 3);
    for (const std::string_view name : {"Lazy Tiger", "Lady Wei", "Tea Girl Lan"})
        EXPECT_TRUE(social().isMyFollowPlayer(uidOf(name))) << name;

    // The same check for unfollowing, which has its own message: two requests must go out although
    // the second is tapped while the first is pending.
    server.delayNext(qk::kMsgCancleAttention, 12'000);
    tap(PWN_PVP_MAIN, finder::kSearchToFollow);
    for (const std::string_view name : {"Lazy Tiger", "Lady Wei"}) {
        tap(PWN_PVP_MAIN, finder::kFollowTap, inRowOf(name));
        tap(PWN_PLAYER_DETAIL, card::kUnfollow);
    }
    EXPECT_TRUE(isOpen(PWN_LOADING));
    waitClosed(PWN_LOADING, 30s);
    settle();
    EXPECT_EQ(server.count(qk::kMsgCancleAttention), 2);
    EXPECT_FALSE(social().isMyFollowPlayer(uidOf("Lazy Tiger")));
    EXPECT_FALSE(social().isMyFollowPlayer(uidOf("Lady Wei")));
}

TEST_F(Social, ASecondReleaseWaitsInSightForTheFirst) {
    server.makeVeteran();
    enterGame();
    openOwnList();
    const std::vector<std::string> before = texts(PWN_SLAVE_LIST, own::kName);
    // The test releases the first two names and expects exactly the third to remain, so the
    // veteran has to own three. The names are read from the list and not written here.
    ASSERT_GE(before.size(), 3U);
    server.delayNext(qk::kMsgReleaseSlave, 12'000);
    tap(PWN_SLAVE_LIST, own::kTap, inRowOf(before[0]));
    tap(PWN_SLAVE_DETAIL, disciple::kRelease);
    tap(PWN_SLAVE_LIST, own::kTap, inRowOf(before[1]));
    tap(PWN_SLAVE_DETAIL, disciple::kRelease);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the second waits for the first, and the player sees it";
    waitClosed(PWN_LOADING, 30s);
    settle();
    EXPECT_EQ(server.count(qk::kMsgReleaseSlave), 2);
    EXPECT_THAT(texts(PWN_SLAVE_LIST, own::kName), ElementsAre(before[2]));
}

// A slave released from a list of several leaves it: the list asked again asks his detail, once.
TEST_F(Social, AReleasedSlavesDetailIsAskedOnce) {
    server.makeVeteran();
    enterGame();
    openOwnList();
    const std::vector<std::string> before = texts(PWN_SLAVE_LIST, own::kName);
    ASSERT_GE(before.size(), 2U);
    // The baseline is taken after the list is open, so the details asked for on entering do not
    // count.
    const int asked = server.count(qk::kMsgGetPVPDetail);
    tap(PWN_SLAVE_LIST, own::kTap, inRowOf(before[0]));
    tap(PWN_SLAVE_DETAIL, disciple::kRelease);
    settle();
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail) - asked, 1);
    EXPECT_EQ(server.last<qk::CReqGetPVPDetail>().m_Uid, uidOf(before[0]));
}

TEST_F(Social, TheFollowPageKeepsItsPlaceAndStaysInView) {
    server.makeVeteran();
    enterGame();
    openFinder();
    tap(PWN_PVP_MAIN, finder::kRecommendToFollow);
    // The handle is taken once and read through the refresh and the update below, so the test
    // relies on the window keeping the same scroll view.
    const ScrollHandle list = windows().getWindow(PWN_PVP_MAIN)->scrollView(finder::kFollowList);
    EXPECT_EQ(list.offset().y, list.topOffset());
    picture(PWN_PVP_MAIN, "followed");

    drag(PWN_PVP_MAIN, finder::kFollowList, {0, 150});
    const float place = list.offset().y;
    // Makes sure that the drag moved the list. Without it the next check would also pass for a
    // list that jumps to the top on each answer. A greater offset lies further from the top.
    ASSERT_GT(place, list.topOffset());
    social().sendFollowListReq();
    settle();
    EXPECT_FLOAT_EQ(list.offset().y, place);

    // Pushes the list 900 beyond its top, where its rows are out of place. The update of the
    // window has to bring it back to the top.
    list.setOffset({0, list.topOffset() - 900});
    windows().updateWindow(PWN_PVP_MAIN);
    EXPECT_EQ(list.offset().y, list.topOffset());
}

TEST_F(Social, AShortListOfDisciplesShowsFromTheTop) {
    enterGame();
    openOwnList();
    EXPECT_LT(support::roomAboveRows(node(PWN_SLAVE_LIST, own::kList)), 20) << "the empty row";
    // The sandbox has changed behind the running client, so the game is entered again to load the
    // disciples.
    server.makeVeteran();
    enterGame();
    openOwnList();
    // Fewer than five rows is the case under test, a list too short to fill its view. With more
    // rows the check on the room above them would say little.
    ASSERT_LT(count(PWN_SLAVE_LIST, own::kRow), 5U);
    EXPECT_LT(support::roomAboveRows(node(PWN_SLAVE_LIST, own::kList)), 20) << "the disciples";
}

TEST_F(Social, AFreePlayerIsEnslavedTaughtAndReleased) {
    enterGame();
    openOwnList();
    picture(PWN_SLAVE_LIST, "empty");
    EXPECT_TRUE(tryTap(PWN_HERO_BAR, tags::mainherobar::kState)) << "the page leaves it in sight";
    windows().closeWindow(PWN_HERO_STATE);
    settle();
    // The text of the empty list is itself a button: it leads to the finder, where the next tap
    // lands.
    tapText(PWN_SLAVE_LIST, "no disciples yet");
    tap(PWN_PVP_MAIN, finder::kRecommendToSearch);
    openCardOf("Lazy Tiger");

    // Another player's detail does not slip under the buttons.
    social().requestPlayerDetail(uidOf("Tea Girl Lan"));
    settle();
    EXPECT_EQ(social().findPlayerUnit(uidOf("Tea Girl Lan"))->name, "Tea Girl Lan");
    // Drops what was recorded so far, so that receivedIds() holds just what the tap on the enslave
    // button causes.
    server.forgetRequests();
    tap(PWN_PLAYER_DETAIL, card::kEnslave);
    // ElementsAre compares by position, so the order of these requests is part of the check. A
    // change that adds, drops or moves a request on this path has to change this list.
    EXPECT_THAT(server.receivedIds(), ElementsAre(1091, 1033, 1039, 1038, 1040, 1030, 1086));
    watchFight();
    EXPECT_TRUE(shows(PWN_COMBAT_WIN_SLAVE, "Lazy Tiger"));
    tap(PWN_COMBAT_WIN_SLAVE, tags::combatwin_slave::kRobOk);
    EXPECT_TRUE(isVisible(PWN_PVP_MAIN, finder::kSearchSlave));

    tap(PWN_PVP_MAIN, finder::kSearchTap);
    tap(PWN_SLAVE_DETAIL, disciple::kTeach);
    tap(PWN_TEACH_TIP, kTeachButtons + 3);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "A quiet hour"));
    // The flag that gives the award window its title must be back at 0 once the lesson's result is
    // shown, or a later award would carry the lesson's words.
    EXPECT_EQ(social().getAwardFlag(), 0);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);

    tap(PWN_PVP_MAIN, finder::kSearchTap);
    EXPECT_FALSE(isEnabled(PWN_SLAVE_DETAIL, disciple::kTeach));
    // Waits for a text five seconds under half an hour, which shows that the countdown on the open
    // card really runs.
    waitForText(PWN_SLAVE_DETAIL, "00:29:55");
    picture(PWN_SLAVE_DETAIL, "resting");
    tap(PWN_SLAVE_DETAIL, disciple::kRelease);
    // The release must be seen on both sides of the screen: the client's own count falls to zero,
    // and the row in the search page turns back to that of a free player.
    EXPECT_EQ(social().getSlaveCount(), 0U);
    EXPECT_TRUE(isVisible(PWN_PVP_MAIN, finder::kSearchFree));
}

TEST_F(Social, ALessonAnsweredLateClosesItsBoxAndTitlesOnlyItsOwnAwards) {
    server.makeVeteran();
    enterGame();
    openOwnList();
    pass(1s);
    // Opens the lessons straight from a row of the list, without the disciple's card in between.
    tap(PWN_SLAVE_LIST, 200001);
    // Set once the teach window is open, so the delay falls on the lesson itself. The box must
    // close when the answer comes after 12 s.
    server.delayNext(qk::kMsgPointSlave, 12'000);
    tap(PWN_TEACH_TIP, kTeachButtons + 3);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    waitFor(PWN_COMBAT_WIN, 30s);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "A quiet hour"));
    EXPECT_FALSE(isOpen(PWN_TEACH_TIP));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);

    // Takes an award from the messages, which appears in the same window as the lesson's result.
    // The lesson's title must not come back with it.
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kMessages);
    tap(PWN_NOTIFY_MSG, tags::notifymsg::kTake);
    waitFor(PWN_COMBAT_WIN);
    EXPECT_FALSE(shows(PWN_COMBAT_WIN, "A quiet hour"));
}

TEST_F(Social, TheOwnListShowsTheFirstSlaveLowestAndGuardsHisRest) {
    server.makeVeteran();
    // One second under an hour, so the row must read "59 min" and no hours, while the other two
    // show theirs in hours.
    slavery().ownSlave(uidOf("Golden Oriole")).releaseAt = static_cast<int>(engine::wallTime()) + 3599;
    enterGame();
    openOwnList();
    EXPECT_THAT(texts(PWN_SLAVE_LIST, own::kName),
                ElementsAre("Golden Oriole", "Laughing Monk", "Moon Mirror"));
    EXPECT_THAT(texts(PWN_SLAVE_LIST, kSlaveCountdown),
                ElementsAre(StartsWith("59 min"), StartsWith("16 h"), StartsWith("23 h")));

    // A refusal shows as usual, and leaves no title behind for later awards.
    pass(1s);
    tap(PWN_SLAVE_LIST, 200001);
    // The refusal meets the next lesson alone. The teach window stays open after it, as the tap on
    // another of its buttons shows without opening it again.
    server.refuseNext(qk::kMsgPointSlave, sandbox::kNotYet);
    tap(PWN_TEACH_TIP, kTeachButtons + 2);
    expectTip("too early");
    EXPECT_EQ(social().getAwardFlag(), 0);

    tap(PWN_TEACH_TIP, kTeachButtons + 1);
    EXPECT_EQ(server.last<qk::CReqPointSlave>().m_SlaveID, uidOf("Laughing Monk"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // The same button that opened the lessons before now answers with a tip, because Laughing Monk
    // has just been taught.
    tap(PWN_SLAVE_LIST, 200001);
    expectTip("still resting");

    tap(PWN_SLAVE_LIST, own::kTap, inRowOf("Moon Mirror"));
    tap(PWN_SLAVE_DETAIL, disciple::kRelease);
    EXPECT_THAT(texts(PWN_SLAVE_LIST, own::kName), ElementsAre("Golden Oriole", "Laughing Monk"));

    // Passes 3720 s, more than the 3599 s that Golden Oriole had left. With the list not asked for
    // again, his countdown must stop at "0 min" and not run below zero.
    fastForward(1h + 2min);
    windows().updateWindow(PWN_SLAVE_LIST);
    EXPECT_THAT(text(PWN_SLAVE_LIST, kSlaveCountdown), StartsWith("0 min"));
    tap(PWN_SLAVE_LIST, own::kRaiseLimit);
    EXPECT_TRUE(isOpen(PWN_PREPAY_VIP));
}

TEST_F(Social, ASlaveFlattersAndRebels) {
    serve("Night Orchid");
    enterGame();
    openOwnList();
    // A bond just made shows a term of a little under a day.
    EXPECT_THAT(text(PWN_SLAVE_LIST, own::kTerm), StartsWith("23 h 59 min"));
    tap(PWN_SLAVE_LIST, own::kTap);
    tap(PWN_MY_OWNER_DETAIL, master::kFlatter);
    tapText(PWN_TEACH_TIP, "Praise");
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Praise well spent"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);

    tap(PWN_SLAVE_LIST, own::kTap);
    EXPECT_FALSE(isVisible(PWN_MY_OWNER_DETAIL, master::kFlatter));
    picture(PWN_MY_OWNER_DETAIL, "waiting");
    // The rebellion is played twice, first lost and then won. After the defeat the owner's card
    // can still be opened, and after the victory the list shows the page of a player without
    // disciples.
    server.feature<sandbox::Combats>().forceOutcome(false);
    tap(PWN_MY_OWNER_DETAIL, master::kResist);
    watchFight(PWN_COMBAT_LOSE_SLAVE);
    tapText(PWN_COMBAT_LOSE_SLAVE, "Bear it");

    server.feature<sandbox::Combats>().forceOutcome(true);
    tap(PWN_SLAVE_LIST, own::kTap);
    tap(PWN_MY_OWNER_DETAIL, master::kResist);
    watchFight();
    EXPECT_TRUE(shows(PWN_COMBAT_WIN_SLAVE, "Night Orchid"));
    EXPECT_TRUE(shows(PWN_SLAVE_LIST, "no disciples yet"));
}

TEST_F(Social, TheOwnersCardFollowsTheClockAndAFormerSlaveForgetsHim) {
    serve("Night Orchid");
    enterGame();
    // A made-up answer with short times, so that both limits pass during the test: flattering is
    // possible again after 4 s, and the bond ends after 8 s.
    server.answerNext(qk::CAnsSlaveOwnerInfo{.m_SlaveOwner = {.m_Uid = uidOf("Night Orchid"),
                                                              .m_Level = 15,
                                                              .m_Name = "Night Orchid",
                                                              .m_RemainTime = 8,
                                                              .m_FlatterCDTime = 4}});
    openOwnList();
    tap(PWN_SLAVE_LIST, own::kTap);
    EXPECT_TRUE(isVisible(PWN_MY_OWNER_DETAIL, master::kWait));
    pass(4s);
    EXPECT_TRUE(isVisible(PWN_MY_OWNER_DETAIL, master::kFlatter));
    // Four of the eight seconds have passed, so the card has to close by itself within the 5 s
    // allowed.
    waitClosed(PWN_MY_OWNER_DETAIL, 5s);

    own("Lazy Tiger");
    // own() changed just the sandbox. Asking for the status makes the client learn that it now has
    // a disciple, and the list must show him with nothing left of the former owner.
    social().sendSlaveGetMyStatus();
    settle();
    EXPECT_THAT(texts(PWN_SLAVE_LIST, own::kName), ElementsAre("Lazy Tiger"));
}

TEST_F(Social, AnOwnersSlavesAreShownOnlyForHim) {
    enterSearch();
    openCardOf("Night Orchid");
    // Night Orchid's list is held for 15 s while Willow Whip's is asked for and shown. The waits
    // of 3 s and 13 s add up to 16 s, so the first owner's answer arrives between the two checks
    // and must not replace the rows.
    server.delayNext(qk::kMsgGetOwnerSlaveList, 15'000);
    tap(PWN_PLAYER_DETAIL, card::kShowSlaves);
    tap(PWN_TARGET_SLAVE_LIST, others::kClose);
    openCardOf("Willow Whip");
    tap(PWN_PLAYER_DETAIL, card::kShowSlaves);
    pass(3s);
    EXPECT_THAT(texts(PWN_TARGET_SLAVE_LIST, others::kName), ElementsAre("Ferry Boss", "Red Sleeve"));
    pass(13s);
    settle();
    EXPECT_THAT(texts(PWN_TARGET_SLAVE_LIST, others::kName), ElementsAre("Ferry Boss", "Red Sleeve"))
        << "the first owner's list came last";
}

TEST_F(Social, TheFinderListsOnlyThePlayersOfTheNameSearched) {
    enterSearch();
    tap(PWN_PVP_MAIN, finder::kSubmit);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Type a name")) << "a search for no name says what it lacks";
    EXPECT_EQ(server.count(qk::kMsgGetPVPListByFuzzyNickName), 0);
    search("la");
    EXPECT_TRUE(shows(PWN_PVP_MAIN, "Lazy Tiger"));
    // The answer for "Night" is held for 12 s. The rows of the search for "la" must go at once,
    // and the 13 s below let the held answer and the one for "Willow" both arrive, of which the
    // last name searched decides the rows.
    server.delayNext(qk::kMsgGetPVPListByFuzzyNickName, 12'000);
    search("Night");
    search("Willow");
    EXPECT_FALSE(shows(PWN_PVP_MAIN, "Lazy Tiger")) << "the name searched before";
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the second search waits for the first's answer";
    pass(13s);
    settle();
    EXPECT_EQ(server.last<qk::CReqGetPVPListByFuzzyNickName>().m_NickName.view(), "Willow");
    EXPECT_THAT(texts(PWN_PVP_MAIN, finder::kSearchName), ElementsAre("Willow Whip"));
}

TEST_F(Social, ASlaveIsRobbedFromHisOwnersList) {
    enterSearch();
    openCardOf("Night Orchid");
    EXPECT_EQ(text(PWN_PLAYER_DETAIL, card::kSlaveCount), "2");
    tap(PWN_PLAYER_DETAIL, card::kShowSlaves);
    EXPECT_TRUE(shows(PWN_TARGET_SLAVE_LIST, "Jade Rabbit"));
    tap(PWN_TARGET_SLAVE_LIST, others::kClose);

    openCardOf("Willow Whip");
    // The window opens before its new rows are there. For these 2 s it must be empty, because a
    // fight button left from Night Orchid's list would aim at the wrong player.
    server.delayNext(qk::kMsgGetOwnerSlaveList, 2000);
    tap(PWN_PLAYER_DETAIL, card::kShowSlaves);
    EXPECT_EQ(count(PWN_TARGET_SLAVE_LIST, others::kFight), 0U) << "the last owner's slaves are gone";
    waitForText(PWN_TARGET_SLAVE_LIST, "Willow Whip");
    EXPECT_THAT(texts(PWN_TARGET_SLAVE_LIST, others::kName), ElementsAre("Ferry Boss", "Red Sleeve"));

    tap(PWN_TARGET_SLAVE_LIST, others::kFight, inRowOf("Red Sleeve"));
    watchFight();
    EXPECT_NE(social().findMySlave(uidOf("Red Sleeve")), nullptr);
}

TEST_F(Social, ASlavesCardOffersToSaveOrToRobHim) {
    enterSearch();
    openCardOf("Ferry Boss");
    EXPECT_EQ(text(PWN_PLAYER_DETAIL, card::kOwnerName), "Willow Whip");
    tap(PWN_PLAYER_DETAIL, card::kSave);
    watchFight();
    tap(PWN_COMBAT_WIN_SLAVE, tags::combatwin_slave::kSaveOk);
    EXPECT_TRUE(isVisible(PWN_PVP_MAIN, finder::kSearchFree));

    server.feature<sandbox::Combats>().forceOutcome(false);
    openCardOf("Red Sleeve");
    // Called after the card is open, so its own requests are not counted with those of the
    // robbery.
    server.forgetRequests();
    tap(PWN_PLAYER_DETAIL, card::kRob);
    watchFight(PWN_COMBAT_LOSE_SLAVE);
    // Two requests follow a lost fight, while the won enslavement tested above is followed by five
    // more that load the changed state.
    EXPECT_THAT(server.receivedIds(), ElementsAre(1091, 1048)) << "a defeat changes nothing";
}

TEST_F(Social, GoldBuysEscapeRescueRobberyAndPunishment) {
    serve("Night Orchid");
    enterGame();
    openOwnList();
    askPrice(GameLogic_Social::SOT_ESCAPE, "Night Orchid");
    EXPECT_TRUE(shows(PWN_MSG_BOX, "Pay 20 gold"));
    tap(PWN_MSG_BOX, tags::msgbox::kEscapeOk);
    EXPECT_EQ(social().getMyOwnerUID(), 0U);

    askPrice(GameLogic_Social::SOT_SAVE, "Ferry Boss");
    tap(PWN_MSG_BOX, tags::msgbox::kRescueOk);
    expectTip("friend is free");
    askPrice(GameLogic_Social::SOT_ROB, "Red Sleeve");
    tap(PWN_MSG_BOX, tags::msgbox::kForceOk);
    expectTip("new disciple");

    // Depends on the robbery before it, which made Red Sleeve the player's own disciple. His time
    // left rises to 29 h, above the day or less that a new bond shows.
    askPrice(GameLogic_Social::SOT_PUNISH, "Red Sleeve");
    tap(PWN_MSG_BOX, tags::msgbox::kPunishOk);
    EXPECT_THAT(text(PWN_SLAVE_LIST, kSlaveCountdown), StartsWith("29 h"));
    // Of the 100 gold at the start, the escape takes 20, the rescue 10, the robbery 30 and the
    // punishment 5, which leaves 35.
    EXPECT_EQ(hero().getGold(), 100 - 20 - 10 - 30 - 5);
}

TEST_F(Social, APaidEscapeOrPunishmentHoldsTheGoldUntilItsAnswer) {
    serve("Night Orchid");
    own("Red Sleeve");
    enterGame();
    openOwnList();
    for (const auto& [type, name, ok] : {std::tuple{GameLogic_Social::SOT_ESCAPE, "Night Orchid", 0},
                                         std::tuple{GameLogic_Social::SOT_PUNISH, "Red Sleeve", 1}}) {
        SCOPED_TRACE(name);
        askPrice(type, name);
        // Set after the price was asked for, so the paid operation itself is what waits.
        server.delayNext(type == GameLogic_Social::SOT_ESCAPE ? qk::kMsgSlaveEscape : qk::kMsgPunishSlave,
                         12'000);
        tap(PWN_MSG_BOX, ok == 0 ? tags::msgbox::kEscapeOk : tags::msgbox::kPunishOk);
        const int purchases = server.count(qk::kMsgBuyChallenge);
        // Tries to spend gold elsewhere while the first payment is unanswered. The request must
        // not reach the server yet, or two purchases could count on the same gold.
        logic<GameLogic_Arena>().sendBuyChallengeTimes();
        settle();
        EXPECT_EQ(server.count(qk::kMsgBuyChallenge), purchases) << "a second spend of gold waits";
        // Ends the round after the held answer has come, so that the second operation starts with
        // nothing pending.
        waitClosed(PWN_LOADING, 30s);
    }
    EXPECT_EQ(social().getMyOwnerUID(), 0U);
}

TEST_F(Social, ASlavesUidIsWidenedWithItsSign) {
    enterGame();
    // The uid arrives as a signed number and is looked up as an unsigned 64-bit one. Widened with
    // its sign, -2147483647 becomes 0xFFFFFFFF80000001. Widened with zeros, it would become
    // 2147483649, which must find nobody.
    server.answerNext(qk::CAnsSlaveList{.m_Slaves = {{.m_Uid = -2'147'483'647}}});
    social().sendSlaveGetSlaveList();
    settle();
    EXPECT_EQ(social().findMySlave(2'147'483'649), nullptr);
    EXPECT_NE(social().findMySlave(0xFFFF'FFFF'8000'0001), nullptr);
}

TEST_F(Social, TheGuideMarksItsRequestsAndLeavesOnlyTheChallenge) {
    // The second step waits for level 11.
    overrideFile("config/etc/newhand_guide.csv",
                 "2000,0,0,,10,20000,0,0,,Welcome.\n2001,30,100801,,2,15,0,0,,Challenge him.,2,11\n");
    server.player().customData[0] = 20009;
    enterSearch();
    openCardOf("Lazy Tiger");
    // The card is opened at level 10 and the level raised afterwards, so the step begins with its
    // target already on the screen.
    server.player().level = 11;
    waitUntil("the step begins", [] { return logic<GameLogic_Guide>().isOnGuideStep(); });

    std::vector<int> marks;
    // Each pause comes before its request, and the mark of the latest request is kept: 0 ms gives
    // 1, 2000 ms gives 0, and 1500 ms gives 1 again.
    for (const auto pause : {0ms, 2000ms, 1500ms}) {
        pass(pause);
        social().refreshPVPRecommendList();
        settle();
        marks.push_back(server.last<qk::CReqGetPVPRecommendList>().m_IsNewGuide);
    }
    EXPECT_THAT(marks, ElementsAre(1, 0, 1));
    // tryTap() is used because the button is expected to be out of reach during the step. The
    // absence of a follow request proves it, and the enslavement after it shows that the step's
    // own button works.
    tryTap(PWN_PLAYER_DETAIL, card::kFollow);
    EXPECT_EQ(server.count(qk::kMsgPayAttention), 0);
    tap(PWN_PLAYER_DETAIL, card::kEnslave);
    EXPECT_EQ(server.count(qk::kMsgAddSlave), 1);
}

// The player goes home while his enslavement's fight is late, and the game goes on sending requests
// meanwhile, each marking where he is then: the fight's answer still knows where it was asked, and plays
// nothing over the home page.
TEST_F(Social, AnEnslavementAnsweredLongAfterThePlayerWentHomePlaysNoFightThere) {
    enterSearch();
    openCardOf("Lazy Tiger");
    server.delayNext(qk::kMsgAddSlave, 30'000);
    const engine::Point enslave = desktop::centreOf(node(PWN_PLAYER_DETAIL, card::kEnslave));
    // The touch goes to the engine directly, and the wait ends as soon as the request has arrived.
    // The answer is then still outstanding when the player goes home.
    client.engine().touchBegan(0, enslave);
    client.engine().touchEnded(0, enslave);
    waitUntil("the fight is asked for", [this] { return server.count(qk::kMsgAddSlave) == 1; });
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_HOME_PAGE);
    // A thousand frames of 25 ms are 25 s, still inside the delay of 30 s. The whereabouts are
    // marked anew in each, and the 10 s after the loop let the answer arrive.
    for (int frame = 0; frame < 1000; ++frame) {
        windows().markWhereabouts();
        pass(25ms);
    }
    pass(10s);
    // Proves that the answer came and was turned away. Without this line the missing fight could
    // also mean that the answer was still on its way.
    EXPECT_TRUE(logged("wnd:15: the player has left where he asked for it"));
    EXPECT_FALSE(logged("GWindowCombat open ok")) << "the fight was played over the home page";
    EXPECT_TRUE(isOpen(PWN_HOME_PAGE));
}

// The constructor of Social runs first, and then the two disciples are bound in the sandbox, so
// each test here finds them when it enters the game.
struct Taxes : Social {
    Taxes() {
        own("Tea Girl Lan");  // level 5
        own("Lazy Tiger");    // level 6
        server.player().silver = 0;
    }

    void enterTaxList() {
        // Registers the tax list's window before the game is entered, so that PWN_TAX can be
        // opened below. Tests that call enterGame() themselves do without it.
        addScreen<PWN_TAX, GWindowTax>();
        enterGame();
        windows().closeAllFullScreenWindow();
        windows().openWindow(PWN_TAX);
    }
    void askSlaveTax(std::string_view name) {
        social().sendGetSlaveTaxInfo(uidOf(name));
        settle();
    }
};

TEST_F(Taxes, ASlavesTaxIsCollectedWhenItsCountdownEnds) {
    namespace popup = tags::tax_res_slave;
    enterGame();
    // The due time is set in the sandbox before the client asks for it. Five seconds leave enough
    // to see the countdown reach 00:00:03.
    slavery().ownSlave(uidOf("Lazy Tiger")).taxAt = static_cast<int>(engine::wallTime()) + 5;
    askSlaveTax("Lazy Tiger");
    waitForText(PWN_TAX_RES_SLAVE, "00:00:03");
    picture(PWN_TAX_RES_SLAVE, "waiting");
    tap(PWN_TAX_RES_SLAVE, popup::kCollect);
    expectTip("120");
    EXPECT_EQ(social().findMySlave(uidOf("Lazy Tiger"))->taxHolding, 120);

    // Hands the disciple to Night Orchid without telling the client, which still lists him. The
    // answer to the next question must show the tip and also take him off the client's list,
    // leaving Tea Girl Lan.
    slavery().bind(uidOf("Lazy Tiger"), uidOf("Night Orchid"));
    askSlaveTax("Lazy Tiger");
    expectTip("no longer your disciple");
    EXPECT_EQ(social().getSlaveCount(), 1U);
}

TEST_F(Taxes, AllAreCollectedAtOnce) {
    enterGame();
    // Two times for one slave: lists of different lengths cannot be paired. The client must then
    // show no tip and keep the mark of new taxes, so that the player can collect again.
    server.answerNext(qk::CAnsCollectOneKeyTaxes{.m_Silver = 7, .m_RemainTime = {60, 60}, .m_Slave = {1}});
    social().sendOneKeyGetAllTaxReq();
    settle();
    EXPECT_FALSE(isOpen(PWN_MSG_TIP)) << "its lists do not match";
    EXPECT_TRUE(social().hasNewTax());

    social().sendOneKeyGetAllTaxReq();
    settle();
    // The sum fits the 1000 of the main tax and the 120 of Lazy Tiger seen in the other tests,
    // with 100 left for Tea Girl Lan, who is a level lower.
    expectTip("1220");
    EXPECT_FALSE(social().hasNewTax());
    EXPECT_TRUE(logged("not exist wnd:38"));
}

TEST_F(Taxes, TheListLeadsToTheMainTaxAndToLessons) {
    slavery().ownSlave(uidOf("Lazy Tiger")).lessonAt = static_cast<int>(engine::wallTime()) + 60;
    enterTaxList();
    tap(PWN_TAX, tags::tax::kMainTax);
    EXPECT_EQ(text(PWN_TAX_RES_MAIN, tags::tax_res_main::kSilver), "1000");
    tap(PWN_TAX_RES_MAIN, tags::tax_res_main::kCollect);
    expectTip("1000 silver and 5 attainment");
    // The main tax is already taken, so the second tap must leave the box closed and show the mark
    // in the list.
    tap(PWN_TAX, tags::tax::kMainTax);
    EXPECT_TRUE(isVisible(PWN_TAX, tags::tax::kTaken));
    EXPECT_FALSE(isOpen(PWN_TAX_RES_MAIN));

    tap(PWN_TAX, tags::tax::kTap, inRowOf("Lazy Tiger"));
    expectTip("still resting");
    // Passes the 60 s of rest set at the start, after which the row offers the lesson again.
    fastForward(1min);
    tapText(PWN_TAX, "Teach", inRowOf("Lazy Tiger"));
    tap(PWN_TEACH_TIP, kTeachButtons + 1);
    waitForText(PWN_TAX, "00:29:58");
}

TEST_F(Taxes, LateAnswersReopenNothingOnceThePlayerLeftTheList) {
    enterTaxList();
    // Goes home and waits 13 s, longer than the delays of 12 s used here, so the late answer
    // arrives with the player gone. The list must still be closed then.
    const auto leave = [&] {
        tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
        pass(13s);
        settle();
        EXPECT_FALSE(isOpen(PWN_TAX));
    };
    // Each entry names the request to hold, the button that sends it and the window its answer
    // would open.
    for (const auto& [id, tag, opens] :
         {std::tuple{qk::kMsgGetTaxInfo, tags::tax::kMainTax, PWN_TAX_RES_MAIN},
          {qk::kMsgGetWorshipInfo, tags::tax::kWorship, PWN_WORSHIP}}) {
        server.delayNext(id, 12'000);
        tap(PWN_TAX, tag);
        leave();
        EXPECT_FALSE(isOpen(opens)) << id;
        windows().openWindow(PWN_TAX);
    }

    // The worship that the box sends asks for the day's count, which would open the box and the list again.
    tap(PWN_TAX, tags::tax::kWorship);
    // Set after the box is open, so it holds the count asked for by the worship and not the one
    // that opened the box.
    server.delayNext(qk::kMsgGetWorshipInfo, 12'000);
    tap(PWN_WORSHIP, tags::worship::kWorship);
    expectTip("3000");
    tap(PWN_WORSHIP, tags::worship::kCancel);
    leave();
    EXPECT_FALSE(isOpen(PWN_WORSHIP));

    // The list asks for the count when the day's worship has renewed.
    windows().openWindow(PWN_TAX);
    settle();
    const int asked = server.count(qk::kMsgGetWorshipInfo);
    // Moves the clock to the moment of renewal, so the next update of the list asks for the count.
    // One request more than before is expected, and its answer again comes too late.
    clock.setWallTime(social().getNextWorshipTime());
    server.delayNext(qk::kMsgGetWorshipInfo, 12'000);
    windows().updateWindow(PWN_TAX);
    leave();
    EXPECT_EQ(server.count(qk::kMsgGetWorshipInfo), asked + 1);
}

TEST_F(Taxes, AWorshipAskedForOpensItsBoxWhateverIsAskedMeanwhile) {
    enterTaxList();
    server.delayNext(qk::kMsgGetWorshipInfo, 3000);
    tap(PWN_TAX, tags::tax::kWorship);
    social().sendSlaveGetMyStatus();  // whose answer asks for the count too, to open nothing
    // Outlasts the 3 s of the held answer. The box must open although another question for the
    // same count, one that opens nothing, was asked in between.
    pass(4s);
    settle();
    EXPECT_TRUE(isOpen(PWN_WORSHIP));
}

TEST_F(Taxes, WorshipIsLimitedForEachDay) {
    enterTaxList();
    tap(PWN_TAX, tags::tax::kWorship);
    // The box counts from "0 of 2" to "1 of 2". Both worships are paid: the gold falls from 100 to
    // 80, which is 10 for each.
    for (int done = 0; done < 2; ++done) {
        EXPECT_TRUE(shows(PWN_WORSHIP, std::to_string(done) + " of 2"));
        tap(PWN_WORSHIP, tags::worship::kWorship);
        expectTip("3000");
    }
    picture(PWN_WORSHIP, "used-up");
    EXPECT_EQ(hero().getGold(), 80);
    tap(PWN_WORSHIP, tags::worship::kUsedUpCancel);

    // At the renewal the list must return to "0 of 2" after an update, without the player opening
    // it again.
    clock.setWallTime(social().getNextWorshipTime());
    windows().updateWindow(PWN_TAX);
    settle();
    EXPECT_TRUE(shows(PWN_TAX, "0 of 2"));
}

// The page registers its controls anew as the list comes, while the busy overlay still stands: under their
// own priorities, so that the page and the bars beside it take taps afterwards.
TEST_F(Social, TheFinderAndTheBarsTakeTapsAfterRecommendationsThatCameUnderOneMoment) {
    enterGame();
    openFinder();
    // The list is held for 6 s, and the 7 s below let it arrive. The page's own buttons are tapped
    // afterwards, and then one of the bottom bar, since either could have lost its taps.
    server.delayNext(qk::kMsgGetPVPRecommendList, 6000);
    tap(PWN_PVP_MAIN, finder::kMore);
    pass(7s);
    settle();
    tap(PWN_PVP_MAIN, finder::kRecommendToSearch);
    search("la");
    EXPECT_TRUE(shows(PWN_PVP_MAIN, "Lazy Tiger"));
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    EXPECT_FALSE(isOpen(PWN_PVP_MAIN));
}

}  // namespace
