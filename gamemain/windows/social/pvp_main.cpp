/*
 * Runs a player finder whose pages for recommended, searched and followed players live inside the
 * finder's own layout. The finder's onLoad has to give each page its root node before that page
 * can open. Tabs reopen the finder with a page index: open asks the chosen page for new data, then
 * fill opens that page and closes the others. The finder also passes frames and unloading on to
 * its pages. A shared base class fills the rows, and each page adds its own buttons, its source of
 * players and its rule for the scroll position.
 */
#include "gamemain/windows/social/pvp_main.h"

#include <utility>

#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/social/social_pieces.h"

namespace {

namespace recommend {
constexpr GWPVPPage::Tags kTags{.root = 100, .list = 10020, .row = 100200, .firstInRow = 1002000};
enum Tag { kSearchTab = 10002, kFollowTab = 10003, kMore = 100201 };
/// The guide points at rows by tags that count up from this one.
constexpr int kLowestRowTag = 900001;
}  // namespace recommend

namespace search {
constexpr GWPVPPage::Tags kTags{.root = 200, .list = 20020, .row = 200200, .firstInRow = 2002000};
enum Tag {
    kRecommendTab = 20000,
    kFollowTab = 20003,
    kSpareMore = 200201,
    kSubmit = 200210,
    kInput = 200211
};
}  // namespace search

namespace follow {
constexpr GWPVPPage::Tags kTags{.root = 300, .list = 30020, .row = 300200, .firstInRow = 3002000};
enum Tag { kRecommendTab = 30000, kSearchTab = 30002 };
}  // namespace follow

constexpr TextId kTypeAName{629};

/// Counted from the row's first tag.
enum RowTag { kOwnerMark = 4, kSlaveMark = 5, kFreeMark = 6, kSword = 8, kTapArea = 9 };

// Every relation other than free or slave gets the owner mark.
int markOf(SocialState relation) {
    if (relation == SOCIAL_STATE_FREE) return kFreeMark;
    return relation == SOCIAL_STATE_SLAVE ? kSlaveMark : kOwnerMark;
}

}  // namespace

void GWPVPMain_EventListener::btnRecommendCallback() {
    logInfo("btnRecommendCallback");
    windows().openWindow(PWN_PVP_MAIN, PVP_PAGE_RECOMMEND);
}

void GWPVPMain_EventListener::btnSearchCallback() {
    windows().openWindow(PWN_PVP_MAIN, PVP_PAGE_SEARCH);
}

void GWPVPMain_EventListener::btnFollowCallback() {
    windows().openWindow(PWN_PVP_MAIN, PVP_PAGE_FOLLOW);
}

void GWPVPMain_EventListener::btnRecommendMoreCallback() {
    social().refreshPVPRecommendList(true);
}

void GWPVPMain_EventListener::btnSearchSubmitCallback() {
    const std::string name = window().textField(search::kInput).text();
    // An empty name ends here with the tip, and no search is sent.
    if (name.empty()) return ShowTip(kTypeAName);
    social().sendPVPSearchPlayerByName(name);
}

void GWPVPMain_EventListener::recommendItemCallback(const PVPPlayerListUnit& player) {
    logInfo(".. GWPVPMain_EventListener::recommendItemCallback. ");
    logInfo("-----------------%s,%d----------------", player.name, player.uid);
    social().openPlayerDetailWindow(player.uid);
}

void GWPVPMain_EventListener::searchItemCallback(uint64_t uid) {
    social().openPlayerDetailWindow(uid);
}

void GWPVPMain_EventListener::followItemCallback(uint64_t uid) {
    social().openPlayerDetailWindow(uid);
}

// A page

GWPVPPage::GWPVPPage(std::string_view name, const Tags& tags) : Screen({.name = name}), m_tags(tags) {}

// Without its root node the page is never initialised, and open later refuses it through isInited.
void GWPVPPage::_init(const NodeLookup& finder) {
    const NodeHandle page = finder.node(m_tags.root);
    if (!page) return;
    setRoot(engine::shared(*page.get()));
    init();
}

