// Free chests, the meal, login days, levels, the list of tasks and gift codes.

#include "tags/activity_gifts.h"

#include "gamemain/logic/activity/active_logic.h"
#include "gamemain/ui/game_window.h"
#include "netpackets/messages/activity.h"
#include "netpackets/messages/activity_bar.h"
#include "netpackets/messages/activity_games.h"
#include "netpackets/messages/egg.h"
#include "tags/account.h"
#include "tags/activity_festivals.h"
#include "tags/activity_offers.h"
#include "tags/arena.h"
#include "tags/combat.h"
#include "tests/support/activity_journey.h"

using testing::ElementsAre;
namespace award = sandbox::award;

namespace {

namespace chests = tags::huodongbaoxiang;
namespace meal = tags::jiaohuajistart;
namespace days = tags::logindayaward;
namespace levels = tags::levelaward;
namespace code = tags::activecode;

// Plays the activities that hand out gifts, from the tap on a claim to the award window, the badge
// and the request the server saw. Most tests open an activity from the bar, claim, and then
// compare the button, the badge and the countdown with the new state. Several unload the windows
// halfway and open them again, to show that the state is rebuilt from the logic or a new answer
// and not kept in the window. The server's changed answers are queued before that second opening.
struct ActivityGifts : ActivityJourney {
    // Also closes the award window, so that the next step can tap what lies below it.
    void takeAwards(std::string_view one) {
        EXPECT_TRUE(shows(PWN_COMBAT_WIN, one));
        tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    }
    ScrollHandle dayList() { return windows().getWindow(PWN_LOGIN_DAY_AWARD)->scrollView(days::kList); }
    // Offset 0 is the end of the list, since offsets here are measured from the bottom. Reaching
    // it is what makes the list add a page, so the count returned may be larger than before the
    // scroll.
    size_t rowsAfterScrollingToTheEnd() {
        dayList().setOffset({0, 0});
        settle();
        return count(PWN_LOGIN_DAY_AWARD, days::kRow);
    }
};

TEST_F(ActivityGifts, ChestsOpenAndThenCountDown) {
    enterGame();
    openActivity("Chests");
    EXPECT_EQ(badgeOf("Chests"), "3");
    tap(PWN_ACTIVE_BOX, chests::kOpen0);
    takeAwards("*20000");
    // The first chest on the screen is asked for as type 3; the place of the button is not the
    // type.
    EXPECT_EQ(server.last<qk::CReqGetFreeBox>().m_BoxType, 3);
    // Two days less two seconds, which shows that the countdown is running and not just drawn
    // once.
    waitForText(PWN_ACTIVE_BOX, "1d 23:59:58");
    EXPECT_FALSE(isVisible(PWN_ACTIVE_BOX, chests::kOpen0));
    EXPECT_EQ(badgeOf("Chests"), "2");

    tap(PWN_ACTIVE_BOX, chests::kOpen2);
    takeAwards("Great Pill");
    // Skips the wait between the two openings of this chest; the second one is its last.
    fastForward(10min);
    tap(PWN_ACTIVE_BOX, chests::kOpen2);
    takeAwards("Great Pill");
    EXPECT_TRUE(isVisible(PWN_ACTIVE_BOX, chests::kNoneLeft2));
    // With no opening left there is nothing to count down to, so the text gives way to the note.
    EXPECT_FALSE(isVisible(PWN_ACTIVE_BOX, chests::kCountdown2));

    tap(PWN_ACTIVE_BOX, chests::kBack);
    EXPECT_FALSE(isOpen(PWN_ACTIVE_BAR));
    // The windows are dropped so that the next opening builds them anew with the status queued
    // below.
    windows().unloadUnusedAndObscureWindows();
    server.answerNext(qk::CAnsGetFreeBStatus{.m_CBLastTimes = 12});
    openActivity("Chests");
    // The answer says 12, but the logic is expected to report 9.
    EXPECT_EQ(logic<GameLogic_Active>().getActiveBoxRemainCnt(2), 9);
    tap(PWN_ACTIVE_BOX, chests::kOpen1);
    takeAwards("Fine Stone");
}

TEST_F(ActivityGifts, TheMealIsServedAgainWhenItsTimeHasCome) {
    enterGame();
    openActivity("Meal");
    EXPECT_EQ(badgeOf("Meal"), "1");
    tap(PWN_JIAOHUAJI, meal::kClaim);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "50"));
    EXPECT_EQ(badgeOf("Meal"), "");
    EXPECT_FALSE(isVisible(PWN_JIAOHUAJI, meal::kClaim));
    // The next meal is six hours away; three seconds of them have passed.
    waitForText(PWN_JIAOHUAJI, "05:59:57");

    leaveAndUnload();
    // Five seconds remain, so the claim is hidden at first and must appear by itself when the
    // countdown ends, with the window left open.
    server.answerNext(qk::CAnsGetChikenStatus{.m_ToStartTime = 5});
    openActivity("Meal");
    EXPECT_FALSE(isVisible(PWN_JIAOHUAJI, meal::kClaim));
    waitForText(PWN_JIAOHUAJI, "00:00:00");
    EXPECT_TRUE(isVisible(PWN_JIAOHUAJI, meal::kClaim));
}

