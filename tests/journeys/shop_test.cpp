/*
 * Exercises the shop from its tabs to the purchase box, the awards, the chip exchange and the
 * prompts for energy and stamina. A purchase runs from a row's button through the count box to a
 * request, and its answer opens the awards and has the goods list fetched again. Tests script the
 * server's next answer before the tap that asks for it, so each delay, refusal or loss hits the
 * intended request. Repeated or late answers must neither show awards twice nor pass for another
 * purchase. Expected counts follow from the prices and from what the player was given beforehand.
 */
#include "netpackets/messages/shop.h"

#include "gamemain/data/item_ids.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/timing.h"
#include "netpackets/messages/quality.h"
#include "sandbox/server/kit/refusal.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tags/home.h"
#include "tags/shop.h"
#include "tests/support/journey.h"
#include "tests/support/on_screen.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
namespace award = sandbox::award;
namespace shop = tags::shop;
namespace buytip = tags::shopbuytip;
namespace prompt = tags::needhealthtip;

constexpr int kGiftBox = 3003;
constexpr int kGinseng = 3005;

class Shop : public Journey {
protected:
    void enterShop() {
        enterGame();
        tap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop);
    }
    // Finds the button by the name in its row, so it does not depend on the order of the goods.
    // The matching tab must be open already.
    void choose(std::string_view goods) { tap(PWN_SHOP, shop::kBuy, inRowOf(goods)); }
    std::string chosenCount() { return text(PWN_SHOP_BUY_TIP, buytip::kCount); }
    void closeAwards() { tap(PWN_COMBAT_WIN, tags::combatwin::kOk); }
    // Makes the client react to any error code by refusing a goods request with it. The list only
    // serves as a carrier; what opens depends on the error.
    void refuseWith(int error) {
        server.refuseNext(qk::kMsgGetMallInfo, error);
        gold().sendGetShopGoodsReq();
        settle();
    }
    static GameLogic_Gold& gold() { return logic<GameLogic_Gold>(); }
};

TEST_F(Shop, TabsListTheirGoodsWithPrices) {
    server.player().vip = 2;
    enterShop();
    EXPECT_TRUE(shows(PWN_SHOP, "VIP 2 may buy 4.", inRowOf("Energy Peach")));
    EXPECT_FALSE(shows(PWN_SHOP, "Chips"));

    tapText(PWN_SHOP, "Growth");
    EXPECT_THAT(texts(PWN_SHOP, shop::kPrice), ElementsAre("300", "300", "1400", "10", "5", "5"));
    EXPECT_TRUE(isVisible(PWN_SHOP, shop::kSilver, inRowOf("Small Pill")));
    EXPECT_TRUE(isVisible(PWN_SHOP, shop::kPurpleSoul, inRowOf("Great Stone")));
    EXPECT_FALSE(isVisible(PWN_SHOP, shop::kGold, inRowOf("Great Stone")));
    picture(PWN_SHOP, "growth");

    // Of these three goods, just 203 may show on the open tab. The other two must leave neither a
    // row nor a gap.
    server.answerNext(
        qk::CAnsGetMallInfo{.m_MallInfo = {{.m_GoodsID = 99}, {.m_GoodsID = 250}, {.m_GoodsID = 203}}});
    logic<GameLogic_Gold>().sendGetShopGoodsReq();
    settle();
    EXPECT_THAT(texts(PWN_SHOP, shop::kName), ElementsAre("Fine Pill"));
    tap(PWN_SHOP, shop::kRecharge);
    EXPECT_TRUE(isOpen(PWN_GOLD_RECHARGE));
}

TEST_F(Shop, BuyingTakesGoldAndFillsTheBag) {
    server.player().gold = 95;
    enterShop();
    choose("Gift Box");
    EXPECT_FALSE(isVisible(PWN_SHOP_BUY_TIP, buytip::kLimitLine));
    // Runs through both ends of the range. The count starts at 1, stops at 0 going down, and stops
    // at 9 going up, because 95 gold pays for nine boxes at 10 each.
    for (const auto& [button, expected] : {std::pair{buytip::kMinus, "0"},
                                           {buytip::kMinus, "0"},
                                           {buytip::kPlus, "1"},
                                           {buytip::kLargest, "9"},
                                           {buytip::kPlus, "9"}}) {
        tap(PWN_SHOP_BUY_TIP, button);
        EXPECT_EQ(chosenCount(), expected);
    }
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "*9"));
    // 95 less nine times 10.
    EXPECT_EQ(hero().getGold(), 5);
    EXPECT_EQ(hero().countInvItem(kGiftBox), 9);
}

