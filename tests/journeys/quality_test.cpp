/*
 * Plays through the screens for card souls and card quality against a sandbox server, checking
 * what the player sees and what the server then holds. A test usually fills the soul stock or the
 * player's cards first, because openSouls and openQuality both log in, and then taps through the
 * windows. A change made to the stock afterwards reaches the client on settle. The promotion logic
 * is called directly where a test needs a state that it does not tap its way to, such as a held
 * announcement.
 */
#include "tags/quality.h"

#include "gamemain/data/item_table.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/windows/quality/quality_window.h"
#include "sandbox/server/quality.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tags/growth.h"
#include "tags/home.h"
#include "tests/support/journey.h"

namespace {

using testing::ElementsAre;
namespace soul = tags::cardsoul;
namespace list = tags::quality;

constexpr int kStarter = 13, kRedTassel = 19;
constexpr std::string_view kSoulTip = "gained a hero's soul";

class Quality : public Journey {
protected:
    static std::string nameOf(int cardId) { return itemTable().getItemName(cardId); }
    static GameLogic_PromoteQuality& module() { return logic<GameLogic_PromoteQuality>(); }

    void openSouls() {
        enterGame();
        tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kImprove);
        tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kCardSouls);
        waitFor(PWN_CARD_SOUL);
    }
    void openQuality() {
        enterGame();
        // This first attempt has to fail: the window cannot be opened until addScreen has supplied
        // its class, and the second openWindow depends on that.
        EXPECT_FALSE(windows().openWindow(PWN_QUALITY));
        addScreen<PWN_QUALITY, GWindowQuality>();
        windows().closeAllFullScreenWindow();
        windows().openWindow(PWN_QUALITY);
        tap(PWN_QUALITY, list::kStars3);
    }

    // Refers into the server itself, so writing here changes what the server holds, not a copy.
    // The base class is built first, which makes the initialiser valid.
    sandbox::CardSouls& stock = server.feature<sandbox::CardSouls>();
};

TEST_F(Quality, TheSoulsScreenAsksForTheListThatTheLoginLost) {
    stock.souls = {{kStarter, 3}};
    // The login's request gets no answer, so the three souls can only appear if opening the screen
    // asks again.
    server.ignoreNext(qk::kMsgQualityGetHeroSoul);
    openSouls();
    settle();
    EXPECT_THAT(texts(PWN_CARD_SOUL, soul::kSouls), ElementsAre("Souls: 3"));
}

TEST_F(Quality, SoulsBuyACardAtOnceAndSellAfterAQuestion) {
    // Two entries must not be listed: card 3 with no souls, and 1001 despite its five.
    stock.souls = {{3, 0}, {kStarter, 3}, {kRedTassel, 2}, {31, 1}, {1001, 5}};
    openSouls();
    EXPECT_THAT(texts(PWN_CARD_SOUL, soul::kName),
                ElementsAre(nameOf(31), nameOf(kRedTassel), nameOf(kStarter)));
    EXPECT_THAT(texts(PWN_CARD_SOUL, soul::kSouls), ElementsAre("Souls: 1", "Souls: 2", "Souls: 3"));
    picture(PWN_CARD_SOUL, "list");

    tap(PWN_CARD_SOUL, soul::kBuy, inRowOf("Red Tassel"));
    EXPECT_TRUE(hero().isHaveCard(kRedTassel));
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Red Tassel"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(count(PWN_CARD_SOUL, soul::kName), 2U);

    tap(PWN_CARD_SOUL, soul::kSell, inRowOf(nameOf(kStarter)));
    EXPECT_TRUE(shows(PWN_MSG_BOX, "Sell all 3 souls"));
    // The question alone sends nothing; the sale goes out with OK.
    EXPECT_EQ(server.count(qk::kMsgHeroSoulSell), 0U);
    tapText(PWN_MSG_BOX, "OK");
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "*300"));
    EXPECT_EQ(server.player().attainment, 45);
    EXPECT_THAT(texts(PWN_CARD_SOUL, soul::kName), ElementsAre(nameOf(31)));
    EXPECT_FALSE(isOpen(PWN_MSG_TIP));
}