// The derived pages call this first and then bind their own controls. The detached row serves as
// the template for each later fill.
void GWPVPPage::onLoad() {
    listView().setVertical();
    detachTemplate(m_tags.row);
}

// The scene goes unused, because the page is shown in place inside the finder.
bool GWPVPPage::open(GameScene*) {
    if (!isInited()) return false;
    // Its tabs did not register if the page was hidden when the finder entered.
    root().get()->exit();
    return openInPlace();
}

// Tags inside a row are offsets from the page's firstInRow: on the search page the sword label is
// 2002000 + 8 = 2002008. One of the three relation marks stays visible. The tap area is returned
// so that the caller can bind the callback of its page.
NodeHandle GWPVPPage::fillRow(const NodeHandle& row, const PVPPlayerListUnit& player) const {
    const int first = m_tags.firstInRow;
    showProfileRow(row, first, player);
    row.showOnly(first + markOf(player.relation),
                 {first + kOwnerMark, first + kSlaveMark, first + kFreeMark});
    row.label(first + kSword).setNumber(player.sword);
    return row.node(first + kTapArea);
}

// Binds each row's tap to the uid of its player. The scroll position is left to the caller through
// the returned list: the search page goes to the top, while the followed page may keep its place.
RowList GWPVPPage::listPlayers(std::vector<PVPPlayerListUnit> players, void (Listener::*callback)(uint64_t)) {
    RowList list(listView(), GameStage::getCurrStandardScreenSize().height / 20);
    list.addRows(node(m_tags.row), std::move(players),
                 [this, callback](const NodeHandle& row, const auto& player) {
                     onClick(fillRow(row, player), callback, player.uid);
                 });
    return list;
}

bool GWPVPPage::close() {
    // A hidden page takes no touch. Its controls keep the priority under which they last registered, which
    // may be a modal one, and a modal control that stays registered keeps every plain one from the touch.
    if (engine::Node* page = root().get()) page->exit();
    return GameWindow::close();
}

// Recommended opponents

void GWPVPRecommPageScrViewDelegate::onScroll(const ScrollHandle& view) {
    // An offset of 0 is the bottom of the list. The throttle is asked second, so scrolling
    // elsewhere does not use up a pass.
    if (view.offset().y == 0 && m_requests.pass()) social().reqPVPRecommendListNextPage();
}

GWPVPRecommPage::GWPVPRecommPage() : GWPVPPage("GWPVPRecommPage", recommend::kTags) {}

void GWPVPRecommPage::refreshList() {
    social().refreshPVPRecommendList();
}

void GWPVPRecommPage::onLoad() {
    using namespace recommend;
    GWPVPPage::onLoad();
    detachTemplate(kMore);
    onTap(kSearchTab, &Listener::btnSearchCallback);
    onTap(kFollowTab, &Listener::btnFollowCallback);
    // Only the reader's scroll to the bottom asks for more, not a rebuild that shows a short list.
    listView().onScroll([this] {
        if (!m_rebuilding) m_delegate.onScroll(listView());
    });
}

void GWPVPRecommPage::fill() {
    using namespace recommend;
    std::vector<PVPPlayerListUnit> players =
        copyList(social().getPVPRecommendListCount(), &GameLogic_Social::getPVPRecommendPlayerByIdx);
    // Taken before the vector is moved into the list, because its size cannot be relied on
    // afterwards.
    const size_t count = players.size();
    // Building the list and moving it can scroll it to offset 0, which would request the next
    // page. The flag holds such events back until the list stands at the top.
    const bool wasRebuilding = std::exchange(m_rebuilding, true);
    RowList list(listView());
    onTap(list.addRow(node(kMore)), &Listener::btnRecommendMoreCallback);
    list.addRows(node(kTags.row), std::move(players),
                 [this, count](const NodeHandle& row, const PVPPlayerListUnit& player, size_t index) {
                     // Tags run against the order of the players: with 5 of them, index 0 gets
                     // 900001 + 4 = 900005 and index 4 gets 900001.
                     onClick(fillRow(row, player), &Listener::recommendItemCallback, player)
                         .setTag(kLowestRowTag + static_cast<int>(count - 1 - index));
                 });
    list.showTop();
    // The earlier value is restored rather than false, so that a nested fill does not end the
    // protection of the outer one.
    m_rebuilding = wasRebuilding;
    listView().dropTouch();
}