TEST_F(Shop, APurchaseUsesUpTheLimitAndKeepsTheListsPlace) {
    server.player().gold = 500;
    enterShop();
    choose("Blank Page");
    // Looks the list up anew on each call, so no handle is kept across the refresh that follows
    // the purchase.
    const auto offset = [&] { return ScrollHandle(&node(PWN_SHOP, shop::kList)).offset().y; };
    // Taken after the row was tapped, when the list may already have scrolled to reach it. The
    // refresh must not throw it back to the start.
    const float scrolled = offset();
    EXPECT_EQ(text(PWN_SHOP_BUY_TIP, buytip::kLimit), "1");
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    closeAwards();
    EXPECT_FLOAT_EQ(offset(), scrolled);

    choose("Blank Page");
    EXPECT_EQ(text(PWN_SHOP_BUY_TIP, buytip::kLimit), "0");
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    // With the limit used up the box still opens, but its count is 0, and that is what the request
    // carries.
    EXPECT_EQ(server.last<qk::CReqBuyItem>().m_Count, 0);
}

TEST_F(Shop, APurchaseAnsweredLateUsesUpTheLimitAndShowsItsAwards) {
    server.player().gold = 500;
    enterShop();
    choose("Blank Page");
    // Delays the purchase's answer by 12 seconds. The overlay has to stand meanwhile, and the
    // request must not be sent a second time.
    server.delayNext(qk::CReqBuyItem::kId, 12'000);
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    waitFor(PWN_COMBAT_WIN, 30s);
    closeAwards();
    EXPECT_EQ(server.count(qk::CReqBuyItem::kId), 1);
    EXPECT_LT(hero().getGold(), 500);
    choose("Blank Page");
    EXPECT_EQ(text(PWN_SHOP_BUY_TIP, buytip::kLimit), "0") << "the purchase left the offer";
}

TEST_F(Shop, APurchaseAnsweredTwiceIsShownAndListedOnce) {
    enterShop();
    choose("Gift Box");
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "*1"));
    closeAwards();
    settle();
    // Counted after settling, because the purchase itself causes a request for the goods list.
    // What is compared below is the effect of the repeated answer alone.
    const int lists = server.count(qk::kMsgGetMallInfo);
    // A relay hands the same answer over again.
    server.push(qk::CAnsBuyItem{.m_Awards = {award::goods(kGiftBox)}});
    settle();
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN));
    EXPECT_EQ(server.count(qk::kMsgGetMallInfo), lists);
}

TEST_F(Shop, ACopyOfAPurchasesAnswerIsNotTakenForTheNext) {
    server.player().gold = 500;
    enterShop();
    choose("Gift Box");
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    closeAwards();
    tapText(PWN_SHOP, "Growth");
    // Keeps the second purchase waiting for 12 seconds, so that the copy of the first answer falls
    // into its wait one second later.
    server.delayNext(qk::kMsgBuyItem, 12'000);
    choose("Small Pill");
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    pass(1s);
    server.push(qk::CAnsBuyItem{.m_Awards = {award::goods(kGiftBox)}});
    settle();
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN)) << "the first purchase's answer again";
    // Together with the second already passed this exceeds the delay, so the real answer arrives
    // and must still be accepted after the copy was ignored.
    pass(12s);
    waitFor(PWN_COMBAT_WIN);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Small Pill"));
    EXPECT_FALSE(shows(PWN_COMBAT_WIN, "Gift Box"));
}

