/*
 * Plays the client against a scripted server and reads the outcome from the nodes of the open
 * windows: the home page, its bars, the boxes over them, the message ticker and the story's bars.
 * A test usually fills in server.player(), enters at a level, acts through taps or drags, and lets
 * time pass before it reads texts, positions or scales. Changes reach the client in two ways:
 * fields written to the server's player show up after settle(), while values set on hero() are
 * local, so an open window needs updateWindow() before it shows them. Time advances through
 * pass(), settle() and the waits, so the order of these calls is part of what is tested.
 */
#include "tags/home.h"

#include <algorithm>

#include "engine/scene/color_layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/window_groups.h"
#include "gamemain/windows/home/ticker.h"
#include "netpackets/messages/player_status.h"
#include "tests/support/journey.h"
#include "tests/support/on_screen.h"

namespace {

using testing::IsEmpty;
namespace page = tags::homepage;
namespace top = tags::maintopbar;
namespace bottom = tags::mainbottom;
namespace state = tags::hero_state;

struct Home : Journey {
    // The level has to be set before enterGame(), because the login is what brings it to the
    // client. Waiting for the home page lets a test tap its nodes at once.
    void enterAtLevel(int level) {
        server.player().level = level;
        enterGame();
        waitFor(PWN_HOME_PAGE);
    }

    // Waits until the tip has gone, so that the next expectation can't be met by the words of the
    // previous one.
    void expectTip(std::string_view words) {
        EXPECT_TRUE(shows(PWN_MSG_TIP, words)) << words;
        waitClosed(PWN_MSG_TIP);
    }

    /// Whether the window was opened, or asked for in vain because it has no screen.
    bool wasOpened(WindowId id) { return isOpen(id) || logged("not exist wnd:" + std::to_string(id)); }

