/*
 * Shows a modal card of another player with one of three panels, depending on how that player
 * stands as free, slave or owner. Both a new record and an open argument set m_displayType, and
 * whichever comes later decides what the next fill shows. The listener's callbacks take their
 * target from the window's current record, to start a fight or to ask for the player's slaves.
 */
#include "gamemain/windows/social/player_detail.h"

#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kFreePanel = 1008,
    kOwnerPanel = 1009,
    kSlavePanel = 1010,
    kEnslave = 100801,
    kSlaveCount = 100901,
    kShowSlaves = 100902,
    kOwnerName = 101001,
    kOwnerLevel = 101002,
    kRob = 101004,
    kSave = 101006,
};
}  // namespace

ChatTargetData GWPlayerDetail_EventListener::shownPlayer() const {
    const PVPPlayerListUnit& player = static_cast<GWindowPlayerDetail&>(window()).getUserData();
    return {player.uid, player.name, player.vipLevel};
}

void GWPlayerDetail_EventListener::btnForceSlaveCallback() {
    // The target is read after the close, so the record has to outlast it.
    window().close();
    logic<GameLogic_Combat>().runCombatVSTable(shownPlayer().uid, COMBAT_TYPE_ENSLAVE);
}

void GWPlayerDetail_EventListener::btnRobSlaveCallback() {
    window().close();
    // The list window opens before the request goes out, so it is already there when the answer
    // arrives.
    windows().openWindow(PWN_TARGET_SLAVE_LIST);
    social().sendSlaveGetTargetSlaveList(shownPlayer().uid);
}

void GWPlayerDetail_EventListener::btnForceFromOwnerCallback() {
    logic<GameLogic_Combat>().runCombatVSTable(shownPlayer().uid, COMBAT_TYPE_ROB_SLAVE);
    window().close();
}

void GWPlayerDetail_EventListener::btnSaveFromOwnerCallback() {
    logic<GameLogic_Combat>().runCombatVSTable(shownPlayer().uid, COMBAT_TYPE_SAVE_SLAVE);
    window().close();
}

GWindowPlayerDetail::GWindowPlayerDetail()
    : Screen({.name = "GWindowPlayerDetail", .layout = "playerdetail.layout.xml", .modal = true}) {}

// The card asks for nothing itself: whoever opens it has asked for the detail that fills in the slaves and
// the owner, and each answer to that comes here. Asking again at each record would send a second request
// after every answer.
void GWindowPlayerDetail::setUserData(const PVPPlayerListUnit& player) {
    TakesRecord::setUserData(player);
    // The record's own relation replaces a type that an earlier open has set.
    m_displayType = player.relation;
    logInfo(".. GWindowPlayerDetail::setUserData type:%d uid:%d name:%s level:%d,mSlaveCount:%d",
            m_displayType, player.uid, player.name, player.level, player.slaveCount);
}

bool GWindowPlayerDetail::open(int type, GameScene* scene) {
    // Set before the base class opens the window, so that a fill during the opening already picks
    // the right panel.
    m_displayType = type;
    return Screen::open(type, scene);
}

void GWindowPlayerDetail::onLoad() {
    // Wraps a callback so that unlessGuided decides whether it runs; what unlessGuided returns
    // becomes the result of the tap. The callback is captured by value because the lambda outlives
    // this call.
    const auto bindGuarded = [this](int tag, void (Listener::*callback)()) {
        onTap(tag, [this, callback] { return unlessGuided([&] { (listener().*callback)(); }); });
    };
    for (const player_card::Binding& binding : player_card::kButtons)
        bindGuarded(binding.tag, binding.callback);
    bindGuarded(kShowSlaves, &Listener::btnRobSlaveCallback);
    bindGuarded(kRob, &Listener::btnForceFromOwnerCallback);
    bindGuarded(kSave, &Listener::btnSaveFromOwnerCallback);
    // Bound without the guard, so this button also works when unlessGuided holds the others back.
    onTap(kEnslave, &Listener::btnForceSlaveCallback);
}

void GWindowPlayerDetail::fill() {
    const PVPPlayerListUnit& player = getUserData();
    const auto showPanel = [this](Tag panel) { showOnly(panel, {kFreePanel, kOwnerPanel, kSlavePanel}); };
    player_card::show(*this, player, "Lv");
    // Each known type shows its panel and hides the other two. A type that is none of the three
    // leaves the panels as they are.
    if (m_displayType == SOCIAL_STATE_FREE) {
        showPanel(kFreePanel);
    } else if (m_displayType == SOCIAL_STATE_SLAVE) {
        showPanel(kSlavePanel);
        label(kOwnerName).setText(player.owner.name);
        label(kOwnerLevel).setText("LV" + std::to_string(player.owner.level));
    } else if (m_displayType == SOCIAL_STATE_OWNER) {
        showPanel(kOwnerPanel);
        label(kSlaveCount).setNumber(player.slaveCount);
        logInfo("---2222------%d------------------", player.slaveCount);
    }
}
