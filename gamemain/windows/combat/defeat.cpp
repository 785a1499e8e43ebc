/*
 * Runs the screens shown after a lost combat and a lost slave fight, both offering shortcuts to
 * screens where the player can grow stronger. onLoad() hides the nodes that no mode uses and binds
 * the buttons; fill() then picks titles, texts and buttons by the opening argument. Shortcuts from
 * the list close the other full screens before opening their target, whereas the forge, card
 * feeding and the repeated break leave through dismiss().
 */
#include "gamemain/windows/combat/defeat.h"

#include "gamemain/data/hero.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/quality/inner_force_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/common/scroll_arrows.h"

namespace {

constexpr int kAttainmentsLevel = 7;
constexpr int kForgeMode = 3;

namespace lose {
enum Tag {
    kBackground = 100,
    kTitle = 1000,
    kBreakTitle = 1001,
    kFeedCard = 1003,
    kSpareForge = 1004,
    kOutcome = 1005,
    kAdvice = 1006,
    kShortcutPanel = 1007,
    kSpareOk1 = 1012,
    kSpareOk2 = 1013,
    kBreakAgain = 1014,
    kSparePage1 = 2000,
    kSparePage2 = 3000,
    kPanel = 4000,
    kShortcuts = 10070,
    kScrollLeft = 10072,
    kScrollRight = 10073,
    kOk = 10074,
    kAdjustFormation = 10075,
    kForge = 1007010,
    kAttainments = 1007012,
    kBooks = 1007013,
};
constexpr TextId kConsolation{141};
constexpr TextId kStoryNeeded{161};
constexpr TextId kBreakAdvice{2209};
constexpr TextId kBreakFailed{2212};
constexpr TextId kGrowthAdvice{2213};
constexpr int kForgeChapter = 2;
constexpr int kForgeScenario = 4;
constexpr int kFeedLevel = 23;
}  // namespace lose

namespace slave {
enum Tag {
    kSpareOk = 1001,
    kSparePanel = 1004,
    kSaveText = 1005,
    kSpareBuyCard = 1007,
    kSpareFeedCard = 1008,
    kSpareForge = 1009,
    kEnslaveTitle = 1010,
    kSaveTitle = 1011,
    kResistTitle = 1012,
    kResistOk = 1020,
    kResistText = 1021,
    kShortcutPanel = 2007,
    kRobText = 10041,
    kRobTitle = 10100,
    kShortcuts = 20070,
    kScrollLeft = 20072,
    kScrollRight = 20073,
    kOk = 20074,
    kAdjustFormation = 20075,
    kForge = 2007010,
    kQuality = 2007011,
    kAttainments = 2007012,
    kBooks = 2007013,
    kInternalForce = 2007014,
};
constexpr int kBooksLevel = 12;
constexpr int kInternalForceLevel = 20;

/// The title and the text of a mode.
std::pair<Tag, Tag> wordsOf(int mode) {
    switch (mode) {
    case SLAVE_RESULT_SAVE: return {kSaveTitle, kSaveText};
    case SLAVE_RESULT_RESIST: return {kResistTitle, kResistText};
    case SLAVE_RESULT_ENSLAVE: return {kEnslaveTitle, kRobText};
    // Robbing has no case of its own, so a mode not listed above gets its words; enslaving differs
    // from it only in the title.
    default: return {kRobTitle, kRobText};
    }
}
}  // namespace slave

}  // namespace

void DefeatScreen::bindShortcut(int tag, WindowId target, int level) {
    // Touches are passed on so that a drag that begins on the button can still scroll the list.
    onClick(button(tag).setSwallowsTouches(false), [this, target, level] {
        // The level tip is an answer to the tap, and clicks like one.
        if (!passesLevelGate(level)) return TapSound::Click;
        close();
        // The target opens last, since this call would close a full screen that was already open.
        windows().closeAllFullScreenWindow();
        windows().openWindow(target);
        return TapSound::Click;
    });
}

TapSound DefeatScreen::adjustFormation() {
    close();
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_CARD_INFO, 0);
    return TapSound::None;
}

void DefeatScreen::openForge() {
    dismiss();
    windows().openWindow(PWN_INTENSIFY, kForgeMode);
}

GWindowCombatLose::GWindowCombatLose()
    : DefeatScreen({.name = "GWindowCombatLose", .layout = "combatlose.layout.xml", .modal = true}) {}

void GWindowCombatLose::onLoad() {
    using namespace lose;
    // No mode shows these, so a layout may leave them out.
    for (const int tag : {kSparePage1, kSparePage2}) optionalNode(tag).hide();
    for (const int tag : {kSpareOk1, kSpareOk2}) onTap(optionalNode(tag).hide(), [this] { dismiss(); });
    onTap(optionalNode(kSpareForge).hide(), [this] { return forge(); });
    onTap(optionalNode(kFeedCard).hide(), [this] { return feedCard(); });

    for (const int tag : {kPanel, kShortcutPanel}) node(tag).show();
    showFittedPicture(sprite(kBackground), WindowManager::getImagePath() + "combat/zhandoushibaiback.png");
    onTap(kOk, [this] { dismiss(); });
    onTap(kBreakAgain, [this] { breakAgain(); });
    onTap(kAdjustFormation, [this] { return adjustFormation(); });
    onClick(button(kForge).setSwallowsTouches(false), [this] { return forge(); });
    bindShortcut(kAttainments, PWN_ATTAINMENTS, kAttainmentsLevel);
    // No level is given, so the default 0 applies; the slave screen asks for level 12 for the same
    // books.
    bindShortcut(kBooks, PWN_INV_BOOK);
    bindScrollArrows(scrollView(kShortcuts), button(kScrollLeft), button(kScrollRight),
                     node(kForge).parent().size().width);
}

