/*
 * Plays the screen on which a pot is struck for a chosen item, through a miss, a hit and a
 * refusal. exploreFor registers both screens before the login and then asks for the item; the
 * tests script the server, by its next answer or the player's silver, before they tap a pot.
 */
#include "tags/explore.h"

#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/windows/quality/explore.h"
#include "netpackets/messages/item.h"
#include "tests/support/journey.h"

namespace {

namespace pots = tags::exploreitem;

class Explore : public Journey {
protected:
    void exploreFor(int goodsId) {
        addScreen<PWN_EXPLORE_ITEM, GWindowExploreItem>();
        addScreen<PWN_EXPLORE_ITEM_FAIL, GWindowExploreItemFail>();
        enterGame();
        logic<GameLogic_Hero>().sendGetExploreItemReq(goodsId);
        waitFor(PWN_EXPLORE_ITEM);
    }
};

TEST_F(Explore, AMissPaysBackAndAHitAwardsTheGoods) {
    constexpr int kSword = 1001;
    exploreFor(kSword);
    server.answerNext(qk::CAnsExplore{.m_PayBack = 250});
    tap(PWN_EXPLORE_ITEM, pots::kPot2);
    EXPECT_EQ(text(PWN_EXPLORE_ITEM, pots::kPayBack2), "250");
    EXPECT_FALSE(isVisible(PWN_EXPLORE_ITEM, pots::kPot2));
    picture(PWN_EXPLORE_ITEM, "miss");
    tap(PWN_EXPLORE_ITEM, pots::kPot0);
    // The tap on another pot sent nothing: the count still stands at the first blow's request
    // while the miss is shown.
    EXPECT_EQ(server.count(qk::kMsgExplore), 1U);
    waitForText(PWN_EXPLORE_ITEM_FAIL, "250 silver");
    tap(PWN_EXPLORE_ITEM_FAIL, tags::exploreitem_fail::kOk);

    server.answerNext(qk::CAnsExplore{});
    tap(PWN_EXPLORE_ITEM, pots::kPot2);
    EXPECT_EQ(server.last<qk::CReqExplore>().m_goodsId, kSword);
    EXPECT_TRUE(isVisible(PWN_EXPLORE_ITEM, pots::kPrize2));
    waitFor(PWN_AWARD_EQUIP);
    EXPECT_FALSE(isOpen(PWN_EXPLORE_ITEM));
}

TEST_F(Explore, ARefusedBlowFreesThePotsAgain) {
    server.player().silver = 0;
    exploreFor(3001);
    tap(PWN_EXPLORE_ITEM, pots::kPot0);
    windows().closeWindow(PWN_MSG_BOX);
    // The next pot is tried after this wait; the second request shows that the refusal left it
    // free.
    pass(1300ms);
    tap(PWN_EXPLORE_ITEM, pots::kPot1);
    EXPECT_EQ(server.count(qk::kMsgExplore), 2U);
    EXPECT_FALSE(isOpen(PWN_AWARD_ITEM));
}

}  // namespace
