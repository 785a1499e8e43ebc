/*
 * Plays combats on the client from the server's result to the window that ends them, and checks
 * what the player sees and hears on the way. A combat first arrives under an id, made by the
 * sandbox server or by hand in playDuel; playCombat with that id, a type and the awards then opens
 * the playback, and the type and the outcome choose the result window. Details such as the rival's
 * name must be assigned between these two steps. The tests step time by exact amounts: 1500ms pass
 * before the first blow, and each blow takes 725ms.
 */
#include "sandbox/server/combat.h"

#include <set>

#include "engine/scene/progress_bar.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/ui/game_window.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tests/support/journey.h"
#include "tests/support/on_screen.h"
#include "tests/support/test_host.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
namespace playback = tags::combat;
namespace list = tags::combatwin;

constexpr int kSword = 1001;
constexpr int kFragment = 4011;
// Needs more than 32 bits: cut to 32 it would read 7, and the comparison with the id in the
// repeated rob request would fail.
constexpr uint64_t kRivalUid = 0x1'0000'0007;
// A result window writes the experience as "+40" and the silver as "+300", an award list writes
// "*40" and "*300", and the item appears as "Iron Sword".
const CombatAwards kSpoils{.exp = 40, .money = 300, .items = {{kSword, 1}}};

struct Combat : Journey {
    // The initialiser of audio has run before this body, although the member is declared last, so
    // the host is not handed a null pointer.
    Combat() { client.host().setAudio(audio); }

    static GameLogic_Combat& module() { return logic<GameLogic_Combat>(); }

    // The level must stand in the server's player before the game is entered, as nothing here
    // sends a later change to the client.
    void enterAtLevel(int level) {
        server.player().level = level;
        enterGame();
    }

    /// Has the server send a combat, as it does ahead of the answer to an attack.
    uint32_t receiveFight(bool won, const sandbox::Opponent& opponent = {"Bandit Gu", {{.id = 3}}}) {
        auto& combats = server.feature<sandbox::Combats>();
        // The outcome has to be forced before fight makes the combat; settle then lets the client
        // take in the notice before a caller uses the id.
        combats.forceOutcome(won);
        const uint32_t id = combats.fight(opponent).id;
        settle();
        return id;
    }

    /// Plays a fight of any type up to its result.
    void fight(eCombatType type, bool won, const CombatAwards& awards = kSpoils) {
        // The assign calls need the id, so the combat is received first. They come before
        // playCombat because the result windows draw on them, as on "Lady Shen" after a won
        // COMBAT_TYPE_ROB_SLAVE.
        const uint32_t id = receiveFight(won);
        if (type == COMBAT_TYPE_BOOK_ROB)
            module().setCombatAssignBookFrag(id, kRivalUid, kFragment, won);
        else
            module().setCombatAssignSlave(id, kRivalUid, "Lady Shen", 17, 1);
        module().playCombat(id, type, awards);
        // Once the playback has closed and things have settled, the result window, if the type and
        // the awards call for one, is open for the caller to check.
        withoutPictures([this] { waitClosed(PWN_COMBAT); });
        settle();
    }

    /// Plays a hand-made duel of the first two cards, which have 200 life.
    void playDuel(std::initializer_list<qk::CCombatSubRound> blows, int foeSlot = 1, int foeNature = 3) {
        const qk::CCombatRound duel{
            .m_AGridID = 1, .m_BGridID = foeSlot, .m_CombatSubRounds = blows, .m_CombatResult = 1};
        server.push(qk::CCombatResult{
            .m_CombatRounds = {duel},
            .m_CombatResult = 1,
            .m_CombatID = 77,
            .m_AHerosEx = {{.m_HeroID = 13, .m_Life = 200, .m_Nature = 1, .m_Level = 4}},
            .m_BHerosEx = {{.m_HeroID = 3, .m_Life = 200, .m_Nature = foeNature, .m_Level = 2}},
            .m_SceneCount = 1});
        settle();
        module().playCombat(77, COMBAT_TYPE_BOSS);
    }

    /// A screen that is not registered only leaves a line in the log.
    bool wasAskedFor(WindowId window) const {
        return isOpen(window) || logged("not exist wnd:" + std::to_string(window));
    }
    float barPercent(int tag) {
        // A node that is no progress bar makes the reference cast throw std::bad_cast, so a wrong
        // tag fails the test.
        return dynamic_cast<engine::ProgressBar&>(node(PWN_COMBAT, tag)).percentage();
    }

