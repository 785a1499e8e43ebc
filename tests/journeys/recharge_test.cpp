/*
 * Follows a payment from the package list through the confirming box to the platform's kit, and
 * from there to gold and VIP level. The fixture records each doPayment call that reaches Java, so
 * tests can compare what was sent to the kit with what the server was asked. Some platforms pay
 * directly, while others first wait for an order number from the server. Much of the code deals
 * with that wait: late, refused, lost or repeated numbers must lead to one payment or to none. The
 * remaining tests cover the package list and the VIP window.
 */
#include "tags/recharge.h"

#include <map>
#include <set>

#include "gamemain/account/account_platform.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/widgets/control_slider_scroll.h"
#include "netpackets/messages/shop.h"
#include "sandbox/server/kit/refusal.h"
#include "tags/home.h"
#include "tags/shop.h"
#include "tests/support/journey.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
namespace packages = tags::goldrecharge;
namespace paybox = tags::paytipbox;
namespace vip = tags::prepayvip;

/// What reached a kit's `doPayment`.
struct KitCall {
    std::string kit;
    std::string product;
    std::string order;
    // In hundredths of a yuan, so the 30 yuan package arrives as 3000.
    int amount = 0;
};

class Recharge : public Journey {
protected:
    Recharge() {
        // Keeps the part of the class name after the last slash; without a slash, rfind gives
        // npos, which plus one wraps to 0 and keeps the whole name. The arguments are read in the
        // order product, order, amount, and a missing one or one of another type throws.
        client.host().java().onCall = [this](const engine::JavaCall& call) {
            if (call.method != "doPayment") return;
            calls.push_back({call.className.substr(call.className.rfind('/') + 1),
                             std::get<std::string>(call.arguments.at(0)),
                             std::get<std::string>(call.arguments.at(1)),
                             std::get<int32_t>(call.arguments.at(2))});
        };
    }
    // The hook captures this and writes to calls, which is destroyed before the base class, so it
    // must be gone by then.
    ~Recharge() override { client.host().java().onCall = nullptr; }

    void openPackages() {
        windows().openWindow(PWN_GOLD_RECHARGE);
        settle();
    }
    // Opens the list only if it is closed, so a test can pay again in a window that an earlier
    // attempt left standing. The 200 ms let a prompt answer arrive, while a delayed one is still
    // outstanding on return.
    void pay(std::string_view price) {
        if (!isOpen(PWN_GOLD_RECHARGE)) openPackages();
        tapText(PWN_GOLD_RECHARGE, price);
        tap(PWN_PAY_TIP_BOX, paybox::kPay);
        pass(200ms);
    }
    // Reaches the VIP window by way of a refusal: the goods request is turned down for too low a
    // level, and the box shown for that error offers the way there.
    void openVip() {
        server.refuseNext(qk::kMsgGetMallInfo, sandbox::kVipTooLow);
        logic<GameLogic_Gold>().sendGetShopGoodsReq();
        tapText(PWN_MSG_BOX, "See VIP");
    }

    /// Exactly one payment has reached the kit, of that many hundredths.
    void expectOnePayment(int amount) const {
        // Ends only this helper when it fails, not the calling test, but it keeps front() from
        // being used on an empty vector.
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls.front().amount, amount);
    }

    std::vector<KitCall> calls;
};

TEST_F(Recharge, APaymentBringsItsGoldAndAVipLevel) {
    enterGame();
    openVip();
    EXPECT_TRUE(shows(PWN_PREPAY_VIP, "Recharge 60 more gold to reach VIP 1."));
    tap(PWN_PREPAY_VIP, vip::kRecharge);
    EXPECT_FALSE(isOpen(PWN_PREPAY_VIP));

    tapText(PWN_GOLD_RECHARGE, "68 yuan");
    // Cancelling must leave the package list open and send nothing; the single call counted
    // further down belongs to the 30 yuan package.
    tap(PWN_PAY_TIP_BOX, paybox::kCancel);
    tapText(PWN_GOLD_RECHARGE, "30 yuan");
    EXPECT_THAT(texts(PWN_PAY_TIP_BOX), testing::IsSupersetOf({"Gold: 300", "Bonus: 30", "Price: 30 yuan"}));
    tap(PWN_PAY_TIP_BOX, paybox::kPay);
    waitClosed(PWN_GOLD_RECHARGE);
    settle();
    EXPECT_EQ(calls.size(), 1U);
    // The role starts with 100 gold, and the package adds 300 and its bonus of 30.
    EXPECT_EQ(hero().getGold(), 100 + 330);

    openVip();
    EXPECT_EQ(text(PWN_PREPAY_VIP, vip::kLevel), "2");
    EXPECT_EQ(text(PWN_PREPAY_VIP, vip::kProgress), "Recharge 700 more gold to reach VIP 3.");
    EXPECT_EQ(text(PWN_PREPAY_VIP, vip::kGift), "Its gift is worth 100 gold.");
}

