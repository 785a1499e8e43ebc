/*
 * Shows two lists of eggs as tabs and offers to exchange the complete sets of the chosen one.
 * Choosing a tab stores the list and sends a request, and the later fill redraws both tabs from
 * the logic's shared data. The same fill brings the event's period and the number on the
 * activity's icon up to date.
 */
#include "gamemain/windows/activity/egg.h"

#include "engine/platform/utf8.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/windows/activity/activity_parts.h"

namespace {

enum Tag { kPeriod = 300, kExchange = 900, kChristmasTab = 6001, kNewYearTab = 7001 };

struct TabTags {
    EggList list;
    int panel;
    int badge;
    int sets;
    int firstEgg;
};
// Egg icons take consecutive tags from firstEgg, one for each kind. The first range starts at 8000
// and the second at 8012, so they stay apart only while there are at most 12 kinds.
constexpr TabTags kTabs[] = {{EGG_LIST_CHRISTMAS, 6000, 1000, 10000, 8000},
                             {EGG_LIST_NEW_YEAR, 7000, 1001, 10001, 8012}};

constexpr TextId kPeriodText{2260};
constexpr TextId kNoCompleteSet{2261};
constexpr TextId kAskToExchange{2262};
constexpr size_t kQuestionBytes = 249;

GameLogic_ActiveEgg& eggs() {
    return logic<GameLogic_ActiveEgg>();
}

// The badge and the number of sets show for both tabs, so the player sees what waits in the other
// one. The panel and the eggs show only for the chosen tab, and a kind with no eggs stays hidden
// even there.
void showTab(const NodeLookup& screen, const TabTags& tab, bool chosen) {
    const EggActiveInfo& info = eggs().getActiveInfo();
    const int sets = info.completeSets(tab.list);
    screen.node(tab.badge).setVisible(sets > 0);
    screen.label(tab.sets).setVisible(sets > 0).setNumber(sets);

    screen.node(tab.panel).setVisible(chosen);
    for (int slot = 0; slot < EggActiveInfo::kKinds; ++slot) {
        const int count = info.eggsOf(tab.list)[slot].count;
        screen.with<NumberImageButton>(tab.firstEgg + slot, [&](NumberImageButton& icon) {
            icon.setVisible(chosen && count > 0);
            icon.setNumberValue(count, true);
        });
    }
}

}  // namespace

void GWActiveGeneral_EventListener::btnHappyChristmas() {
    window().chooseTab(EGG_LIST_CHRISTMAS);
}

void GWActiveGeneral_EventListener::btnHappyNewYear() {
    window().chooseTab(EGG_LIST_NEW_YEAR);
}

TapSound GWActiveGeneral_EventListener::btnDuiHuan() {
    const EggList list = window().mTab;
    const int sets = eggs().getActiveInfo().completeSets(list);
    if (sets < 1) {
        ShowTip(kNoCompleteSet);
    } else {
        // The limit counts bytes, not characters: text in three-byte characters has room for 83 of
        // them.
        const std::string question(engine::utf8::cutToBytes(localized(kAskToExchange, sets), kQuestionBytes));
        // Nothing is exchanged yet. The list and the number of sets travel with the question, so
        // they stay as they were when it was asked.
        MsgBoxWith(MSGBOX_EGG_EXCHANGE, {.text = question, .detail = msgbox::EggExchange{list, sets}});
    }
    return TapSound::None;
}

GWindowActiveEgg::GWindowActiveEgg()
    : Screen({.name = "GWindowActiveEgg", .layout = "activeegg.layout.xml"}) {}

void GWindowActiveEgg::onLoad() {
    mTab = EGG_LIST_CHRISTMAS;
    for (const TabTags& tab : kTabs) showTab(*this, tab, tab.list == mTab);
    onTap(kExchange, &Listener::btnDuiHuan);
    onTap(kChristmasTab, &Listener::btnHappyChristmas);
    onTap(kNewYearTab, &Listener::btnHappyNewYear);
}

void GWindowActiveEgg::chooseTab(EggList list) {
    mTab = list;
    eggs().sendGetEggListReq(list, true);
}

void GWindowActiveEgg::UpdateWindowContent() const {
    // While this flag is set the data is only asked for again, and the window keeps what it shows
    // until a later fill.
    if (eggs().getUpgrate()) {
        eggs().sendGetEggListReq(mTab);
        return;
    }
    const EggActiveInfo& info = eggs().getActiveInfo();
    const ActivityDate first(info.begin), last(info.end);
    label(kPeriod).setText(
        localized(kPeriodText, first.year, first.month, first.day, last.year, last.month, last.day));

    // Counts lists, not sets: three sets in one tab and none in the other make 1, and a set in
    // both makes 2.
    int listsToExchange = 0;
    for (const TabTags& tab : kTabs) {
        showTab(*this, tab, tab.list == mTab);
        if (info.completeSets(tab.list) > 0) ++listsToExchange;
    }
    activities().showActiveNum(ACTIVE_ID_EGG, listsToExchange);
}