    std::shared_ptr<support::RecordingAudio> audio = std::make_shared<support::RecordingAudio>();
};

TEST_F(Combat, AFullFightPlaysThroughToItsAwards) {
    server.makeVeteran();
    enterGame();
    sandbox::Opponent rivals{"Black Wind Fort", {}};
    // Five cards of level 60 against a veteran give a fight that must outlast the ten blow lengths
    // and ten pictures below.
    for (const int card : {34, 27, 38, 31, 24}) rivals.cards.push_back({.id = card, .level = 60});
    module().playCombat(receiveFight(true, rivals), COMBAT_TYPE_ARENA, kSpoils);
    // Drops the sounds heard so far, so that the check after the fight concerns this fight alone.
    audio->take();

    pass(400ms);
    picture(PWN_COMBAT, "banner");
    // 400 + 1125 + 7250 comes to 8775ms, which is 25ms past the 1500ms opening and ten blow
    // lengths. The loop then covers another 1500ms, about two blows.
    pass(1125ms + 725ms * 10);
    for (int frame = 0; frame < 10; ++frame) {
        picture(PWN_COMBAT, "frame" + std::to_string(10 + frame));
        pass(150ms);
    }
    EXPECT_TRUE(shows(PWN_COMBAT, "Black Wind Fort"));
    EXPECT_TRUE(module().hasReadyCombat());

    waitFor(PWN_COMBAT_WIN_EX, 60s);
    EXPECT_FALSE(module().hasReadyCombat());
    EXPECT_EQ(text(PWN_COMBAT_WIN_EX, tags::combatwinex::kExperience), "+40");
    EXPECT_EQ(text(PWN_COMBAT_WIN_EX, tags::combatwinex::kMoney), "+300");
    EXPECT_THAT(audio->take(), IsSupersetOf({HasSubstr("strike.mp3"), HasSubstr("win.mp3")}));
    // The music stays silent under the result window and is back once kNext leaves it, although
    // the award list is still open then.
    EXPECT_FALSE(audio->musicPlaying);

    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    // Experience and silver were shown in the window before, so the list holds just the item;
    // ElementsAre would reject a further entry.
    EXPECT_THAT(texts(PWN_COMBAT_WIN), ElementsAre("Iron Sword", "*1", "OK"));
    EXPECT_TRUE(audio->musicPlaying);
    EXPECT_EQ(sound().getLastBackMusicName(), "changjing1.mp3");
}

