// Scratch cards, the eggs, and the festival's extra experience.

#include "tags/activity_festivals.h"

#include "engine/image/image.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/activity/egg_logic.h"
#include "gamemain/logic/activity/scratch_logic.h"
#include "gamemain/ui/game_window.h"
#include "netpackets/messages/egg.h"
#include "netpackets/messages/lottery.h"
#include "netpackets/messages/mission.h"
#include "netpackets/messages/player_status.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tests/support/activity_journey.h"

namespace award = sandbox::award;

namespace {

namespace card = tags::guaguale;
namespace eggs = tags::activeegg;

// Plays the scratch cards, the egg exchange and the festival bonus through their windows, with
// late, lost, repeated and refused answers mixed in. A card is nine cells, each asked for from the
// server on its own, so the number of requests tells how much was really scratched. The helpers
// rely on that order: openCard, then rubbing, then taking the winnings, which resets the card for
// the next one.
struct ActivityScratch : ActivityJourney {
    void openCard() {
        openActivity("Scratch");
        tap(PWN_ACTIVE_GUAGUALE, tags::activeguaguale::kPlay);
    }
    void rubFirstCell() { drag(PWN_GUAGUALE, card::kFace1, {40, 0}); }
    // The cells lie three to a row, so one long stroke from cells 1, 4 and 7 crosses each row. A
    // full card therefore makes nine requests.
    void rubAll() {
        for (const int first : {card::kFace1, card::kFace4, card::kFace7})
            drag(PWN_GUAGUALE, first, {380, 0});
    }
    void takeWinnings() {
        waitFor(PWN_COMBAT_WIN);
        tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    }
    int scratches() const { return server.count(qk::kMsgScratchGetCardInfo); }
};

TEST_F(ActivityScratch, TwoCardsAreFreeAndTheThirdAsksFirst) {
    enterGame();
    openCard();
    rubAll();
    EXPECT_EQ(scratches(), 9);
    pass(2100ms);
    EXPECT_TRUE(isVisible(PWN_GUAGUALE, card::kWallet));
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN));
    picture(PWN_GUAGUALE, "winning");
    takeWinnings();
    EXPECT_EQ(badgeOf("Scratch"), "1");
    EXPECT_FALSE(isVisible(PWN_GUAGUALE, card::kWallet));

    leaveAndUnload();
    openCard();
    rubAll();
    waitForText(PWN_GUAGUALE, "Better luck next time");
    pass(500ms);
    picture(PWN_GUAGUALE, "losing");
    EXPECT_EQ(badgeOf("Scratch"), "");
    EXPECT_TRUE(isVisible(PWN_GUAGUALE, card::kPrice));

    // The third card costs 20 gold. The request count is still 18, two cards of nine, while the
    // question is open, so nothing is bought before the player agrees. After that the cell has to
    // be rubbed once more, and the gold shown is down by 20.
    const int gold = hero().getGold();
    rubFirstCell();
    EXPECT_TRUE(shows(PWN_MSG_BOX, "for 20 gold"));
    EXPECT_EQ(scratches(), 18);
    tap(PWN_MSG_BOX, tags::msgbox::kNoPromptOk);
    rubFirstCell();
    EXPECT_EQ(text(PWN_GUAGUALE, card::kGold), std::to_string(gold - 20));
    tap(PWN_GUAGUALE, card::kClose);
    EXPECT_EQ(text(PWN_ACTIVE_GUAGUALE, tags::activeguaguale::kFreeCards), "0");
}

TEST_F(ActivityScratch, AnAnswerRepeatedAfterTheResetLeavesTheNextCardAndTheListLeavesItInFront) {
    enterGame();
    openCard();
    rubAll();
    takeWinnings();
    waitUntil("the card is reset",
              [] { return !logic<GameLogic_GuaGuaLe>().getGuaGuaLeInfo().isRevealed(); });
    qk::CAnsScratchGetCardInfo repeated;
    // Positions on the wire start at 1, hence i + 1. The message covers the whole old card, and
    // applied to the new one it would leave no cell to rub: the tenth request below could not go
    // out.
    for (uint8_t i = 0; i < 9; ++i) repeated.m_CardInfo.AddOneItem({.m_Pos = uint8_t(i + 1), .m_HeroID = 29});
    server.push(repeated);
    settle();
    rubFirstCell();
    EXPECT_EQ(scratches(), 10) << "the repeat marked the new card as scratched";

    // The activity list comes while the player scratches.
    activities().sendAllActivesReq(false);
    settle();
    EXPECT_TRUE(isOpen(PWN_GUAGUALE));
    tap(PWN_GUAGUALE, card::kClose);
    EXPECT_FALSE(isOpen(PWN_GUAGUALE));
}

