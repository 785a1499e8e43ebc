/*
 * Tells the player when health or stamina recovers and offers the matching refill item to buy or
 * use. One window serves both: open() stores which is meant in m_forHealth, and refill() then
 * yields the set of ids, texts and getters that the other methods work with. fill() writes the
 * fixed parts, while the two countdowns are rewritten as the seconds pass.
 */
#include "gamemain/windows/shop/need_health_tip.h"

#include "gamemain/data/item_table.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag {
    kTitle = 30000,
    kNextCaption = 30001,
    kFullCaption = 30002,
    kNext = 30003,
    kFull = 30004,
    kItem = 30005,
    kName = 30006,
    kDescription = 30007,
    kBuy = 30008,
    kUse = 30009,
    kClose = 30010,
};
constexpr TextId kNoneOwned{403};

}  // namespace

/// What differs between health and stamina.
struct GWindowNeedHealthTip::Refill {
    int itemId;
    int goodsId;
    int leastUseful;  ///< fewer points pay for nothing
    TextId exhaustedTitle;
    TextId title;
    TextId nextCaption;
    TextId fullCaption;
    // The getters are kept as member pointers and called at each use, so a Refill holds no points
    // or times that could grow stale.
    int (Hero::*points)() const;
    int (GameLogic_Hero::*nextPointAt)() const;
    int (GameLogic_Hero::*fullAt)() const;
};

// Both sets are static, so the returned reference stays valid. A new kind of refill needs its own
// set here and more than the present yes-or-no choice.
const GWindowNeedHealthTip::Refill& GWindowNeedHealthTip::refill() const {
    static constexpr Refill kHealth{.itemId = item::kHealthRefill,
                                    .goodsId = GoldShopData::kHealthRefill,
                                    .leastUseful = 5,
                                    .exhaustedTitle = {421},
                                    .title = {427},
                                    .nextCaption = {423},
                                    .fullCaption = {425},
                                    .points = &Hero::getHealth,
                                    .nextPointAt = &GameLogic_Hero::getHealthRecoverNextTime,
                                    .fullAt = &GameLogic_Hero::getHealthRecoveryTotalTime};
    static constexpr Refill kStamina{.itemId = item::kStaminaRefill,
                                     .goodsId = GoldShopData::kStaminaRefill,
                                     .leastUseful = 1,
                                     .exhaustedTitle = {420},
                                     .title = {426},
                                     .nextCaption = {422},
                                     .fullCaption = {424},
                                     .points = &Hero::getStaff,
                                     .nextPointAt = &GameLogic_Hero::getStaffRecoveryNextTime,
                                     .fullAt = &GameLogic_Hero::getStaffRecoveryTotalTime};
    return m_forHealth ? kHealth : kStamina;
}

void GWNeedHealthTip_EventListener::btnBuyCallback() {
    // refill() is still used after closing, so m_forHealth has to outlive close().
    window().close();
    // The record found here becomes that of the purchase dialog, and BUY_AND_USE makes its request
    // ask for the goods to be used at once. If the goods are not found, nothing opens.
    if (const GoldShopData* goods = logic<GameLogic_Gold>().getShopGoodByGoodsId(window().refill().goodsId))
        windows().openWindowWith<PWN_SHOP_BUY_TIP>(*goods, BUY_AND_USE);
}

void GWNeedHealthTip_EventListener::btnUseCallback() {
    const int position = hero().findFirstItem(HERO_FIELD_ITEM, window().refill().itemId);
    // A negative position means that no such item is held; position 0 is a valid find. The window
    // stays open so that the player can buy one instead.
    if (position < 0) return ShowTip(kNoneOwned);
    logic<GameLogic_Hero>().sendUseItem(position, 1);
    window().close();
}

void GWNeedHealthTip_EventListener::btnCloseCallback() {
    window().close();
}

GWindowNeedHealthTip::GWindowNeedHealthTip()
    : Screen({.name = "GWindowNeedHealthTip", .layout = "needhealthtip.layout.xml", .modal = true}) {}

void GWindowNeedHealthTip::onLoad() {
    onTap(kBuy, &Listener::btnBuyCallback);
    onTap(kUse, &Listener::btnUseCallback);
    onTap(kClose, &Listener::btnCloseCallback);
}

bool GWindowNeedHealthTip::open(int mode, GameScene* scene) {
    // Must be set before open(scene), since fill() selects its texts and item through it. Modes
    // other than REFILL_HEALTH mean stamina.
    m_forHealth = mode == REFILL_HEALTH;
    // The reply is not awaited. The countdowns start from the times already held and pick up newer
    // ones at a later second.
    logic<GameLogic_Hero>().sendHealthStaffRecoveryTimeReq();
    return open(scene);
}

void GWindowNeedHealthTip::fill() {
    const Refill& kind = refill();
    // Health of 4 counts as exhausted and 5 does not; for stamina the border lies between 0 and 1.
    const bool exhausted = (hero().*kind.points)() < kind.leastUseful;
    label(kTitle).setText(localized(exhausted ? kind.exhaustedTitle : kind.title));
    label(kNextCaption).setText(localized(kind.nextCaption));
    label(kFullCaption).setText(localized(kind.fullCaption));
    updateRecovertyTime();

    showItemIcon(node(kItem), kind.itemId);
    with<NumberImageButton>(kItem,
                            [&](auto& icon) { icon.setNumberValue(hero().countInvItem(kind.itemId), true); });
    // Dereferenced directly, so both refill items have to exist in the item table.
    const ItemProperty& definition = *itemTable().getItemProperty(kind.itemId);
    label(kName).setText(definition.name);
    label(kDescription).setText(definition.description);
}

void GWindowNeedHealthTip::onBeforeFrame() {
    // The texts change by whole seconds, so rewriting them in the frames between would be wasted
    // work.
    if (m_second.changed()) updateRecovertyTime();
}

void GWindowNeedHealthTip::updateRecovertyTime() {
    const GameLogic_Hero& recovery = logic<GameLogic_Hero>();
    // The getters' results go to secondsUntil(), so they are moments in time, including the one
    // whose name speaks of a total time.
    label(kNext).setText(countdownText(secondsUntil((recovery.*refill().nextPointAt)())));
    label(kFull).setText(countdownText(secondsUntil((recovery.*refill().fullAt)())));
}