TEST_F(Shop, ARefusalsBoxOverTheAwardsIsDrawnInFrontOfThemAndTakesTheTaps) {
    enterShop();
    choose("Gift Box");
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    ASSERT_TRUE(isOpen(PWN_COMBAT_WIN));
    // The refusal comes while the awards are open, so its box has to be placed over a window that
    // is already there.
    refuseWith(sandbox::kGoldShort);
    ASSERT_TRUE(isOpen(PWN_MSG_BOX));
    const auto rootOf = [](WindowId id) -> const engine::Node& {
        return *windows().getWindow(id)->root().get();
    };
    EXPECT_TRUE(support::drawnAfter(rootOf(PWN_MSG_BOX), rootOf(PWN_COMBAT_WIN)))
        << "the box that takes the taps stands unseen behind the awards";
    picture(PWN_MSG_BOX, "over-awards");
    // The awards' button must be out of reach as long as the box stands, and work again once it is
    // closed.
    EXPECT_FALSE(tryTap(PWN_COMBAT_WIN, tags::combatwin::kOk));
    tap(PWN_MSG_BOX, tags::msgbox::kGoldCancel);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
    closeAwards();
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN));
}

TEST_F(Shop, TheShopAsksForTheListsThatTheLoginLost) {
    server.ignoreNext(qk::kMsgGetMallInfo);
    server.ignoreNext(qk::kMsgGetChipExchangeList);
    enterShop();
    settle();
    EXPECT_TRUE(shows(PWN_SHOP, "Energy Peach"));
    // One request from the login, lost, and one from opening the shop. Going home and back adds
    // none, because the list is now held.
    EXPECT_EQ(server.count(qk::kMsgGetMallInfo), 2);
    EXPECT_EQ(server.count(qk::kMsgGetChipExchangeList), 2);
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop);
    EXPECT_EQ(server.count(qk::kMsgGetMallInfo), 2) << "once they came, the shop has them";
}

TEST_F(Shop, ATypedCountIsDigitsWithinTheLargest) {
    server.player().gold = 200;
    enterShop();
    choose("Gift Box");
    typeInto(PWN_SHOP_BUY_TIP, buytip::kCount, "5");
    EXPECT_EQ(chosenCount(), "5");
    // Makes 50 out of the 5, which is cut to 20, the most that 200 gold buys at 10 each.
    type("0");
    EXPECT_EQ(chosenCount(), "20");
    backspace(2);
    // This is 2 to the 64th plus 1, so a count that wrapped in 64 bits would come out as 1. It
    // must be held at the largest instead.
    type("18446744073709551617");
    EXPECT_EQ(chosenCount(), "20");

    backspace(2);
    type("1");
    // The whole input is turned down, not just its letter: had the 2 been kept, the 3 would have
    // made 123 and the count 20 instead of 13.
    type("2x");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "digits only"));
    type("3");
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    EXPECT_EQ(server.last<qk::CReqBuyItem>().m_Count, 13);
}

TEST_F(Shop, EachShortageHasItsOwnAnswer) {
    server.player().gold = 0;
    server.player().silver = 5;
    // Enough for one Great Stone at 5 souls but not for two, so its largest count is 1, while the
    // Great Pill cannot be paid for.
    server.player().souls = {9, 7, 0};
    enterShop();
    tapText(PWN_SHOP, "Growth");
    choose("Great Pill");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "too few souls"));
    choose("Great Stone");
    tap(PWN_SHOP_BUY_TIP, buytip::kLargest);
    EXPECT_EQ(chosenCount(), "1");
    tap(PWN_SHOP_BUY_TIP, buytip::kCancel);

    choose("Small Pill");
    EXPECT_TRUE(shows(PWN_MSG_BOX, "silver"));
    windows().closeWindow(PWN_MSG_BOX);
    tapText(PWN_SHOP, "Supplies");
    choose("Gift Box");
    tapText(PWN_MSG_BOX, "Recharge");
    EXPECT_TRUE(isOpen(PWN_GOLD_RECHARGE));
    // Not one of the shortages got as far as a purchase request.
    EXPECT_EQ(server.count(qk::kMsgBuyItem), 0);
}