TEST_F(ActivityGifts, ANewLoginDayCanBeClaimedWithoutARestart) {
    server.makeVeteran();
    enterGame();
    openActivity("Login Days");
    EXPECT_EQ(badgeOf("Login Days"), "2");
    tap(PWN_LOGIN_DAY_AWARD, days::kClaim, inRowOf("*3000"));
    takeAwards("*3000");
    EXPECT_TRUE(isVisible(PWN_LOGIN_DAY_AWARD, days::kClaimed, inRowOf("*3000")));
    EXPECT_TRUE(isVisible(PWN_LOGIN_DAY_AWARD, days::kNotReached, inRowOf("*4000")));
    EXPECT_EQ(badgeOf("Login Days"), "1");

    leaveAndUnload();
    const qk::MsgLoginDayAwardItem fourth{.DayCount = 4, .Award = {award::silver(4000)}};
    // A new day has come within the same session: the total rises to 4, and the row that was out
    // of reach above must now offer its claim.
    server.answerNext(qk::CAnsLoginDayAwardInfo{.m_LoginDayTotal = 4, .m_CfgAward = {fourth}});
    openActivity("Login Days");
    EXPECT_TRUE(isVisible(PWN_LOGIN_DAY_AWARD, days::kClaim, inRowOf("*4000")));
}

TEST_F(ActivityGifts, TheLoginDaysGrowByAPageAtTheirEnd) {
    enterGame();
    openActivity("Login Days");
    // A page is added no sooner than about a second after the last one, so this wait lets the
    // first scroll count.
    pass(1100ms);
    EXPECT_EQ(count(PWN_LOGIN_DAY_AWARD, days::kRow), 20u);
    const float firstPage = dayList().scrolledSize().height;
    EXPECT_EQ(rowsAfterScrollingToTheEnd(), 40u);
    // The new page is put in below, so the view must move up by the height of the first page to
    // keep the same rows in sight. With two pages of height h, that is offset -h.
    EXPECT_NEAR(dayList().offset().y, -firstPage, 0.1f);
    picture(PWN_LOGIN_DAY_AWARD, "second-page");
    // The scroll follows the second page at once, so no rows are added.
    EXPECT_EQ(rowsAfterScrollingToTheEnd(), 40u) << "too soon";
    pass(1100ms);
    // The last page is a short one: 20 + 20 + 5 rows.
    EXPECT_EQ(rowsAfterScrollingToTheEnd(), 45u);
}

TEST_F(ActivityGifts, LevelAwardsAreClaimedUpToTheRolesLevel) {
    server.makeVeteran();
    enterGame();
    openActivity("Levels");
    EXPECT_EQ(badgeOf("Levels"), "6");
    EXPECT_TRUE(isVisible(PWN_LEVEL_AWARD, levels::kNotReached, inRowOf("*35000")));
    // The claim below is made in a window built a second time, after the badge was first counted.
    leaveAndUnload();

    openActivity("Levels");
    const int gold = hero().getGold();
    tap(PWN_LEVEL_AWARD, levels::kClaim, inRowOf("*30000"));
    takeAwards("*30000");
    // The row also gives 240 gold, which the text checked above does not show but the role must
    // receive.
    EXPECT_EQ(hero().getGold(), gold + 240);
    EXPECT_EQ(badgeOf("Levels"), "5");
    // The argument is 316, more than one byte holds; its low eight bits are 60.
    EXPECT_TRUE(logic<GameLogic_Active>().isLevelAwardApplied(256 + 60));
    // Offset 0 is the end of the list, where the highest level stands.
    windows().getWindow(PWN_LEVEL_AWARD)->scrollView(levels::kList).setOffset({0, 0});
    settle();
    picture(PWN_LEVEL_AWARD, "highest");
}

