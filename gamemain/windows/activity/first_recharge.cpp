/*
 * Shows up to three awards for a first recharge, and beneath them a button to recharge, a button
 * to collect or a mark that the award is taken. Opening shows what is already known and then asks
 * for the awards if they are missing. Later answers come in through update, which shows the window
 * anew without asking.
 */
#include "gamemain/windows/activity/first_recharge.h"

#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/activity/activity_parts.h"

namespace {

enum Tag { kRecharge = 400, kGetAward = 500, kTakenMark = 600, kFirstSlot = 3003 };
constexpr int kSlots = 3;
// Added to ten times a slot's tag.
constexpr int kIconInSlot = 1;
constexpr int kTextInSlot = 2;

// Only experience and money carry their amount, as 500 followed by the name; other items show the
// name alone, without their count.
std::string awardText(const sItemData& award) {
    const bool isAmount = award.itemId == item::kExperience || award.itemId == item::kMoney;
    return (isAmount ? std::to_string(award.count) : "") + itemTable().getItemName(award.itemId);
}

}  // namespace

void GWFirstRecharge_EventListener::btnRechargeCallback() {
    windows().openWindow(PWN_GOLD_RECHARGE);
}

void GWFirstRecharge_EventListener::btnGetAwardCallback() {
    activities().sendGetFirstRechargeAwardReq();
}

GWindowFirstRecharge::GWindowFirstRecharge()
    : Screen({.name = "GWindowFirstRecharge", .layout = "firstrecharge.layout.xml"}) {}

void GWindowFirstRecharge::onLoad() {
    onTap(kRecharge, &Listener::btnRechargeCallback);
    onTap(kGetAward, &Listener::btnGetAwardCallback);
    // Slots start hidden because fill only ever shows them, one for each award it finds.
    for (int slot = 0; slot < kSlots; ++slot) node(kFirstSlot + slot).hide();
}

bool GWindowFirstRecharge::open(GameScene* scene) {
    if (!Screen::open(scene)) return false;
    activities().askFirstRechargeUnlessKnown();
    return true;
}

bool GWindowFirstRecharge::update() {
    // Naming the base class skips this class's own open and its request; otherwise an answer
    // without awards could lead to the next request, and so on without end. A closed window stays
    // closed.
    return isOpen() && Screen::open(currentScene());
}

void GWindowFirstRecharge::fill() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const sItemData* award = activities().getFirstRechargeAwardByIndex(slot);
        // Awards fill the slots without gaps, so the first missing one ends the list.
        if (!award) break;
        // Slot 1 has tag 3004, its icon 30041 and its text 30042.
        const int tag = kFirstSlot + slot;
        node(tag).show();
        showAwardIcon(node(tag * 10 + kIconInSlot), award->itemId);
        label(tag * 10 + kTextInSlot).setText(awardText(*award));
    }
    const FirstRechargeStatus status = activities().getFirstRechargeStatus();
    node(kRecharge).setVisible(status == FIRST_RECHARGE_NOT_YET);
    node(kGetAward).setVisible(status == FIRST_RECHARGE_WAITING);
    node(kTakenMark).setVisible(status == FIRST_RECHARGE_TAKEN);
}
