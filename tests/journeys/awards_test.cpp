// The popups for one thing received.

#include "gamemain/shared/awards.h"

#include "gamemain/logic/hero/hero_logic.h"
#include "tags/awards.h"
#include "tests/support/journey.h"

namespace {

namespace card = tags::awardcard;
namespace equip = tags::awardequip;

struct AwardPopups : Journey {
    int shownStars(WindowId window) {
        int stars = 0;
        // Adds one for each visible mark, since a bool counts as 0 or 1. It relies on the ten star
        // tags being consecutive from kStar0.
        for (int mark = 0; mark < 10; ++mark) stars += isVisible(window, card::kStar0 + mark);
        return stars;
    }
};

TEST_F(AwardPopups, EachKindOfItemOpensItsOwn) {
    enterGame();
    MiscUtils::showAwardItem(22);
    waitFor(PWN_AWARD_CARD);
    EXPECT_EQ(text(PWN_AWARD_CARD, card::kName), "General Huo");
    EXPECT_EQ(text(PWN_AWARD_CARD, card::kLife), "520");
    EXPECT_EQ(text(PWN_AWARD_CARD, card::kAttack), "135");
    EXPECT_EQ(text(PWN_AWARD_CARD, card::kDefence), "52");
    EXPECT_EQ(shownStars(PWN_AWARD_CARD), 4);
    tap(PWN_AWARD_CARD, card::kOk);
    EXPECT_FALSE(isOpen(PWN_AWARD_CARD));

    MiscUtils::showAwardItem(item::kTruce);
    waitFor(PWN_AWARD_ITEM);
    EXPECT_TRUE(shows(PWN_AWARD_ITEM, "Nobody can rob"));
    // The popup still shows the flag from the step above. Opening it again with an id that it does
    // not present must leave that content, so the name is read after each attempt.
    for (const int unfit : {22, 4999}) {
        windows().openWindow(PWN_AWARD_ITEM, unfit);
        EXPECT_EQ(text(PWN_AWARD_ITEM, card::kName), "Truce Flag");
    }
    tap(PWN_AWARD_ITEM, card::kClose);

    logic<GameLogic_Hero>().sendComposeEquipReq(1007);
    waitFor(PWN_AWARD_EQUIP);
    EXPECT_THAT(texts(PWN_AWARD_EQUIP), testing::IsSupersetOf({"Rain Sword", "Attack", "44"}));
    EXPECT_EQ(hero().countInvItem(1007), 1);
    tap(PWN_AWARD_EQUIP, equip::kOk);
    EXPECT_FALSE(isOpen(PWN_AWARD_EQUIP));
}

TEST_F(AwardPopups, APlainItemKeepsNothingOfTheBookBeforeIt) {
    // The row must be in place before the launch. Its third column gives the book two stars, and
    // the 15 in its bonus list is what the popup shows as "15%".
    overrideFile("config/item/equip.csv", "id\n2001,0,2,4,Reed Step,i2001,i2001,\"[10,15,0]\",0,0,Bend.\n");
    skipGallery();
    launchBare();
    windows().openWindow(PWN_AWARD_EQUIP, 2001);
    EXPECT_TRUE(isVisible(PWN_AWARD_EQUIP, equip::kUltimateMarker));
    EXPECT_EQ(text(PWN_AWARD_EQUIP, equip::kValue), "15%");

    // The window is not closed in between, so the same nodes are filled twice. Three stars in
    // place of the book's two show that the second filling ran and did not merely blank the marker
    // and value.
    windows().openWindow(PWN_AWARD_EQUIP, item::kTruce);
    EXPECT_FALSE(isVisible(PWN_AWARD_EQUIP, equip::kUltimateMarker));
    EXPECT_EQ(text(PWN_AWARD_EQUIP, equip::kValue), "");
    EXPECT_EQ(shownStars(PWN_AWARD_EQUIP), 3);
}

}  // namespace