TEST_F(Recharge, TheScreensThatShowTheVipLevelFollowItAtOnce) {
    enterGame();
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop);
    EXPECT_TRUE(shows(PWN_SHOP, "VIP 0 may buy"));
    tap(PWN_HERO_BAR, tags::mainherobar::kState);
    EXPECT_EQ(text(PWN_HERO_STATE, tags::hero_state::kVip), "0");
    // Changed on the server while the state window is open over the shop: both have to show level
    // 1 without being opened anew.
    server.player().vip = 1;
    settle();
    EXPECT_EQ(text(PWN_HERO_STATE, tags::hero_state::kVip), "1");
    tap(PWN_HERO_STATE, tags::hero_state::kConfirm);
    EXPECT_TRUE(shows(PWN_SHOP, "VIP 1 may buy"));

    tap(PWN_SHOP, tags::shop::kRecharge);
    pay("30 yuan");
    waitClosed(PWN_GOLD_RECHARGE);
    settle();
    ASSERT_EQ(hero().getVip(), 2);
    EXPECT_TRUE(shows(PWN_SHOP, "VIP 2 may buy")) << "without a change of tab";
    picture(PWN_SHOP, "vip-2");
    EXPECT_TRUE(shows(PWN_HERO_BAR, "VIP 2"));
}

TEST_F(Recharge, EveryPlatformHandsItsKitTheChosenPaymentOnce) {
    // These platforms hand the payment to their kit without asking the server for an order number.
    // Several share a kit, such as 3 and 22.
    const std::map<int, std::string> directKits{{2, "Downjoy"}, {3, "UC"},    {8, "MMY"}, {9, "YDMM"},
                                                {10, "MOPO"},   {11, "GFan"}, {12, "MI"}, {14, "Huawei"},
                                                {15, "91"},     {21, "YDMM"}, {22, "UC"}};
    // On these platforms a successful payment shows no tip.
    const std::set<int> withoutTip{4, 9, 15, 21};
    skipGallery();
    // The low 32 bits are FFFFFFF9, which read as a signed number are -7. That is the ending the
    // order pattern below expects.
    server.player().uid = 0x5'FFFF'FFF9;
    enterGame();

    for (int id = 1; id <= 22; ++id) {
        for (const bool succeeds : {false, true}) {
            SCOPED_TRACE(testing::Message() << "platform " << id << (succeeds ? "" : ", failing"));
            accountPlatforms().setCurrAccountPlatID(id);
            // Zero makes the kit report success; 9 stands for a failure, which must bring no gold.
            client.host().kits().paymentResult.errorCode = succeeds ? 0 : 9;
            const int goldBefore = hero().getGold();
            // Platform 1 counts as direct because it asks for no order number, but it has no kit
            // either and pays nothing.
            const bool direct = id == 1 || directKits.contains(id);
            calls.clear();
            server.forgetRequests();
            if (!direct) server.answerNext(qk::CAnsGetOrderNumber{.m_OrderNumber = 77});
            pay("30 yuan");
            // A second number that nobody waits for must not start another payment, neither on the
            // direct platforms nor on those that have just used 77.
            server.push(qk::CAnsGetOrderNumber{.m_OrderNumber = 78});
            settle();

            ASSERT_EQ(server.count(qk::kMsgGetOrderNumber), direct ? 0 : 1);
            // Has to be an ASSERT, since front() is called on the vector below.
            ASSERT_EQ(calls.size(), id == 1 ? 0U : 1U);
            EXPECT_EQ(isOpen(PWN_GOLD_RECHARGE), id == 1);
            // The package list stays open here, and pay uses it again in the next round.
            if (id == 1) continue;
            const KitCall& call = calls.front();
            EXPECT_EQ(call.kit, "ThirdParty" + (direct ? directKits.at(id) : id == 4 ? "DX" : "IPay"));
            EXPECT_EQ(call.product, direct ? "300 gold and 30 as a bonus" : "order");
            // Platform 4 passes on the server's number as it is. The others send a composed order
            // that ends in the platform's id and the player's id.
            EXPECT_THAT(
                call.order,
                MatchesRegex(id == 4 ? "77" : "1_[0-9]{10}_[1-9][0-9]{0,4}_" + std::to_string(id) + "_-7"));
            EXPECT_EQ(call.amount, 3000);
            EXPECT_EQ(hero().getGold() - goldBefore, succeeds ? 330 : 0);
            EXPECT_EQ(isOpen(PWN_MSG_TIP), succeeds && !withoutTip.contains(id));
            // Closed by hand so that a tip from this round is not mistaken for one in the next.
            windows().closeWindow(PWN_MSG_TIP);
        }
    }
}