void GWindowCombatLose::fill() {
    using namespace lose;
    const int mode = openArgument();
    // A failed break is the only mode with its own title, advice and button; the others share the
    // rest and differ in whether the outcome is shown.
    const bool failedBreak = mode == COMBAT_RESULT_LIELI_BREAK;
    logInfo("etype = %d-------", mode);
    showOnly(failedBreak ? kBreakTitle : kTitle, {kTitle, kBreakTitle});
    showOnly(failedBreak ? kBreakAgain : kAdjustFormation, {kBreakAgain, kAdjustFormation});
    // The text is set even for a normal defeat, where the line stays hidden.
    label(kOutcome)
        .setVisible(mode != COMBAT_RESULT_NORMAL)
        .setText(failedBreak ? localized(kBreakFailed)
                             : localized(kConsolation, getUserData().exp, getUserData().money));
    label(kAdvice).setText(localized(failedBreak ? kBreakAdvice : kGrowthAdvice));
    // Without this, the place where an earlier scroll ended could show up at the next opening.
    scrollView(kShortcuts).setOffset({0, 0});
    logic<GameLogic_Hero>().checkShowTwoEggAwardTip();
}

TapSound GWindowCombatLose::forge() {
    using namespace lose;
    // A tap during a guide step does nothing, not even a sound.
    if (logic<GameLogic_Guide>().isOnGuideStep()) return TapSound::None;
    // The scenario named in the tip must be passed, as the comparison is strict. If a chapter had
    // ten scenarios, the bound would be 2 * 10 + 4 = 24: progress 24 still gets the tip and 25
    // opens the forge.
    if (hero().getNormalMissionInfo() > kForgeChapter * Hero::kScenariosPerChapter + kForgeScenario)
        openForge();
    else
        ShowTip(kStoryNeeded, kForgeChapter, kForgeScenario);
    return TapSound::None;
}

TapSound GWindowCombatLose::feedCard() {
    if (logic<GameLogic_Guide>().isOnGuideStep()) return TapSound::None;
    // The gate shows its own tip when the level is too low, so only the sound is left to choose
    // here.
    if (!passesLevelGate(lose::kFeedLevel)) return TapSound::Click;
    dismiss();
    windows().openWindow(PWN_CULTIVATE);
    return TapSound::Click;
}

void GWindowCombatLose::breakAgain() {
    dismiss();
    auto& cultivation = logic<GameLogic_LieliXiuLian>();
    // The index of the last break leads to its data, and that to the lineup index the request
    // needs. The logic object supplies the index, so nothing has to be read from the dismissed
    // window.
    cultivation.sendUpgrageReq(cultivation.getUpgrateDataByID(cultivation.getLastBreakIndex()).lineupIndex);
}

GWindowCombatLoseSlave::GWindowCombatLoseSlave()
    : DefeatScreen({.name = "GWindowCombatLoseSlave",
                    .layout = "combatlose_slave.layout.xml",
                    .zOrder = kZOrder,
                    .modal = true}) {}

void GWindowCombatLoseSlave::onLoad() {
    using namespace slave;
    for (const int tag : {kSpareOk, kSparePanel, kSpareBuyCard, kSpareFeedCard, kSpareForge})
        optionalNode(tag).hide();

    node(kShortcutPanel).show();
    // Both OK buttons do the same; fill() shows the one that fits the mode.
    for (const int tag : {kOk, kResistOk}) onTap(tag, [this] { dismiss(); });
    onTap(kAdjustFormation, [this] { return adjustFormation(); });
    onClick(button(kForge).setSwallowsTouches(false), [this] { return forge(); });
    bindShortcut(kQuality, PWN_QUALITY);
    bindShortcut(kAttainments, PWN_ATTAINMENTS, kAttainmentsLevel);
    bindShortcut(kBooks, PWN_INV_BOOK, kBooksLevel);
    bindShortcut(kInternalForce, PWN_LEILI_XIULIN, kInternalForceLevel);
    bindScrollArrows(scrollView(kShortcuts), button(kScrollLeft), button(kScrollRight),
                     node(kForge).parent().size().width);
}

void GWindowCombatLoseSlave::fill() {
    using namespace slave;
    const auto [title, text] = wordsOf(openArgument());
    const bool resisted = openArgument() == SLAVE_RESULT_RESIST;
    // The list has to name every title, because one left out could stay visible from an earlier
    // opening.
    showOnly(title, {kRobTitle, kSaveTitle, kResistTitle, kEnslaveTitle});
    // Three texts serve four titles, as robbing and enslaving share kRobText.
    showOnly(text, {kRobText, kSaveText, kResistText});
    showOnly(resisted ? kResistOk : kOk, {kResistOk, kOk});
    // Resisting brings its own OK button and drops the formation one.
    node(kAdjustFormation).setVisible(!resisted);
    scrollView(kShortcuts).setOffset({0, 0});
}

TapSound GWindowCombatLoseSlave::forge() {
    if (logic<GameLogic_Guide>().isOnGuideStep()) return TapSound::None;
    // Here the forge needs no story progress, unlike on the other defeat screen.
    openForge();
    return TapSound::Click;
}
