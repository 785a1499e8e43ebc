// The settings, the announcements and the exit box.

#include "gamemain/account/login_logic.h"
#include "gamemain/ui/msg_box.h"
#include "netpackets/messages/announcement.h"
#include "sandbox/server/announcements.h"
#include "tags/account.h"
#include "tags/activity.h"
#include "tags/common.h"
#include "tags/home.h"
#include "tests/support/journey.h"

namespace {

namespace settings = tags::systemset;

struct Settings : Journey {
    void openSettings() {
        enterGame();
        tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kSettings);
    }
};

TEST_F(Settings, ShowThePlayerAndRememberTheSwitches) {
    // The screen shows only the low 32 bits: hexadecimal 2712 is 10002, and the leading 1 drops
    // out.
    server.player().uid = 0x1'0000'2712;
    openSettings();
    EXPECT_EQ(text(PWN_SYSTEM_SET, settings::kAccount), sandbox::Sandbox::kAccount);
    EXPECT_EQ(text(PWN_SYSTEM_SET, settings::kPlayerId), "10002");
    tap(PWN_SYSTEM_SET, settings::kMusic);
    // Switched twice, so effects end where they began, while music, tapped once, is off.
    tap(PWN_SYSTEM_SET, settings::kEffects);
    tap(PWN_SYSTEM_SET, settings::kEffects);
    tap(PWN_SYSTEM_SET, settings::kAbout);
    EXPECT_TRUE(isOpen(PWN_MSG_BOX));

    // Enters the game again before looking, so the switches have to be kept somewhere other than
    // in the window.
    openSettings();
    EXPECT_TRUE(isVisible(PWN_SYSTEM_SET, settings::kMusicOff));
    EXPECT_TRUE(isVisible(PWN_SYSTEM_SET, settings::kEffectsOn));
    tap(PWN_SYSTEM_SET, settings::kRecharge);
    EXPECT_TRUE(isOpen(PWN_GOLD_RECHARGE));
}

TEST_F(Settings, TheExitBoxLiesAboveEveryOtherBox) {
    openSettings();
    tap(PWN_SYSTEM_SET, settings::kExit);
    tap(PWN_EXIT_GAME_BOX, tags::exitgamebox::kCancel);

    // A box that opens while the exit box stands, as an answer's does, is drawn beneath it and leaves it its
    // taps.
    back();
    MsgBox("Something else");
    // This tap has to reach the exit box although the message box opened later; the latter is
    // still there afterwards.
    tap(PWN_EXIT_GAME_BOX, tags::exitgamebox::kCancel);
    EXPECT_TRUE(isOpen(PWN_MSG_BOX));

    // Now the order is reversed: the message box is already standing when the exit box opens, and
    // OK must still be tappable and end the game.
    back();
    tap(PWN_EXIT_GAME_BOX, tags::exitgamebox::kOk);
    EXPECT_FALSE(client.isRunning());
}

TEST_F(Settings, OneChannelConcealsItsUsersAndHasItsOwnExit) {
    // Written before openSettings enters the game, so that the login already runs as platform 15.
    overrideFile("platform_id.txt", "15");
    bool kitAsked = false;
    // The action refers to a local flag and must not run once this test body has returned.
    client.host().java().defineAction("com/qorvex/helper/ThirdParty91", "showExitPage",
                                      [&](const auto&) { kitAsked = true; });
    openSettings();
    EXPECT_EQ(text(PWN_SYSTEM_SET, settings::kAccount), "91 user");
    EXPECT_EQ(text(PWN_SYSTEM_SET, settings::kPlayerId), "91 user");
    tap(PWN_SYSTEM_SET, settings::kExit);
    EXPECT_TRUE(kitAsked);
    // The kit's own exit page replaces the game's box, so the two must not both appear.
    EXPECT_FALSE(isOpen(PWN_EXIT_GAME_BOX));
}

TEST_F(Settings, AnnouncementsOpenInTheirOrderButNotForANewPlayer) {
    // Pushes the entries as one announcement message and settles, so the window's state can be
    // checked right after the call.
    const auto announce = [this](std::initializer_list<qk::CAnnouncementEx> entries) {
        server.push(qk::CAnnouncementExPush{.m_Announcement = entries});
        settle();
    };
    const qk::CAnnouncementEx festival{.m_Column = "Event",
                                       .m_Title = "Lantern festival",
                                       .m_Content =
                                           "Light a lantern in Plum Valley every evening this week. Whoever "
                                           "lights all seven is given a purple hero."};
    const qk::CAnnouncementEx repairs{.m_Column = "Notice",
                                      .m_Title = "Snow Peak is closed",
                                      .m_Content = "The pass opens again on Friday."};
    enterGame();
    // An empty push opens no window.
    announce({});
    EXPECT_FALSE(isOpen(PWN_SYSTEM_MESSAGE));

    announce({festival, repairs});
    // The titles stand in the order of the push, the event before the notice.
    EXPECT_THAT(texts(PWN_SYSTEM_MESSAGE, tags::systemmessage::kTitle),
                testing::ElementsAre("Lantern festival", "Snow Peak is closed"));
    tap(PWN_SYSTEM_MESSAGE, tags::systemmessage::kOk);

    // A box that stands as the news come, as a refusal's does at a login, stays drawn in front of them and
    // keeps the player's taps; the news take them once it is gone.
    MsgBox(MSGBOX_GOTO_GOLD_RECHARGE);
    announce({repairs});
    ASSERT_TRUE(isOpen(PWN_SYSTEM_MESSAGE));
    tap(PWN_MSG_BOX, tags::msgbox::kGoldCancel);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
    tap(PWN_SYSTEM_MESSAGE, tags::systemmessage::kOk);
    EXPECT_FALSE(isOpen(PWN_SYSTEM_MESSAGE));

    // The same entry that opened the window before must stay hidden once the role counts as new.
    hero().setIsNew(true);
    announce({festival});
    EXPECT_FALSE(isOpen(PWN_SYSTEM_MESSAGE));
}

TEST_F(Settings, TheServerGreetsAReturningPlayerWithTheNewsAndANewRoleFindsThemBehindTheButton) {
    // Set before the login, since that is when the server sends the news to a returning player.
    server.feature<sandbox::Announcements>().liven();
    const auto titles = [this] { return texts(PWN_SYSTEM_MESSAGE, tags::systemmessage::kTitle); };
    enterGame();
    EXPECT_THAT(titles(), testing::ElementsAre("The Harvest Market is open", "Snow Peak is closed"));
    tap(PWN_SYSTEM_MESSAGE, tags::systemmessage::kOk);
    tap(PWN_HOME_PAGE, tags::homepage::kActivities);
    // The window can be opened again from the activity bar after it was dismissed, with the same
    // two entries.
    tap(PWN_ACTIVE_BAR, tags::activebar::kNotices);
    EXPECT_EQ(titles().size(), 2U);

    // Without a name the server has no finished role, so the next login leads to the creation
    // screen.
    server.player().name.clear();
    launchToLogin();
    tap(PWN_LOGIN, tags::login::kEnter);
    tap(PWN_CREATE_ROLE, tags::createrole::kJoin);
    waitUntilInGame();
    EXPECT_FALSE(isOpen(PWN_SYSTEM_MESSAGE)) << "not over the opening story";
    // The news did arrive and is held by the login logic; only its window is kept back.
    EXPECT_EQ(logic<GameLogic_Login>().getSystemAnnouncementSize(), 2);
}

}  // namespace