TEST_F(ActivityScratch, AFinishedCardsAnswersDoNotFinishTheNext) {
    enterGame();
    openCard();
    const auto& card = logic<GameLogic_GuaGuaLe>().getGuaGuaLeInfo();
    rubAll();
    takeWinnings();
    waitUntil("the card is reset", [&] { return !card.isRevealed(); });

    // A relay brings the first card's last answer again while the next card's first cell waits.
    server.delayNext(qk::kMsgScratchGetCardInfo, 12'000);
    // The cell's own answer is 12 s away when the pushed copy arrives for the same position. The
    // copy carries an award, which belongs to a finished card, so taking it would end a card with
    // one cell rubbed.
    rubFirstCell();
    server.push(qk::CAnsScratchGetCardInfo{.m_CardInfo = {{.m_Pos = 1, .m_HeroID = 29}},
                                           .m_Awards = {award::gold(5)}});
    settle();
    EXPECT_TRUE(card.awards.empty());
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN));
    pass(13s);
    settle();
    EXPECT_TRUE(card.cells[0].isRevealed());
    EXPECT_TRUE(card.awards.empty());

    // A cell of this card answered after the server went on to the next, which the player found on his
    // return.
    server.ignoreNext(qk::kMsgScratchGetCardInfo);
    drag(PWN_GUAGUALE, card::kFace2, {40, 0});
    tap(PWN_GUAGUALE, card::kClose);
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    // Nine blank cells and one free card are how the server describes a card not yet begun. After
    // this the client must drop the old card's state, and the late answer for position 2 with its
    // award must not touch the new one.
    server.answerNext(
        qk::CAnsScratchGetInfo{.m_CurInfo = {{}, {}, {}, {}, {}, {}, {}, {}, {}}, .m_LastFreeTimes = 1});
    openActivity("Scratch");
    settle();
    EXPECT_FALSE(card.cells[0].isRevealed()) << "the next card";
    server.push(qk::CAnsScratchGetCardInfo{.m_CardInfo = {{.m_Pos = 2, .m_HeroID = 29}},
                                           .m_Awards = {award::gold(5)}});
    settle();
    EXPECT_FALSE(card.cells[1].isRevealed());
    EXPECT_TRUE(card.awards.empty());
}

TEST_F(ActivityScratch, TheCommonestHeroIsMarkedAndEachShowsItsGold) {
    // Hero 31 stands at the indices 1, 2, 3 and 8, four times, against three for 29 and one each
    // for 33 and 2. So exactly those four cells are highlighted. Cell 1 holds hero 29 and shows 10
    // gold, while cell 8 holds hero 2 and shows none.
    constexpr int kHeroes[] = {29, 31, 31, 31, 33, 29, 29, 2, 31};
    qk::CAnsScratchGetCardInfo answer{.m_Awards = {award::gold(5)}};
    for (uint8_t i = 0; i < 9; ++i)
        answer.m_CardInfo.AddOneItem({.m_Pos = uint8_t(i + 1), .m_HeroID = kHeroes[i]});
    enterGame();
    openCard();
    server.answerNext(answer);
    rubFirstCell();
    pass(1100ms);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(isVisible(PWN_GUAGUALE, card::kHighlight1 + 1000 * i), kHeroes[i] == 31) << i;
    EXPECT_EQ(text(PWN_GUAGUALE, card::kGold1), "10");
    EXPECT_EQ(text(PWN_GUAGUALE, card::kGold8), "");
}

TEST_F(ActivityScratch, ACellWhoseRequestFailedCanBeScratchedAgain) {
    enterGame();
    openCard();
    // The lost answer leaves its request open even after the card is closed and opened again, so
    // the second rub sends nothing and the count stays at 1.
    server.ignoreNext(qk::kMsgScratchGetCardInfo);
    rubFirstCell();
    EXPECT_EQ(scratches(), 1);
    tap(PWN_GUAGUALE, card::kClose);
    tap(PWN_ACTIVE_GUAGUALE, tags::activeguaguale::kPlay);
    // The next cell waits for the answer to the last, with the way out of a link that lost it.
    rubFirstCell();
    EXPECT_EQ(scratches(), 1);
    takeTheWayOut();
    openCard();

    // One stroke can cross a cell more than once. After the refusal the same drag must not send
    // again, so the cell's cover has to be back in place.
    server.refuseNext(qk::kMsgScratchGetCardInfo, sandbox::kNotYet);
    rubFirstCell();
    EXPECT_TRUE(isOpen(PWN_MSG_TIP));
    EXPECT_TRUE(isVisible(PWN_GUAGUALE, card::kHolder1)) << "the drag went on after the refusal";
}