TEST_F(Combat, EachTypeEndsInItsOwnResult) {
    // An empty text means that only the window is checked, as for COMBAT_TYPE_BLOODY.
    // COMBAT_TYPE_BOSS opens the same award list after either outcome, so its two texts pick out
    // different awards from it.
    const struct {
        eCombatType type;
        WindowId won, lost;
        const char *wonText = "", *lostText = "";
    } cases[] = {
        {COMBAT_TYPE_MISSION, PWN_COMBAT_WIN_EX, PWN_COMBAT_LOSE, "Continue", "Formation"},
        {COMBAT_TYPE_ENSLAVE, PWN_COMBAT_WIN_SLAVE, PWN_COMBAT_LOSE_SLAVE, "new disciple", "Nobody bows"},
        {COMBAT_TYPE_ROB_SLAVE, PWN_COMBAT_WIN_SLAVE, PWN_COMBAT_LOSE_SLAVE, "Lady Shen", "Nobody bows"},
        {COMBAT_TYPE_SAVE_SLAVE, PWN_COMBAT_WIN_SLAVE, PWN_COMBAT_LOSE_SLAVE, "is free", "must wait"},
        {COMBAT_TYPE_RESIST, PWN_COMBAT_WIN_SLAVE, PWN_COMBAT_LOSE_SLAVE, "own master", "Bear it"},
        {COMBAT_TYPE_INSTANCE, PWN_COMBAT_WIN_EX, PWN_COMBAT_LOSE, "+40", "Formation"},
        {COMBAT_TYPE_ARENA, PWN_COMBAT_WIN_EX, PWN_COMBAT_LOSE, "+300", "40 experience and 300 silver"},
        {COMBAT_TYPE_ARENA_REVENGE, PWN_COMBAT_WIN, PWN_COMBAT_LOSE, "*300", "Formation"},
        {COMBAT_TYPE_BOOK_ROB, PWN_COMBAT_WIN_BOOK_ROB, PWN_COMBAT_LOSE_BOOK_ROB, "You seized", "Bandit Gu"},
        {COMBAT_TYPE_BOSS, PWN_COMBAT_WIN, PWN_COMBAT_WIN, "*40", "Iron Sword"},
        {COMBAT_TYPE_LIELI_BREAK, PWN_CULTIVATE_RESULT, PWN_COMBAT_LOSE, "", "Try again"},
        {COMBAT_TYPE_BLOODY, PWN_FIGHT_RESULT, PWN_FIGHT_RESULT},
        {COMBAT_TYPE_SEAT_ROB, PWN_COMBAT_WIN_EX, PWN_COMBAT_LOSE, "+40", "Formation"},
    };
    enterGame();
    for (const auto& expected : cases) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(testing::Message() << "type " << expected.type << (won ? " won" : " lost"));
            const WindowId result = won ? expected.won : expected.lost;
            const std::string words = won ? expected.wonText : expected.lostText;
            fight(expected.type, won);
            // Ends the whole test at a wrong window, since the later steps of the round need the
            // right one to be open.
            ASSERT_TRUE(isOpen(result));
            EXPECT_TRUE(words.empty() || shows(result, words));
            EXPECT_THAT(audio->take(), Contains(HasSubstr(won ? "win.mp3" : "lose.mp3")));
            // Closing the window directly lets one loop serve results whose buttons differ.
            windows().closeWindow(result);
            EXPECT_TRUE(audio->musicPlaying);
        }
    }
}

TEST_F(Combat, WithoutAwardsNothingOpensAndTheMusicReturns) {
    enterGame();
    const auto before = windows().openWindowIds();
    for (const eCombatType type : {COMBAT_TYPE_ARENA_REVENGE, COMBAT_TYPE_BOOK_ROB}) {
        // A negative amount is a cost and no award, so there is nothing to list and the windows
        // are the same as before the fight.
        fight(type, true, {.money = -50});
        EXPECT_EQ(windows().openWindowIds(), before);
        EXPECT_TRUE(audio->musicPlaying);
    }

    // A won mission opens its window even without items, but writes no "+" amounts there, unlike
    // COMBAT_TYPE_ARENA. With no item to list, kNext leads straight back to the windows from
    // before.
    fight(COMBAT_TYPE_MISSION, true, {.exp = 40, .money = 300});
    EXPECT_FALSE(shows(PWN_COMBAT_WIN_EX, "+"));
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    EXPECT_EQ(windows().openWindowIds(), before);
}

TEST_F(Combat, ALostRobShowsItsCostAndCanBeTriedAgain) {
    enterGame();
    fight(COMBAT_TYPE_BOOK_ROB, false, {.money = -50});
    EXPECT_TRUE(shows(PWN_COMBAT_LOSE_BOOK_ROB, "*-50"));

    // Without an answer the wait does not end, so PWN_LOADING can still be seen after the tap.
    server.ignoreNext(qk::kMsgGetCompareList);
    tap(PWN_COMBAT_LOSE_BOOK_ROB, tags::combatlose_mijirob::kRobAgain);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    EXPECT_EQ(server.last<qk::CReqGetCompareList>().m_CombatType, 8);
    EXPECT_EQ(server.last<qk::CReqGetCompareList>().m_Id, kRivalUid);
}

