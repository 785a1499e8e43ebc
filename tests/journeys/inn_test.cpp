/*
 * Plays a shop in which souls buy cards and are exchanged for other souls. Each test prepares the
 * sandbox server's player and then calls enterInn, because that call also logs the player in. What
 * a purchase or an exchange did is read from the screen, the hero or the server's player.
 */
#include "tags/inn.h"

#include "gamemain/windows/shop/kezhan.h"
#include "gamemain/windows/shop/kezhan_buy_detail.h"
#include "tests/support/journey.h"

namespace {

using testing::ElementsAre;
namespace inn = tags::kezhan;
namespace confirm = tags::buycardconfirm;

class Inn : public Journey {
protected:
    void enterInn() {
        enterGame();
        // Has to come before addScreen: the shop refuses to open until its screen is registered.
        EXPECT_FALSE(windows().openWindow(PWN_KEZHAN, 1));
        addScreen<PWN_KEZHAN, GWindowKezhan>();
        addScreen<PWN_KEZHAN_BUY_DETAIL, GWindowKezhanBuyDetail>();
        windows().closeAllFullScreenWindow();
        windows().openWindow(PWN_KEZHAN, 0);
        settle();
    }
};

TEST_F(Inn, SoulsBuyACardThatIsThenMarkedAsOwned) {
    constexpr int kRedTassel = 19;
    server.player().souls = {45, 0, 0};
    enterInn();
    const std::vector<std::string> names = texts(PWN_KEZHAN, inn::kName);
    ASSERT_EQ(names.size(), 21U);
    EXPECT_EQ(names.front(), "夜枭 Night Owl");
    EXPECT_EQ(names.back(), "Farmhand Niu");
    EXPECT_EQ(count(PWN_KEZHAN, inn::kOwned), 1U);

    picture(PWN_KEZHAN, "cards");
    tapText(PWN_KEZHAN, "Red Tassel");
    tap(PWN_KEZHAN_BUY_DETAIL, confirm::kBuy);
    EXPECT_TRUE(hero().isHaveCard(kRedTassel));
    // The card costs 30 blue souls, so 45 - 30 leaves 15.
    EXPECT_EQ(text(PWN_KEZHAN, inn::kBlueSouls), "15");
    EXPECT_EQ(count(PWN_KEZHAN, inn::kOwned), 2U);
}

TEST_F(Inn, BetterCardsWaitForTheirLevels) {
    server.player().level = 15;
    enterInn();
    tapText(PWN_KEZHAN, "4 stars");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "level 40"));
    waitClosed(PWN_MSG_TIP);

    windows().openWindow(PWN_KEZHAN_BUY_DETAIL, 31);
    EXPECT_EQ(text(PWN_KEZHAN_BUY_DETAIL, confirm::kLevelNeeded), "Level 20");
    EXPECT_FALSE(isVisible(PWN_KEZHAN_BUY_DETAIL, confirm::kBuy));
    tap(PWN_KEZHAN_BUY_DETAIL, confirm::kCancel);

    // Only the server's record changes here. settle lets the client learn of it, and the level-up
    // box has to go before the shop is used again.
    server.player().level = 40;
    settle();
    windows().closeWindow(PWN_LEVELUP_BOX);
    tapText(PWN_KEZHAN, "4 stars");
    EXPECT_EQ(count(PWN_KEZHAN, inn::kName), 9U);
}

TEST_F(Inn, SoulsAreExchangedWhenThereAreEnough) {
    server.player().souls = {4, 0, 0};
    enterInn();
    tapText(PWN_KEZHAN, "Souls");
    picture(PWN_KEZHAN, "souls");
    tapText(PWN_KEZHAN, "1Orange Souls");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "too few souls"));
    tapText(PWN_KEZHAN, "1Purple Souls");
    tapText(PWN_MSG_BOX, "Exchange");
    // Three blue souls made one purple, 4 - 3 = 1, and the refused orange exchange took nothing.
    EXPECT_THAT(server.player().souls, ElementsAre(1, 1, 0));
}

}  // namespace
