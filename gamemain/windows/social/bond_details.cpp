/*
 * Runs two modal cards, one for a slave and one for the player's owner, each with its countdowns.
 * Each listener tells the shared card buttons whom they act on through shownPlayer, and adds two
 * actions of its own. A fill shows the profile, and the check before each frame renews the
 * countdowns when the second changes. The slave card takes its times from its record, while the
 * owner card reads them from the social logic.
 */
#include "gamemain/windows/social/bond_details.h"

#include "engine/controls/button.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"

namespace {

// The two cards have separate layouts, and some values serve both: 100802 is kRelease on one and
// kResist on the other, 100804 is kTeach and kFlatter. A tag is only meaningful on its own card.
enum Tag {
    kReleaseCountdown = 100800,
    kReadyMark = 100803,

    kRelease = 100802,
    kTeach = 100804,
    kTeachCountdown = 1008030,
    kTeachCaption = 1008031,

    kResist = 100802,
    kFlatter = 100804,
    kFlatterCountdown = 100887,
    kFlatterCaption = 100888,
};
constexpr char kTeachDisabledPicture[] = "playerdetail/zhijiaota3.png";

}  // namespace

// A slave

ChatTargetData GWSlaveDetail_EventListener::shownPlayer() const {
    const SlaveUnit& slave = static_cast<GWindowSlaveDetail&>(window()).getUserData();
    return {slave.uid, slave.name};
}

void GWSlaveDetail_EventListener::btnReleaseCallback() {
    social().sendSlaveRelease(shownPlayer().uid);
    window().close();
}

void GWSlaveDetail_EventListener::btnTeachCallback() {
    // The record is still read after the close, through shownPlayer, so closing must not clear it.
    window().close();
    windows().openWindowWith<PWN_TEACH_TIP>(shownPlayer().uid, TEACH_MODE_TEACH);
}

GWindowSlaveDetail::GWindowSlaveDetail()
    : Screen({.name = "GWindowSlaveDetail", .layout = "slavedetail.layout.xml", .modal = true}) {}

void GWindowSlaveDetail::onLoad() {
    for (const player_card::Binding& binding : player_card::kButtons) {
        onTap(binding.tag, [this, binding] {
            (listener().*binding.callback)();
            // Of the shared buttons, only the message button answers with a click sound.
            return binding.tag == player_card::kMessage ? TapSound::Click : TapSound::None;
        });
    }
    onTap(kRelease, &Listener::btnReleaseCallback);
    onTap(kTeach, &Listener::btnTeachCallback);
    // This picture belongs to the disabled state, into which fill puts the button while the
    // teaching time has not come.
    with<engine::Button>(kTeach, [](engine::Button& teach) {
        teach.setBackground(
            engine::NineSlice::fromFile(WindowManager::getImagePath() + kTeachDisabledPicture),
            engine::ButtonState::Disabled);
    });
}

void GWindowSlaveDetail::fill() {
    SlaveUnit& slave = getUserData();
    // The reference points at the window's own record, so this assignment also renews what
    // shownPlayer and showCountdowns read. If the slave is no longer found, the record that was
    // handed over stays in use.
    if (const SlaveUnit* current = social().findMySlave(slave.uid)) slave = *current;
    player_card::show(*this, slave, "Lv");

    const bool ready = secondsUntil(slave.teachReadyTime) == 0;
    for (const int tag : {kTeachCountdown, kTeachCaption}) node(tag).setVisible(!ready);
    node(kReadyMark).setVisible(ready);
    button(kTeach).setEnabled(ready);
    showCountdowns();
}

void GWindowSlaveDetail::onBeforeFrame() {
    if (m_second.changed()) showCountdowns();
}

void GWindowSlaveDetail::showCountdowns() {
    label(kReleaseCountdown).setText(timeLeftText(getUserData().releaseTime));
    label(kTeachCountdown).setText(timeLeftText(getUserData().teachReadyTime));
}

// The owner

ChatTargetData GWMyOwnerDetail_EventListener::shownPlayer() const {
    const PlayerProfile& owner = static_cast<GWindowMyOwnerDetail&>(window()).m_owner;
    return {owner.uid, owner.name};
}

void GWMyOwnerDetail_EventListener::btnResistCallback() {
    logic<GameLogic_Combat>().runCombatVSTable(shownPlayer().uid, COMBAT_TYPE_RESIST);
    window().close();
}

void GWMyOwnerDetail_EventListener::btnFlatterCallback() {
    window().close();
    // The mode is enough here, since no record goes along; teaching passes the slave's uid with
    // its mode.
    windows().openWindow(PWN_TEACH_TIP, TEACH_MODE_FLATTER);
}

GWindowMyOwnerDetail::GWindowMyOwnerDetail()
    : Screen({.name = "GWindowMyOwnerDetail", .layout = "slaveownerdetail.layout.xml", .modal = true}) {}

void GWindowMyOwnerDetail::onLoad() {
    for (const player_card::Binding& binding : player_card::kButtons) onTap(binding.tag, binding.callback);
    onTap(kResist, &Listener::btnResistCallback);
    onTap(kFlatter, &Listener::btnFlatterCallback);
}

void GWindowMyOwnerDetail::fill() {
    // The card keeps a copy, so its buttons act on the owner who was last shown until the next
    // fill.
    m_owner = myOwner();
    player_card::show(*this, m_owner, "Lv ");
    showCountdowns();
    if (const int64_t wait = secondsUntil(social().getFlatterTime()); wait > 0) {
        logInfo("-------------%s, second2 = %d, mflatterTime = %d, second = %d ",
                label(kFlatterCountdown).text(), wait, social().getFlatterTime(),
                secondsUntil(social().getMyReleaseTime()));
    }
}

void GWindowMyOwnerDetail::onBeforeFrame() {
    if (m_second.changed()) showCountdowns();
    // Checked at every frame, not just when the second changes. A card opened after the term has
    // ended therefore closes at its first frame.
    if (secondsUntil(social().getMyReleaseTime()) == 0) close();
}

// Switches the marks and the flatter button along with the texts, so that the button appears when
// the wait ends, without another fill.
void GWindowMyOwnerDetail::showCountdowns() {
    const bool ready = secondsUntil(social().getFlatterTime()) == 0;
    for (const int tag : {kFlatterCountdown, kFlatterCaption}) node(tag).setVisible(!ready);
    for (const int tag : {kReadyMark, kFlatter}) node(tag).setVisible(ready);
    label(kReleaseCountdown).setText(timeLeftText(social().getMyReleaseTime()));
    label(kFlatterCountdown).setText(timeLeftText(social().getFlatterTime()));
}