TEST_F(Combat, BlowsMoveCardsNumbersAndBars) {
    enterGame();
    // The first blow is a critical one by the own card, the second is dodged by it, and the third
    // leaves it 50 of its 200 life. The -30 and the 999 lie beyond both ends of a life bar.
    playDuel(
        {{{}, 0, 1, 0, 200, 200, 200, -30}, {{}, 1, 2, 0, 200, 999, 0, 0}, {{}, 0, 0, 0, 200, 50, 0, 0}});
    engine::Node& own = node(PWN_COMBAT, playback::kOwnCard0);
    engine::Node& foe = node(PWN_COMBAT, playback::kFoeCard0);
    const float home = own.position().x;
    const float distance = foe.position().x - home;
    EXPECT_FALSE(isVisible(PWN_COMBAT, playback::kFoeCard1));
    EXPECT_EQ(text(PWN_COMBAT, playback::kFoeCaption0), "Pickpocket Qi Lv2");

    // 300ms into the first blow the own card has covered 0.8 of the way to the foe. The damage
    // reads 200 - (-30) = 230 and is not capped at the life that was left, while the life bar
    // stops at 0. The loss bar follows later and still stands at 100.
    pass(1500ms + 300ms);
    EXPECT_NEAR(own.position().x, home + 0.8f * distance, 0.01);
    EXPECT_EQ(text(PWN_COMBAT, playback::kFoeDamage), "230");
    EXPECT_FALSE(isVisible(PWN_COMBAT, playback::kOwnDamage));
    EXPECT_TRUE(isVisible(PWN_COMBAT, playback::kOwnCritical));
    EXPECT_EQ(text(PWN_COMBAT, playback::kScene), " 1");
    EXPECT_EQ(barPercent(playback::kFoeLife0), 0);
    EXPECT_EQ(barPercent(playback::kFoeLoss0), 100);

    // Now 300ms into the second blow. A life of 999 out of 200 would be 499.5 percent, but the bar
    // stops at 100.
    pass(725ms);
    EXPECT_TRUE(isVisible(PWN_COMBAT, playback::kOwnDodge));
    EXPECT_FALSE(isVisible(PWN_COMBAT, playback::kOwnCritical));
    EXPECT_EQ(barPercent(playback::kOwnLife0), 100);
    EXPECT_EQ(foe.opacity(), 255) << "a card falls only with its duel's last blow";

    // 3825ms have passed and the third blow ended at 3675ms, so the loss bar has come down to 50 /
    // 200 = 25 percent. The foe, out of life since the first blow, has faded only now.
    pass(1300ms);
    EXPECT_EQ(barPercent(playback::kOwnLoss0), 25);
    EXPECT_EQ(foe.opacity(), 0);
}

TEST_F(Combat, ATrimmedPictureKeepsItsPlaceInTheCard) {
    // The row describes the foe's picture as 720 by 600 when whole, shifted by 36 and -30. What is
    // drawn measures 360 by 480, so it fills half the card's width and four fifths of its height;
    // the shift is 36 / 720 and -30 / 600, a twentieth of the card each way.
    overrideFile("config/etc/pic_offset.csv", "file,-,w,h,x,y\r\nimage/pic/card/c3.png,0,720,600,36,-30\r\n");
    enterGame();
    playDuel({});
    const auto& card = dynamic_cast<engine::Sprite&>(node(PWN_COMBAT, playback::kFoeCard0));
    const engine::Size frame = node(PWN_COMBAT, playback::kOwnCard0).contentSize();
    EXPECT_EQ(card.contentSize(), frame);
    EXPECT_FLOAT_EQ(card.drawnRect().size.width, frame.width * 360 / 720);
    EXPECT_FLOAT_EQ(card.drawnRect().size.height, frame.height * 480 / 600);
    EXPECT_FLOAT_EQ(card.offset().x, frame.width / 20);
    EXPECT_FLOAT_EQ(card.offset().y, -frame.height / 20);
}

TEST_F(Combat, AnElementWithoutAPictureShowsNoneRatherThanTheLastFightsOne) {
    enterGame();
    const auto element = [this] {
        return dynamic_cast<engine::Sprite&>(node(PWN_COMBAT, playback::kFoeElement0)).texture();
    };
    playDuel({});
    EXPECT_TRUE(element());
    waitClosed(PWN_COMBAT, 3s);

    // The duel stays in the same slot, so the sprite checked is the one that had a texture in the
    // first fight. Nature 7 has no picture, which must clear that texture and log a single miss.
    playDuel({}, 1, 7);
    EXPECT_FALSE(element());
    EXPECT_THAT(takeMisses(), ElementsAre(HasSubstr("shuxing07")));
}

