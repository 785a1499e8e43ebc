// The window framework and the driver, on small screens of their own.

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/controls/control.h"
#include "engine/input/touch_dispatcher.h"
#include "gamemain/stage/game_scene.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/tips.h"
#include "hosts/desktop/script.h"
#include "tags/common.h"
#include "tests/support/journey.h"
#include "tests/support/on_screen.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Ids that the game has no screen for. The memory watchdog may unload both.
constexpr WindowId kPage = PWN_TAX;
constexpr WindowId kOtherPage = PWN_JIUGUAN_LOTT_LOSE;
constexpr WindowId kDialog = PWN_JIUGUAN_RULE;
constexpr WindowId kCoveringDialog = PWN_JIUGUAN_NO_BET;
// A full screen, and a bar that stands beside the pages.
constexpr WindowId kSheet = PWN_RESOLVE;
constexpr WindowId kBar = PWN_MAIN_BBS;

// The script test writes these tags as plain numbers: "tap 38 1" presses kButton and "drag 38 10 0
// 160" pulls kList. Whoever renumbers a tag must change those scripts too.
enum Tag { kButton = 1, kStatus = 2, kField = 3, kList = 10, kRow = 11, kRowName = 12, kRowButton = 13 };

// The tag, not the type, picks the size property: kList gets ScrollViewSize, other tags get
// SizeAbso. Since inner lands behind the element's own properties, it can hold further properties,
// such as a button's Text, as well as whole child elements.
std::string element(const char* type, int tag, const char* place, const char* size,
                    const std::string& inner = {}) {
    return fmt::format(R"(<Window Type="{}"><Property Name="WindowID" Value="{}"/>
        <Property Name="AnchorPoint" Value="0,0"/><Property Name="PosAbso" Value="{}"/>
        <Property Name="{}" Value="{}"/>{}</Window>)",
                       type, tag, place, tag == kList ? "ScrollViewSize" : "SizeAbso", size, inner);
}

// The list is 500 high and a row 100, so of the 40 rows that Page adds about five fit in view at
// once. Tests that want a later row have to scroll.
std::string pageLayout() {
    const std::string pick =
        element("TextButton", kRowButton, "400,20", "150,60", R"(<Property Name="Text" Value="Pick"/>)");
    const std::string row =
        element("Layer", kRow, "0,0", "600,100", element("Label", kRowName, "0,20", "300,60") + pick);
    return "<Layout>" + element("TextButton", kButton, "20,1000", "200,80") +
           element("Label", kStatus, "300,1000", "300,80") +
           element("TouchTextInput", kField, "20,900", "400,60") +
           element("ScrollView", kList, "20,300", "600,500", row) + "</Layout>";
}

// Serves as kPage, kOtherPage and kBar, each an object with a tap count of its own. They share one
// layout, so their controls lie on exactly the same spots, and a tap there shows which window
// takes it.
class Page : public Screen<> {
public:
    Page() : Screen({.name = "Page", .layout = "page.layout.xml"}) {}

private:
    // Runs again when an unloaded page is opened once more, so whatever is bound here must belong
    // to the fresh nodes. The row leaves the list before fill() copies it; otherwise the template
    // would stand among the 40 rows.
    void onLoad() override {
        detachTemplate(kRow);
        onTap(kButton, [this] { label(kStatus).setNumber(++m_taps); });
    }
    // Sets the status back to the tap count, which wipes out texts such as "Picked Row 39". Tests
    // rely on this to tell a new pick from an old one.
    void fill() override {
        label(kStatus).setNumber(m_taps);
        RowList list(scrollView(kList));
        list.addRowsByIndex(node(kRow), 40, [this](const NodeHandle& row, size_t index) {
            const std::string name = "Row " + std::to_string(index);
            row.label(kRowName).setText(name);
            // The handler runs long after this callback has returned, so it holds its own copy of
            // the name.
            onClick(row.button(kRowButton), [this, name] { label(kStatus).setText("Picked " + name); });
        });
        list.keepPlace();
    }

    void keyboardWillShow() override { label(kStatus).setText("Keyboard"); }
    void keyboardWillHide() override { label(kStatus).setText("No keyboard"); }

    // Kept in the object rather than read from the label, so the count outlives the nodes when the
    // layout is unloaded.
    int m_taps = 0;
};

class Dialog : public Screen<> {
public:
    Dialog() : Screen({.name = "Dialog", .layout = "dialog.layout.xml", .modal = true}) {}

private:
    void onLoad() override {
        onTap(kButton, [this] { close(); });
    }
};

