/*
 * Fills a modal list with a row for each entry of the boss award table, showing an icon, a
 * description and the item with its count. The rows are copies of a template that onLoad() takes
 * out of the layout, so loading has to come before filling. The OK button closes the list and may
 * bring up the notice of a fight that ended meanwhile.
 */
#include "gamemain/windows/boss/boss_awards.h"

#include "gamemain/data/event_tables.h"
#include "gamemain/data/format.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag { kList = 1000, kOk = 9999, kRow = 10000, kIcon = 100001, kDescription = 100002, kItem = 100003 };

// Fills one copy of the template. An index without an award leaves that copy with the layout's own
// content.
void setBossAwardListUnit(const NodeHandle& row, size_t index) {
    const sBossAward* award = BossAwardTable::instance().getBossAwardByIndex(static_cast<int>(index));
    if (!award) return;
    logInfo("------setBossAwardListUnit(name = %s,itemid = %d,count = %d)----", award->description,
            award->itemId, award->count);
    showItemIcon(row.node(kIcon), award->itemId);
    row.label(kDescription).setText(award->description);
    // Three pieces of an item named Potion read "Potion*3".
    row.label(kItem).setText(formatText("%s*%d", itemTable().getItemName(award->itemId), award->count));
}

}  // namespace

void GWBossGetAward_EventListener::btnOkCallback() {
    window().close();
    // The notice of a fight that ended while the player read the awards over the field is waiting in the box.
    if (windows().isOpenWindow(PWN_BOSS_MAIN) && logic<GameLogic_Boss>().getActiveStatus() == EBS_END)
        MsgBox(MSGBOX_NOTICE);
}

GWindowBossGetAward::GWindowBossGetAward()
    : Screen({.name = "GWindowBossGetAward", .layout = "bossgetaward.layout.xml", .modal = true}) {}

void GWindowBossGetAward::onLoad() {
    onTap(kOk, &Listener::btnOkCallback);
    // Without bounces the list stops dead at its ends.
    scrollView(kList).setVertical().setBounces(false);
    detachTemplate(kRow);
}

void GWindowBossGetAward::fill() {
    RowList list(scrollView(kList));
    list.addRowsByIndex(node(kRow), static_cast<size_t>(BossAwardTable::instance().getBossAwardSize()),
                        setBossAwardListUnit);
    list.showTop();
}
