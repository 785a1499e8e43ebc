/*
 * Shows yesterday's arena rank, its award and the time left until the next settlement. Opening
 * requests whatever the activity logic does not hold yet, and fill then draws from the stored data
 * of activities() and arena(), so the window keeps no copy of its own. The activity's state picks
 * one of three panels. Between fills, onBeforeFrame renews just the countdown texts. The tap
 * callbacks send the award request or lead to other windows.
 */
#include "gamemain/windows/arena/athletics_sort.h"

#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/windows/arena/rank_awards.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/main_bars.h"

namespace {

enum Tag {
    kActiveTime = 290,
    kCountdown = 293,
    kAwardTable = 3002,
    kAwardPanel = 3003,
    kWaitingPanel = 3004,
    kLockedPanel = 3005,
    kRank = 30002,
    kArena = 30003,
    kLastRank = 30037,
    kGetAward = 30038,
    kTakenMark = 30039,
    kWaitingCountdown = 30042,
    kStory = 30052,
};

// Node tags of one award: whole is shown or hidden, icon takes the picture and text the wording.
struct Slot {
    int whole;
    int icon;
    int text;
};
/// The last is a counted icon without a frame around it.
constexpr std::array kSlots{Slot{30030, 300300, 300301}, Slot{30031, 300310, 300311},
                            Slot{300320, 300320, 300321}};
// Taken from the end of kSlots, so the counted icon must stay the last entry.
constexpr int kCountedIcon = kSlots.back().icon;

constexpr TextId kOneRank{2181};
constexpr int kFreshOpening = 1;

}  // namespace

TapSound GAthleticsSort_EventListener::btnGetAwardCallback() {
    activities().sendAthleticsGetAwardReq();
    return TapSound::None;
}

TapSound GAthleticsSort_EventListener::btnArenaCallback() {
    // A player below the arena's first level stays on this window, as the gate's result decides
    // whether the arena opens.
    if (passesLevelGate(GameLogic_Arena::kFirstLevel)) openFullScreen(PWN_ARENA);
    return TapSound::None;
}

void GAthleticsSort_EventListener::btnStoryCallback() {
    logic<GameLogic_Mission>().enterStory();
}

void GAthleticsSort_EventListener::btnAwardTableCallback() {
    windows().openWindow(PWN_ATHLETICS_AWARD, kFreshOpening);
}

GWindowAthleticsSort::GWindowAthleticsSort()
    : Screen({.name = "GWindowAthleticsSort", .layout = "AthleticsSort.layout.xml"}) {}

void GWindowAthleticsSort::onLoad() {
    onTap(kGetAward, &Listener::btnGetAwardCallback);
    onTap(kArena, &Listener::btnArenaCallback);
    onTap(kStory, &Listener::btnStoryCallback);
    onTap(kAwardTable, &Listener::btnAwardTableCallback);
    // All three panels start hidden; showState reveals one once the state is known.
    for (const int panel : {kAwardPanel, kWaitingPanel, kLockedPanel}) node(panel).hide();
    with<NumberImageButton>(kCountedIcon, [](auto& icon) { icon.setTouchEnabled(false); });
    // Read here because fill writes over both labels, after which the layout's own words could not
    // be recovered.
    m_unranked = {label(kRank).text(), label(kLastRank).text()};
}

bool GWindowAthleticsSort::open(GameScene* scene) {
    if (!Screen::open(scene)) return false;
    // An answer that was lost or refused is asked for again at the next opening.
    const bool hasTable = activities().getAthleticsSortAwardSize() > 0;
    // Without a table both requests go out, even if the activity itself is known. With a table but
    // no known activity, this one goes out alone.
    if (!hasTable || !activities().isAthleticsSortKnown()) activities().sendAthleticsSortInfoReq();
    if (!hasTable) activities().sendAthleticsSortAwardInfo();
    return true;
}

bool GWindowAthleticsSort::update() {
    // Goes to Screen::open directly, since this class's own open would send the requests again for
    // as long as the table is empty. A closed window stays closed and yields false.
    return isOpen() && Screen::open(currentScene());
}

void GWindowAthleticsSort::fill() {
    const sAthleticsSortData& athletics = activities().getAthleticsSort();
    label(kActiveTime).setText(athletics.activeTime);
    // No player stands at rank 0: that is one who holds no rank, and the layout says so in its own words.
    label(kRank).setText(arena().mRank > 0 ? localized(kOneRank, arena().mRank) : m_unranked[0]);
    // A last rank of 3 gives the kOneRank text with 3; a last rank of 0 restores the layout's
    // text.
    label(kLastRank).setText(athletics.lastRank > 0 ? localized(kOneRank, athletics.lastRank)
                                                    : m_unranked[1]);
    showCountdown();
    showAwards(athletics.awards);
    showState();
}

void GWindowAthleticsSort::onBeforeFrame() {
    if (m_second.changed()) showCountdown();
}

void GWindowAthleticsSort::showAwards(const AwardList& awards) {
    logInfo("GWindowAthleticsSort::update award size : %d", awards.size());
    for (size_t index = 0; index < kSlots.size(); ++index) {
        const Slot& slot = kSlots[index];
        // Slots past the end of the list get a default AwardItem and pass through the same hasItem
        // test. With one award, slots 1 and 2 take this path.
        const AwardItem award = index < awards.size() ? awards[index] : AwardItem{};
        const bool isKnown = itemTable().hasItem(award.itemId);
        node(slot.whole).setVisible(isKnown);
        // The text is emptied along with hiding the node, so no wording from an earlier fill
        // remains.
        label(slot.text).setText(isKnown ? rankAwardText(award) : "");
        if (!isKnown) continue;

        showItemIcon(node(slot.icon), award.itemId);
        if (slot.icon == kCountedIcon) {
            with<NumberImageButton>(slot.icon, [&](auto& icon) { icon.setNumberValue(award.count, true); });
        } else {
            logInfo("GWindowAthleticsSort::update iconStr = : %s",
                    itemTable().getItemIconFilePath(award.itemId));
        }
    }
}

void GWindowAthleticsSort::showState() {
    const auto showPanel = [this](int tag) { showOnly(tag, {kAwardPanel, kWaitingPanel, kLockedPanel}); };
    // Taken and claimable share the award panel and differ in whether the mark or the button
    // shows. A state outside these four leaves the panels as they were.
    switch (const AthleticsState state = activities().getAthleticsSort().state) {
    case ATHLETICS_LOCKED: showPanel(kLockedPanel); break;
    case ATHLETICS_UNSETTLED: showPanel(kWaitingPanel); break;
    case ATHLETICS_TAKEN:
    case ATHLETICS_CLAIMABLE:
        showPanel(kAwardPanel);
        showOnly(state == ATHLETICS_TAKEN ? kTakenMark : kGetAward, {kTakenMark, kGetAward});
        break;
    }
}

void GWindowAthleticsSort::showCountdown() {
    const std::string left = countdownText(secondsUntil(activities().getAthleticsSort().settlementTime));
    // Both countdowns get the same text whichever panel is visible, so switching panels does not
    // reveal an old time.
    for (const int tag : {kCountdown, kWaitingCountdown}) label(tag).setText(left);
}