/// A dialog as most of the game's are: it covers the screen, so that a tap beside its buttons goes nowhere.
class CoveringDialog : public Screen<> {
public:
    CoveringDialog() : Screen({.name = "CoveringDialog", .layout = "covering.layout.xml", .modal = true}) {}

    // The layout has no status label, so the tests read this counter from the object itself.
    int taps = 0;

private:
    void onLoad() override {
        onTap(kButton, [this] { ++taps; });
    }
};

/// A full screen that shows nothing where the pages hold their button.
class Sheet : public Screen<> {
public:
    Sheet() : Screen({.name = "Sheet", .layout = "sheet.layout.xml"}) {}

    int taps = 0;

private:
    void onLoad() override {
        onTap(kButton, [this] { ++taps; });
    }
};

// Each test begins with kPage open in front and its status at 0. The layouts and screens are put
// in place before the launch, so that openWindow() finds them.
struct Windows : Journey {
    void SetUp() override {
        const std::string button = element("TextButton", kButton, "480,1120", "200,80");
        overrideFile("layout/xhdpi/page.layout.xml", pageLayout());
        overrideFile("layout/xhdpi/dialog.layout.xml", "<Layout>" + button + "</Layout>");
        // Here kField marks a button that fills the whole 720 by 1280 screen and has no handler:
        // it takes a tap and does nothing with it. kButton comes after it in the layout, so it
        // lies on top and can still be pressed.
        overrideFile("layout/xhdpi/covering.layout.xml",
                     "<Layout>" + element("TextButton", kField, "0,0", "720,1280") + button + "</Layout>");
        addScreen<kPage, Page>();
        addScreen<kOtherPage, Page>();
        addScreen<kDialog, Dialog>();
        addScreen<kCoveringDialog, CoveringDialog>();
        overrideFile("layout/xhdpi/sheet.layout.xml", "<Layout>" + button + "</Layout>");
        addScreen<kSheet, Sheet>();
        addScreen<kBar, Page>();
        skipGallery();
        launchBare();
        windows().openWindow(kPage);
    }

    /// Plays a script and gives all that it printed, with "FAILED" after a failure.
    std::string play(const std::string& commands) {
        // Both output arguments are the same stream, so the text of a failure follows whatever the
        // earlier commands printed.
        std::istringstream script(commands);
        std::ostringstream out;
        if (!desktop::runScript(script, *this, client, out, out)) out << "FAILED";
        return out.str();
    }
};

TEST_F(Windows, AModalWindowBlocksWhatLiesBelowUntilShortlyAfterItCloses) {
    // Measured while the page is free, for use with tapAt(), which presses a bare spot on the
    // screen whatever lies there.
    const engine::Point button = desktop::centreOf(node(kPage, kButton));
    windows().openWindow(kDialog);
    EXPECT_FALSE(tryTap(kPage, kButton));

    windows().updateWindow(kPage);
    EXPECT_FALSE(tryTap(kPage, kButton)) << "a refresh must not lift a page over the dialog";

    // The first tap follows the closing at once and is swallowed, so the status stays 0; the
    // second counts and makes it 1. Other tests pass 200ms after a closing to get beyond this
    // pause.
    windows().closeWindow(kDialog);
    tapAt(button);
    EXPECT_EQ(text(kPage, kStatus), "0") << "the second half of a double tap fell through";
    tapAt(button);
    EXPECT_EQ(text(kPage, kStatus), "1");
}

TEST_F(Windows, ARefreshLeavesAPageBehindThePageOpenedAfterIt) {
    // The two pages hold their button at the same place: the player is on the one opened last.
    windows().openWindow(kOtherPage);
    windows().openWindow(kPage);
    // Children of one parent are drawn in list order, so the earlier one lies behind. Should the
    // window behind hang from another parent, find() gives the end of the list and the check fails
    // rather than passing by chance.
    const auto drawnBefore = [](WindowId front, WindowId behind) {
        const engine::Node* page = windows().getWindow(front)->root().get();
        const auto& drawn = page->parent()->children();
        const auto place = [&](WindowId id) {
            return std::ranges::find(drawn, windows().getWindow(id)->root().get(), &engine::NodePtr::get);
        };
        return place(behind) < place(front);
    };
    windows().updateWindow(kOtherPage);
    tap(kPage, kButton);
    windows().updateAllWindow();  // as a relogin does, in the order of the ids
    tap(kPage, kButton);
    EXPECT_EQ(text(kPage, kStatus), "2");
    EXPECT_EQ(text(kOtherPage, kStatus), "0");
    EXPECT_TRUE(drawnBefore(kPage, kOtherPage));

    windows().openWindow(kOtherPage);
    tap(kOtherPage, kButton);
    EXPECT_EQ(text(kOtherPage, kStatus), "1") << "a page opened again comes in front";
}

