// The message box, the tip, the two waiting screens, and how a refusal is shown.

#include "tags/common.h"

#include "engine/platform/clock.h"
#include "gamemain/app/game_app.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/busy_overlay.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/tips.h"
#include "gamemain/windows/common/msg_box_kinds.h"
#include "netpackets/messages/slave.h"
#include "tests/support/journey.h"
#include "tests/support/on_screen.h"

namespace {

using testing::ElementsAre;
namespace box = tags::msgbox;

// Replaces the fixture's usual start with a bare launch, so that the tests begin with no window
// open; the checks for an empty list of windows rely on it.
struct Common : Journey {
    void SetUp() override { launchBare(); }
};

// Hands the refusal straight to the dispatcher, without a server, and names no request that it
// answers.
void receiveRefusal(int error) {
    qk::CErrorAns refusal;
    refusal.m_stResult.iResultID = error;
    dispatcher().handlePackcet(refusal);
}

// Gives a kind the detail type that its panel reads; a kind that is not listed gets just the text
// and the value. The numbers come back in the expected words: the second item, 3041, with the
// second count, 5, reads "Duel Token x 5".
MsgBoxArgs sampleFor(MsgBoxKind kind) {
    using namespace msgbox;
    MsgBoxArgs args{.text = "Spend 20 gold on this?", .value = 1};
    InheritOrder order;
    order.source.itemId = 31;
    order.source.getCardAttrEx().innerLevel = 705;
    order.target.itemId = 38;
    order.payMode = 1;
    switch (kind) {
    case MSGBOX_PUNISH_DISCIPLE:
    case MSGBOX_RESCUE_DISCIPLE:
    // The name holds a "%s", which has to appear as it stands and not be taken for a format.
    case MSGBOX_FORCE_APPRENTICE: args.detail = TargetPlayer{"100%s 小龙", 7}; break;
    case MSGBOX_RECHARGE_GOLD: args.detail = RechargeOffer{30, 300, 45}; break;
    case MSGBOX_TWO_ITEMS: args.detail = TwoItems{{3026, 3041}, {2, 5}}; break;
    case MSGBOX_CARBON_RESET: args.detail = InstanceReset{20, 2}; break;
    case MSGBOX_SOUL_EXCHANGE: args.detail = SoulExchange{7, 30, 8, 10}; break;
    case MSGBOX_INHERIT:
    case MSGBOX_LIELI_INHERIT: args.detail = order; break;
    case MSGBOX_CARD_TRAIN: args.detail = CardTrainOffer{0, 5, 40, {12, 3, 4}, 1, {}}; break;
    default: break;
    }
    return args;
}

TEST_F(Common, EachKindOfBoxShowsItsOwnPanelAndCancelCloses) {
    const std::map<MsgBoxKind, std::string> expected{
        {MSGBOX_NOTICE, "Spend 20 gold on this?"},
        {MSGBOX_PUNISH_DISCIPLE, "disciple 100%s 小龙?"},
        {MSGBOX_RESCUE_DISCIPLE, "It costs 30 gold."},
        {MSGBOX_RUN_AWAY, "Pay 30 gold to leave your master?"},
        {MSGBOX_ABOUT, "About"},
        {MSGBOX_RECHARGE_GOLD, "Bonus: 45"},
        {MSGBOX_TWO_ITEMS, "Duel Token x 5"},
        {MSGBOX_BUY_REVIVE, "for 7 gold"},
        {MSGBOX_CARBON_RESET, "for 20 gold"},
        {MSGBOX_SOUL_EXCHANGE, "Give 30 Blue Souls for 10 Purple Souls?"},
        {MSGBOX_BOSS_BESTIR, "Spend gold"},
        {MSGBOX_LIELI_INHERIT, "stage 5, step 5"},
        {MSGBOX_CARD_TRAIN, "+12"},
    };
    hero().setLevel(12);
    // The boxes about disciples show the price that the server named when it was asked.
    logic<GameLogic_Social>().setOperateType(GameLogic_Social::SOT_PUNISH);
    // The operation type is set before this answer, which then supplies the 30 gold that the boxes
    // about disciples name.
    dispatcher().handlePackcet(qk::CAnsGetSlaveCostGold{.m_Gold = 30});
    for (const msgbox::Kind& row : msgbox::allKinds()) {
        SCOPED_TRACE(row.kind);
        MsgBoxWith(row.kind, sampleFor(row.kind));
        for (const msgbox::Kind& other : msgbox::allKinds()) {
            // A kind without a panel has no node whose visibility could be asked.
            if (other.panel == msgbox::kNone) continue;
            // Panels are compared and not kinds, because kinds may share a panel, which is then
            // rightly visible for each of them.
            EXPECT_EQ(isVisible(PWN_MSG_BOX, other.panel), other.panel == row.panel);
        }
        if (const auto words = expected.find(row.kind); words != expected.end()) {
            EXPECT_TRUE(shows(PWN_MSG_BOX, words->second)) << desktop::describeScreen();
            picture(PWN_MSG_BOX, std::to_string(row.kind));
        }
        // Cancel is tried only where the kind has no action of its own for it, since such an
        // action may do more than close the box: for MSGBOX_DOWNLOAD_CONFIRM it ends the game.
        if (shows(PWN_MSG_BOX, "Cancel") && !row.onCancel) {
            tapText(PWN_MSG_BOX, "Cancel");
            EXPECT_FALSE(isOpen(PWN_MSG_BOX));
        }
        // The offer to reconnect gives way to no other box.
        if (row.kind == MSGBOX_NET_LOSE) windows().closeWindow(PWN_MSG_BOX);
    }
}

TEST_F(Common, ASecondBoxReplacesTheFirstAndItsAction) {
    MsgBox(MSGBOX_APK_NOT_SUPPORTED, "This one would end the game");
    // The last character takes three bytes in UTF-8, which makes 251 in all. That is too long for
    // the box, so the character is dropped whole and the 248 letters remain.
    MsgBox(std::string(248, 'a') + "字");
    EXPECT_EQ(text(PWN_MSG_BOX, box::kNoticeText), std::string(248, 'a'));
    // This OK must belong to the second box; the action of the first would have stopped the
    // client.
    tap(PWN_MSG_BOX, box::kNoticeOk);
    ASSERT_TRUE(client.isRunning());

    // Comes last because its Cancel stops the client, after which nothing more can be tapped.
    MsgBox(MSGBOX_DOWNLOAD_CONFIRM, "Download without Wi-Fi?");
    tap(PWN_MSG_BOX, box::kQuestionCancel);
    EXPECT_FALSE(client.isRunning());
}

TEST_F(Common, AMissingTextOpensNeitherBoxNorTip) {
    constexpr TextId kAbsent{987654};
    ShowTip(kAbsent, 5);
    MsgBox(localized(kAbsent));
    MsgBox(MSGBOX_OK_CANCEL, localized(kAbsent), 3);
    settle();
    EXPECT_THAT(desktop::openWindows(), ElementsAre());
    // Nothing opens, and whatever miss was logged names the absent text.
    EXPECT_THAT(takeMisses(), testing::Each(testing::Eq("text 987654")));
}

TEST_F(Common, AButtonDoesNothingOnceItsRecordWasReplaced) {
    windows().setWindowUserData<PWN_MSG_BOX>(sampleFor(MSGBOX_RECHARGE_GOLD));
    // This box overwrites the record stored just before, so the recharge box that follows has no
    // offer, and its OK starts no payment. MsgBoxWith below sets the record and opens the box
    // together.
    MsgBox("In between");
    MsgBox(MSGBOX_RECHARGE_GOLD);
    tap(PWN_MSG_BOX, box::kRechargeOk);
    EXPECT_FALSE(logged("doPayment"));

    MsgBoxWith(MSGBOX_RECHARGE_GOLD, sampleFor(MSGBOX_RECHARGE_GOLD));
    tap(PWN_MSG_BOX, box::kRechargeOk);
    EXPECT_TRUE(logged("doPayment(30,300 gold and 45 as a bonus,"));
}

TEST_F(Common, TheCheckMarkDecidesWhetherAQuestionComesAgain) {
    // One tap flips the mark in each round. The first box comes up with the mark set, so the tap
    // clears it and false is stored; the second comes up clear, so the same tap sets it and true
    // is stored.
    for (const bool checked : {false, true}) {
        MsgBoxWith(MSGBOX_NO_PROMPT,
                   {.text = "A new card costs 20 gold.", .detail = msgbox::NoPromptAsker{PWN_GUAGUALE}});
        tap(PWN_MSG_BOX, box::kNoPromptCheck);
        EXPECT_EQ(isVisible(PWN_MSG_BOX, box::kNoPromptMark), checked);
        tap(PWN_MSG_BOX, box::kNoPromptOk);
        EXPECT_EQ(nativeData().getGuaGuaLeNoPrompt(), checked);
    }
}

TEST_F(Common, ATipIsReadOverEvenTheTopmostBox) {
    MsgBox(MSGBOX_TOPMOST_NOTICE, "The server will restart");
    ShowTip(TIP_TEXT, "Saved");
    EXPECT_TRUE(support::drawnAfter(*windows().getWindow(PWN_MSG_TIP)->root().get(),
                                    *windows().getWindow(PWN_MSG_BOX)->root().get()));
    picture(PWN_MSG_TIP, "over-the-topmost-box");
}

TEST_F(Common, ATipShowsItsModeForASecondAndAHalf) {
    const std::vector<std::tuple<TipMode, TipContent, std::vector<std::string>>> cases{
        {TIP_MONEY, 250, {"Silver", "250"}},
        {TIP_GOLD, 40, {"Experience", "40"}},
        {TIP_ITEM, 3041, {"Received", "Duel Token"}},
        {TIP_HEALTH_COST, 90, {"paid to heal your team", "Silver", "90"}},
        {TIP_EXTRA_AMOUNT, 5, {"Gold", "5"}},
        {TIP_AWARD_LIST, "Health 5", {"Received", "Health 5"}},
        {TIP_TEXT, "5%s", {"5%s"}},
    };
    for (const auto& [mode, content, words] : cases) {
        ShowTip(mode, content);
        EXPECT_THAT(texts(PWN_MSG_TIP), testing::UnorderedElementsAreArray(words));
        EXPECT_EQ(node(PWN_MSG_TIP, tags::msgtip::kStrip).opacity(), engine::kOpaque);
        picture(PWN_MSG_TIP, std::to_string(mode));
        // The next tip is shown 25ms before this one would close. It must start again at full
        // opacity with its own time, and not inherit the fading of the last.
        pass(1475ms);
        EXPECT_LT(node(PWN_MSG_TIP, tags::msgtip::kStrip).opacity(), engine::kOpaque);
    }
    // 1475 + 25 makes the full 1500ms of the last tip.
    pass(25ms);
    EXPECT_FALSE(isOpen(PWN_MSG_TIP));
}

TEST_F(Common, ATipTextIsCutAtAWholeCharacterWithinItsBuffer) {
    // The limit is 512 bytes: 509 letters and one three-byte character fill it exactly and the
    // second character is dropped. With 510 letters the same character would end at byte 513, so
    // it is left out whole.
    const std::string kept(509, 'a');
    ShowTip(LocalizedText(kept + "小龙"));
    EXPECT_THAT(texts(PWN_MSG_TIP), ElementsAre(kept + "小"));
    // Lets the first tip run out before the second is shown.
    pass(1500ms);
    ShowTip(LocalizedText(kept + "a小"));
    EXPECT_THAT(texts(PWN_MSG_TIP), ElementsAre(kept + "a"));
}

TEST_F(Common, TheBusyOverlayGivesUpAfterFiveSecondsWhereverTheWallClockMoves) {
    for (const int64_t jump : {0, -3600, 3600}) {
        windows().openWindow(PWN_LOADING);
        // The wall clock jumps by nothing, an hour back or an hour on while the overlay is open.
        // Still open at 5s and gone at 6s, it must be counting time that such a jump does not
        // touch.
        clock.setWallTime(clock.wallSeconds() + jump);
        pass(5s);
        EXPECT_TRUE(shows(PWN_LOADING, "One moment")) << jump;
        pass(1s);
        EXPECT_FALSE(isOpen(PWN_LOADING)) << jump;
    }
}

// One wait may end and the next begin in a frame, as a queued request goes out after the answer before it:
// the player has seen "One moment..." since the first.
TEST_F(Common, TheBusyOverlaysWayOutCountsFromWhenThePlayerFirstSawIt) {
    // As a request that the player waits for goes out, and as its answer comes.
    const auto beginWait = [] {
        windows().openWindowWith<PWN_LOADING>({.held = true, .heldSince = engine::tickCount()});
    };
    const auto endWait = [] {
        // The held mark is taken off before the window is closed. While it is set the overlay does
        // not give up by itself, as the test with the box shows after six seconds.
        windows().setWindowUserData<PWN_LOADING>({.held = false});
        windows().closeWindow(PWN_LOADING);
    };
    beginWait();
    pass(3s);
    endWait();
    beginWait();
    // 3000 + 2500 makes 5.5s since the overlay was first seen, enough for the way out. Counted
    // from the second wait it would be 2.5s, which the last case shows to be too short.
    pass(2500ms);
    EXPECT_TRUE(isVisible(PWN_LOADING, kBusyWayOut));

    // However long the frame took, as while a phone lies idle: the answer that ends the one wait and the
    // request that begins the next come in its handling, before the overlay's own frame.
    beginWait();
    pass(3s);
    // Moves the clock without running a frame. 3000 + 500 + 2000 again makes 5.5s, so the way out
    // is due only if the long frame is counted too.
    clock.advance(500);
    windows().updateWindow(PWN_LOADING);
    endWait();
    beginWait();
    pass(2000ms);
    EXPECT_TRUE(isVisible(PWN_LOADING, kBusyWayOut));

    // The overlay's own frame finds it closed, but the next wait begins later in that frame, before it is
    // drawn.
    endWait();
    // 100ms of frames are enough for the overlay to go, so the count starts afresh and 3s alone do
    // not bring the way out.
    pass(100ms);
    beginWait();
    pass(3s);
    EXPECT_FALSE(isVisible(PWN_LOADING, kBusyWayOut));
    endWait();
    // Runs the step before a frame without drawing one. The player has not seen the overlay leave,
    // so the 3s from before still count and the way out is there after 5.5s.
    windows().onBeforeFrame();
    beginWait();
    pass(2500ms);
    EXPECT_TRUE(isVisible(PWN_LOADING, kBusyWayOut));

    // A wait that begins after the overlay has gone counts from its own beginning.
    endWait();
    pass(100ms);
    beginWait();
    pass(2500ms);
    EXPECT_FALSE(isVisible(PWN_LOADING, kBusyWayOut));
    windows().setWindowUserData<PWN_LOADING>({.held = false});
}

// A box stands as the player comes to wait for an answer: "One moment..." is drawn in front of it, as it
// takes the box's taps, so that he sees that he waits rather than an OK that does nothing; the box is his
// once it has gone.
TEST_F(Common, TheBusyOverlayIsDrawnInFrontOfTheBoxWhoseTapsItTakes) {
    MsgBox("A box over which the player waits");
    windows().openWindowWith<PWN_LOADING>({.held = true, .heldSince = engine::tickCount()});
    pass(6s);
    const auto rootOf = [](WindowId id) -> const engine::Node& {
        return *windows().getWindow(id)->root().get();
    };
    EXPECT_TRUE(support::drawnAfter(rootOf(PWN_LOADING), rootOf(PWN_MSG_BOX)))
        << "the box is seen in front of the overlay that takes its taps";
    picture(PWN_LOADING, "over-a-box");
    // tryTap reports whether the tap got through; here the overlay in front takes it.
    EXPECT_FALSE(tryTap(PWN_MSG_BOX, tags::msgbox::kNoticeOk));
    windows().setWindowUserData<PWN_LOADING>({.held = false});
    windows().closeWindow(PWN_LOADING);
    // Gives the overlay time to leave, after which the same OK reaches the box.
    pass(200ms);
    tap(PWN_MSG_BOX, tags::msgbox::kNoticeOk);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
}

TEST_F(Common, TheWaitScreenGoesOnlyOnceTheGameIsBack) {
    windows().openWindow(PWN_PLEASE_WAIT);
    // A tap cannot dismiss the screen before the state is GAME_STATE_IN_GAME; until then it only
    // brings a tip.
    tap(PWN_PLEASE_WAIT);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Connecting"));
    gameApp().setGameState(GAME_STATE_IN_GAME);
    tap(PWN_PLEASE_WAIT);
    EXPECT_FALSE(isOpen(PWN_PLEASE_WAIT));
}

TEST_F(Common, ARefusalEndsTheWaitAndIsExplained) {
    const std::vector<std::tuple<int, WindowId, std::string>> cases{
        {2029, PWN_MSG_BOX, "VIP level is too low"}, {2036, PWN_MSG_BOX, "enough gold"},
        {2040, PWN_MSG_BOX, "enough silver"},        {2035, PWN_MSG_TIP, "cannot fight"},
        {2070, PWN_MSG_TIP, "cannot be done"},
    };
    for (const auto& [error, window, words] : cases) {
        windows().openWindow(PWN_LOADING);
        receiveRefusal(error);
        // The list must hold this window alone, which also proves that PWN_LOADING was closed by
        // the refusal.
        EXPECT_THAT(desktop::openWindows(), ElementsAre(window)) << error;
        EXPECT_TRUE(shows(window, words)) << error;
        // Clears the explanation, as a box or tip left open would spoil the exact list of the next
        // case.
        windows().closeAllWindow();
    }
    // An error that has no explanation to show opens neither a box nor a tip.
    receiveRefusal(4711);
    EXPECT_THAT(desktop::openWindows(), ElementsAre());
}

}  // namespace
