/*
 * Fills the sheet that announces an item and a newly opened map. Its button closes the sheet and
 * leads to the combat map.
 */
#include "gamemain/windows/mission/extra_award.h"

#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag { kGo = 100, kItemIcon = 103, kItemText = 104, kMapText = 105, kMapPicture = 106 };
constexpr TextId kMapOpened{501};

}  // namespace

void GWMissionExtraAward_EventListener::btnGoCallback() {
    window().close();
    windows().openWindow(PWN_COMBAT_MAP);
}

void GWindowMissionExtraAward::onLoad() {
    onTap(kGo, &Listener::btnGoCallback);
}

void GWindowMissionExtraAward::fill() {
    const MissionExtraAward& award = getUserData();
    // For an item that the table does not know, icon and text are left untouched.
    if (itemTable().hasItem(award.itemId)) {
        showItemIcon(sprite(kItemIcon), award.itemId);
        label(kItemText).setText(formatText("%s x%d", itemTable().getItemName(award.itemId), award.count));
    }

    const Map_Property* map = MapTable::instance().getMap(award.instanceId);
    // Set in both cases, before the early return: a missing map hides picture and text, and a
    // later record with a map brings them back.
    for (const int tag : {kMapPicture, kMapText}) node(tag).setVisible(map != nullptr);
    if (!map) return;
    sprite(kMapPicture)
        .setPicture(formatText("%scombatmap/%s.png", WindowManager::getImagePath(), map->picName));
    label(kMapText).setText(localized(kMapOpened, map->name));
}