TEST_F(Combat, HealingBeforeAFightShowsItsCostOrTheLackOfSilver) {
    enterGame();
    server.push(qk::CAnsblood{.m_judgeID = 1, .m_needmoney = 90});
    settle();
    EXPECT_TRUE(shows(PWN_MSG_TIP, "90"));
    EXPECT_EQ(module().getSelfHeroListLen(), 1);
    // With a list of one hero, position 1 is already past the end and gives null.
    EXPECT_EQ(module().getVSTableSelfHeroData(1), nullptr);
    EXPECT_EQ(server.count(qk::kMsgCombatTaskStage), 0) << "no attack was waiting";

    // The refusal names the healing request, and the lack of silver is told in a box instead of a
    // tip.
    server.push(
        qk::CErrorAns{.usReqMsgID = qk::kMsgBlood, .m_stResult = {.iResultID = sandbox::kSilverShort}});
    settle();
    EXPECT_TRUE(isOpen(PWN_MSG_BOX));
}

TEST_F(Combat, ADuelAgainstAnEmptySlotPlaysOn) {
    enterGame();
    // The duel names foe slot 5, but the record has a single foe card, so the fifth slot has no
    // full life to reckon a percentage from.
    playDuel({{{}, 0, 0, 0, 200, 200, 80, 40}}, 5);
    pass(1500ms + 300ms);
    // The slot is hidden, and its bar must still hold a number.
    const auto* bar =
        dynamic_cast<engine::ProgressBar*>(windows().getWindow(PWN_COMBAT)->node(playback::kFoeLife4).get());
    ASSERT_TRUE(bar);
    // Zero divided by zero would give NaN, which equals no number, so this comparison would catch
    // that too.
    EXPECT_EQ(bar->percentage(), 0);
    waitClosed(PWN_COMBAT, 3s);
    EXPECT_FALSE(module().hasReadyCombat());
}

TEST_F(Combat, SkipGreysUntilItHasFadedInAndNeedsLevelFive) {
    enterAtLevel(4);
    module().playCombat(receiveFight(false, {"Ox", {{.id = 3}}, 5000}), COMBAT_TYPE_MISSION);
    EXPECT_FALSE(isEnabled(PWN_COMBAT, playback::kSkip)) << "an early tap is seen not to work";
    // tapAt aims at a point on the screen, so it can try a button that is greyed.
    tapAt(desktop::centreOf(node(PWN_COMBAT, playback::kSkip)));
    EXPECT_FALSE(isOpen(PWN_MSG_TIP));

    pass(1500ms);
    EXPECT_FALSE(isEnabled(PWN_COMBAT, playback::kSkip));
    // The button is still grey at 1500ms and works at 2200ms; the tests that skip a fight must
    // wait that long.
    pass(700ms);
    EXPECT_TRUE(isEnabled(PWN_COMBAT, playback::kSkip)) << "it works once it has faded in";
    tap(PWN_COMBAT, playback::kSkip);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "level 5"));
    EXPECT_TRUE(isOpen(PWN_COMBAT));
}

TEST_F(Combat, ASkippedFightLeavesNothingMovingInTheNext) {
    enterAtLevel(5);
    const qk::CCombatSubRound blow{{}, 0, 1, 0, 200, 200, 200, 20};
    playDuel({blow, blow});
    const engine::Point home = node(PWN_COMBAT, playback::kOwnCard0).position();
    // 2300ms is past the fade-in of kSkip and 75ms into the second blow, which begins at 2225ms,
    // so the fight is cut off while a card is on its way.
    pass(2300ms);
    tapAt(desktop::centreOf(node(PWN_COMBAT, playback::kSkip)));
    ASSERT_FALSE(isOpen(PWN_COMBAT));

    playDuel({blow});
    // The new fight's first blow is still 500ms away, so a card out of place or a lowered bar
    // could only be left over from the skipped one.
    pass(1s);
    EXPECT_EQ(node(PWN_COMBAT, playback::kOwnCard0).position(), home);
    EXPECT_EQ(node(PWN_COMBAT, playback::kFoeCard0).opacity(), 255);
    EXPECT_EQ(barPercent(playback::kFoeLoss0), 100);
}

TEST_F(Combat, EnteringTheGameForgetsAllButThePlayingCombat) {
    enterGame();
    const uint32_t neverAnswered = receiveFight(true);
    module().playCombat(receiveFight(false), COMBAT_TYPE_MISSION);
    // At this point one combat is waiting unplayed and another is on the screen. The second must
    // still reach its defeat, while the first is dropped, so playing its id afterwards opens
    // nothing.
    logicMgr().onEnterGameScene();
    waitFor(PWN_COMBAT_LOSE);
    EXPECT_FALSE(module().hasReadyCombat());

    module().playCombat(neverAnswered, COMBAT_TYPE_MISSION);
    EXPECT_FALSE(isOpen(PWN_COMBAT));
}

