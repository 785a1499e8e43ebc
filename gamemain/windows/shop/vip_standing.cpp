/*
 * Looks up the player's level in the table of recharge steps and writes the level and the amount
 * still missing into labels that the caller supplies.
 */
#include "gamemain/windows/shop/vip_standing.h"

#include "gamemain/data/hero.h"
#include "gamemain/data/l10n.h"
#include "gamemain/data/shop_tables.h"

namespace {

constexpr TextId kMissingForLevel{107};
constexpr TextId kTopLevel{109};

}  // namespace

bool showVipStanding(const LabelHandle& level, const LabelHandle& progress) {
    const PrepayVipTable& steps = PrepayVipTable::instance();
    const int vip = hero().getVip();
    if (vip < 0 || vip > steps.getMaxId()) return false;

    level.setNumber(vip);
    if (const PrepayVipData* step = steps.getPrepayVip(vip)) {
        // The step holds a total, not an increment: 1000 required and 300 already recharged leave
        // 700.
        const int64_t missing = int64_t{step->totalRecharge} - hero().getRecharge();
        progress.setText(localized(kMissingForLevel, missing, step->nextLevel));
    } else {
        // Only the highest id counts as the top level. A lower level without a step gets an empty
        // text, so no old progress stays on screen.
        progress.setText(vip == steps.getMaxId() ? localized(kTopLevel) : "");
    }
    return true;
}
