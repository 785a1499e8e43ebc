/*
 * Draws the units of the current instance as tiles with locks and markers, and shows what the next
 * unit gives. onLoad() binds the tiles and gives them new tags, by which showUnits() finds them
 * afterwards. fill() rebuilds the page from the instance logic and the tables: first the tiles,
 * then the panel for the next unit, or another panel when there is none. A tap on a ready tile
 * just sends a combat request; the tiles change when a later fill() reads the new states.
 */
#include "gamemain/windows/instance/instance_detail.h"

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "gamemain/data/format.h"
#include "gamemain/data/item_table.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

// Tags 1011 to 1013 are the three shared markers. 1014 ends that range and is also the next unit's
// panel, so the range cannot grow by moving kMarkersEnd alone.
enum Tag {
    kFirstLayoutTile = 1001,
    kFirstMarker = 1011,
    kMarkersEnd = 1014,
    kNextUnitPanel = 1014,
    kAllPassedPanel = 1015,
    kBossIcon = 2001,
    kName = 2002,
    kClearOut = 7000,
    kReset = 8000,
    kBack = 9000,
    kEnergy = 10002,
    kEffect = 10010,
    kFirstLock = 10011,
    kExp = 20002,
    kMoney = 20004,
    kFirstDrop = 30000,
    kSecondDrop = 40000,
    kFirstTile = 70000,  ///< what the tiles are retagged to, for the guide
};
/// The nodes of a drop, from its first tag on.
enum DropPart { kDropIcon, kDropName, kDropByChance, kDropCount };
// The lock of the unit at index 3 has tag 10011 + 10 * 3 = 10041.
constexpr int kLockStep = 10;

constexpr int kUnitEnergy = 5;
constexpr int kCertain = 100;
constexpr std::string_view kFightEffect = "carbon_combat.ani.xml";
constexpr std::string_view kButtonEffect = "carbon_button.ani.xml";

std::string picturePath(std::string_view name) {
    return formatText("%sinstancedetail/%s.png", WindowManager::getImagePath(), name);
}

/// Empty for a unit without a marker.
std::string_view markerOf(const InstanceUnit& unit) {
    // Units in the other states get no marker and use up none of the three marker nodes.
    switch (unit.state) {
    case InstanceUnit::kEnemyReady: return "zhandou";
    case InstanceUnit::kChestLocked: return "xiangziguan";
    case InstanceUnit::kChestReady: return "xiangzikai";
    case InstanceUnit::kChestEmpty: return "xiangzikong";
    default: return {};
    }
}

void placeMarker(const SpriteHandle& marker, const NodeRef& tile, const InstanceUnit& unit) {
    // The picture goes first because the centring below reads the marker's width: a marker 40 wide
    // on a tile 80 wide at x = 100 lands at x = 120.
    marker.setPicture(picturePath(markerOf(unit))).show();
    marker.setX(tile.position().x + (tile.size().width - marker.size().width) / 2);
    marker.setY(tile.position().y + tile.size().height / 3);
    // The other markers stand still, and so does this one if its animation cannot be found.
    if (unit.state != InstanceUnit::kEnemyReady) return;
    if (const auto animation = animationMgr().findAnimation(kFightEffect))
        marker.run(engine::forever(engine::animate(animation)));
}

const CarbonAward* awardOf(const InstanceUnit& unit) {
    const InstanceTable& table = InstanceTable::instance();
    // Enemies and chests are both looked up by enemyId, in separate tables. Any state but these
    // two gives null.
    if (unit.state == InstanceUnit::kEnemyReady) return table.getEnemyAwardItem(unit.enemyId);
    return unit.state == InstanceUnit::kChestReady ? table.getBoxAwardItem(unit.enemyId) : nullptr;
}

}  // namespace

void GWInstanceDetail_EventListener::btnMapIconCallback(int index) {
    auto& instances = logic<GameLogic_Instance>();
    const InstanceUnit& unit = *instances.getInstUnitDataByIdx(index);
    logInfo("-------fbid = %d,mIndex = %d,unit->state = %d--------", instances.getFbId(), index, unit.state);
    // Units are indexed from 0 here but from 1 in the request: the first tile sends 1. Taps on
    // units that are not ready end here.
    if (unit.isReady()) instances.sendInstanceCombatReq(instances.getFbId(), index + 1);
}

void GWindowInstanceDetail::onLoad() {
    // The layout tag finds a tile just this once. After setTag() the tile answers to 70000 +
    // index, which showUnits() relies on.
    for (int index = 0; index < GameLogic_Instance::kUnits; ++index)
        onTap(kFirstLayoutTile + index, &Listener::btnMapIconCallback, index).setTag(kFirstTile + index);
    onTap(kClearOut, &Listener::btnClearOutCallback).hide();
    onTap(kReset, [] { logic<GameLogic_Instance>().sendInstanceResetFbInfoReq(); });
    onTap(kBack, [this] { close(); });
}