TEST_F(Shop, APurchaseShowsItemsSilverExperienceAndSoulsOnly) {
    enterGame();
    // Goods 999 has no name to show, yet the box opens and can still buy. This lets the test
    // choose the awards freely.
    windows().openWindowWith<PWN_SHOP_BUY_TIP>({.goodsId = 999, .priceType = PRICE_GOLD}, BUY_AND_USE);
    EXPECT_EQ(text(PWN_SHOP_BUY_TIP, buytip::kName), "");
    // Each award has its own amount, so the number shown tells which kind it was: gold 1, health 3
    // and points 4 must be missing.
    server.answerNext(qk::CAnsBuyItem{.m_Awards = {award::gold(1), award::silver(2), award::health(3),
                                                   award::amount(award::kPoints, 4), award::experience(5),
                                                   award::souls(2, 6), award::goods(kGiftBox, 7)}});
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    std::vector<std::string> counts = texts(PWN_COMBAT_WIN);
    // Drops names and captions and keeps the amounts, which begin with a star.
    std::erase_if(counts, [](const std::string& shown) { return !shown.starts_with('*'); });
    EXPECT_THAT(counts, testing::UnorderedElementsAre("*2", "*5", "*6", "*7"));
}

TEST_F(Shop, AnotherUsableItemIsUsedAtOnceWhenAsked) {
    enterGame();
    // The pointer is followed without a check, which relies on the goods list having come during
    // the login.
    windows().openWindowWith<PWN_SHOP_BUY_TIP>(*gold().getShopGoodByGoodsId(101), BUY_AND_USE);
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    EXPECT_EQ(server.count(qk::kMsgUseProp), 1);
    // The box was bought and used up at once, so none stays in the bag.
    EXPECT_EQ(hero().countInvItem(kGiftBox), 0);
}

TEST_F(Shop, ChipsAreExchangedAtMostOnceIn800Milliseconds) {
    server.player().gain(award::goods(kGinseng, 12));
    enterGame();
    // Closes the shop's surroundings first and then opens it on the chips tab by argument.
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_SHOP, SHOP_TAB_CHIPS);
    EXPECT_TRUE(shows(PWN_SHOP, "12/5", inRowOf("Wild Ginseng")));
    picture(PWN_SHOP, "chips");

    // A refused exchange leaves the button free at once; a second tap in 800 ms is not sent.
    server.refuseNext(qk::kMsgChipExchange, sandbox::kBagFull);
    tap(PWN_SHOP, shop::kExchange, inRowOf("Wild Ginseng"));
    settle();
    tap(PWN_SHOP, shop::kExchange, inRowOf("Wild Ginseng"));
    // Still one: the second tap fell within 800 ms of the first, even though the refusal had
    // already come.
    EXPECT_EQ(server.count(qk::kMsgChipExchange), 1);
    pass(800ms);
    // The refused exchange brings no award list: a soul gained later is told at once.
    windows().closeWindow(PWN_MSG_TIP);
    server.push(qk::CHeroSoulChangePush{.m_HeroID = 1, .m_SoulCount = 5});
    waitForText(PWN_MSG_TIP, "You have gained a hero's soul.");

    server.ignoreNext(qk::kMsgChipExchange);
    tap(PWN_SHOP, shop::kExchange, inRowOf("Wild Ginseng"));
    // Removes the earlier tip, so that a tip found later can only come from the soul pushed next.
    windows().closeWindow(PWN_MSG_TIP);
    server.push(qk::CHeroSoulChangePush{.m_HeroID = 2, .m_SoulCount = 5});
    pass(800ms);
    EXPECT_FALSE(isOpen(PWN_MSG_TIP)) << "the exchange's award list is to tell of the soul";
    EXPECT_FALSE(tryTap(PWN_SHOP, shop::kExchange, inRowOf("Wild Ginseng")))
        << "the busy overlay stands while the exchange is unanswered";
    EXPECT_EQ(server.count(qk::kMsgChipExchange), 2);
    // Ended with its link, the exchange leaves the bag to be taken again from the server before the next one,
    // and the soul is told of at once.
    takeTheWayOut();
    EXPECT_TRUE(shows(PWN_MSG_TIP, "You have gained a hero's soul."));
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_SHOP, SHOP_TAB_CHIPS);
    tap(PWN_SHOP, shop::kExchange, inRowOf("Wild Ginseng"));
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Fine Pill"));
    closeAwards();
    // From 12 to 7: neither the refused nor the unanswered exchange cost any ginseng, only the
    // completed one.
    EXPECT_TRUE(shows(PWN_SHOP, "7/5", inRowOf("Wild Ginseng")));

    // The list that the next exchange asks for names goods that are not there.
    server.answerNext(qk::CAnsGetChipExchangeList{.m_List = {{.m_GoodsID = 0, .m_ChipID = 3040},
                                                             {.m_GoodsID = 7, .m_ChipID = 3041},
                                                             {.m_GoodsID = 8}}});
    // Waits out the 800 ms since the last exchange; otherwise the next tap would not be sent.
    pass(800ms);
    tap(PWN_SHOP, shop::kExchange, inRowOf("Wild Ginseng"));
    closeAwards();
    EXPECT_THAT(texts(PWN_SHOP, shop::kName), ElementsAre("Duel Token"));
}

