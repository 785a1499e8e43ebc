/*
 * Shows the trial's next opponent and sends the attack on it. The opening with an argument
 * requests the monster and buff lists, while the one without it sends no such request and draws
 * what the trial logic holds at that moment.
 */
#include "gamemain/windows/trial/fight_challenge.h"

#include "gamemain/data/item_table.h"
#include "gamemain/logic/trial/fight_logic.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag { kStage = 1000, kStars = 1001, kBestEver = 1002, kIcon = 10100, kName = 10101, kAttack = 10108 };
/// The only way to attack that the screen offers.
constexpr int kSelection = 3;

}  // namespace

void GWFightChallenge_EventListener::btnAttackCallback() {
    // Hidden until the next guardian is known; a refusal shows it again.
    if (logic<GameLogic_Fight>().sendBloodyCombatReq(kSelection)) window().m_attack.hide();
}

GWindowFightChallenge::GWindowFightChallenge()
    : Screen({.name = "GWindowFightChallenge", .layout = "fight_challenge.layout.xml"}) {}

void GWindowFightChallenge::onLoad() {
    m_attack = onTap(kAttack, &Listener::btnAttackCallback);
}

bool GWindowFightChallenge::open(int argument, GameScene* scene) {
    logic<GameLogic_Fight>().sendMonsterListReq();
    logic<GameLogic_Fight>().sendMyBuffListReq();
    return GameWindow::open(argument, scene);
}

bool GWindowFightChallenge::open(GameScene* scene) {
    const auto& trial = logic<GameLogic_Fight>();
    // These are set before the base opening, so they are renewed even when that returns false.
    label(kStage).setNumber(trial.getCurStep());
    label(kStars).setNumber(trial.getTodayTotal());
    label(kBestEver).setNumber(trial.getHistoryHighest());
    showOpponent();
    if (!GameWindow::open(scene)) return false;
    windows().openWindow(PWN_HERO_BAR);
    return true;
}

void GWindowFightChallenge::showOpponent() const {
    const FightMonster* opponent = logic<GameLogic_Fight>().getMonsterByIdx(0);
    // An opponent whose hero id is not in the item table counts as unknown, since its name is read
    // from there.
    const bool isKnown = opponent && itemTable().hasItem(opponent->heroId);
    m_attack.parent().setVisible(isKnown);
    if (!isKnown) return;
    // Showing the parent does not undo the hiding of the button itself after a tap, so the button
    // needs its own call.
    m_attack.show();
    showItemIcon(node(kIcon), opponent->heroId);
    label(kName).setText(itemTable().getItemName(opponent->heroId));
}