// Each claim answered long after the tap, on a live link: the player waits in sight, and then gets what the
// server gave, and the claim leaves the offer and the badge.
TEST_F(ActivityGifts, AClaimAnsweredLateIsTakenAsTheServerGaveIt) {
    // One row for each activity: how to claim, which request that sends, and whether the offer is
    // still on screen afterwards.
    struct LateClaim {
        std::string_view activity;
        qk::MsgId id;
        std::function<void()> claim;
        std::function<bool()> stillOffered;
    };
    server.makeVeteran();
    // Twelve different eggs, one of each consecutive number, so that the egg exchange has
    // something to take. They are given before the login, which brings them to the client.
    for (int slot = 0; slot < 12; ++slot)
        server.player().gain(award::goods(item::kFirstChristmasEgg + slot, 1));
    const std::vector<LateClaim> claims{
        {"Chests", qk::CReqGetFreeBox::kId, [&] { tap(PWN_ACTIVE_BOX, chests::kOpen0); },
         [&] { return isVisible(PWN_ACTIVE_BOX, chests::kOpen0); }},
        {"Meal", qk::CReqGetChickenAward::kId, [&] { tap(PWN_JIAOHUAJI, meal::kClaim); },
         [&] { return isVisible(PWN_JIAOHUAJI, meal::kClaim); }},
        {"Login Days", qk::CReqLoginDayAwardApply::kId,
         [&] { tap(PWN_LOGIN_DAY_AWARD, days::kClaim, inRowOf("*3000")); },
         [&] { return isVisible(PWN_LOGIN_DAY_AWARD, days::kClaim, inRowOf("*3000")); }},
        {"Levels", qk::CReqLevelAwardApply::kId,
         [&] { tap(PWN_LEVEL_AWARD, levels::kClaim, inRowOf("*30000")); },
         [&] { return isVisible(PWN_LEVEL_AWARD, levels::kClaim, inRowOf("*30000")); }},
        {"Champions", qk::CReqGetArenaRankActiveAward::kId,
         [&] { tap(PWN_ATHLETICS_SORT, tags::athleticssort::kGetAward); },
         [&] { return !isVisible(PWN_ATHLETICS_SORT, tags::athleticssort::kTaken); }},
        {"Rebate", qk::CReqMommonGetAward::kId,
         [&] {
             // Packets are numbered from 0, so this is the seventh.
             tap(PWN_KICKBACK, tags::kickback::kFirst + 6);
             pass(1s);  // the packet opens first
         },
         [] { return false; }},
        {"Eggs", qk::CReqEggExchange::kId,
         [&] {
             // The exchange asks for consent first, and its request leaves after the second tap.
             tap(PWN_ACTIVE_EGG, tags::activeegg::kExchange);
             tapText(PWN_MSG_BOX, "Exchange");
         },
         [&] { return isVisible(PWN_ACTIVE_EGG, tags::activeegg::kBadge1); }},
    };
    enterGame();
    for (const LateClaim& row : claims) {
        SCOPED_TRACE(row.activity);
        openActivity(row.activity);
        const std::string badge = badgeOf(row.activity);
        // Some of these requests may have been sent before, so the check below looks for one more
        // and not for a total of 1.
        const int asked = server.count(row.id);
        // Set after the activity is open, so that the delay falls on the claim.
        server.delayNext(row.id, 12'000);
        row.claim();
        EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
        waitClosed(PWN_LOADING, 30s);
        // Some activities show the award in a window, others in a tip; either will do.
        waitUntil("the award is shown", [&] { return isOpen(PWN_COMBAT_WIN) || isOpen(PWN_MSG_TIP); });
        if (isOpen(PWN_COMBAT_WIN)) tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
        // Both are cleared away, so that they neither cover the next activity nor pass for its
        // award.
        windows().closeWindow(PWN_MSG_TIP);
        settle();
        EXPECT_EQ(server.count(row.id), asked + 1);
        EXPECT_FALSE(row.stillOffered());
        EXPECT_NE(badgeOf(row.activity), badge);
    }
}

TEST_F(ActivityGifts, TasksAreListedByStatusAndClaimed) {
    enterGame();
    // This window is opened directly and not through the bar, so its list has to be requested by
    // hand below.
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_ACTIVE);
    logic<GameLogic_Active>().sendActiveListReq();
    settle();
    EXPECT_THAT(texts(PWN_ACTIVE, tags::active::kDescription),
                ElementsAre("Once a day.", "Progress: 10 of 10", "Wins so far: 4", "Progress: 12 of 20",
                            "Prize: 100 gold", "Days in a row: 6"));
    EXPECT_TRUE(shows(PWN_ACTIVE, "Under way", inRowOf("Pathfinder")));
    EXPECT_TRUE(shows(PWN_ACTIVE, "Not joined", inRowOf("Patron")));
    waitForText(PWN_ACTIVE, "Ends in\n01:02:03");

    tap(PWN_ACTIVE, tags::active::kClaim, inRowOf("Morning Tea"));
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Energy +20, stamina +1"));
    EXPECT_TRUE(shows(PWN_ACTIVE, "Claimed", inRowOf("Morning Tea")));
    // The first request was made above by hand; the second follows the claim, to refresh the list.
    EXPECT_EQ(server.count(qk::kMsgGetActiveInfo), 2);

    // With goods among the awards, the award window opens where the earlier claim gave a tip.
    server.answerNext(qk::CAnsGetActiveAward{.m_Awards = {award::goods(3006)}});
    tap(PWN_ACTIVE, tags::active::kClaim, inRowOf("Sparring"));
    EXPECT_TRUE(shows(PWN_AWARD_ITEM, "Raw Jade"));
}

