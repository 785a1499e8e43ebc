/*
 * Trains a card's inner force step by step, breaks through to the next stage by winning a fight,
 * and passes force from a strong card to a weak one. The tests set levels on the sandbox server's
 * player before openTraining logs in, then compare the screens, the hero and the requests sent. A
 * level is a single number, the stage times 100 plus the step, so 103 is stage 1, step 3. Outcomes
 * are fixed before the tap that needs them, by a prepared answer for a step and by a forced result
 * for a fight.
 */
#include "tags/inner_force.h"

#include "gamemain/logic/quality/inner_force_logic.h"
#include "gamemain/windows/quality/force_inherit.h"
#include "gamemain/windows/quality/force_training.h"
#include "netpackets/messages/inner_force.h"
#include "sandbox/server/combat.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tags/growth.h"
#include "tests/support/journey.h"

namespace {

namespace training = tags::lielixiulin;
namespace passing = tags::lieliinherit;

class InnerForce : public Journey {
protected:
    // The reference member player is bound to the server's record before this body runs, so these
    // values are in place when a test logs in.
    InnerForce() {
        player.level = 20;
        player.silver = 100'000;
        player.formation[0].card.level = 20;
        player.formation[1].card = {.id = 22, .level = 20};
    }

    void openTraining() {
        enterGame();
        // Checked before addScreen, since the window can open only once its screen is registered.
        EXPECT_FALSE(windows().openWindow(PWN_LEILI_XIULIN));
        addScreen<PWN_LEILI_XIULIN, GWindowLeiliXiuLin>();
        addScreen<PWN_LEILI_INHERIT, GWindowLeiliInherit>();
        windows().closeAllFullScreenWindow();
        windows().openWindow(PWN_LEILI_XIULIN);
        settle();
    }
    // Prepares the answer to the next step, 0 for a failure and 1 for a success. The record is
    // that of the first slot as it stands at the call, so even a success leaves the card's level
    // as it was.
    void answerWith(int upResult) {
        server.answerNext(qk::CAnsUpHeroInner{.m_Hero = sandbox::slotRecord(server.content(), player, 0),
                                              .m_UpResult = upResult});
    }
    std::string source() { return text(PWN_LEILI_INHERIT, passing::kSourceForce); }
    std::string target() { return text(PWN_LEILI_INHERIT, passing::kTargetForce); }

    sandbox::Player& player = server.player();
};

TEST_F(InnerForce, AStepFailsOrSucceedsAndPressesAreSpacedOut) {
    player.formation[0].card.innerLevel = 103;
    player.formation[1].card.innerLevel = 900;
    openTraining();
    EXPECT_EQ(text(PWN_LEILI_XIULIN, training::kLevel), "Stage 1, step 3");
    // Lamps are numbered from 0: with three steps done, lamp 2 is the last one lit.
    EXPECT_TRUE(isVisible(PWN_LEILI_XIULIN, training::kLit2));
    EXPECT_FALSE(isVisible(PWN_LEILI_XIULIN, training::kLit3));
    EXPECT_TRUE(shows(PWN_LEILI_XIULIN, "Life 20 (own"));
    EXPECT_TRUE(shows(PWN_LEILI_XIULIN, "Costs 1500 silver"));
    picture(PWN_LEILI_XIULIN, "step");

    answerWith(0);
    tap(PWN_LEILI_XIULIN, training::kTrain);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "faltered"));
    // A second press straight after the first sends nothing, so the count stays at 1. Two seconds
    // later the button is accepted again.
    tap(PWN_LEILI_XIULIN, training::kTrain);
    EXPECT_EQ(server.count(qk::kMsgUpHeroInner), 1U);

    pass(2s);
    answerWith(1);
    tap(PWN_LEILI_XIULIN, training::kTrain);
    pass(300ms);
    picture(PWN_LEILI_XIULIN, "success");
    tap(PWN_LEILI_XIULIN, training::kDismiss);
    EXPECT_FALSE(isVisible(PWN_LEILI_XIULIN, training::kSuccess));

    // A card at stage 1 is too low to give its force away, so the tip names stage 5 instead of the
    // other screen opening.
    tap(PWN_LEILI_XIULIN, training::kInherit);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "stage 5"));
    tap(PWN_LEILI_XIULIN, training::kSlot1);
    EXPECT_TRUE(isVisible(PWN_LEILI_XIULIN, training::kPerfected));
    EXPECT_FALSE(isVisible(PWN_LEILI_XIULIN, training::kTrain));
    tap(PWN_LEILI_XIULIN, training::kSlot4);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "35"));
}

TEST_F(InnerForce, AnAnswerAboutAnotherCardPlaysTheSuccessEffect) {
    openTraining();
    // The answer speaks of slot 1 while slot 0 is selected and was the one trained.
    server.answerNext(qk::CAnsUpHeroInner{
        .m_Index = 1, .m_Hero = sandbox::slotRecord(server.content(), player, 1), .m_UpResult = 1});
    tap(PWN_LEILI_XIULIN, training::kTrain);
    EXPECT_TRUE(isVisible(PWN_LEILI_XIULIN, training::kSuccess));
    EXPECT_FALSE(isOpen(PWN_MSG_TIP)) << "the selected card has no result, which is no failure";
}