TEST_F(ActivityScratch, LeavingInTheMiddleOfAWinDoesNotBlockTheNextCard) {
    enterGame();
    openCard();
    rubAll();
    // Leaves while the win is still being shown. The new card must not inherit it: the first cell
    // is covered until rubbed, no wallet appears after three seconds, and one free card is left.
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    openCard();
    rubFirstCell();
    pass(3s);
    EXPECT_TRUE(isVisible(PWN_GUAGUALE, card::kHolder1));
    EXPECT_FALSE(isVisible(PWN_GUAGUALE, card::kWallet));
    EXPECT_EQ(text(PWN_GUAGUALE, card::kFreeCards), "1");
}

struct ActivityFestivals : ActivityJourney {
    /// How much darker than the panel around it the left edge of an egg's place is drawn; the place is the
    /// picture just before its button, which shows once the player has one.
    int frameContrast(int eggTag) {
        const engine::Node* button = windows().getWindow(PWN_ACTIVE_EGG)->node(eggTag).get();
        const auto& siblings = button->parent()->children();
        const auto self =
            std::ranges::find_if(siblings, [&](const engine::NodePtr& each) { return each.get() == button; });
        const engine::Node& place = **std::prev(self);
        const engine::Rect box = place.worldBoundingBox();
        const std::optional<engine::Image> screen = client.screenshot();
        // Without a screenshot the contrast is 0, which fails the caller's check for more than 40
        // instead of passing unseen.
        if (!screen) return 0;
        const auto brightness = [&screen](float x, float y) {
            const int channels = screen->hasAlpha() ? 4 : 3;
            // Node coordinates count upwards from the bottom and the image's rows downwards from
            // the top, so y is turned over: y = 0 reads the row height - 1. Rows are width pixels
            // long, with 3 or 4 channels each, and alpha is left out of the sum.
            const size_t at = (static_cast<size_t>(screen->height - 1 - static_cast<int>(y)) * screen->width +
                               static_cast<size_t>(x)) *
                              channels;
            return screen->pixels[at] + screen->pixels[at + 1] + screen->pixels[at + 2];
        };
        const float middle = box.minY() + box.size.height / 2;
        // Compares a point 6 units outside the left edge with one 3 units inside it, at half
        // height. Dividing by 3 turns the difference of the sums into an average per channel,
        // positive when the edge is the darker one.
        return (brightness(box.minX() - 6, middle) - brightness(box.minX() + 3, middle)) / 3;
    }
};

TEST_F(ActivityFestivals, AllCompleteSetsOfEggsAreExchangedAtOnce) {
    // The first twelve kinds get 2, 3 or 4 pieces in turn, and the smallest number decides: two
    // complete sets. In the second twelve the slots 0, 5 and 10 get nothing, so that set is
    // incomplete. Slot 0 is the hidden kEgg12 below, and slot 1, with one piece, the visible
    // kEgg13.
    for (int slot = 0; slot < 12; ++slot) {
        server.player().gain(award::goods(item::kFirstChristmasEgg + slot, 2 + slot % 3));
        if (slot % 5 != 0) server.player().gain(award::goods(item::kLastChristmasEgg + 1 + slot, slot));
    }
    enterGame();
    openActivity("Eggs");
    EXPECT_EQ(text(PWN_ACTIVE_EGG, eggs::kPeriod), "From 2024-05-08 to 2024-05-22");
    EXPECT_EQ(badgeOf("Eggs"), "1");
    tap(PWN_ACTIVE_EGG, eggs::kTab2);
    EXPECT_FALSE(isVisible(PWN_ACTIVE_EGG, eggs::kEgg12));
    EXPECT_TRUE(isVisible(PWN_ACTIVE_EGG, eggs::kEgg13));
    picture(PWN_ACTIVE_EGG, "lamps");
    EXPECT_GT(frameContrast(eggs::kEgg12), 40) << "an unowned lamp has a frame";
    tap(PWN_ACTIVE_EGG, eggs::kExchange);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "one of each"));

    leaveAndUnload();
    openActivity("Eggs");
    EXPECT_EQ(text(PWN_ACTIVE_EGG, eggs::kSets1), "2");
    tap(PWN_ACTIVE_EGG, eggs::kExchange);
    tapText(PWN_MSG_BOX, "Exchange");
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "*120"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_FALSE(isVisible(PWN_ACTIVE_EGG, eggs::kBadge1));
    EXPECT_EQ(badgeOf("Eggs"), "");

    // A list wanted again while one for it is on its way (after an exchange, at the opening) goes out once,
    // after that one's answer; one for the other tab goes out beside.
    server.forgetRequests();
    server.delayNext(qk::kMsgEggGetCurHaveList, 2000);
    // Of the three requests for the first list one goes out and the other two become a single one
    // behind it. With the one for the other list that makes 2 after a second, and 3 once the delay
    // of two seconds is over.
    for (const EggList list : {EGG_LIST_CHRISTMAS, EGG_LIST_CHRISTMAS, EGG_LIST_CHRISTMAS, EGG_LIST_NEW_YEAR})
        logic<GameLogic_ActiveEgg>().sendGetEggListReq(list);
    pass(1s);
    EXPECT_EQ(server.count(qk::kMsgEggGetCurHaveList), 2);
    pass(2s);
    EXPECT_EQ(server.count(qk::kMsgEggGetCurHaveList), 3);
}