TEST_F(Windows, AFullScreenKeepsTheTapsThatNoneOfItsControlsTakesFromThePlacesBeneath) {
    // The point is the centre of the pages' button, (120, 1040). The sheet has its own button at
    // (480, 1120), so a tap here meets none of the sheet's controls but would hit the button of a
    // Page beneath.
    const engine::Point besideTheSheetsButton = desktop::centreOf(node(kPage, kButton));
    windows().closeWindow(kPage);
    pass(200ms);
    windows().openWindow(kBar);
    windows().openWindow(kSheet);
    tapAt(besideTheSheetsButton);
    EXPECT_EQ(text(kBar, kStatus), "1") << "a bar beside the pages keeps its taps";

    windows().closeWindow(kBar);
    windows().openWindow(kOtherPage);
    windows().openWindow(kSheet);
    tapAt(besideTheSheetsButton);
    EXPECT_EQ(text(kOtherPage, kStatus), "0") << "the tap fell through the sheet to the page that it hides";
    EXPECT_FALSE(tryTap(kOtherPage, kButton));
    tap(kSheet, kButton);
    EXPECT_EQ(dynamic_cast<Sheet&>(*windows().getWindow(kSheet)).taps, 1);

    windows().closeWindow(kSheet);
    pass(200ms);
    tap(kOtherPage, kButton);
    EXPECT_EQ(text(kOtherPage, kStatus), "1");
}

TEST_F(Windows, AControlThatJoinsLaterIsModalOnlyIfItsWindowIs) {
    // Copies the window's own button to the lower left corner under another tag, after the window
    // has opened. The copy therefore misses whatever was set up for the controls present at the
    // opening.
    const auto addButtonTo = [](WindowId id) {
        const GameWindow& window = *windows().getWindow(id);
        window.root().addCopy(window.node(kButton)).setPosition({20, 20}).setTag(kRowButton);
    };
    windows().openWindow(kDialog);
    addButtonTo(kPage);
    EXPECT_FALSE(tryTap(kPage, kRowButton));
    // The tip is not modal and opens after the dialog. The dialog's new button must take its rank
    // from the dialog, not from the window that opened last.
    ShowTip("A plain window opens");
    addButtonTo(kDialog);
    EXPECT_TRUE(tryTap(kDialog, kRowButton));

    tap(kDialog, kButton);
    waitClosed(PWN_MSG_TIP);
    EXPECT_TRUE(tryTap(kPage, kButton));
}

// Two modal windows lie over the page. Closing the box must hand the taps to the dialog beneath
// it, and the page gets them back only when the dialog has closed as well.
TEST_F(Windows, ModalWindowsAreFreedOneByOne) {
    windows().openWindow(kDialog);
    MsgBox("On top");
    tap(PWN_MSG_BOX, tags::msgbox::kNoticeOk);
    EXPECT_FALSE(tryTap(kPage, kButton));
    tap(kDialog, kButton);
    EXPECT_TRUE(tryTap(kPage, kButton));
}

TEST_F(Windows, ABoxStaysInFrontOfTheDialogsThatItCoversWhenTheyAreRefreshed) {
    // The object exists from addScreen() on, so it can be fetched, and in a later test even
    // changed, before the window opens.
    auto& dialog = dynamic_cast<CoveringDialog&>(*windows().getWindow(kCoveringDialog));
    windows().openWindow(kCoveringDialog);
    MsgBox("In front of the dialog");
    for (int refresh = 0; refresh < 2; ++refresh) windows().updateWindow(kCoveringDialog);
    EXPECT_FALSE(tryTap(kCoveringDialog, kButton)) << "only the box in front takes taps";
    tap(PWN_MSG_BOX, tags::msgbox::kNoticeOk);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));

    // A box that opens after another has closed goes in front all the same.
    windows().openWindow(kDialog);
    tap(kDialog, kButton);
    MsgBox("In front again");
    windows().updateWindow(kCoveringDialog);
    tap(PWN_MSG_BOX, tags::msgbox::kNoticeOk);
    pass(200ms);
    tap(kCoveringDialog, kButton);
    // The one tap counted is the last. The try made while the box stood in front never reached the
    // dialog's button.
    EXPECT_EQ(dialog.taps, 1);
}

