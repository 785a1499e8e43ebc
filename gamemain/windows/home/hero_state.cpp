/*
 * Fills a modal popup with the role's experience, supplies and currencies, and leads on to the
 * windows that refill or sell them. onLoad() binds the buttons and measures the experience bar;
 * each fill then reads the hero data and hero logic afresh. The bar's full width is the one value
 * kept between fills. Each listener callback closes the popup as it opens the next window.
 */
#include "gamemain/windows/home/hero_state.h"

#include <algorithm>

#include "gamemain/data/hero.h"
#include "gamemain/data/l10n.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kConfirm = 10,
    kStaminaRecovery = 11,
    kStamina = 12,
    kHealthRecovery = 13,
    kHealth = 14,
    kMoney = 15,
    kGold = 16,
    kExperience = 17,
    kRefillStamina = 18,
    kRefillHealth = 19,
    kTax = 20,
    kRecharge = 21,
    kVip = 30,
    kPrivileges = 31,
    kAttainments = 50,
    kExperienceBar = 100,
    kStrength = 200,
};

constexpr TextId kCountless{29};
constexpr TextId kMinutes{110};
constexpr int kSecondsPerMinute = 60;

// Rounds up to whole minutes, so a wait that has begun a minute counts it in full: 60 seconds give
// 1, 61 give (61 + 59) / 60 = 2, and 0 stays 0.
std::string minutesText(int64_t seconds) {
    return formatText("%d%s", (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute, localized(kMinutes));
}

// Amounts up to 2147483647 appear in digits; anything larger is replaced by a fixed text.
std::string moneyText(uint64_t money) {
    return money > INT32_MAX ? localized(kCountless) : LocalizedText(std::to_string(money));
}

}  // namespace

void GWindowHeroState_EventListener::btnRefillCallback(int refillMode) {
    windows().openWindow(PWN_NEED_HEALTH_TIP, refillMode);
    window().close();
}

void GWindowHeroState_EventListener::btnTaxCallback() {
    windows().openWindow(PWN_TAX);
    window().close();
}

void GWindowHeroState_EventListener::btnRechargeCallback() {
    window().close();
    windows().openWindow(PWN_GOLD_RECHARGE);
}

void GWindowHeroState_EventListener::btnVipCallback() {
    window().close();
    windows().openWindow(PWN_PREPAY_VIP);
    logic<GameLogic_Gold>().sendGetRechargeGoldNumReq();
}

GWindowHeroState::GWindowHeroState()
    : Screen({.name = "GWindowHeroState", .layout = "hero_state.layout.xml", .modal = true}) {}

void GWindowHeroState::onLoad() {
    onTap(optionalNode(kConfirm), [this] { close(); });
    // The mode is bound here, so one callback serves both refill buttons and passes the mode on to
    // the tip window.
    onTap(optionalNode(kRefillStamina), &Listener::btnRefillCallback, REFILL_STAMINA);
    onTap(optionalNode(kRefillHealth), &Listener::btnRefillCallback, REFILL_HEALTH);
    onTap(optionalNode(kTax), &Listener::btnTaxCallback).hide();
    onTap(optionalNode(kRecharge), &Listener::btnRechargeCallback);
    onTap(optionalNode(kPrivileges), &Listener::btnVipCallback);
    // Must be measured before showExperience() first crops the bar, because every later crop is a
    // share of this width.
    m_fullBarWidth = node(kExperienceBar).size().width;
}

void GWindowHeroState::updateWindowContent() const {
    const auto& heroLogic = logic<GameLogic_Hero>();
    const auto healthSeconds = heroLogic.getHealthRecoveryTime();
    const auto staminaSeconds = heroLogic.getStaffRecoveryTime();
    logInfo("------------------phyReco = %d, wandReco = %d-------------------",
            healthSeconds / kSecondsPerMinute, staminaSeconds / kSecondsPerMinute);
    label(kHealthRecovery).setText(minutesText(healthSeconds));
    label(kStaminaRecovery).setText(minutesText(staminaSeconds));
    showExperience();
    label(kStrength).setNumber(hero().getPlayerStrength());
    label(kGold).setNumber(hero().getGold());
    label(kMoney).setText(moneyText(hero().getMoney()));
    label(kAttainments).setNumber(heroLogic.getAttainments());
    label(kVip).setNumber(hero().getVip());
    showSupply(kHealth, kRefillHealth, hero().getHealth(), hero().getHealthMax());
    showSupply(kStamina, kRefillStamina, hero().getStaff(), hero().getStaffMax());
}

void GWindowHeroState::showExperience() const {
    const PlayerExpTable& levels = PlayerExpTable::instance();
    // A role beyond the table's last level, which a server ahead of the pack can report, is measured
    // against that last level.
    const int level = std::min(hero().getRoleLevel(), levels.getMaxLevel());
    // The table row of a level holds the cost of reaching it, so the next level's row is used. The
    // last level has no next row and falls back on its own.
    const int need = levels.getNeedExp(level < levels.getMaxLevel() ? level + 1 : level);
    const int levelStart = levels.getNeedTotalExp(level);
    if (need == kUnreachableExp || levelStart == kUnreachableExp) {
        // Without the rows, the experience alone is known.
        label(kExperience).setNumber(hero().getExp());
        sprite(kExperienceBar).cropToWidth(m_fullBarWidth);
        return;
    }
    // The role's experience is a running total, so the total at the level's start is taken off.
    // With 1250 in all, a start of 1000 and a need of 500, this gives 250 and half a bar. The
    // clamp holds totals outside the level to 0 or to the need, and the 64-bit subtraction cannot
    // overflow.
    const int64_t have = std::clamp<int64_t>(int64_t{hero().getExp()} - levelStart, 0, need);
    label(kExperience).setText(formatText("%d/%d", have, need));
    // A need of 0 shows a full bar instead of dividing by zero.
    const float share = need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1;
    sprite(kExperienceBar).cropToWidth(share * m_fullBarWidth);
}

void GWindowHeroState::showSupply(int textTag, int refillTag, int amount, int most) const {
    label(textTag).setText(formatText("%d/%d", amount, most));
    // The refill button appears only below the maximum; at 100/100, or with more than the maximum,
    // it is hidden.
    optionalNode(refillTag).setVisible(amount < most);
}