TEST_F(Recharge, WhileAnOrderNumberIsAwaitedAnotherPressStartsNothing) {
    enterGame();
    server.delayNext(qk::kMsgGetOrderNumber, 5000);
    pay("6 yuan");
    EXPECT_TRUE(isOpen(PWN_LOADING));
    // Calls the platform directly, since the loading overlay stands over the window. The running
    // payment must not be replaced: the 6 yuan one arrives, and only one number was asked for.
    accountPlatform().doPayment(10000, "100 yuan", "1_2_3");
    waitClosed(PWN_GOLD_RECHARGE);
    expectOnePayment(600);
    EXPECT_EQ(server.count(qk::kMsgGetOrderNumber), 1);
    // The server is told the price in yuan, 6, while the kit gets 600 hundredths.
    EXPECT_EQ(server.last<qk::CReqGetOrderNumber>().m_Pay, 6);
}

TEST_F(Recharge, AnOrderNumberThatComesLateOnALiveLinkStillPays) {
    enterGame();
    server.delayNext(qk::kMsgGetOrderNumber, 20'000);
    pay("6 yuan");
    // One second longer than the delay, so the number has come. The link never dropped, so the
    // payment is still waiting for it.
    pass(21s);
    settle();
    expectOnePayment(600);
    EXPECT_FALSE(shows(PWN_MSG_TIP, "The server cannot be reached."));
}

TEST_F(Recharge, APaymentWhoseOrderNumberCannotComeIsDropped) {
    enterGame();
    server.refuseNext(qk::kMsgGetOrderNumber, sandbox::kNotYet);
    pay("6 yuan");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "too early"));
    // The refusal has already ended the payment, so a number that arrives now finds nothing to pay
    // for.
    server.push(qk::CAnsGetOrderNumber{.m_OrderNumber = 1});
    settle();

    server.ignoreNext(qk::kMsgGetOrderNumber);
    pay("30 yuan");
    server.dropLink();
    pass(100ms);
    // Tried while the link is down: this payment must be dropped too, not kept for the reconnect.
    accountPlatform().doPayment(6800, "unsent", "1_2_3");
    tapText(PWN_MSG_BOX, "Reconnect");
    waitUntil("the link is back", [&] { return server.count(qk::kMsgRelogin) == 1; });
    // Arrives over the new link, where neither the 30 yuan payment nor the unsent one may pick it
    // up.
    server.push(qk::CAnsGetOrderNumber{.m_OrderNumber = 2});
    settle();
    EXPECT_THAT(calls, IsEmpty());

    // Dropping the earlier payments must not leave the platform blocked for a new one.
    pay("100 yuan");
    expectOnePayment(10000);
}

TEST_F(Recharge, AnOrderNumberAnswerThatRefusesStartsNoPaymentAndEndsTheWait) {
    enterGame();
    qk::CAnsGetOrderNumber refusal;
    // Here the answer itself carries the error, unlike refuseNext in the test above. It must end
    // the wait just the same.
    refusal.m_Result = sandbox::kNotYet;
    server.answerNext(refusal);
    pay("6 yuan");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "too early"));
    EXPECT_THAT(calls, IsEmpty());

    pay("30 yuan");
    expectOnePayment(3000);
}