TEST_F(Windows, AModalWindowIsDrawnInFrontOfTheHighDialogsWhoseTapsItTakes) {
    const auto drawnAfter = [](WindowId front, WindowId back) {
        return support::drawnAfter(*windows().getWindow(front)->root().get(),
                                   *windows().getWindow(back)->root().get());
    };
    // The z order is set before the opening, so the box that follows has to find its place above a
    // dialog that is already high.
    auto& high = dynamic_cast<CoveringDialog&>(*windows().getWindow(kCoveringDialog));
    high.setZOrder(10'000);  // as a fight's result is drawn
    windows().openWindow(kCoveringDialog);
    MsgBox("In front of the high dialog");
    EXPECT_TRUE(drawnAfter(PWN_MSG_BOX, kCoveringDialog));

    // A dialog that opens beneath the box takes the high one's taps too, and the box keeps its own in front.
    windows().openWindow(kDialog);
    EXPECT_TRUE(drawnAfter(kDialog, kCoveringDialog));
    EXPECT_TRUE(drawnAfter(PWN_MSG_BOX, kDialog));
    // From back to front stand the high dialog, kDialog and the box. The taps below take them away
    // from the front, and each works only if the order in which taps are given matches the order
    // of drawing.
    tap(PWN_MSG_BOX, tags::msgbox::kNoticeOk);
    tap(kDialog, kButton);
    pass(200ms);
    tap(kCoveringDialog, kButton);
    EXPECT_EQ(high.taps, 1);
}

TEST_F(Windows, ClosedWindowsUnloadUnderMemoryPressureAndOpenAgainWhole) {
    tap(kPage, kButton);
    windows().closeWindow(kPage);
    windows().openWindow(kDialog);
    // Answers the game's question to Java about memory with a low figure. The time that passes
    // next lets the watchdog ask and unload the closed page, while the open dialog stays.
    client.host().java().defineAnswer(desktop::kGameUtil, "getMemorySize", 300 * 1024);
    fastForward(13s);
    EXPECT_FALSE(windows().getWindow(kPage)->isInited());

    tap(kDialog, kButton);
    windows().openWindow(kPage);
    tap(kPage, kButton);
    // One tap before the unloading and one after make 2. A handler bound twice would count the
    // second tap double and show 3.
    EXPECT_EQ(text(kPage, kStatus), "2") << "the button must be bound exactly once";
    // Not 41, as the template has left the list, and not 80, as the reopened list starts empty.
    EXPECT_EQ(count(kPage, kRow), 40u);
}

TEST_F(Windows, NeitherClosedNorLeftBehindWindowsTakeTouchesAfterASceneSwitch) {
    constexpr SceneNo kSecondScene{101};
    const SceneNo first = stage().getCurrSceneNo();
    stage().addScene(kSecondScene, std::make_unique<GameScene>());
    windows().openWindow(kDialog);
    tap(kDialog, kButton);
    MsgBox("Left behind");
    stage().switchScene(kSecondScene);
    settle();
    windows().openWindow(kPage);
    // The box is still open in the scene that was left. Refreshing it must not bring its touch
    // handling into the scene now shown, where it would block the page.
    windows().updateWindow(PWN_MSG_BOX);
    EXPECT_TRUE(tryTap(kPage, kButton));

    windows().closeWindow(PWN_MSG_BOX);
    settle();
    stage().switchScene(first);
    settle();
    windows().openWindow(kPage);
    // The dialog was closed but not unloaded, so its button still exists. It must be gone from the
    // dispatcher, while the window still knows the priority to register it with next time.
    const auto& closedButton =
        dynamic_cast<engine::TouchHandler&>(*windows().getWindow(kDialog)->getNodeByID(kButton));
    EXPECT_FALSE(engine::touches().priorityOf(closedButton));
    EXPECT_EQ(windows().getWindowChildNodeTouchPriority(kDialog, kButton), engine::Control::kTouchPriority)
        << "the priority it comes back with";
    // The dialog's layout has no node with this tag, and a missing node has no priority.
    EXPECT_EQ(windows().getWindowChildNodeTouchPriority(kDialog, kStatus), GameWindow::kNoTouchPriority);
    EXPECT_TRUE(tryTap(kPage, kButton));
}

TEST_F(Windows, ABaseWindowWithoutALayoutIsTriedOnce) {
    struct Broken : GameWindow {
        Broken() : GameWindow({.layout = "absent.layout.xml"}) {}
    };
    addScreen<PWN_JIUGUAN, Broken>();
    // The limit of 10 calls turns a layout that is tried for ever into a failed check instead of a
    // test that never ends.
    int calls = 1;
    while (!windows().loadBaseWindows(1) && calls < 10) ++calls;
    EXPECT_LT(calls, 10);
    EXPECT_THAT(takeMisses(), ElementsAre("file layout/xhdpi/absent.layout.xml"));
}

TEST_F(Windows, ARowThatIsBuiltLateTakesTouchesLikeTheRestOfItsWindow) {
    // Lies on the Pick button of the row at the list's lower edge. Across, 20 for the list, 400
    // for the button and half its width of 150 make 495; upwards, the button reaches from 320 to
    // 380.
    const engine::Point lowestButton{495, 360};
    // The page turns modal, then the box comes and goes. Rows built after that must follow the
    // page's own state, not the rules that the last change left behind.
    windows().getWindow(kPage)->setModalState(true);
    windows().updateWindow(kPage);
    MsgBox("Closing this leaves the rules of plain windows in force");
    tap(PWN_MSG_BOX, tags::msgbox::kNoticeOk);

    // Far more than the list's length, so it stops at the end with Row 39 lowest. Settling gives
    // the rows that come into view time to be built.
    client.engine().scrollWheel(lowestButton, -10'000);
    settle();
    tapAt(lowestButton);
    EXPECT_EQ(text(kPage, kStatus), "Picked Row 39");

    // The refresh puts the tap count back into the status, so reading "Picked Row 39" again proves
    // that a second tap landed on the same row.
    windows().updateWindow(kPage);
    tapAt(lowestButton);
    EXPECT_EQ(text(kPage, kStatus), "Picked Row 39") << "a refresh keeps the reader's place";
}

TEST_F(Windows, AKeyboardThatWentWithoutNoticeIsFoundOut) {
    tap(kPage, kField);
    client.engine().keyboardChanged(true);
    pass(2s);
    EXPECT_EQ(text(kPage, kStatus), "Keyboard");
    // Changes what the host reports without telling the engine, unlike keyboardChanged(). The game
    // has to ask for itself, and must notice within 1200ms.
    client.host().setKeyboardOpen(false);
    waitForText(kPage, "No keyboard", 1200ms);
}

TEST_F(Windows, TheDriverScrollsToARowAndSaysWhyAStepFailed) {
    tapText(kPage, "Pick", inRowOf("Row 31"));
    EXPECT_EQ(text(kPage, kStatus), "Picked Row 31");
    // nth() counts from 0 over the whole list, also after the scroll to Row 31, so 3 means Row 3.
    tap(kPage, kRowButton, nth(3));
    EXPECT_EQ(text(kPage, kStatus), "Picked Row 3");
    // The row's name must match as a whole: a match by its beginning would bring in Row 10 to Row
    // 19 too.
    EXPECT_THAT(texts(kPage, inRowOf("Row 1")), ElementsAre("Row 1", "Pick"));

    EXPECT_THAT([&] { tapText(kPage, "Drop", inRowOf("Row 2")); },
                ThrowsMessage<desktop::DriverError>(HasSubstr("is not shown")));
    windows().openWindow(PWN_PLEASE_WAIT);
    EXPECT_THAT([&] { tap(kPage, kButton); },
                ThrowsMessage<desktop::DriverError>(HasSubstr("went to tag 1000 of window 120")));
}

TEST_F(Windows, AScriptPlaysItsCommandsAndStopsAtTheFirstThatFails) {
    const float firstRow = desktop::centreOf(node(kPage, kRow)).y;
    const std::string picture = devicePath("shots/page.png");
    // The output is the tap count, the typed text and the one open window, 38. Comments, blank
    // lines and a carriage return are skipped. The tap after "quit" must not run, or the status
    // checked at the end would be 2.
    EXPECT_EQ(play("# The page\nwait 38\n\ntap 38 1\r\ntext 38 2\ntap 38 3\ntype two 字\ntext 38 3\n"
                   "drag 38 10 0 160\nbackground\nsleep 500\nforeground\nwindows\nscreenshot " +
                   picture + "\nquit\ntap 38 1\n"),
              "1\ntwo 字\n38\n");
    EXPECT_NEAR(desktop::centreOf(node(kPage, kRow)).y, firstRow + 160, 1);
    EXPECT_TRUE(support::readFile(picture).starts_with("\x89PNG"));
    typeInto(kPage, kField, "anew");
    EXPECT_EQ(text(kPage, kField), "anew");

    for (const std::string bad :
         {"wait 54", "wait-closed 38", "tap 38 99", "tap 38", "tap 38 1 1", "type", "fly"})
        EXPECT_THAT(play('\n' + bad + "\ntap 38 1"), testing::MatchesRegex("line 2, .*FAILED")) << bad;
    EXPECT_EQ(text(kPage, kStatus), "1");
}

}  // namespace