TEST_F(Quality, GainsAreAnnouncedOrHeldUntilTheAwardShows) {
    openSouls();
    ++stock.souls[40];
    settle();
    EXPECT_TRUE(shows(PWN_MSG_TIP, kSoulTip));
    EXPECT_EQ(texts(PWN_CARD_SOUL, soul::kName).front(), nameOf(40));
    waitClosed(PWN_MSG_TIP);

    module().setDelaySoulTip(true);
    // Nothing is held yet, and this check must not end the delay: the gains that follow still stay
    // silent.
    module().checkShowDelaySoulTip();
    ++stock.souls[40];
    ++stock.souls[39];
    settle();
    EXPECT_FALSE(isOpen(PWN_MSG_TIP));
    // Card 40 now has two souls, enough to buy it. The award that follows releases the held tip
    // and clears the delay.
    tap(PWN_CARD_SOUL, soul::kBuy, inRowOf(nameOf(40)));
    EXPECT_TRUE(shows(PWN_MSG_TIP, kSoulTip));
    EXPECT_FALSE(module().getDelaySoulTip());

    // The answer lists no souls, so it sets the all-use count to 6 and leaves the one soul known
    // for card 39.
    server.answerNext(qk::CAnsQualityGetHeroSoul{.m_SoulAllUseCount = 6});
    module().sendGetAllSoulReq();
    settle();
    EXPECT_EQ(module().getSoulAllUseCount(), 6);
    EXPECT_EQ(module().getSoulCount(39), 1);
}

TEST_F(Quality, TheTappedCopyOfACardIsRaised) {
    server.player().cards = {{.id = 14, .level = 9}, {.id = 14, .quality = 2}, {.id = 15, .quality = 5}};
    stock.souls = {{14, 3}};
    stock.universal = 1;
    openQuality();
    // The left number adds the one universal soul to the card's own: 3 + 1 = 4 for both copies of
    // card 14, and 1 where there are none. The right number is the price, 4 at quality 2 and 2 at
    // quality 0, with dashes at quality 5.
    EXPECT_THAT(texts(PWN_QUALITY, list::kSouls),
                ElementsAre("1/2", "1/--", "4/4", "4/2", "1/2", "1/2", "1/2", "1/2", "1/2", "1/2"));
    EXPECT_FALSE(isEnabled(PWN_QUALITY, list::kImprove, nth(0)));
    picture(PWN_QUALITY, "list");
    tap(PWN_QUALITY, list::kImprove, nth(1));
    EXPECT_TRUE(shows(PWN_MSG_TIP, "finest quality"));
    waitClosed(PWN_MSG_TIP);

    tap(PWN_QUALITY, list::kImprove, nth(2));
    // Both copies share id 14, so this proves that the request names the tapped copy and not the
    // first match.
    EXPECT_EQ(server.player().cards[0].quality, 0);
    EXPECT_EQ(server.player().cards[1].quality, 3);
    EXPECT_FALSE(isOpen(PWN_LOADING));
    waitForText(PWN_CULTIVATE_RESULT,
                std::to_string(hero().getItem(HERO_FIELD_CARD, 1)->getCardAttrEx().life));
    tap(PWN_CULTIVATE_RESULT, tags::cultivateresult::kGoOn);
    EXPECT_FALSE(isOpen(PWN_CULTIVATE_RESULT));
}

TEST_F(Quality, TwoSoulsGainACardThatIsLacking) {
    openQuality();
    EXPECT_EQ(count(PWN_QUALITY, list::kImprove), 1U);
    tap(PWN_QUALITY, list::kRecruit, inRowOf("Red Tassel"));
    EXPECT_TRUE(hero().isHaveCard(kRedTassel));
    EXPECT_EQ(count(PWN_QUALITY, list::kImprove), 2U);
}

TEST_F(Quality, ItsBoxRerollsTheBonus) {
    enterGame();
    MsgBoxWith(MSGBOX_REFRESH_QUALITY, {.detail = msgbox::CardPlace{.positionType = 1, .index = 0}});
    tap(PWN_MSG_BOX, tags::msgbox::kQualityOk);
    EXPECT_EQ(server.last<qk::CReqQuailtyReset>().m_Pos, 1);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "chosen anew"));
}

}  // namespace