    // The slot's frame must already have a child, since front() of an empty list is undefined. A
    // first child of another type makes the reference cast throw std::bad_cast, which fails the
    // test.
    CardButton& cardIn(int frameTag) {
        return dynamic_cast<CardButton&>(*node(PWN_HOME_PAGE, frameTag).children().front());
    }
    // Lets 200 ms pass before it reads the scale, so that a menu that is opening or closing can
    // finish. Each call therefore moves the clock on.
    float menuScale() {
        pass(200ms);
        return windows().getWindow(PWN_MAIN_TOP_BAR)->node(top::kMenu).get()->scaleX();
    }
    // Compares the two positions exactly, so the marker has to be at rest under the tab when this
    // is called.
    bool markerIsUnder(int tab) {
        return node(PWN_MAIN_BOTTOM, bottom::kMarker).position().x == node(PWN_MAIN_BOTTOM, tab).position().x;
    }
};

// Tells nodes that put something on the screen from mere containers. A drawable type that derives
// from none of these has to be added here, or the search for covering nodes overlooks it.
bool draws(const engine::Node& node) {
    return dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::Label*>(&node) ||
           dynamic_cast<const engine::NineSlice*>(&node) || dynamic_cast<const engine::ColorLayer*>(&node) ||
           dynamic_cast<const engine::ProgressBar*>(&node);
}

/// The tags of what a subtree shows inside the box, as far as its scroll views let it.
void collectDrawnIn(const engine::Node& node, const engine::Rect& box, std::vector<int>& tags) {
    // A hidden or fully transparent node ends the walk here, so its children are left out too.
    if (!node.isVisible() || node.opacity() == 0) return;
    const engine::Rect shown = node.boundingBoxClip(node.worldBoundingBox());
    // An overlap of up to one point doesn't count, so pages that merely touch the box pass. With a
    // box that begins at x = 100, a node ending at 101 is outside and one ending at 102 is inside.
    const bool overlaps = shown.minX() < box.maxX() - 1 && shown.maxX() > box.minX() + 1 &&
                          shown.minY() < box.maxY() - 1 && shown.maxY() > box.minY() + 1;
    if (draws(node) && overlaps) tags.push_back(node.tag());
    // The children are searched even when the node itself misses the box, as a child may reach
    // beyond its parent.
    for (const engine::NodePtr& child : node.children()) collectDrawnIn(*child, box, tags);
}

TEST_F(Home, EveryFullScreenPageLeavesTheHeroBarInSightAndToItsTaps) {
    // Not pages: the bars, the home page behind everything, and what opens before the bar or closes it.
    constexpr std::array kNotPages{PWN_MAIN_TOP_BAR,    PWN_ACTIVE_BAR,       PWN_MAIN_BACK,
                                   PWN_HOME_PAGE,       PWN_COMBAT_MAP,       PWN_CREATE_ROLE,
                                   PWN_MISSION_DO_NEXT, PWN_MAIN_MISSION_INFO};
    // Boxes in front of a page, which cover the whole screen and take its touches.
    constexpr std::array kBoxes{PWN_TARGET_SLAVE_LIST, PWN_INTENSIFY_RESULT, PWN_CULTIVATE_RESULT,
                                PWN_COMBAT_ORDER, PWN_BOOK_GET_RESULT};
    server.makeVeteran();
    enterGame();
    // Counts the pages that really came up, as several conditions in the loop skip a window
    // without failing.
    size_t checked = 0;
    withoutPictures([&] {
        for (const WindowId id : window_groups::kFullScreens) {
            if (std::ranges::find(kNotPages, id) != kNotPages.end()) continue;
            // Gives each page the same start: no other full-screen window, and the hero bar open
            // beneath it.
            windows().closeAllFullScreenWindow();
            windows().openWindow(PWN_HERO_BAR);
            settle();
            if (!windows().openWindow(id)) continue;
            settle();
            const engine::Node* root = windows().getWindow(id)->root().get();
            // A page that closed itself or the bar while it settled, or that has no root, leaves
            // nothing to compare.
            if (!isOpen(id) || !isOpen(PWN_HERO_BAR) || !root) continue;
            ++checked;
            const NodeHandle bar = windows().getWindow(PWN_HERO_BAR)->root();
            std::vector<int> covering;
            // A page drawn before the bar can't hide it, so the list of covering tags stays empty
            // in that case.
            if (support::drawnAfter(*root, *bar.get()))
                collectDrawnIn(*root, node(PWN_HERO_BAR, tags::mainherobar::kState).worldBoundingBox(),
                               covering);
            // An answered tap opens the hero state, which is closed again so that it doesn't lie
            // over the next page.
            const bool answers = tryTap(PWN_HERO_BAR, tags::mainherobar::kState);
            windows().closeWindow(PWN_HERO_STATE);
            settle();
            // A box may hide the bar as long as it also takes the taps, and may leave the bar in
            // sight and answering. It fails when the bar is covered yet still answers. An ordinary
            // page has to pass both checks.
            if (std::ranges::find(kBoxes, id) != kBoxes.end()) {
                EXPECT_FALSE(answers && !covering.empty()) << "window " << id << " hides a bar that answers";
            } else {
                EXPECT_THAT(covering, IsEmpty()) << "window " << id << " draws over the hero bar";
                EXPECT_TRUE(answers) << "window " << id << " takes the hero bar's taps";
            }
        }
    });
    // Without this floor the test would pass even if no page had opened at all.
    EXPECT_GT(checked, 40U);
}

TEST_F(Home, ShowsTheVeteranAndFollowsTheServersChanges) {
    server.makeVeteran();
    enterGame();
    EXPECT_EQ(text(PWN_HERO_BAR, tags::mainherobar::kName), "Old Master");
    EXPECT_EQ(text(PWN_HERO_BAR, tags::mainherobar::kVip), "VIP 8");
    EXPECT_EQ(cardIn(page::kSlot4).getEquipLev(), server.player().formation[4].card.level);
    EXPECT_FALSE(isVisible(PWN_HOME_PAGE, page::kEntrance));

    server.player().gold = 77;
    server.player().silver = 4321;
    settle();
    EXPECT_EQ(text(PWN_HERO_BAR, tags::mainherobar::kGold), "77");
    EXPECT_EQ(text(PWN_HERO_BAR, tags::mainherobar::kMoney), "4321");

    // Large amounts name the unit that they are counted in.
    const std::pair<int, const char*> amounts[] = {
        {4'998'500, "499×10K"}, {2'100'000'000, "21×100M"}, {99'999'999, "9999×10K"}};
    // The count is cut off, not rounded: 4,998,500 / 10,000 is 499.85 and shows as 499, and
    // 99,999,999 stays at 9999×10K instead of turning into 10000×10K. From 100,000,000 the larger
    // unit takes over, so 2,100,000,000 shows as 21×100M.
    for (const auto& [silver, shown] : amounts) {
        server.player().silver = silver;
        settle();
        EXPECT_EQ(text(PWN_HERO_BAR, tags::mainherobar::kMoney), shown);
    }
    picture(PWN_HERO_BAR, "large-amount");
}

TEST_F(Home, EnteringTheWorldAsksForItInOneOrderAndForTheArenaFromLevelTen) {
    const std::vector<int> before{1039, 1054, 1071, 1058, 1087, 1139, 1193, 1202};
    const std::vector<int> after{1122, 1197, 1157, 1065, 1126, 1206, 1143, 1150, 1184, 1222};
    for (const int level : {9, 10}) {
        SCOPED_TRACE(level);
        // Drops what the previous round asked for, so that the search below finds this login's
        // requests.
        server.forgetRequests();
        enterAtLevel(level);
        std::vector<int> expected = before;
        // The two arena requests belong between the lists, not at the end: 18 ids are expected at
        // level 9 and 20 at level 10.
        if (level >= 10) expected.insert(expected.end(), {1110, 1117});
        expected.insert(expected.end(), after.begin(), after.end());

        const std::vector<int> ids = server.receivedIds();
        const auto first = std::find(ids.begin(), ids.end(), expected.front());
        // Guards the copy below from reading past the end. If the first id was never received, the
        // distance is 0 and the test stops here. From that id on, the requests must follow without
        // a gap, so a stray one in between fails.
        ASSERT_GE(ids.end() - first, std::ssize(expected));
        EXPECT_EQ(std::vector<int>(first, first + std::ssize(expected)), expected);
    }
}

TEST_F(Home, TheHeroBarOpensTheStateWithRecoveryTimes) {
    // Level 2 begins at 60 experience and needs 80 more, so 100 shows as 40/80, a half-filled bar.
    // Health is one short of 200, which gives the recovery time something to count.
    server.player().exp = 100;
    server.player().health = 199;
    enterAtLevel(2);

    tap(PWN_HERO_BAR, tags::mainherobar::kState);

    EXPECT_EQ(text(PWN_HERO_STATE, state::kExperience), "40/80");
    EXPECT_EQ(text(PWN_HERO_STATE, state::kEnergy), "199/200");
    EXPECT_THAT(text(PWN_HERO_STATE, state::kEnergyRecovery), testing::MatchesRegex("[1-9][0-9]* min"));
    EXPECT_FALSE(isVisible(PWN_HERO_STATE, state::kRefillStamina));
    const float halfBar = node(PWN_HERO_STATE, state::kExperienceBar).contentSize().width;

    // 80 experience is 20 of 80, a quarter of the bar and so half of the width measured before.
    server.player().exp = 80;
    settle();
    // The shift needs the 64-bit type, as 2^32 doesn't fit in 32 bits. An amount this large is
    // replaced by a word.
    hero().setMoney(uint64_t{1} << 32);
    windows().updateWindow(PWN_HERO_STATE);
    EXPECT_FLOAT_EQ(node(PWN_HERO_STATE, state::kExperienceBar).contentSize().width, halfBar / 2);
    EXPECT_EQ(text(PWN_HERO_STATE, state::kMoney), "Countless");

    tap(PWN_HERO_STATE, state::kRefillEnergy);
    EXPECT_FALSE(isOpen(PWN_HERO_STATE));
    EXPECT_TRUE(wasOpened(PWN_NEED_HEALTH_TIP));
}

TEST_F(Home, ARoleBeyondTheLevelTableIsMeasuredAgainstTheLastLevel) {
    server.player().exp = 102960 + 40;  // the sample's last level, 100, begins at 102,960
    enterAtLevel(100);
    const PlayerExpTable& levels = PlayerExpTable::instance();
    // The expected text below rests on 100 being the last level of the table, so other sample data
    // stops the test here.
    ASSERT_EQ(levels.getMaxLevel(), 100);
    tap(PWN_HERO_BAR, tags::mainherobar::kState);

    // Level 120 has no row of its own. Progress is still counted from the start of level 100,
    // which leaves the 40 points set above.
    hero().setLevel(120);  // from a server that is ahead of its pack
    windows().updateWindow(PWN_HERO_STATE);
    EXPECT_EQ(text(PWN_HERO_STATE, state::kExperience), "40/" + std::to_string(levels.getNeedExp(100)));
    picture(PWN_HERO_STATE, "beyond-the-table");
}

TEST_F(Home, LockedSlotsAndLevelGatesSayWhatOpensThem) {
    enterAtLevel(5);

    tap(PWN_HOME_PAGE, page::kSlot1);
    expectTip("chapter 2, scenario 2");
    tap(PWN_HOME_PAGE, page::kSlot3);
    expectTip("level 25");
    tap(PWN_HOME_PAGE, page::kPvp);
    expectTip("level 6");
    tap(PWN_MAIN_TOP_BAR, top::kMaster);
    expectTip("level 6");
    tap(PWN_HOME_PAGE, page::kInstances);
    expectTip("not open yet");

    // Changes the level on the client alone. The same button now lets the player through without a
    // refresh of the page, so the gate is judged when it is tapped.
    hero().setLevel(6);
    tap(PWN_HOME_PAGE, page::kPvp);
    EXPECT_TRUE(wasOpened(PWN_PVP_MAIN));
    EXPECT_FALSE(isOpen(PWN_HOME_PAGE));
}

TEST_F(Home, EachLevelUpIsToldAndAJumpTellsWhatEveryLevelOnTheWayOpens) {
    enterAtLevel(14);
    // The gold equals the level, which lets the checks tell whose award a box shows.
    const auto levelUp = [this](int level) {
        server.push(
            qk::CPlayerLevelUp{.m_currLevel = level, .m_awardGold = level, .m_awardMoney = 100 * level});
    };
    const auto shown = [this] {
        waitFor(PWN_LEVELUP_BOX);
        return std::pair{text(PWN_LEVELUP_BOX, tags::levelupbox::kText),
                         text(PWN_LEVELUP_BOX, tags::levelupbox::kGold)};
    };
    const std::string reached = "You have reached level ";

    // Both messages arrive before the first box is confirmed. The second has to wait its turn,
    // neither replacing the first nor getting lost.
    levelUp(15);
    levelUp(16);
    EXPECT_EQ(shown(), std::pair(reached + "15!\r\nYour formation now holds 3 heroes.", std::string("15")));
    tap(PWN_LEVELUP_BOX, tags::levelupbox::kConfirm);
    EXPECT_EQ(shown(), std::pair(reached + "16!", std::string("16")));
    tap(PWN_LEVELUP_BOX, tags::levelupbox::kConfirm);
    EXPECT_FALSE(isOpen(PWN_LEVELUP_BOX));

    // Goes from 16 straight to 26. The fourth place opens at 25, a level that is never announced
    // by itself, so the box has to gather what the skipped levels open.
    levelUp(26);
    EXPECT_EQ(
        shown().first,
        reached + "26!\r\nYour heroes can now learn harder arts.\r\nYour formation now holds 4 heroes.");
    picture(PWN_LEVELUP_BOX, "jump");
    tap(PWN_LEVELUP_BOX, tags::levelupbox::kConfirm);
    EXPECT_FALSE(isOpen(PWN_LEVELUP_BOX));
}

TEST_F(Home, ALevelUpOpensASlotWhichKnowsItsPlaceOnceItIsFilled) {
    enterAtLevel(14);

    // Raises the level through total experience instead of a pushed message, so the level-up
    // follows from the server's own state.
    server.player().exp = PlayerExpTable::instance().getNeedTotalExp(15);
    waitFor(PWN_LEVELUP_BOX);
    EXPECT_EQ(text(PWN_LEVELUP_BOX, tags::levelupbox::kText),
              "You have reached level 15!\r\nYour formation now holds 3 heroes.");
    // While the box is open, the page behind it must not take taps.
    EXPECT_FALSE(tryTap(PWN_HOME_PAGE, page::kArena));
    tap(PWN_LEVELUP_BOX, tags::levelupbox::kConfirm);
    tap(PWN_MAIN_BOTTOM, bottom::kHome);
    // An open but empty slot carries tag 0. Once a card is put in formation[2], the tag becomes 2,
    // the slot's index in the formation.
    EXPECT_EQ(cardIn(page::kSlot2).tag(), 0);

    server.player().formation[2].card = {.id = 23};
    settle();
    tap(PWN_MAIN_BOTTOM, bottom::kHome);
    EXPECT_EQ(cardIn(page::kSlot2).tag(), 2);
    EXPECT_EQ(cardIn(page::kSlot2).getCardStar(), 4);
}

TEST_F(Home, TheImproveMenuOpensAndClosesAndTheStripScrolls) {
    enterAtLevel(10);
    EXPECT_EQ(menuScale(), 0);

    tap(PWN_MAIN_TOP_BAR, top::kImprove);
    EXPECT_EQ(menuScale(), 1);
    picture(PWN_MAIN_TOP_BAR, "menu");
    tap(PWN_MAIN_TOP_BAR, top::kImprove);
    // The closing menu may stop just short of zero, hence the tolerance, whereas a menu that was
    // never opened is exactly 0.
    EXPECT_LT(menuScale(), 0.01);

    tap(PWN_MAIN_TOP_BAR, top::kImprove);
    // Scrolling the strip also closes the open menu. Reading the scale first gives the scroll its
    // 200 ms to arrive at -120.
    tap(PWN_MAIN_TOP_BAR, top::kRight);
    EXPECT_EQ(menuScale(), 0);
    EXPECT_EQ(windows().getWindow(PWN_MAIN_TOP_BAR)->scrollView(top::kStrip).offset().x, -120);

    tap(PWN_MAIN_TOP_BAR, top::kSettings);
    EXPECT_TRUE(isOpen(PWN_SYSTEM_SET));
    tap(PWN_MAIN_BOTTOM, bottom::kHome);
    tap(PWN_MAIN_TOP_BAR, top::kImprove);
    tap(PWN_MAIN_TOP_BAR, top::kIntensify);
    EXPECT_TRUE(wasOpened(PWN_INTENSIFY));
}

TEST_F(Home, TheMarkerLiesUnderTheTabWhoseScreenIsOpen) {
    enterAtLevel(10);
    EXPECT_TRUE(markerIsUnder(bottom::kHome));

    tap(PWN_MAIN_BOTTOM, bottom::kStory);
    waitFor(PWN_MISSION_SCENARIO_LIST);
    EXPECT_TRUE(markerIsUnder(bottom::kStory));

    // With no full-screen window left there is no tab to mark, so the marker hides until a tab
    // opens a screen again.
    windows().closeAllFullScreenWindow();
    EXPECT_FALSE(isVisible(PWN_MAIN_BOTTOM, bottom::kMarker));
    tap(PWN_MAIN_BOTTOM, bottom::kHome);
    EXPECT_TRUE(markerIsUnder(bottom::kHome));
    EXPECT_TRUE(isOpen(PWN_MAIN_TOP_BAR));
}

TEST_F(Home, TheStoryTabWaitsOnThePageThatItWasTappedOn) {
    skipGallery();
    enterAtLevel(10);
    // Has to be set before the tap that sends the request. The answer takes 3 s, so the checks
    // after 1 s fall in the middle of the wait.
    server.delayNext(qk::kMsgGetTaskCurMinInfo, 3000);
    tap(PWN_MAIN_BOTTOM, bottom::kStory);
    pass(1s);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that the story's page is on its way";
    EXPECT_TRUE(isOpen(PWN_HOME_PAGE));
    EXPECT_FALSE(tryTap(PWN_MAIN_BOTTOM, bottom::kHome));
    waitFor(PWN_MISSION_SCENARIO_LIST);
    EXPECT_FALSE(isOpen(PWN_HOME_PAGE));
    EXPECT_FALSE(isOpen(PWN_LOADING));
    EXPECT_TRUE(markerIsUnder(bottom::kStory));

    // An answer that never comes leaves the page and a way out, which leads home.
    tap(PWN_MAIN_BOTTOM, bottom::kShop);
    // Set after the shop has opened and before the story is tapped, so that it is the story's
    // request that goes unanswered.
    server.ignoreNext(qk::kMsgGetTaskCurMinInfo);
    pass(1s);
    tap(PWN_MAIN_BOTTOM, bottom::kStory);
    pass(1s);
    EXPECT_TRUE(isOpen(PWN_SHOP));
    takeTheWayOut();
    EXPECT_TRUE(isOpen(PWN_HOME_PAGE));
    EXPECT_FALSE(isOpen(PWN_MISSION_SCENARIO_LIST));
    EXPECT_TRUE(markerIsUnder(bottom::kHome));
}

TEST_F(Home, TheChatBubbleIsDraggedOrTapped) {
    enterAtLevel(10);
    const engine::Point before = node(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble).position();

    // The bubble follows the finger by exactly the distance dragged, and letting go of it must not
    // count as a tap.
    drag(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble, {200, -20});
    EXPECT_EQ(node(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble).position(),
              (before + engine::Point{200, -20}));
    EXPECT_FALSE(wasOpened(PWN_CHAT));

    tap(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble);
    EXPECT_TRUE(wasOpened(PWN_CHAT));
}

TEST_F(Home, TheTickerShowsAMessageInPiecesOfAtMostFifteenCharactersBetweenWords) {
    enterAtLevel(10);
    auto& ticker = dynamic_cast<GWindowMainBbs&>(*windows().getWindow(PWN_MAIN_BBS));

    // The 16 characters before the line breaks split into 15 and 1. The limit counts characters,
    // not UTF-8 bytes, and leaves out the sender's name in front. The empty line yields no piece.
    ticker.takeMessage(7, "Wen", "一二三四五六七八九十一二三四五六\r\n\r\nWell met");
    // Repeats number 7 and is dropped, which is why the ticker is empty after the third piece.
    ticker.takeMessage(7, "Wen", "The same message again");
    for (const char* piece : {"Wen 一二三四五六七八九十一二三四五", "Wen 六", "Wen Well met", ""}) {
        EXPECT_EQ(text(PWN_MAIN_BBS, tags::mainbbs::kText), piece);
        // A piece stays for about two seconds. The extra 50 ms make sure that the next check sees
        // its successor.
        pass(2050ms);
    }

    // Words stay whole, unless one is longer than a piece.
    ticker.takeMessage(8, "Lu", "The boss wakes at the old gate tonight, unstoppablewarriors");
    for (const char* piece :
         {"Lu The boss wakes", "Lu at the old gate", "Lu tonight,", "Lu unstoppablewarr", "Lu iors", ""}) {
        EXPECT_EQ(text(PWN_MAIN_BBS, tags::mainbbs::kText), piece);
        pass(2050ms);
    }
}

// More text than it can show: it skips what the newest message has overtaken, rather than fall behind.
TEST_F(Home, TheTickerKeepsUpWithTheNewestMessage) {
    enterAtLevel(10);
    auto& ticker = dynamic_cast<GWindowMainBbs&>(*windows().getWindow(PWN_MAIN_BBS));
    // The two-digit number keeps the length equal, so the text always splits into "NN of the",
    // "messages, told" and "in three pieces".
    const auto message = [](int number) {
        return formatText("%02d of the messages, told in three pieces", number);
    };

    // Three pieces take about 6 s but a new message comes every 2 s. Shown in full, 60 messages
    // would need some 360 s, while only 120 s pass here.
    for (int number = 1; number <= 60; ++number) {
        ticker.takeMessage(number, "Wen", message(number));
        pass(2000ms);
    }
    bool newestShown = false;
    // Looks twelve times, half a second apart, so the last message has to turn up within about six
    // seconds of the end. A ticker with a backlog would still be showing older ones.
    for (int step = 0; step < 12 && !newestShown; ++step) {
        newestShown = text(PWN_MAIN_BBS, tags::mainbbs::kText).starts_with("Wen 60 ");
        pass(500ms);
    }
    EXPECT_TRUE(newestShown);
}

TEST_F(Home, TheStorysContinueButtonIsWhereThePlayerIsOnlyWithItsBars) {
    // The bars' layout enables the button as the login loads it: that takes the player nowhere, so that what
    // he asked while the game loaded still opens where he is.
    enterGame();
    // Unloading the window first makes the base windows load its layout anew, as a login does.
    windows().getWindow(PWN_MAIN_MISSION_INFO)->unload();
    windows().loadBaseWindows(2);
    windows().closeWindow(PWN_LOAD);
    EXPECT_FALSE(windows().isOpenWindow(PWN_MISSION_DO_NEXT));
    EXPECT_EQ(std::ranges::count(windows().openPlaces(), PWN_MISSION_DO_NEXT), 0);
    windows().openWindow(PWN_MAIN_MISSION_INFO);
    windows().openWindow(PWN_MISSION_DO_NEXT);
    EXPECT_TRUE(windows().isOpenWindow(PWN_MISSION_DO_NEXT));
    // The button is never closed itself: it stops counting as open because the bars it belongs to
    // are gone.
    windows().closeWindow(PWN_MAIN_MISSION_INFO);
    EXPECT_FALSE(windows().isOpenWindow(PWN_MISSION_DO_NEXT));
}

TEST_F(Home, TheStorysBarsRunOnAndItsBackdropPassesBy) {
    namespace info = tags::mainmissioninfo;
    // 120 experience is 60 into level 2, which needs 80, hence the 75% below.
    server.player().exp = 120;
    server.player().health = 150;
    enterAtLevel(2);
    windows().closeAllFullScreenWindow();
    hero().setMissionPassInfo(1, 1, 4, 1, 2);
    windows().openWindow(PWN_MAIN_BACK, BACKDROP_SCROLL);
    windows().openWindow(PWN_MAIN_MISSION_INFO);
    pass(3s);

    EXPECT_TRUE(shows(PWN_MAIN_MISSION_INFO, "Chapter 1: "));
    EXPECT_EQ(text(PWN_MAIN_MISSION_INFO, info::kChapter), "30%");
    EXPECT_EQ(text(PWN_MAIN_MISSION_INFO, info::kExperience), "75%");
    EXPECT_EQ(text(PWN_MAIN_MISSION_INFO, info::kEnergy), "150/200");
    // 120 frames of 7.2 points: the first copy has left the screen and follows the second.
    EXPECT_NEAR(node(PWN_MAIN_BACK, tags::mainback::kSecond).position().x, -144, 0.1);
    EXPECT_NEAR(node(PWN_MAIN_BACK, tags::mainback::kFirst).position().x, 576, 0.1);

    const engine::Node* track =
        windows().getWindow(PWN_MAIN_MISSION_INFO)->node(info::kChapterBar).parent().get();
    // The bar is found by its place as the last child of the track, so a node added after it would
    // make this cast throw.
    const auto& bar = dynamic_cast<const engine::ProgressBar&>(*track->children().back());
    hero().setMissionPassInfo(1, 1, 2, 1, 0);
    windows().updateWindow(PWN_MAIN_MISSION_INFO);
    pass(450ms);
    // The chapter goes from 30% to 10%, but the bar doesn't shrink. It first runs on towards its
    // full end, past 80 after 450 ms, and then starts over and stops at 10.
    EXPECT_GT(bar.percentage(), 80);
    pass(1s);
    EXPECT_FLOAT_EQ(bar.percentage(), 10);
}

}  // namespace
