// The activity bar, and the activities that give for collecting and for recharging.

#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "gamemain/data/item_ids.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/ui/busy_overlay.h"
#include "gamemain/ui/game_window.h"
#include "hosts/desktop/window_view.h"
#include "netpackets/messages/activity_bar.h"
#include "netpackets/messages/activity_games.h"
#include "netpackets/messages/announcement.h"
#include "tags/account.h"
#include "tags/activity_offers.h"
#include "tags/combat.h"
#include "tags/recharge.h"
#include "tests/support/activity_journey.h"

using testing::ElementsAre;
using testing::IsEmpty;
namespace award = sandbox::award;

namespace {

// Tests the activity bar and three of its activities: the market, the first recharge gift and the
// red packets. The server's list decides what stands on the bar, in which order and with which
// badge, and the tests replace that list before the request that fetches it. Much of the file is
// about answers that come late, never, twice or for something else: the client must neither ask
// too often nor let an old answer undo a newer state. kMarket is the number under which the market
// stands in the list.
constexpr int kMarket = 1;

// Builds lists by hand and reads back the strip: its names, its scroll offset and what its ends
// cut off.
struct ActivityBar : ActivityJourney {
    /// An entry that opens nothing.
    static qk::CActiveHeaderItem entry(int id, int position, const char* name, int count, int refreshIn = 0) {
        // The last field is in seconds: an entry given 3 is due for a refresh within the four
        // seconds its test lets pass.
        return {.m_ActiveID = id,
                .m_OrderID = position,
                .m_Name = name,
                .m_Count = count,
                .m_NextFreshTime = refreshIn};
    }
    // Needs the home page open. The answer is queued before the tap because opening the bar from
    // there asks for the list.
    void openWith(std::initializer_list<qk::CActiveHeaderItem> entries) {
        server.answerNext(qk::CAnsGetAllActive{.m_Actives = entries});
        tap(PWN_HOME_PAGE, tags::homepage::kActivities);
    }
    std::vector<std::string> names() { return texts(PWN_ACTIVE_BAR, tags::activebar::kName); }
    // 0 is the start of the strip; paging to the right makes the offset negative.
    float offset() {
        return windows().getWindow(PWN_ACTIVE_BAR)->scrollView(tags::activebar::kStrip).offset().x;
    }
    /// The names that the ends of the strip cut.
    std::vector<std::string> cutNames() {
        const engine::Rect view = node(PWN_ACTIVE_BAR, tags::activebar::kStrip).worldBoundingBox();
        std::vector<std::string> cut;
        // A plate is cut when it is neither wholly inside the view nor wholly outside. With a view
        // from 0 to 100, a plate from -20 to 30 is cut, while one from -50 to 0 is not.
        for (size_t place = 0; place < count(PWN_ACTIVE_BAR, tags::activebar::kPlate); ++place) {
            const engine::Node& plate = node(PWN_ACTIVE_BAR, tags::activebar::kPlate, nth(place));
            // The world box is cut to the view already; the corners are not.
            const float left = plate.toWorld({0, 0}).x;
            const float right = plate.toWorld({plate.contentSize().width, 0}).x;
            // Half a unit of slack keeps rounding in the scroll offset from counting as a cut.
            const bool inside = left >= view.minX() - 0.5f && right <= view.maxX() + 0.5f;
            const bool outside = right <= view.minX() + 0.5f || left >= view.maxX() - 0.5f;
            if (!inside && !outside)
                cut.push_back(desktop::textOf(*plate.childByTag(tags::activebar::kName)));
        }
        return cut;
    }
};

TEST_F(ActivityBar, GreetsAReturningPlayerAndHidesTheHomePage) {
    server.makeVeteran();
    // Goes through the login step by step, because the point is what opens by itself afterwards.
    launchToLogin();
    tap(PWN_LOGIN, tags::login::kEnter);
    waitForText(PWN_EXCHANGE, "Harvest Market");
    // The home page lies below the greeting, and neither its buttons nor those of the top bar may
    // be reached through it.
    EXPECT_FALSE(tryTap(PWN_HOME_PAGE, tags::homepage::kArena));
    EXPECT_FALSE(tryTap(PWN_MAIN_TOP_BAR, tags::maintopbar::kInherit));

    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    EXPECT_FALSE(isOpen(PWN_ACTIVE_BAR) || isOpen(PWN_EXCHANGE));
}

TEST_F(ActivityBar, ALateFirstListGreetsNoPlayerWhoHasGoneOnFromTheHomePage) {
    server.makeVeteran();
    // The list comes after the player has had time to open the trials.
    server.delayNext(qk::kMsgGetAllActive, 3000);
    launchToLogin();
    tap(PWN_LOGIN, tags::login::kEnter);
    waitFor(PWN_HOME_PAGE);
    // The trials' gate opens over the home page, which stays open below it with the bar.
    tap(PWN_HOME_PAGE, tags::homepage::kTrials);
    // One second more than the delay, so that the list has surely arrived when the windows are
    // checked.
    pass(4s);
    EXPECT_TRUE(isOpen(PWN_FIGHT));
    EXPECT_FALSE(isOpen(PWN_EXCHANGE));
}

TEST_F(ActivityBar, PutsPendingActivitiesFirstAndSumsThemOnTheHomePage) {
    enterGame();
    // Position and count disagree on purpose, and 777 has no icon to show.
    openWith({entry(26, 4, "Late", 100), entry(39, 2, "Below", -3), entry(777, 0, "No icon", 1),
              entry(41, 3, "Early", 99), entry(kMarket, 1, "Idle", 0)});
    // Entries with something to collect come first, by position: Early (3), then Late (4). The
    // rest follow by position: Idle (1), Below (2). A negative count is treated as nothing to
    // collect, and 777 is left out.
    EXPECT_THAT(names(), ElementsAre("Early", "Late", "Idle", "Below"));
    EXPECT_EQ(badgeOf("Early"), "99");
    // 99 is the highest number written out.
    EXPECT_EQ(badgeOf("Late"), "99+");
    EXPECT_EQ(badgeOf("Idle"), "");

    activities().setActiveNumById(26, -1);
    activities().setActiveNumById(41, 7);
    // The sum on the home page is brought up to date about once a second.
    pass(1100ms);
    // 7 for entry 41 and 1 for 777, which counts although the bar does not show it. The counts -1,
    // -3 and 0 add nothing and take nothing away.
    EXPECT_EQ(text(PWN_HOME_PAGE, tags::homepage::kActivityBadge), "8");
    // The list above has no rebate, so its button on the home page is hidden.
    EXPECT_FALSE(isVisible(PWN_HOME_PAGE, tags::homepage::kKickback));
}

TEST_F(ActivityBar, RefreshesCountsInPlaceAndRebuildsOnceTheirTimeHasCome) {
    enterGame();
    openWith({entry(kMarket, 1, "One", 0, 60), entry(26, 2, "Two", 0, 3)});
    // With the home page closed and the bar in use, the refresh due after three seconds must not
    // rearrange the strip.
    windows().closeWindow(PWN_HOME_PAGE);
    server.answerNext(qk::CAnsGetAllActive{
        .m_Actives = {entry(26, 0, "Renamed", 5), entry(26, 0, "Twice", 6), entry(39, 3, "New", 1)}});
    pass(4s);
    // The refresh brings counts alone: the new name and the new entry are ignored.
    EXPECT_THAT(names(), ElementsAre("One", "Two"));
    // Entry 26 is answered twice, and the first count, 5, is the one that stands.
    EXPECT_EQ(badgeOf("Two"), "5");

    // Sets the request counts back, so that the totals below start here.
    server.forgetRequests();
    server.answerNext(qk::CAnsGetAllActive{});
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    pass(4s);
    EXPECT_EQ(server.count(qk::kMsgGetAllActive), 1) << "asked once, though the answer was empty";
    // The empty answer has replaced the list, and the rebate has gone with it.
    EXPECT_FALSE(activities().getKickbackActiveBegin());

    tap(PWN_HOME_PAGE, tags::homepage::kActivities);
    EXPECT_EQ(server.count(qk::kMsgGetAllActive), 2) << "and again when the player opens the bar";
    EXPECT_TRUE(activities().getKickbackActiveBegin());
}

TEST_F(ActivityBar, ARebuildIsNotTakenForACountRefreshThatCrossesIt) {
    // This list goes to the login, so that entry 77 is there to be removed.
    server.answerNext(qk::CAnsGetAllActive{.m_Actives = {entry(77, 1, "Gone", 1)}});
    enterGame();
    server.delayNext(qk::kMsgGetAllActive, 1000);
    // true asks for a rebuild, false for fresh counts. Both are called while one answer is
    // awaited, and the second call must not turn the rebuild into a count refresh.
    activities().sendAllActivesReq(true);
    activities().sendAllActivesReq(false);  // as a claimed award asks for the counts
    pass(3s);
    EXPECT_EQ(activities().getActiveById(77), nullptr) << "the rebuild was read as a count refresh";
    // The list that came is the server's usual one, so the bar is not left empty either.
    EXPECT_GT(activities().getActivesSize(), 0);

    // A rebuild wanted while the counts are asked for is served by the list that brings them.
    server.answerNext(qk::CAnsGetAllActive{.m_Actives = {entry(77, 1, "Back", 1)}});
    server.delayNext(qk::kMsgGetAllActive, 1000);
    // Taken before the two calls, which together may add one request.
    const int asked = server.count(qk::kMsgGetAllActive);
    activities().sendAllActivesReq(false);
    activities().sendAllActivesReq(true);
    pass(3s);
    EXPECT_EQ(server.count(qk::kMsgGetAllActive), asked + 1);
    // Had the answer been read as counts, the old entries would still be there. One entry means
    // that the list was replaced.
    EXPECT_EQ(activities().getActivesSize(), 1);
}

TEST_F(ActivityBar, PagesAndKeepsTheSelectionInView) {
    // The login's list is lost, so the bar opens with nothing on it.
    server.ignoreNext(qk::kMsgGetAllActive);
    enterGame();
    windows().openWindow(PWN_ACTIVE_BAR);
    settle();
    // With nothing to page to, an arrow would be a tap that moves nothing.
    EXPECT_FALSE(isVisible(PWN_ACTIVE_BAR, tags::activebar::kRight));
    EXPECT_FALSE(isVisible(PWN_ACTIVE_BAR, tags::activebar::kLeft));
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    pass(10s);  // the lost list is given up, so that the next opening asks again

    // Five entries are more than the view holds, by the 129.28 units that one tap on the arrow
    // scrolls.
    openWith({entry(kMarket, 1, "Market", 0), entry(26, 2, "First Gift", 0), entry(39, 3, "Archery", 0),
              entry(41, 4, "Lucky Card", 0), entry(42, 5, "Rebate", 0)});
    EXPECT_THAT(cutNames(), IsEmpty());
    EXPECT_FALSE(isVisible(PWN_ACTIVE_BAR, tags::activebar::kLeft)) << "at the start";
    tap(PWN_ACTIVE_BAR, tags::activebar::kRight);
    EXPECT_NEAR(offset(), -129.28, 0.01);
    EXPECT_THAT(cutNames(), IsEmpty());
    EXPECT_FALSE(isVisible(PWN_ACTIVE_BAR, tags::activebar::kRight)) << "at the end";
    tap(PWN_ACTIVE_BAR, tags::activebar::kLeft);
    EXPECT_EQ(offset(), 0);
    EXPECT_TRUE(isVisible(PWN_ACTIVE_BAR, tags::activebar::kRight));
    // 50 units is less than the way to the end, so the finger lets go with an item cut in two.
    drag(PWN_ACTIVE_BAR, tags::activebar::kStrip, {-50, 0});
    // Gives the strip time to slide on to the edge of an item.
    pass(2s);
    EXPECT_THAT(cutNames(), IsEmpty()) << "a drag that stops between items";

    // The second argument is the activity to select, and the strip must scroll until it is in
    // view.
    windows().openWindow(PWN_ACTIVE_BAR, 42);
    EXPECT_NEAR(offset(), -129.28, 0.01) << "the fifth item ends the view";
    EXPECT_THAT(cutNames(), IsEmpty());
    server.push(
        qk::CAnnouncementExPush{.m_Announcement = {{.m_Column = "Event",
                                                    .m_Title = "Archery week",
                                                    .m_Content = "Every hit at the range counts twice."}}});
    settle();
    // The pushed notice opens by itself; it is closed here so that the button can be shown to
    // bring it back.
    tap(PWN_SYSTEM_MESSAGE, tags::systemmessage::kOk);
    tap(PWN_ACTIVE_BAR, tags::activebar::kNotices);
    EXPECT_THAT(texts(PWN_SYSTEM_MESSAGE, tags::systemmessage::kTitle), testing::ElementsAre("Archery week"));
}

TEST_F(ActivityBar, ShowsOneActivityAtATime) {
    enterGame();
    // Holds the window of the activity before, which must have closed. std::exchange returns it
    // and stores the new one in the same step.
    WindowId previous = PWN_EXCHANGE;
    for (const auto& [name, window] : {std::pair{"Archery", PWN_SHOOT_ACTIVE},
                                       {"Lucky Card", PWN_SEVEN_DAY},
                                       {"Rebate", PWN_KICKBACK},
                                       {"Market", PWN_EXCHANGE}}) {
        openActivity(name);
        EXPECT_TRUE(isOpen(window)) << name;
        EXPECT_FALSE(isOpen(std::exchange(previous, window))) << name;
    }
    server.forgetRequests();
    openActivity("Market");
    // The market is already open, so choosing it again asks nothing.
    EXPECT_EQ(server.count(qk::kMsgGetExchangeList), 0);
}

struct Market : ActivityJourney {
    /// Answers for the market's place on the bar.
    void offer(qk::CCollectActiveItem event) {
        // The client drops an answer whose position is not the market's own, so the event takes
        // its place from the list. The market must be on that list already, which means calling
        // this after the login.
        event.m_Position = static_cast<uint16_t>(activities().getActiveById(kMarket)->position);
        server.answerNext(qk::CAnsGetExchangeList{.m_Actives = event});
        openActivity("Market");
    }
};

TEST_F(Market, TradingTakesTheGoodsAndLowersTheBadge) {
    server.player().items = {{3027, 2}, {3005, 1}, {3029, 3}};
    enterGame();
    openActivity("Market");
    EXPECT_EQ(badgeOf("Market"), "2");
    // Three of the four that the trade needs, so its button stays greyed.
    EXPECT_TRUE(shows(PWN_EXCHANGE, "3/4", inRowOf("Great Stone")));
    EXPECT_TRUE(shows(PWN_EXCHANGE, "*2000", inRowOf("Great Stone")));
    EXPECT_FALSE(isEnabled(PWN_EXCHANGE, tags::exchange::kTrade, inRowOf("Great Stone")));

    tap(PWN_EXCHANGE, tags::exchange::kTrade, inRowOf("Great Pill"));
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Great Pill"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // The two goods have been handed over, so the same trade can no longer be made although four
    // times are left.
    EXPECT_TRUE(shows(PWN_EXCHANGE, "0/2", inRowOf("Great Pill")));
    EXPECT_EQ(text(PWN_EXCHANGE, tags::exchange::kTimesLeft, inRowOf("Great Pill")), "4");
    EXPECT_EQ(badgeOf("Market"), "1");
}

TEST_F(Market, ItsListIsAskedForOnceWhileItIsAwaited) {
    server.makeVeteran();
    // Keeps the list on its way while the greeting opens the market, which must wait for it and
    // not ask again.
    server.delayNext(qk::kMsgGetExchangeList, 2000);
    launchToLogin();
    tap(PWN_LOGIN, tags::login::kEnter);
    waitForText(PWN_EXCHANGE, "Harvest Market");
    EXPECT_EQ(server.count(qk::kMsgGetExchangeList), 1);
}

TEST_F(Market, OpenedAfterItsListHasEndedItAsksOnce) {
    enterGame();
    // Another activity stands open while the market's list runs out.
    openActivity("First Gift");
    fastForward(13h);
    server.forgetRequests();
    server.delayNext(qk::kMsgGetExchangeList, 2000);
    openActivity("Market");
    // Half of the delay: the count is taken while the answer is still awaited, when a second
    // request would be a double.
    pass(1s);
    EXPECT_EQ(server.count(qk::kMsgGetExchangeList), 1)
        << "the opening asks, and the ended list waits for it";
    waitForText(PWN_EXCHANGE, "Harvest Market");
}

TEST_F(Market, CountsAndShowsOnlyWhatMakesSense) {
    enterGame();
    // Two conditions for the trades below: one that is met by the goods held, and one on health,
    // with no current count set.
    const qk::CAwardWithCurCount met{.m_Award = award::goods(3005), .m_CurCount = 1};
    const qk::CAwardWithCurCount unseen{.m_Award = award::health(5)};
    const auto trade = [](int prize, std::initializer_list<qk::CAwardWithCurCount> conditions, int times) {
        return qk::CSubCollectActiveItem{
            .m_ConditionWithCurCount = conditions, .m_Awards = {award::goods(prize)}, .m_LastTimes = times};
    };
    qk::CCollectActiveItem event;
    event.m_ToEndTime = 3;
    // The trades differ in one point each: no times left, more conditions than a row holds,
    // nothing but the health condition, and a met condition next to it.
    event.m_SubActives = {trade(3026, {met}, 0), trade(3027, {met, met, met, met}, 1),
                          trade(3028, {unseen}, 1), trade(3029, {met, unseen}, 1)};
    offer(event);
    EXPECT_THAT(texts(PWN_EXCHANGE, tags::exchange::kAwardName), ElementsAre("Small Stone", "Small Pill"));
    EXPECT_FALSE(isEnabled(PWN_EXCHANGE, tags::exchange::kTrade, inRowOf("Small Pill")));
    // Of the four trades one can be made now. The first has no times left, and the last two hang
    // on the health condition.
    EXPECT_EQ(badgeOf("Market"), "1") << "the one that is too long for a row";

    // This answer carries no position, so it is not for the market and the old rows stay.
    server.answerNext(qk::CAnsGetExchangeList{});
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    openActivity("Market");
    EXPECT_EQ(count(PWN_EXCHANGE, tags::exchange::kRow), 2u) << "an answer for another place is dropped";

    server.forgetRequests();
    server.ignoreNext(qk::kMsgGetExchangeList);
    // The three seconds of the event are over by then. The request goes unanswered, and the client
    // must not repeat it at each tick.
    pass(5s);
    EXPECT_EQ(server.count(qk::kMsgGetExchangeList), 1) << "its end is asked about once";
}

// Adds nothing; it gives these tests a suite name of their own.
struct FirstRecharge : ActivityJourney {};

TEST_F(FirstRecharge, TheGiftWaitsForAPaymentAndIsTakenOnce) {
    using namespace tags::firstrecharge;
    enterGame();
    openActivity("First Gift");
    EXPECT_EQ(text(PWN_FIRST_RECHARGE, kText1), "Tiger Sabre");

    tap(PWN_FIRST_RECHARGE, kRecharge);
    tapText(PWN_GOLD_RECHARGE, "6 yuan");
    tap(PWN_PAY_TIP_BOX, tags::paytipbox::kPay);
    // The offer changes by itself once the payment is through, with the window left open.
    waitUntil("the gift can be claimed", [&] { return isVisible(PWN_FIRST_RECHARGE, kClaim); });
    EXPECT_EQ(badgeOf("First Gift"), "1");

    // The claim must still be on offer in a window built anew.
    leaveAndUnload();
    openActivity("First Gift");
    tap(PWN_FIRST_RECHARGE, kClaim);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Tiger Xiang"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_TRUE(isVisible(PWN_FIRST_RECHARGE, kTaken));
    EXPECT_FALSE(isVisible(PWN_FIRST_RECHARGE, kClaim));
    EXPECT_EQ(badgeOf("First Gift"), "");
}

TEST_F(FirstRecharge, TheGiftAnsweredLateIsShownAndLeavesTheOffer) {
    using namespace tags::firstrecharge;
    enterGame();
    openActivity("First Gift");
    tap(PWN_FIRST_RECHARGE, kRecharge);
    tapText(PWN_GOLD_RECHARGE, "6 yuan");
    tap(PWN_PAY_TIP_BOX, tags::paytipbox::kPay);
    waitUntil("the gift can be claimed", [&] { return isVisible(PWN_FIRST_RECHARGE, kClaim); });
    // Set after the payment, so that the delay falls on the claim.
    server.delayNext(qk::kMsgGetFirstRechargeAward, 12'000);
    tap(PWN_FIRST_RECHARGE, kClaim);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    waitFor(PWN_COMBAT_WIN, 30s);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Tiger Xiang"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_TRUE(isVisible(PWN_FIRST_RECHARGE, kTaken));
    EXPECT_FALSE(isVisible(PWN_FIRST_RECHARGE, kClaim));
    EXPECT_EQ(badgeOf("First Gift"), "");
    // A claim that is waited for must not be sent again.
    EXPECT_EQ(server.count(qk::kMsgGetFirstRechargeAward), 1);
}

TEST_F(FirstRecharge, AStatusAskedBeforeThePaymentLeavesTheGiftOnOffer) {
    using namespace tags::firstrecharge;
    // The login's request is lost on purpose, and its answer is pushed by hand after the payment.
    server.ignoreNext(qk::kMsgGetFirstRechargeStatus);
    enterGame();
    openActivity("First Gift");
    EXPECT_EQ(text(PWN_FIRST_RECHARGE, kText1), "Tiger Sabre") << "the login's status was lost";
    tap(PWN_FIRST_RECHARGE, kRecharge);
    tapText(PWN_GOLD_RECHARGE, "6 yuan");
    tap(PWN_PAY_TIP_BOX, tags::paytipbox::kPay);
    waitUntil("the gift can be claimed", [&] { return isVisible(PWN_FIRST_RECHARGE, kClaim); });

    // The login's answer comes at last, from before the payment.
    server.push(qk::CAnsGetFirstRechargeStatus{.m_Awards = {award::goods(item::kFirstChristmasEgg)}});
    settle();
    // The late answer describes the time before the payment and must not bring the recharge button
    // back.
    EXPECT_TRUE(isVisible(PWN_FIRST_RECHARGE, kClaim));
    EXPECT_FALSE(isVisible(PWN_FIRST_RECHARGE, kRecharge));
}

TEST_F(FirstRecharge, OddAnswersAreShownWithoutAskingAgain) {
    using namespace tags::firstrecharge;
    skipGallery();
    // One answer for the login and one for the opening, both with a status that fits none of the
    // buttons and without awards.
    for (int i = 0; i < 2; ++i) server.answerNext(qk::CAnsGetFirstRechargeStatus{.m_Status = 200});
    enterGame();
    openActivity("First Gift");
    // An answer without awards must not make the open window ask in a loop.
    EXPECT_EQ(server.count(qk::kMsgGetFirstRechargeStatus), 2);
    for (const int tag : {kRecharge, kClaim, kTaken, kSlot0})
        EXPECT_FALSE(isVisible(PWN_FIRST_RECHARGE, tag));

    // Opened again without awards, it asks again.
    server.answerNext(qk::CAnsGetFirstRechargeStatus{.m_Awards = {award::silver(5000), award::health(3)}});
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    openActivity("First Gift");
    EXPECT_EQ(server.count(qk::kMsgGetFirstRechargeStatus), 3);
    // The count stands directly before the name.
    EXPECT_EQ(text(PWN_FIRST_RECHARGE, kText0), "5000Silver Coins");
    // Health is the second award and has no icon, so the slot's picture is hidden.
    EXPECT_FALSE(isVisible(PWN_FIRST_RECHARGE, kIcon1));
}

struct RedPackets : ActivityJourney {
    // Counts from 0, in the order of the server's days.
    void touchPacket(int day) { tap(PWN_KICKBACK, tags::kickback::kFirst + day); }
};

TEST_F(RedPackets, EachOpensOnce) {
    enterGame();
    const int gold = hero().getGold();
    tap(PWN_HOME_PAGE, tags::homepage::kKickback);
    EXPECT_EQ(badgeOf("Rebate"), "12");

    touchPacket(6);
    // Touched while the packet before it is still opening, so it is ignored.
    touchPacket(7);
    waitForText(PWN_MSG_TIP, "38 gold and 4000 silver");
    waitClosed(PWN_MSG_TIP);
    touchPacket(6);
    // Leaves time for a request that a second touch on packet 6 would send.
    pass(1s);
    EXPECT_EQ(server.count(qk::kMsgMommonGetAward), 1) << "neither a hasty touch nor an open packet asks";
    EXPECT_EQ(hero().getGold(), gold + 38);
    EXPECT_EQ(badgeOf("Rebate"), "11");
}

TEST_F(RedPackets, ARefusedPacketIsDrawnShutAndMayBeOpenedAgain) {
    skipGallery();
    enterGame();
    tap(PWN_HOME_PAGE, tags::homepage::kKickback);
    // Names the texture a packet is drawn with. The cast to a reference throws if the node is no
    // sprite, so the test fails there and does not read something else. Inside this test the name
    // hides the fixture's own picture().
    const auto picture = [this](int day) {
        using namespace tags::kickback;
        return dynamic_cast<engine::Sprite&>(node(PWN_KICKBACK, kPacket, inside(kFirst + day)))
            .texture()
            ->name();
    };
    // Taken before the touch, to compare with after the refusal.
    const std::string shut = picture(6);
    server.refuseNext(qk::kMsgMommonGetAward, sandbox::kNotYet);
    touchPacket(6);
    waitFor(PWN_MSG_TIP);
    EXPECT_EQ(picture(6), shut);

    // Keeps the second touch clear of the first one, which would make it a hasty one.
    pass(1s);
    touchPacket(6);
    waitForText(PWN_MSG_TIP, "38 gold and 4000 silver");
    EXPECT_EQ(server.count(qk::kMsgMommonGetAward), 2);
}

TEST_F(RedPackets, ThePacketsAreWaitedForWithAWayOut) {
    skipGallery();
    enterGame();
    // Set after the login, so that the request from the home page's button is the one lost.
    server.ignoreNext(qk::kMsgMommonGetInfo);
    tap(PWN_HOME_PAGE, tags::homepage::kKickback);
    pass(12s);
    EXPECT_TRUE(isVisible(PWN_LOADING, kBusyWayOut)) << "the overlay stays for as long as its request";
    // Giving up frees the screen, and the next tap asks again and gets its answer.
    takeTheWayOut();
    tap(PWN_HOME_PAGE, tags::homepage::kKickback);
    EXPECT_TRUE(isOpen(PWN_KICKBACK));
}

TEST_F(RedPackets, CountOnlyCurrenciesInTheTip) {
    skipGallery();
    enterGame();
    tap(PWN_HOME_PAGE, tags::homepage::kKickback);
    // Items that share the numbers under which the currencies are shown.
    const qk::CAward ingotsItem{.m_Type = award::kItem, .m_ItemID = item::kIngots, .m_ItemCount = 7};
    const qk::CAward silverItem{.m_Type = award::kItem, .m_ItemID = item::kMoney, .m_ItemCount = 5};
    server.answerNext(qk::CAnsMommonGetAward{
        .m_Awards = {award::gold(38), ingotsItem, award::silver(4000), silverItem}, .m_iIndex = 6});
    touchPacket(6);
    waitForText(PWN_MSG_TIP, "38 gold and 4000 silver");
}

TEST_F(RedPackets, ShowAmountsBeyondTheSignedRange) {
    skipGallery();
    // 2147483648 is one more than a signed 32-bit number holds, and would be shown as a negative
    // amount if it passed through one. The silver below, 4294967295, is the largest unsigned
    // value.
    qk::CAnsMommonGetInfo info{.m_allSilver = 3'000'000'000, .m_allGold = 2'147'483'648};
    info.m_mommonData.AddOneItem({.m_Silver = 4'294'967'295, .m_Gold = 2'500'000'000, .m_Time = 20240101});
    enterGame();
    server.answerNext(info);
    openActivity("Rebate");
    EXPECT_EQ(text(PWN_KICKBACK, tags::kickback::kTotalMoney), "3000000000");
    EXPECT_EQ(text(PWN_KICKBACK, tags::kickback::kTotalGold), "2147483648");
    EXPECT_THAT(texts(PWN_KICKBACK, tags::kickback::kMoney), ElementsAre("4294967295"));
    EXPECT_THAT(texts(PWN_KICKBACK, tags::kickback::kGold), ElementsAre("2500000000"));
}

TEST_F(RedPackets, StayShutDuringTheFestival) {
    qk::CAnsMommonGetInfo info;
    // The numbers are month and day: 20240000 + 118 is 20240118, the 18th of January. Days may be
    // missing, as the 24th is here.
    for (const uint32_t day : {118, 119, 120, 121, 122, 123, 125, 131, 201, 203, 204})
        info.m_mommonData.AddOneItem({.m_Silver = 900, .m_Gold = 9, .m_Time = 20240000 + day});
    info.m_lastDay = 9;
    enterGame();
    server.answerNext(info);
    openActivity("Rebate");
    EXPECT_EQ(count(PWN_KICKBACK, tags::kickback::kPacket), 4u);
    // Eleven days go in. The first four, 1/18 to 1/21, show no date, and the seven from 1/22 on
    // do.
    EXPECT_THAT(texts(PWN_KICKBACK, tags::kickback::kDate),
                ElementsAre("1/22", "1/23", "1/25", "1/31", "2/1", "2/3", "2/4"));
    // The sayings belong to fixed dates from 1/23 to 2/3; the days next to them, 1/22 and 2/4,
    // have none.
    EXPECT_THAT(texts(PWN_KICKBACK, tags::kickback::kSaying),
                ElementsAre("", "Sweets for the hearth", "Grind the tofu", "Greet the New Year",
                            "Visit the family", "Welcome the hearth god", ""));
    picture(PWN_KICKBACK, "festival");

    // During the festival a touch brings a tip in place of an award.
    touchPacket(0);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "when the festival is over"));
}

}  // namespace