TEST_F(Combat, ShortcutsOfADefeatOpenFromTheirLevel) {
    namespace slave = tags::combatlose_slave;
    const struct {
        eCombatType type;
        int shortcut, level;
        WindowId target;
    } cases[] = {
        {COMBAT_TYPE_MISSION, tags::combatlose::kBooks, 1, PWN_INV_BOOK},
        {COMBAT_TYPE_MISSION, tags::combatlose::kAdjustFormation, 1, PWN_CARD_INFO},
        {COMBAT_TYPE_MISSION, tags::combatlose::kAttainments, 7, PWN_ATTAINMENTS},
        {COMBAT_TYPE_ENSLAVE, slave::kForge, 1, PWN_INTENSIFY},
        {COMBAT_TYPE_ENSLAVE, slave::kQuality, 1, PWN_QUALITY},
        {COMBAT_TYPE_ENSLAVE, slave::kBooks, 12, PWN_INV_BOOK},
        {COMBAT_TYPE_ENSLAVE, slave::kInternalForce, 20, PWN_LEILI_XIULIN},
    };
    enterGame();
    for (const auto& [type, shortcut, level, target] : cases) {
        SCOPED_TRACE(shortcut);
        const WindowId defeat = type == COMBAT_TYPE_MISSION ? PWN_COMBAT_LOSE : PWN_COMBAT_LOSE_SLAVE;
        fight(type, false);
        // Level 1 has no lower level to try. For the others the shortcut is tapped one level short
        // first: at 6 the tip names 7 and the defeat stays open, at 7 the same tap closes it and
        // asks for the target.
        if (level > 1) {
            hero().setLevel(level - 1);
            tap(defeat, shortcut);
            EXPECT_TRUE(shows(PWN_MSG_TIP, std::to_string(level)));
            std::vector<engine::Rect> buttons;
            support::collectButtons(*windows().getWindow(defeat)->root().get(), buttons);
            const engine::Rect tip = node(PWN_MSG_TIP, tags::msgtip::kStrip).worldBoundingBox();
            // The tip appears over the defeat window, and its strip may not cross a button the
            // player might want next.
            EXPECT_TRUE(std::ranges::none_of(buttons, [&](const engine::Rect& button) {
                return tip.intersects(button);
            })) << "the tip hides a button of the box";
            picture(PWN_MSG_TIP, "over-a-defeat");
            waitClosed(PWN_MSG_TIP);
        }
        hero().setLevel(level);
        tap(defeat, shortcut);
        EXPECT_FALSE(isOpen(defeat));
        EXPECT_TRUE(wasAskedFor(target));
    }
}

TEST_F(Combat, TheDefeatsShortcutArrowsAreGreyedWhileTheShortcutsFit) {
    namespace lose = tags::combatlose;
    enterGame();
    fight(COMBAT_TYPE_ARENA, false);
    const engine::Node& shortcuts = node(PWN_COMBAT_LOSE, lose::kShortcuts);
    // The arrows are grey only because everything fits, so the test stops here if the shortcuts
    // ever grow wider than their frame.
    ASSERT_LE(shortcuts.contentSize().width, shortcuts.frameSize().width);
    EXPECT_FALSE(isEnabled(PWN_COMBAT_LOSE, lose::kScrollLeft));
    EXPECT_FALSE(isEnabled(PWN_COMBAT_LOSE, lose::kScrollRight));
    picture(PWN_COMBAT_LOSE, "arrows");
}

TEST_F(Combat, TheForgeShortcutWaitsForTheStory) {
    enterGame();
    fight(COMBAT_TYPE_ARENA, false);
    // The shortcut is shown but locked while scene 4 of chapter 2 is the current one; it opens
    // from scene 5.
    hero().setNormalMissionChapterNo(2, 4);
    EXPECT_TRUE(shows(PWN_COMBAT_LOSE, "Strengthen"));
    tap(PWN_COMBAT_LOSE, tags::combatlose::kForge);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "chapter 2, scene 4"));
    waitClosed(PWN_MSG_TIP);

    hero().setNormalMissionChapterNo(2, 5);
    tap(PWN_COMBAT_LOSE, tags::combatlose::kForge);
    EXPECT_TRUE(isOpen(PWN_INTENSIFY));
}