TEST_F(InnerForce, ABreakThroughIsFoughtAndTriedAgainAfterADefeat) {
    // Level 10 is step 10 of stage 0, where a fight takes the place of training. Winning it leads
    // to level 100, shown as stage 1, step 0.
    player.formation[1].card.innerLevel = 10;
    openTraining();
    tap(PWN_LEILI_XIULIN, training::kSlot1);
    server.feature<sandbox::Combats>().forceOutcome(false);
    tap(PWN_LEILI_XIULIN, training::kBreakThrough);
    waitFor(PWN_COMBAT_LOSE, 120s);

    // Set before the tap, because the button on the defeat screen starts the next attempt at once,
    // for the same slot.
    server.feature<sandbox::Combats>().forceOutcome(true);
    tap(PWN_COMBAT_LOSE, tags::combatlose::kBreakAgain);
    EXPECT_EQ(server.last<qk::CReqUpHeroInner>().m_Index, 1);
    waitFor(PWN_CULTIVATE_RESULT, 120s);
    // This life leaves inner force out. Each step is worth 20, so level 10 adds 200, and the
    // break-through counts like an eleventh step, which makes 220.
    const int life = hero().getCombatCardGrid(1)->card.getCardAttrEx().life;
    waitForText(PWN_CULTIVATE_RESULT, "Life " + std::to_string(life + 200));
    EXPECT_TRUE(shows(PWN_CULTIVATE_RESULT, std::to_string(life + 220)));
    tap(PWN_CULTIVATE_RESULT, tags::cultivateresult::kGoOn);
    EXPECT_EQ(text(PWN_LEILI_XIULIN, training::kLevel), "Stage 1, step 0");
}

TEST_F(InnerForce, ArrowsKeepTheTargetFourStagesBehind) {
    player.formation[0].card.innerLevel = 603;
    player.formation[1].card.innerLevel = 105;
    player.cards = {{.id = 1, .innerLevel = 2},
                    {.id = 2, .innerLevel = 203},
                    {.id = 31, .innerLevel = 800},
                    {.id = 4, .innerLevel = 505},
                    {.id = 5, .innerLevel = 500}};
    openTraining();
    tap(PWN_LEILI_XIULIN, training::kInherit);
    EXPECT_EQ(target(), "Stage 1, step 5") << "the formation comes before a weaker card of the bag";
    picture(PWN_LEILI_INHERIT, "chosen");

    // The rows build on each other, so their order matters. An arrow with nowhere to go changes
    // nothing, as in the third row, where stage 8 is already the highest source. Lowering the
    // source to stage 5 also moves the target, from stage 2 down to stage 0, to keep the distance.
    const struct {
        int arrow;
        std::string_view source, target;
    } steps[] = {
        {passing::kTargetHigher, "Stage 6, step 3", "Stage 1, step 5"},
        {passing::kSourceHigher, "Stage 8, step 0", "Stage 1, step 5"},
        {passing::kSourceHigher, "Stage 8, step 0", "Stage 1, step 5"},
        {passing::kTargetHigher, "Stage 8, step 0", "Stage 2, step 3"},
        {passing::kSourceLower, "Stage 6, step 3", "Stage 2, step 3"},
        {passing::kSourceLower, "Stage 5, step 5", "Stage 0, step 2"},
        {passing::kTargetLower, "Stage 5, step 5", "Stage 0, step 2"},
    };
    for (const auto& step : steps) {
        // Names the row by its index when an expectation fails.
        SCOPED_TRACE(&step - steps);
        tap(PWN_LEILI_INHERIT, step.arrow);
        EXPECT_EQ(source(), step.source);
        EXPECT_EQ(target(), step.target);
    }
    tap(PWN_LEILI_INHERIT, passing::kHigh);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "VIP 5"));
    tap(PWN_LEILI_INHERIT, passing::kBack);
    EXPECT_FALSE(isOpen(PWN_LEILI_INHERIT));
}

TEST_F(InnerForce, GoldKeepsTwoStagesMoreAndNoBoxOpensWithoutAPair) {
    player.vip = 5;
    // Only level 1 lies far enough below 602 to receive force; 300 and 400 are less than four
    // stages behind.
    player.formation[0].card.innerLevel = 602;
    player.formation[1].card.innerLevel = 300;
    player.cards = {{.id = 2, .innerLevel = 400}, {.id = 1, .innerLevel = 1}};
    openTraining();
    tap(PWN_LEILI_XIULIN, training::kInherit);
    tap(PWN_LEILI_INHERIT, passing::kHigh);
    // Two stages are lost on the way even with gold: 602 - 200 = 402.
    EXPECT_TRUE(shows(PWN_MSG_BOX, "stage 4, step 2"));
    tap(PWN_MSG_BOX, tags::msgbox::kInnerForceOk);

    const ItemObject& heir = *hero().getItem(HERO_FIELD_CARD, 1);
    EXPECT_EQ(heir.getCardAttrEx().innerLevel, 402);
    // The sorted view has to point at cards that are still in the bag after the transfer; findItem
    // gives a negative index for one that is not.
    EXPECT_GE(hero().findItem(HERO_FIELD_CARD, *hero().getItemSorted(HERO_FIELD_CARD, 1, 0)), 0);
    EXPECT_GE(hero().findItem(HERO_FIELD_CARD, *hero().getItemSorted(HERO_FIELD_CARD, 1, 1)), 0);
    const int life = heir.getCardAttrEx().life;
    // Before the transfer, level 1 added one step of 20. At 402, four stages of eleven steps and
    // two more make 46 steps, and 46 * 20 = 920.
    waitForText(PWN_CULTIVATE_RESULT, "Life " + std::to_string(life + 20));
    EXPECT_TRUE(shows(PWN_CULTIVATE_RESULT, std::to_string(life + 920)));
    tap(PWN_CULTIVATE_RESULT, tags::cultivateresult::kGoOn);

    // The heir now stands at stage 4 itself, so no card is left that could receive force.
    EXPECT_TRUE(isVisible(PWN_LEILI_INHERIT, passing::kNoTarget));
    tap(PWN_LEILI_INHERIT, passing::kPlain);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
}

}  // namespace