// A tab tapped while its list is on its way, and the screen has asked for it again behind that one (after an
// exchange, at the opening): the player sees that he waits, and the list's answer shows the tab.
TEST_F(ActivityFestivals, ATabTappedWhileItsListIsLateShowsThatThePlayerWaits) {
    // This is slot 1 of the second tab, the one that kEgg13 shows, so that egg becoming visible
    // proves that the tab has changed.
    server.player().gain(award::goods(item::kLastChristmasEgg + 2, 1));
    enterGame();
    openActivity("Eggs");
    EXPECT_FALSE(isVisible(PWN_ACTIVE_EGG, eggs::kEgg13));

    server.delayNext(qk::kMsgEggGetCurHaveList, 4000);
    // The first call sends the delayed request and the second waits behind it. The tap then finds
    // both states at once, and it has to bring up the loading window although it sends nothing new
    // itself.
    logic<GameLogic_ActiveEgg>().sendGetEggListReq(EGG_LIST_NEW_YEAR);
    logic<GameLogic_ActiveEgg>().sendGetEggListReq(EGG_LIST_NEW_YEAR);
    pass(100ms);
    ASSERT_FALSE(isOpen(PWN_LOADING)) << "nobody waits for a refresh by itself";
    tap(PWN_ACTIVE_EGG, eggs::kTab2);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    waitClosed(PWN_LOADING, 10s);
    EXPECT_TRUE(isVisible(PWN_ACTIVE_EGG, eggs::kEgg13));
}

TEST_F(ActivityFestivals, ExtraExperienceIsToldOneTipAtATimeWhenNothingIsInTheWay) {
    server.makeVeteran();
    enterGame();
    openActivity("Festival");
    leaveAndUnload();
    openActivity("Festival");
    server.forgetRequests();
    tap(PWN_ACTIVE_DOUBLE_ONE, tags::active_double_one::kJoin);
    EXPECT_FALSE(isOpen(PWN_ACTIVE_DOUBLE_ONE) || isOpen(PWN_ACTIVE_BAR));
    EXPECT_EQ(server.count(qk::CReqGetTaskCurMinInfo::kId), 1);
    ++server.player().story.scenario;
    waitForText(PWN_MSG_TIP, "Festival bonus: 11");
    waitClosed(PWN_MSG_TIP);

    // An open award window is what stands in the way here. The pushes arrive while it is open and
    // none may show a tip. Once it closes they follow one at a time, 300 first, and the one with
    // the param 100 is worded as the great bonus.
    windows().openWindow(PWN_AWARD_ITEM, 3006);
    for (const auto& [param, exp] : {std::pair{11, 300}, {5, 400}, {100, 500}})
        server.push(qk::CExtraExpGetPush{.m_Param = param, .m_Exp = exp});
    pass(1s);
    EXPECT_FALSE(isOpen(PWN_MSG_TIP));
    windows().closeWindow(PWN_AWARD_ITEM);
    pass(1s);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Festival bonus: 300"));
    waitForText(PWN_MSG_TIP, "Great festival bonus: 500", 2s);
}

}  // namespace