TEST_F(Shop, TooLittleEnergyLeadsToBuyingAndUsingARefill) {
    server.player().health = 4;
    enterGame();
    refuseWith(sandbox::kHealthShort);
    EXPECT_EQ(text(PWN_NEED_HEALTH_TIP, prompt::kTitle), "Out of energy");
    tap(PWN_NEED_HEALTH_TIP, prompt::kUse);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Buy one first"));

    tap(PWN_NEED_HEALTH_TIP, prompt::kBuy);
    EXPECT_EQ(text(PWN_SHOP_BUY_TIP, buytip::kName), "Energy Peach");
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    // Bought from the prompt, the refill goes to the bag without an award window, and the prompt's
    // own count rises to 1.
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN));
    EXPECT_THAT(texts(PWN_NEED_HEALTH_TIP), Contains("1"));
    tap(PWN_NEED_HEALTH_TIP, prompt::kUse);
    EXPECT_FALSE(isOpen(PWN_NEED_HEALTH_TIP));
    // The 4 energy left and the 50 from the refill.
    EXPECT_EQ(hero().getHealth(), 54);
}

TEST_F(Shop, TheStaminaPromptCountsDownAndSellsItsOwnRefill) {
    server.player().stamina = 0;
    enterGame();
    refuseWith(sandbox::kStaminaShort);
    EXPECT_EQ(text(PWN_NEED_HEALTH_TIP, prompt::kTitle), "Out of stamina");
    pass(1s);
    const auto& recovery = logic<GameLogic_Hero>();
    const int64_t left = secondsUntil(recovery.getStaffRecoveryNextTime());
    // Leaves room for the three seconds waited below, so the countdown does not run out and start
    // over.
    ASSERT_GT(left, 5);
    // Waits for a text three seconds ahead, which appears only if the prompt really counts down.
    // The time for full recovery is compared at the same moment.
    waitForText(PWN_NEED_HEALTH_TIP, countdownText(left - 3), 4s);
    EXPECT_EQ(text(PWN_NEED_HEALTH_TIP, prompt::kNext), countdownText(left - 3));
    EXPECT_EQ(text(PWN_NEED_HEALTH_TIP, prompt::kFull),
              countdownText(secondsUntil(recovery.getStaffRecoveryTotalTime())));

    picture(PWN_NEED_HEALTH_TIP, "counting");
    tap(PWN_NEED_HEALTH_TIP, prompt::kBuy);
    tap(PWN_SHOP_BUY_TIP, buytip::kBuy);
    EXPECT_EQ(text(PWN_NEED_HEALTH_TIP, prompt::kName), "Stamina Wine");
    tap(PWN_NEED_HEALTH_TIP, prompt::kClose);
    // Closed without using it, so the bought refill is still in the bag.
    EXPECT_EQ(hero().countInvItem(item::kStaminaRefill), 1);
}

TEST_F(Shop, AListThatComesWhileAFingerIsOnBuyLeavesTheTapItsEffect) {
    server.player().gold = 95;
    enterShop();
    // The list asked again after a purchase comes while the next Buy is pressed.
    server.delayNext(qk::kMsgGetMallInfo, 200);
    gold().sendGetShopGoodsReq();
    // The finger stays down for 600 ms while the list arrives after 200, so the rows are refreshed
    // between press and release.
    hold(PWN_SHOP, shop::kBuy, 600ms, inRowOf("Gift Box"));
    EXPECT_TRUE(isOpen(PWN_SHOP_BUY_TIP));
    EXPECT_EQ(server.count(qk::kMsgGetMallInfo), 2) << "and the list was shown";
}

}  // namespace
