/*
 * Fills two windows of the shooting game: its entrance and the list of explanations. Both connect
 * their buttons in `onLoad` and write their texts in `fill`, the entrance from what the activity
 * module holds and the explanations from the text table alone. Entering opens the main window,
 * closes this one and then requests the main window's data.
 */
#include "gamemain/windows/activity/shoot_active.h"

#include "engine/platform/utf8.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/activity/activity_parts.h"

namespace {

enum EntryTag {
    kPeriod = 200,
    kWinnerPanel = 600,
    kEnter = 700,
    kInfoPanel = 1000,
    kFreeShots = 5002,
    kWinnerName = 6003,
    kWinnerMoney = 6004,
};
enum ExplanationTag { kExplanation = 201, kOk = 300 };

constexpr TextId kWinnerText{903};
constexpr TextId kPeriodText{1800};
constexpr TextId kFreeShotsText{1801};
constexpr TextId kWinningsText{1802};
constexpr TextId kFirstExplanation{1850};
constexpr int kExplanations = 10;
constexpr size_t kLongestExplanation = 511;
constexpr engine::Point kDropWithoutWinner{0, -100};

}  // namespace

void GWShootActiveList_EventListener::btnEnterCallback() {
    windows().openWindow(PWN_SHOOT_MAIN);
    window().close();
    activities().sendGetShootMainInfo();
}

GWindowShootActive::GWindowShootActive()
    : Screen({.name = "GWindowShootActive", .layout = "shootactive.layout.xml"}) {}

void GWindowShootActive::onLoad() {
    // Read before `fill` first moves the panel, since afterwards the node no longer tells its
    // layout place.
    m_infoPlace = node(kInfoPanel).position();
    onTap(kEnter, &Listener::btnEnterCallback);
}

void GWindowShootActive::fill() {
    const GameLogic_AllActive& game = activities();
    const ActivityDate first(game.getShootBeginTime());
    const ActivityDate last(game.getShootEndTime());
    label(kPeriod).setText(
        localized(kPeriodText, first.year, first.month, first.day, last.year, last.month, last.day));
    label(kFreeShots).setText(localized(kFreeShotsText, game.getFreeTimesPerDay()));

    const bool hasWinner = !game.getLastShootWinner().empty();
    // Counts from the stored layout place and not from the current position, so that repeated
    // fills do not lower the panel a little more each time.
    node(kInfoPanel).setPosition(hasWinner ? m_infoPlace : m_infoPlace + kDropWithoutWinner);
    node(kWinnerPanel).setVisible(hasWinner);
    if (!hasWinner) return;
    label(kWinnerName).setText(localized(kWinnerText, game.getLastShootWinner()));
    label(kWinnerMoney).setText(localized(kWinningsText, game.getLastWinnerGetMoney()));
}

TapSound GWShootAwardExplain_EventListener::btnOkCallback() {
    window().close();
    return TapSound::None;
}

GWindowShootAwardExplain::GWindowShootAwardExplain()
    : Screen({.name = "GWindowShootAwardExplain", .layout = "shootawardexplain.layout.xml", .modal = true}) {}

void GWindowShootAwardExplain::onLoad() {
    onTap(kOk, &Listener::btnOkCallback);
}

// Joins texts 1850 to 1859, with a line break before each, so the label begins with an empty line.
// The limit of 511 counts UTF-8 bytes, not characters: a language with multi-byte letters reaches
// it with fewer letters, and it is the last explanations that get cut.
void GWindowShootAwardExplain::fill() {
    std::string lines;
    for (int line = 0; line < kExplanations; ++line)
        lines.append("\r\n").append(localized(kFirstExplanation + line));
    label(kExplanation).setText(engine::utf8::cutToBytes(lines, kLongestExplanation));
}
