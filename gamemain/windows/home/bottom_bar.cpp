/*
 * Switches the main screen when a tab is tapped and keeps a marker at the tab whose window is
 * open. Taps carry the tab's tag to `btnChangeLayCallback`, while `update` finds the marker's
 * place from the windows that are open, so a screen opened by other means is marked too.
 */
#include "gamemain/windows/home/bottom_bar.h"

#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/ui/tips.h"
#include "gamemain/windows/home/navigation.h"

namespace {

// The tab tags have to stay consecutive from `kHome` to `kShop`, because `onLoad` registers them
// in a loop.
enum Tag { kMarker = 999, kHome = 10000, kFormation, kCards, kStory, kClosedFeature, kShop };

constexpr int kZOrder = 500;

/// The first of these that is open selects its tab.
constexpr std::pair<WindowId, Tag> kTabOfWindow[] = {
    {PWN_HOME_PAGE, kHome},
    {PWN_CARD_INFO, kFormation},
    {PWN_INV_CARD, kCards},
    {PWN_MISSION_SCENARIO_LIST, kStory},
    {PWN_MISSION_CHAPTER_LIST, kStory},
    {PWN_VS_TABLE, kClosedFeature},
    {PWN_SHOP, kShop},
};

}  // namespace

void GWMainBottom_EventListener::btnChangeLayCallback(int tabTag) {
    // The story's page waits for its answer under the busy overlay, which that request holds.
    if (tabTag == kStory) return openStory();
    windows().openWindow(PWN_LOADING);
    switch (tabTag) {
    case kHome:
        openFullScreen(PWN_HOME_PAGE);
        windows().openWindow(PWN_MAIN_TOP_BAR);
        windows().openWindow(PWN_HERO_BAR);
        break;
    case kFormation: openFullScreen(PWN_CARD_INFO, 0); break;
    case kCards: openFullScreen(PWN_INV_CARD); break;
    case kClosedFeature: ShowTip(kNotOpenYet); break;
    case kShop: openFullScreen(PWN_SHOP); break;
    }
    windows().closeWindow(PWN_LOADING);
}

void GWMainBottom_EventListener::openStory() {
    // A tap that the throttle holds back is dropped, so quick repeated taps do not each enter the
    // story.
    if (m_storyTaps.pass()) logic<GameLogic_Mission>().enterStory();
}

GWindowMainBottom::GWindowMainBottom()
    : Screen({.name = "GWindowMainBottom", .layout = "mainbottom.layout.xml", .zOrder = kZOrder}) {}

void GWindowMainBottom::onLoad() {
    for (int tab = kHome; tab <= kShop; ++tab) onTap(tab, &Listener::btnChangeLayCallback, tab);
}

bool GWindowMainBottom::update() {
    placeMarker();
    return GameWindow::update();
}

void GWindowMainBottom::placeMarker() const {
    // Hidden first, so that no marker is left when none of the listed windows is open.
    const NodeHandle marker = node(kMarker).hide();
    for (const auto& [id, tag] : kTabOfWindow) {
        if (!windows().isOpenWindow(id)) continue;
        const NodeHandle tab = node(tag);
        // Centres the marker on the tab: a tab at 100 that is 120 wide puts a marker 40 wide at
        // 140.
        marker.show().setX(tab.position().x + (tab.size().width - marker.size().width) / 2);
        return;
    }
}