// The search

GWPVPSearchPage::GWPVPSearchPage() : GWPVPPage("GWPVPSearchPage", search::kTags) {}

void GWPVPSearchPage::onLoad() {
    using namespace search;
    GWPVPPage::onLoad();
    optionalNode(kSpareMore).remove();
    onTap(kRecommendTab, &Listener::btnRecommendCallback);
    onTap(kFollowTab, &Listener::btnFollowCallback);
    onTap(kSubmit, &Listener::btnSearchSubmitCallback);
    // The name stays through the answers that refresh the finder, so that the player can search again.
    textField(kInput).setText("");
}

void GWPVPSearchPage::fill() {
    listPlayers(copyList(social().getPVPSearchListCount(), &GameLogic_Social::getPVPSearchPlayerByIdx),
                &Listener::searchItemCallback)
        .showTop();
    listView().dropTouch();
}

// The finder closes this page when another is chosen, so the keyboard is put away first and does
// not stay over the other page.
bool GWPVPSearchPage::close() {
    textField(search::kInput).closeKeyboard();
    return GWPVPPage::close();
}

// The followed players

GWPVPFollowPage::GWPVPFollowPage() : GWPVPPage("GWPVPFollowPage", follow::kTags) {}

void GWPVPFollowPage::refreshList() {
    social().sendFollowListReq();
}

void GWPVPFollowPage::onLoad() {
    GWPVPPage::onLoad();
    onTap(follow::kRecommendTab, &Listener::btnRecommendCallback);
    onTap(follow::kSearchTab, &Listener::btnSearchCallback);
}

void GWPVPFollowPage::fill() {
    RowList list =
        listPlayers(copyList(social().getFollowListCount(), &GameLogic_Social::getFollowPlayerByIdx),
                    &Listener::followItemCallback);
    // The place is kept only if the list has not become shorter. With an earlier offset of -200,
    // growth from 900 to 1000 keeps it, while a drop from 900 to 700 goes to the top, since the
    // old offset may not suit the shorter list.
    if (list.previousOffset() <= 0 && list.height() >= list.previousHeight())
        list.keepPlace();
    else
        list.showTop();
    listView().dropTouch();
}

// The finder

GWindowPVPMain::GWindowPVPMain() : GameWindow({.name = "GWindowPVPMain", .layout = "pvpmain.layout.xml"}) {}

// An index out of range gives null; open then requests nothing, and fill closes every page.
GWPVPPage* GWindowPVPMain::pageAt(int index) const {
    return index >= 0 && index < std::ssize(m_pages) ? m_pages[index] : nullptr;
}

void GWindowPVPMain::onLoad() {
    for (GWPVPPage* page : m_pages) page->_init(*this);
}

bool GWindowPVPMain::unload() {
    // The pages unload before the finder, whose layout holds their root nodes.
    for (GWPVPPage* page : m_pages) page->unload();
    return GameWindow::unload();
}

bool GWindowPVPMain::open(int page, GameScene* scene) {
    // The request goes out at every open with a valid page, and so at each change of tab as well.
    // A fill on its own does not repeat it.
    if (GWPVPPage* chosen = pageAt(page)) chosen->refreshList();
    return GameWindow::open(page, scene);
}

void GWindowPVPMain::fill() {
    for (GWPVPPage* page : m_pages) {
        if (page == pageAt(openArgument()))
            page->open(currentScene());
        else
            page->close();
    }
    windows().openWindow(PWN_HERO_BAR);
}

// The pages are opened in place by the finder, which hands each of them its frames from here, the
// closed ones included.
void GWindowPVPMain::onBeforeFrame() {
    for (GWPVPPage* page : m_pages) page->runFrame();
}