void GWindowInstanceDetail::fill() {
    // Has to come before showUnits(), where placeMarker() looks up the fight animation by file
    // name.
    for (const std::string_view file : {kFightEffect, kButtonEffect}) animationMgr().loadAnimateEntity(file);
    logInfo("GWindowInstanceDetail updateWindowContent");
    const auto& instances = logic<GameLogic_Instance>();
    const Carbon* instance = InstanceTable::instance().getCardData(instances.getFbId());
    // Without a valid instance the page keeps what it showed before.
    if (!instance || instance->id == 0) return;
    node(kEffect).stopActions().hide();
    showUnits();

    logInfo("-------------pLogic->getCurFbStep() = %d--------------", instances.getCurFbStep());
    // The step serves as an index from 0. Null means that no unit is left to fight or open, and
    // the other panel takes over.
    const InstanceUnit* next = instances.getInstUnitDataByIdx(instances.getCurFbStep());
    showOnly(next ? kNextUnitPanel : kAllPassedPanel, {kNextUnitPanel, kAllPassedPanel});
    logInfo("bossIconStr :%s,%s", itemTable().getItemIconFilePath(instance->bossItemId), instance->name);
    showItemIcon(sprite(kBossIcon), instance->bossItemId);
    label(kName).setText(instance->name);
    if (next) showNextUnit(*next);
}

void GWindowInstanceDetail::showUnits() const {
    // Markers are handed out afresh on each redraw, so one left over from the last would otherwise
    // stay visible and keep its fight animation running.
    for (int tag = kFirstMarker; tag < kMarkersEnd; ++tag) node(tag).stopActions().hide();
    int freeMarker = kFirstMarker;
    for (int index = 0; index < GameLogic_Instance::kUnits; ++index) {
        const InstanceUnit& unit = *logic<GameLogic_Instance>().getInstUnitDataByIdx(index);
        const bool isReached = unit.isReady() || unit.isPassed();
        const ButtonHandle tile = button(kFirstTile + index);
        tile.stopActions().setPicture(picturePath(isReached ? "yijiesuo" : "weijiesuo"));
        // A locked chest has its own marker, so it shows no lock although it is not reached yet.
        node(kFirstLock + kLockStep * index)
            .setVisible(!isReached && unit.state != InstanceUnit::kChestLocked);
        // Markers go to units in index order; once three are in use, further units go without.
        if (!markerOf(unit).empty() && freeMarker < kMarkersEnd)
            placeMarker(sprite(freeMarker++), tile, unit);
    }
}

void GWindowInstanceDetail::showNextUnit(const InstanceUnit& unit) const {
    logInfo("--------punit(enemyid = %d,state = %d)-------------", unit.enemyId, unit.state);
    const CarbonAward* found = awardOf(unit);
    // A unit without an award is drawn from a default one, so that the numbers and drops of the
    // unit before it do not linger.
    const CarbonAward award = found ? *found : CarbonAward{};
    logInfo("--------(mDropItem.size = %d,exp = %d,money =%d)-------------", award.mDropItem.size(),
            award.exp, award.money);
    label(kEnergy).setNumber(kUnitEnergy);
    label(kExp).setNumber(award.exp);
    label(kMoney).setNumber(award.money);
    showDrop(kFirstDrop, award.mDropItem[0]);
    showDrop(kSecondDrop, award.mDropItem[1]);
}

// The four nodes of a drop follow firstTag: the count of the second drop is 40000 + 3 = 40003. An
// itemId of 0 or less hides all four.
void GWindowInstanceDetail::showDrop(int firstTag, const CarbonAward::AwardItem& drop) const {
    logInfo("----------id = (%d),type = %d----------", drop.itemId, drop.kind);
    const bool drops = drop.itemId > 0;
    if (drops) {
        logInfo("------filename = %s-------", itemTable().getItemIconFilePath(drop.itemId));
        showItemIcon(sprite(firstTag + kDropIcon), drop.itemId);
    }
    node(firstTag + kDropIcon).setVisible(drops);
    label(firstTag + kDropName).setText(itemTable().getItemName(drop.itemId)).setVisible(drops);
    // A drop with chance 100 is certain and gets no sign; one with 99 does.
    node(firstTag + kDropByChance).setVisible(drops && drop.chance < kCertain);
    label(firstTag + kDropCount).setText(formatText("X%d", drop.count)).setVisible(drops && drop.count > 0);
}