TEST_F(ActivityGifts, AGiftCodeIsCheckedRedeemedOnceAndNeverLogged) {
    const auto paste = [this](const char* copied) {
        // Sets what the phone's clipboard will return, then taps the button that reads it.
        client.host().java().defineAnswer("com/qorvex/helper/GameUtil", "getSystemClipText", copied);
        tap(PWN_ACTIVE_CODE, code::kPaste);
    };
    enterGame();
    tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kSettings);
    tap(PWN_SYSTEM_SET, tags::systemset::kGiftCode);
    typeInto(PWN_ACTIVE_CODE, code::kCode, "12345678901");
    // A letter is no digit, so eleven digits and an x still fall one short.
    type("x");
    // A word on what the player typed or copied comes again at each tap.
    for (int tap = 0; tap < 2; ++tap) {
        // The loop's counter hides the method of the same name, hence this->.
        this->tap(PWN_ACTIVE_CODE, code::kOk);
        EXPECT_TRUE(shows(PWN_MSG_TIP, "A code has 12 digits.")) << tap;
        windows().closeWindow(PWN_MSG_TIP);
        paste("");
        EXPECT_TRUE(shows(PWN_MSG_TIP, "no code to paste")) << tap;
        windows().closeWindow(PWN_MSG_TIP);
    }
    EXPECT_EQ(server.count(qk::kMsgActivationCodeExchange), 0);

    typeInto(PWN_ACTIVE_CODE, code::kCode, "123456789012");
    // A thirteenth digit is not taken in: the request below carries the first twelve.
    type("3");
    // This text has spaces between its digits and leaves the typed code as it was.
    paste("8888 0000 1111");
    tap(PWN_ACTIVE_CODE, code::kOk);
    EXPECT_EQ(server.last<qk::CReqActivationCodeExchange>().m_Code.view(), "123456789012");
    EXPECT_EQ(text(PWN_ACTIVE_CODE, code::kMessage), "There is no such gift code.");

    // Sixteen digits are pasted and replace the refused code, as the gift that follows shows.
    paste("8888000011112222");
    tap(PWN_ACTIVE_CODE, code::kOk);
    takeAwards("*88");
    EXPECT_EQ(text(PWN_ACTIVE_CODE, code::kMessage), "The gift is yours.");
    tap(PWN_ACTIVE_CODE, code::kOk);
    EXPECT_EQ(text(PWN_ACTIVE_CODE, code::kMessage), "This gift code has been used.");
    // Looks for the first twelve digits of the pasted text, the length a code has.
    EXPECT_FALSE(logged("888800001111"));
    tap(PWN_ACTIVE_CODE, code::kCancel);
    EXPECT_FALSE(isOpen(PWN_ACTIVE_CODE));
}

}  // namespace
