// Achievements. The game leaves their screen out, so these register it.

#include "tags/achievement.h"

#include "gamemain/logic/achievement/achive_logic.h"
#include "gamemain/windows/achievement/achivement.h"
#include "netpackets/messages/achievement.h"
#include "tests/support/journey.h"

namespace {

namespace list = tags::achivement;

// Opens the achievement screen on a veteran player and follows an achievement from claim to worn
// title, then checks how a repeated top list is compared. The screen tests register the window
// before entering the game and close the full-screen windows before opening it.
constexpr WindowId kWindow = PWN_ACHIVEMENT;

struct Achievements : Journey {};

TEST_F(Achievements, TheScreenAsksForTheListsThatTheLoginLost) {
    addScreen<kWindow, GWindowAchivement>();
    server.makeVeteran();
    // Loses the answer to the list request made at login. The titles and rows can then appear only
    // if the opened screen asks again by itself.
    server.ignoreNext(qk::kMsgInAchievements);
    enterGame();
    windows().closeAllFullScreenWindow();
    windows().openWindow(kWindow);
    settle();
    EXPECT_EQ(text(kWindow, list::kTitle0), "[Great Patron]");
    EXPECT_EQ(texts(kWindow, list::kName).front(), "Apprentice");
}

TEST_F(Achievements, AFinishedOneIsClaimedAndWorn) {
    addScreen<kWindow, GWindowAchivement>();
    server.makeVeteran();
    enterGame();
    // The login has already fetched the lists, once, and the screen opened below has them to show
    // at once.
    EXPECT_EQ(server.count(qk::kMsgInAchievements), 1);
    windows().closeAllFullScreenWindow();
    windows().openWindow(kWindow);
    EXPECT_EQ(text(kWindow, list::kTitle0), "[Great Patron]");
    EXPECT_EQ(texts(kWindow, list::kName).front(), "Apprentice");
    EXPECT_EQ(text(kWindow, list::kProgress, inRowOf("Living Legend")), "75%");

    tap(kWindow, list::kUnfinished, inRowOf("Living Legend"));
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Finish this achievement"));
    pass(2s);

    const auto apprentice = inRowOf("Apprentice");
    EXPECT_FALSE(isVisible(kWindow, list::kAmount, apprentice));
    tap(kWindow, list::kClaim, apprentice);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "1000"));
    EXPECT_FALSE(isVisible(kWindow, list::kClaim, apprentice));
    EXPECT_EQ(text(kWindow, list::kCondition, apprentice), "Level");
    pass(2s);

    tap(kWindow, list::kWear, apprentice);
    EXPECT_EQ(server.last<qk::CReqAdornTitle>().m_AchievementID, 1);
    EXPECT_TRUE(isVisible(kWindow, list::kWorn, apprentice));
    EXPECT_EQ(count(kWindow, list::kWorn), 1u);
    picture(kWindow, "worn");

    tap(kWindow, list::kBack);
    EXPECT_FALSE(isOpen(kWindow));
}

TEST_F(Achievements, ANewNameAloneIsNoChange) {
    enterGame();
    // Both answers carry the same hero, uid 7, and differ only in the name. The comparison leaves
    // the name out, so the second answer counts as unmodified and the stored entry stays "Wen".
    // Whoever adds a field to that comparison changes this result.
    qk::CAnsInAchievements answer{.m_Heroes = {{.m_Uid = 7, .m_Name = "Wen"}}};
    server.answerNext(answer);
    logic<GameLogic_Achive>().sendAchiveTopListReq();
    settle();
    answer.m_Heroes[0].m_Name = "Old Wen";
    server.answerNext(answer);
    logic<GameLogic_Achive>().sendAchiveTopListReq();
    settle();
    EXPECT_EQ(logic<GameLogic_Achive>().getTopListUnit(0)->name, "Wen");
    EXPECT_TRUE(logged("recvAchiveTopListAns no modify"));
}

}  // namespace