TEST_F(Recharge, AnOrderNumberThatNeverComesWaitsUntilThePlayerTakesTheWayOut) {
    enterGame();
    server.ignoreNext(qk::kMsgGetOrderNumber);
    pay("6 yuan");
    fastForward(30s);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "still waiting, in sight";
    // The overlay holds back the close button, so the way out is what ends the wait.
    EXPECT_FALSE(tryTap(PWN_GOLD_RECHARGE, packages::kClose));
    takeTheWayOut();

    pay("30 yuan");
    // Counts the abandoned request as well as the new one; the kit still sees only the 30 yuan.
    EXPECT_EQ(server.count(qk::kMsgGetOrderNumber), 2);
    expectOnePayment(3000);
}

TEST_F(Recharge, PackagesAreAskedForUntilThereAreSomeAndSmallChannelsHideTheDearOnes) {
    enterGame();
    // An empty list is not taken as final: opening the window again sends the second request,
    // which brings seven packages.
    server.answerNext(qk::CAnsGetRechargeForm{});
    openPackages();
    EXPECT_EQ(server.count(qk::kMsgGetRechargeForm), 1);
    tap(PWN_GOLD_RECHARGE, packages::kClose);
    openPackages();
    EXPECT_EQ(count(PWN_GOLD_RECHARGE, packages::kPrice), 7U);

    for (const int platform : {ACCOUNT_PLAT_YDMM, ACCOUNT_PLAT_YDMM_21}) {
        accountPlatforms().setCurrAccountPlatID(platform);
        openPackages();
        EXPECT_THAT(texts(PWN_GOLD_RECHARGE, packages::kPrice),
                    ElementsAre("6 yuan", "30 yuan", "68 yuan", "100 yuan"));
    }
    // Still two: the shorter lists for these platforms come from the packages already held.
    EXPECT_EQ(server.count(qk::kMsgGetRechargeForm), 2);
}

TEST_F(Recharge, APriceThatOverflowsInHundredthsIsNotPaid) {
    skipGallery();
    enterGame();
    accountPlatforms().setCurrAccountPlatID(ACCOUNT_PLAT_UC);
    // In hundredths the first price is 4,294,967,300, which is 4 more than 32 bits can count, so a
    // wrapped amount would charge 4 hundredths. The second package shows that an ordinary price
    // still goes through.
    server.answerNext(qk::CAnsGetRechargeForm{.m_RechargeForm = {{.m_RechargeMoney = 42'949'673, .m_Gold = 1},
                                                                 {.m_RechargeMoney = 6, .m_Gold = 60}}});
    pay("42949673 yuan");
    EXPECT_THAT(calls, IsEmpty());
    pay("6 yuan");
    ASSERT_EQ(calls.size(), 1U);
    // A package without a bonus is described by its gold alone.
    EXPECT_EQ(calls.front().product, "60 gold");
}

TEST_F(Recharge, TheVipTableAndItsSliderMoveTogether) {
    server.makeVeteran();
    enterGame();
    openVip();
    EXPECT_THAT(texts(PWN_PREPAY_VIP, vip::kSilverRate),
                ElementsAre("1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2.0"));
    // The cast to a reference throws if the node is of another type, so a changed control fails
    // here.
    auto& slider = dynamic_cast<ControlSliderScroll&>(node(PWN_PREPAY_VIP, vip::kSlider));
    const ScrollHandle list(&node(PWN_PREPAY_VIP, vip::kList));
    EXPECT_FLOAT_EQ(slider.value(), 0);
    drag(PWN_PREPAY_VIP, vip::kSlider, {0, -300});
    EXPECT_FLOAT_EQ(list.offset().y, 0);
    // Half of topOffset is the middle of the scrolling range, so the slider should stand near 0.5;
    // the tolerance allows for an inexact drag.
    drag(PWN_PREPAY_VIP, vip::kList, {0, list.topOffset() / 2});
    EXPECT_NEAR(slider.value(), 0.5, 0.15);
}

TEST_F(Recharge, TheTopLevelPromisesNothingMore) {
    // Ten is the last level, matching the ten rows of the table above, so there is no next gift to
    // show.
    server.player().vip = 10;
    enterGame();
    openVip();
    EXPECT_EQ(text(PWN_PREPAY_VIP, vip::kProgress), "You have reached the highest VIP level.");
    EXPECT_FALSE(isVisible(PWN_PREPAY_VIP, vip::kGift));
}

}  // namespace
