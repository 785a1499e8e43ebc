/*
 * Helpers that show an award's icon and centre a node across a width.
 */
#include "gamemain/windows/activity/activity_parts.h"

#include "gamemain/data/item_ids.h"
#include "gamemain/windows/common/award_cell.h"

void showAwardIcon(const NodeHandle& icon, int itemId) {
    icon.setVisible(itemId != item::kNone);
    if (itemId != item::kNone) showItemIcon(icon, itemId);
}

void centreAcross(const NodeHandle& centred, float width) {
    const engine::Node* placed = centred.get();
    if (!placed) return;
    const float anchor = placed->ignoresAnchor() ? 0 : placed->anchor().x;
    // The shift makes up for the anchor: a node 100 wide in a width of 200 gets x 50 with anchor 0
    // and 150 with anchor 1, covering 50 to 150 both times.
    centred.setX(width / 2 + (anchor - 0.5f) * centred.size().width);
}
