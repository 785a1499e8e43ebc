/*
 * Copies the role's current values into the labels of a bar, whose tap area leads to the hero
 * state popup. Opening and updating share fill(), so both show the same set of values.
 */
#include "gamemain/windows/home/hero_bar.h"

#include "gamemain/data/hero.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/windows/home/navigation.h"

namespace {

enum Tag {
    kTapArea = 200,
    kName = 1001,
    kLevel = 1002,
    kGold = 1003,
    kMoney = 1004,
    kStamina = 1005,
    kHealth = 1006,
    kVip = 1007,
    kStrength = 1009,
};

constexpr TextId kVipLevel{146};

}  // namespace

TapSound GWHeroBar_EventListener::btnHeroStateCallback() {
    // The popup reads its recovery times from this same hero logic, so they are requested before
    // it opens.
    logic<GameLogic_Hero>().sendHealthStaffRecoveryTimeReq();
    windows().openWindow(PWN_HERO_STATE);
    return TapSound::None;
}

GWindowHeroBar::GWindowHeroBar()
    : Screen({.name = "GWindowHeroBar",
              .layout = "mainherobar.layout.xml",
              .touchPriorityBase = kBehindScreensTouchBase}) {}

void GWindowHeroBar::onLoad() {
    onTap(kTapArea, &Listener::btnHeroStateCallback);
}

bool GWindowHeroBar::update() {
    // A closed bar is left untouched, and the result tells the caller that nothing was renewed.
    if (isOpen()) fill();
    return isOpen();
}

void GWindowHeroBar::fill() {
    label(kName).setText(hero().getRoleName());
    label(kLevel).setNumber(hero().getRoleLevel());
    label(kGold).setNumber(hero().getGold());
    label(kMoney).setText(MiscUtils::printMoneyString(hero().getMoney()));
    label(kStamina).setNumber(hero().getStaff());
    label(kHealth).setNumber(hero().getHealth());
    label(kVip).setText(localized(kVipLevel, hero().getVip()));
    label(kStrength).setNumber(hero().getPlayerStrength());
}