TEST_F(Combat, AwardsStandInSlotsOrScrollWithinTheirStrip) {
    enterGame();
    const auto centreX = [this](int tag) { return desktop::centreOf(node(PWN_COMBAT_WIN, tag)).x; };
    MiscUtils::showAwardList({{kSword, 1}});
    waitFor(PWN_COMBAT_WIN);
    // A single award stands in the middle, at 360. Two awards stand evenly about it, so their
    // centres add up to 720 whatever the gap between them.
    EXPECT_NEAR(centreX(list::kSlot0), 360, 1);
    MiscUtils::showAwardList({{item::kMoney, 1200}, {13, 1}});
    waitFor(PWN_COMBAT_WIN);
    picture(PWN_COMBAT_WIN, "two");
    EXPECT_NEAR(centreX(list::kSlot0) + centreX(list::kSlot1), 720, 1);
    EXPECT_FALSE(isVisible(PWN_COMBAT_WIN, list::kSlot2));

    // The entry with id 0 is left out, so five entries give four counts. That is too many for the
    // slots, and the scrolling strip takes over.
    MiscUtils::showAwardList({{1013, 1}, {0, 9}, {31, 1}, {item::kGreatPill, 12}, {kFragment, 2}});
    waitFor(PWN_COMBAT_WIN);
    picture(PWN_COMBAT_WIN, "strip");
    EXPECT_THAT(texts(PWN_COMBAT_WIN, list::kCount), ElementsAre("*1", "*1", "*12", "*2"));
    const float start = centreX(list::kIcon);
    // An arrow with nothing more to show on its side is greyed.
    EXPECT_FALSE(isEnabled(PWN_COMBAT_WIN, list::kScrollLeft));
    // The limit of five taps makes an arrow that never turns grey fail the checks below instead of
    // looping for ever.
    for (int times = 0; times < 5 && isEnabled(PWN_COMBAT_WIN, list::kScrollRight); ++times)
        tap(PWN_COMBAT_WIN, list::kScrollRight);
    const engine::Node& strip = node(PWN_COMBAT_WIN, list::kStrip);
    // At its end the strip has moved by exactly the part of its content that did not fit in the
    // frame.
    EXPECT_NEAR(start - centreX(list::kIcon), strip.contentSize().width - strip.frameSize().width, 0.01);
    EXPECT_FALSE(isEnabled(PWN_COMBAT_WIN, list::kScrollRight));
    EXPECT_TRUE(isEnabled(PWN_COMBAT_WIN, list::kScrollLeft));
    picture(PWN_COMBAT_WIN, "strip-at-its-end");

    tapAt({20, 200});
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN));
}

TEST_F(Combat, TheSandboxUsesEveryActionAndCountsScenesAsTheClientDoes) {
    struct {
        void hear(const qk::CCombatResult& notice) { combat = notice; }
        qk::CCombatResult combat;
    } spy;
    server.makeVeteran();
    enterGame();
    // The struct has no name, so decltype is the way to name its member function. The handler
    // keeps the latest notice for the checks in the loop.
    dispatcher().registerPacketHandler(&spy, &decltype(spy)::hear);

    std::set<int> actions;
    for (int level = 10; level <= 100; level += 10) {
        // Levels 20, 40 and so on are won and the ones between are lost, so both outcomes are
        // sampled five times.
        const bool won = level % 20 == 0;
        receiveFight(won, {"Rivals", std::vector<sandbox::Card>(5, {.id = 31, .level = level})});
        const CombatRecord record = CombatRecordHelper::convert2Record(spy.combat, "");
        EXPECT_EQ(record.isWon(), won);
        EXPECT_EQ(record.mSceneNum, std::ssize(record.mSceneRoundNum));
        for (const qk::CCombatRound& duel : spy.combat.m_CombatRounds) {
            for (const auto& blow : duel.m_CombatSubRounds) actions.insert({blow.m_AAction, blow.m_BAction});
        }
    }
    // The set is sorted and free of duplicates, so this demands that each action from 0 to 5
    // occurred on some side and that no other did.
    EXPECT_THAT(actions, ElementsAre(0, 1, 2, 3, 4, 5));
}

}  // namespace
