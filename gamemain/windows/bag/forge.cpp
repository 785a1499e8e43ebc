/*
 * Lists item definitions in a grid with one section per star and lets the player tap one to forge
 * it. A refresh collects the ids for each star, then has the base grid rebuilt, which calls back
 * for headers and cells. The equipment list supplies the item kind and the tap handler, and checks
 * the VIP level only at the tap. The forging screen pauses the background music while it is open.
 */
#include "gamemain/windows/bag/forge.h"

#include <utility>

#include "engine/controls/button.h"
#include "gamemain/data/item_table.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag { kBack = 10000 };

constexpr TextId kFirstRecharge{13};
constexpr TextId kFurtherRecharge{14};
constexpr TextId kNeedsVip{113};

constexpr size_t kColumns = 5;
/// What needs a higher VIP level than the player's is listed too.
constexpr int kAnyVip = 100;

/// The title of star 0.
TextId firstTitleOf(eItemType kind) {
    // The star is added to this id, so the equipment section of star 3 is titled by text 1103.
    if (kind == ITEM_TYPE_EQUIP) return {1100};
    return kind == ITEM_TYPE_ETC ? TextId{1200} : TextId{1000};
}

}  // namespace

GWindowItemView::GWindowItemView(const WindowInfo& info) : StarGridWindow(info, kColumns) {}

// m_itemIds must be filled before rebuild(), because buildPlace() reads the id of each cell from
// it by star and place.
void GWindowItemView::resetItemScrollView() {
    if (!isResetRequested()) return;
    PlacesByStar places{};
    for (int star = 0; star < Hero::kStarGroups; ++star) {
        m_itemIds[star] = itemTable().selectItemList(m_kind, hero().getRoleLevel(), star, kAnyVip);
        places[star] = m_itemIds[star].size();
    }
    rebuild(places, GridScroll::Top);
}

void GWindowItemView::fillHeader(const NodeHandle& header, int star) {
    header.addCopy(headerTemplate().node(kSectionTitle))
        .asLabel()
        .setText(localized(firstTitleOf(m_kind) + star));
}

void GWindowItemView::buildPlace(const NodeHandle& row, int column, int star, size_t place) {
    const int itemId = m_itemIds[star][place];
    const auto icon = std::make_shared<engine::Button>();
    addCell(row, column, icon, itemId);
    registerGridEventTarget(ButtonHandle(icon.get()), itemId);
}

// The grid also lists what the player's VIP level does not allow, so the level is tested here. A
// need of level 1 brings the first-recharge text, a higher one the other.
void GWForgeEquipList_EventListener::btnEquipImageCallback(int itemId) {
    const int needed = itemTable().getItemProperty(itemId)->getNeedVip();
    if (hero().getVip() >= needed) {
        windows().openWindow(PWN_FORGE_MAKE, itemId);
        return;
    }
    const LocalizedText advice = localized(needed == 1 ? kFirstRecharge : kFurtherRecharge);
    MsgBox(MSGBOX_GOTO_PREPAY_VIP, localized(kNeedsVip, advice, needed), 0);
}

GWindowForgeEquipList::GWindowForgeEquipList()
    : Screen({.name = "GWindowForgeEquipList", .layout = "forge_equiplist.layout.xml"}) {
    // Without this the grid would list role cards, the default kind.
    setItemType(ITEM_TYPE_EQUIP);
}

void GWindowForgeEquipList::onLoad() {
    loadGrid();
    onTap(kBack, [this] { close(); });
}

void GWindowForgeEquipList::fill() {
    // exchange() stores the current level and returns the one listed last. Starting from 0, a
    // first fill at level 12 requests a reset, and the next at 12 does not. The request must come
    // first, as resetItemScrollView() does nothing without one.
    if (std::exchange(m_listedLevel, hero().getRoleLevel()) != hero().getRoleLevel()) needResetView();
    resetItemScrollView();
}

void GWindowForgeEquipList::registerGridEventTarget(const ButtonHandle& cell, int itemId) {
    onClick(cell, &Listener::btnEquipImageCallback, itemId);
}

bool GWindowForgeMake::open(GameScene* scene) {
    // Only an opening pauses the music, since only a closing resumes it.
    const bool wasOpen = isOpen();
    if (!Screen::open(scene)) return false;
    if (!wasOpen) sound().pauseBackgroundMusic();
    return true;
}

// isOpen() is asked before the base class closes, so closing a window that is not open does not
// resume the music.
bool GWindowForgeMake::close() {
    if (isOpen()) sound().resumeBackgroundMusic();
    return Screen::close();
}
