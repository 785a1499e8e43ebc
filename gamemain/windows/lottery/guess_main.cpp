/*
 * Plays a run of stone, scissors and cloth against a chain of opponents. open() asks for the chain
 * and, if no opponent is set, turns a roulette and requests one. A tap or an expired countdown
 * sends a punch; its result comes back as news in the user data, which updateWindowContent() uses
 * up to play the result. When that animation ends, its last steps offer a revive, ask for the next
 * opponent, or close the page with the award. isAnimating() keeps punches out in the meantime.
 */
#include "gamemain/windows/lottery/guess_main.h"

#include <array>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/lottery/lottery_logic.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag {
    kStone = 1001,
    kScissors = 1002,
    kCloth = 1003,
    kCountdown = 1004,
    kTotalAward = 1005,
    kRoleName = 1006,
    kOpponentName = 1007,
    kFreeRevives = 1008,
    kResultGroup = 1011,
    kMan = 1020,
    kOpponent = 1021,
    kWoman = 1022,
    kPlayerPunch = 10110,
    kOpponentPunch = 10111,
    kResult = 10112,
    // Of the first slot
    kSlotFrame = 1010001,
    kSlotCard = 1010002,
    kSlotMarker = 1010003,
};
constexpr TextId kSilver{9}, kReviveOffer{450}, kNothingWonYet{453};

constexpr int kSlots = GameLogic_Lottery::kGuessNpcs;
// Indexed by punch - PUNCH_STONE, so the order has to match the GuessPunch values.
constexpr std::array kPunchPictures{"shitou", "jiandao", "bu"};
constexpr int kLongestCountdown = 9;

constexpr uint32_t kRouletteMs = 2000, kRouletteStepMs = 100;
// The request leaves 0.4 seconds before the 2000 ms roulette would stop by itself, and the news
// that answers it stops the roulette early.
constexpr float kSecondsToNextOpponent = 1.6f;
constexpr float kResultSeconds = 2;
// The verdict has popped up after 0.7 + 0.2 = 0.9 seconds, which leaves 1.1 of the two result
// seconds to read it.
constexpr float kVerdictDelay = 0.7f;
constexpr float kPopSeconds = 0.2f, kPopStartScale = 0.3f;
constexpr float kShakeSeconds = 0.5f, kShakePeriod = 0.4f, kShakeDegrees = 3;

GameLogic_Lottery& lottery() {
    return logic<GameLogic_Lottery>();
}

// Nodes of neighbouring slots lie 10 tags apart: the card of slot 2 is 1010002 + 20 = 1010022.
int slotTag(Tag first, int slot) {
    return first + 10 * slot;
}

const GuessNpc& npcAt(int slot) {
    return *lottery().getGuessNpcByIdx(static_cast<unsigned>(slot));
}

std::string guessPicture(std::string_view name) {
    return formatText("%scaiquan/%s.png", WindowManager::getImagePath(), name);
}

engine::Action popUp(float rate) {
    return engine::easeIn(engine::scaleTo(kPopSeconds, 1), rate);
}

// False as long as a free revive is left, even if a revive is due.
bool mustPayToRevive() {
    return lottery().getGuessNeedRevive() && lottery().getGuessFreeReviveCnt() <= 0;
}

LocalizedText reviveOffer() {
    return localized(kReviveOffer, lottery().getGuessReviveCostGold(), lottery().getGuessTotalAward());
}

void checkReviveBeforePunch() {
    if (mustPayToRevive())
        MsgBox(MSGBOX_GUESS_REVIVE, reviveOffer());
    else if (lottery().getGuessCurrNpcId() == 0)
        lottery().sendGuessNextNpcIdReq();
}

void requestNextNpcIdOnRandomAniEnd() {
    // While a revive is due no opponent is requested here; checkAfterResultAniCallback() deals
    // with that case.
    if (!lottery().getGuessNeedRevive()) lottery().sendGuessNextNpcIdReq();
    logInfo("requestNextNpcIdOnRandomAniEnd");
}

engine::Action nextOpponentAfterRoulette() {
    return engine::sequence(engine::delay(kSecondsToNextOpponent),
                            engine::call(requestNextNpcIdOnRandomAniEnd));
}

}  // namespace

void GWGuessMain_EventListener::btnPunchCallback(GuessPunch punch) {
    // onBeforeFrame() disables the hands once a frame, so a tap can still arrive between the start
    // of an animation and the next frame.
    if (window().isAnimating()) return;
    // An opponent whose punch was refused can be punched no more: the tap asks for him afresh, and the
    // player sees that it waits.
    lottery().dropStalledGuessNpc();
    checkReviveBeforePunch();
    lottery().sendGuessPunchReq(punch);
}

GWindowGuessMain::GWindowGuessMain()
    : Screen({.name = "GWindowGuessMain", .layout = "caiquanmain.layout.xml"}) {}

void GWindowGuessMain::onLoad() {
    onTap(kStone, &Listener::btnPunchCallback, PUNCH_STONE);
    onTap(kScissors, &Listener::btnPunchCallback, PUNCH_SCISSORS);
    onTap(kCloth, &Listener::btnPunchCallback, PUNCH_CLOTH);
    setUserData(GUESS_NO_NEWS);
    m_roulette.reset();
    m_opponentShown = false;
}

bool GWindowGuessMain::open(int, GameScene* scene) {
    lottery().sendGuessNpcListReq();
    // Comes before the check for a current opponent further down, which decides whether the
    // roulette turns.
    lottery().dropStalledGuessNpc();
    // News left from an earlier visit would make the first redraw play an old result.
    setUserData(GUESS_NO_NEWS);
    node(kResultGroup).hide();
    m_opponentShown = false;
    if (!open(scene)) return false;

    // With an opponent already set the run simply goes on against him, without a roulette.
    if (!lottery().getGuessNeedRevive() && lottery().getGuessCurrNpcId() == 0) {
        startRoulette();
        root().run(nextOpponentAfterRoulette());
    }
    return true;
}

// Drawing

void GWindowGuessMain::updateWindowContent() {
    showChain();
    showOnly(hero().getSex() == 0 ? kMan : kWoman, {kMan, kWoman});
    label(kRoleName).setText(hero().getRoleName());
    showCurrentOpponent();
    label(kTotalAward).setText(formatText("%d %s", lottery().getGuessTotalAward(), localized(kSilver)));
    label(kFreeRevives).setNumber(lottery().getGuessFreeReviveCnt());
    node(kCountdown).hide();
    for (const int tag : {kStone, kScissors, kCloth}) node(tag).setScale(1);

    // Taken out and cleared in one step, so that the next redraw does not play the same result
    // again.
    const GuessNews news = std::exchange(getUserData(), GUESS_NO_NEWS);
    // Any news ends the roulette, or its next step would draw a random card over the real
    // opponent.
    if (news != GUESS_NO_NEWS) m_roulette.reset();
    if (news == GUESS_PUNCH_RESULT || news == GUESS_RUN_ENDED) playResult(news == GUESS_RUN_ENDED);
}

void GWindowGuessMain::showChain() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const GuessNpc& npc = npcAt(slot);
        const bool isTaken = npc.cardId != 0;
        node(slotTag(kSlotMarker, slot)).setVisible(isTaken && npc.order != 0);
        // isTaken matters here: without a current opponent his id is 0, and every empty slot would
        // match it and light up.
        node(slotTag(kSlotFrame, slot)).setVisible(isTaken && npc.cardId == lottery().getGuessCurrNpcId());
        const SpriteHandle card = sprite(slotTag(kSlotCard, slot)).setVisible(isTaken);
        if (!isTaken) continue;
        showItemIcon(card, npc.cardId);
        card.setGray(npc.beaten);
    }
}

void GWindowGuessMain::showCurrentOpponent() {
    // Three cases: a current opponent is drawn in colour, the last one stays in gray while the
    // next is awaited, and before any opponent the place is empty.
    if (const int cardId = lottery().getGuessCurrNpcId(); cardId != 0) {
        showOpponent(cardId);
        m_opponentShown = true;
    } else if (m_opponentShown) {
        sprite(kOpponent).setGray(true);
    } else {
        node(kOpponent).hide();
        label(kOpponentName).setText({});
    }
}

void GWindowGuessMain::showOpponent(int cardId) {
    const SpriteHandle card = sprite(kOpponent).show();
    showItemIcon(card, cardId);
    card.setGray(false);
    label(kOpponentName).setText(itemTable().getItemName(cardId));
}

// A punch's result

void GWindowGuessMain::playResult(bool runEnded) {
    using namespace engine;
    playPunch(kPlayerPunch, lottery().getLastGuessPlayerPunchType(), kShakeDegrees);
    playPunch(kOpponentPunch, lottery().getLastGuessNpcPunchType(), -kShakeDegrees);
    sprite(kOpponentPunch).setFlipX(true);

    // Any result other than won or drawn is shown as lost.
    const int result = lottery().getLastGuessResult();
    sprite(kResult)
        .setPicture(guessPicture(result == GUESS_WON     ? "win"
                                 : result == GUESS_DRAWN ? "tie"
                                                         : "lose"))
        .stopActions()
        .setScale(kPopStartScale)
        .hide()
        .run(sequence(delay(kVerdictDelay), show(), popUp(0.4f)));

    // The sequel belongs to the result group's own action, so isAnimating() stays true for the 2
    // seconds of the result and, if the sequence runs on, the 1.6 seconds before the next request.
    const Action sequel =
        runEnded ? call([this] { showGamePassAward(); })
                 : sequence(call([this] { checkAfterResultAniCallback(); }), nextOpponentAfterRoulette());
    node(kResultGroup).show().run(sequence(delay(kResultSeconds), hide(), sequel));
}

void GWindowGuessMain::playPunch(int tag, int punch, float degrees) {
    const SpriteHandle hand = sprite(tag).stopActions().setScale(kPopStartScale).setRotation(0);
    // The check guards the array index. A punch outside the range leaves the picture as it was.
    if (punch >= PUNCH_STONE && punch <= PUNCH_CLOTH)
        hand.setPicture(guessPicture(kPunchPictures[static_cast<size_t>(punch - PUNCH_STONE)]));
    hand.run(engine::parallel(popUp(0.3f),
                              engine::elasticIn(engine::rotateTo(kShakeSeconds, degrees), kShakePeriod)));
}

bool GWindowGuessMain::isAnimating() const {
    const engine::Node* result = getNodeByID(kResultGroup);
    return m_roulette || (result && result->runningActionCount() > 0);
}

// Three outcomes: a revive that costs gold is offered in a box, a free revive or a draw leads
// straight to the next request, and a win turns the roulette.
void GWindowGuessMain::checkAfterResultAniCallback() {
    if (mustPayToRevive()) {
        LocalizedText offer = reviveOffer();
        if (lottery().getGuessTotalAward() == 0) offer += localized(kNothingWonYet);
        MsgBox(MSGBOX_GUESS_REVIVE, offer);
    } else if (lottery().getGuessNeedRevive() || lottery().getLastGuessResult() != GUESS_WON) {
        // Cancels the rest of the running sequence, whose delayed request would follow the one
        // sent here after a draw.
        node(kResultGroup).stopActions();
        lottery().sendGuessNextNpcIdReq();
    } else {
        startRoulette();
        // From now on a redraw without an opponent clears his place instead of graying the beaten
        // one.
        m_opponentShown = false;
        logInfo("do random target ani");
    }
}

void GWindowGuessMain::showGamePassAward() {
    // The start page opens before the award details, which are shown last.
    close();
    windows().openWindow(PWN_GUESS_START);
    MiscUtils::showGameAwardDetail({.money = lottery().getLastGuessAwardMoney()}, MiscUtils::AWARD_SHOW_LIST);
}

// Each frame

void GWindowGuessMain::onBeforeFrame() {
    if (!isOpen()) return;
    // While the roulette turns or a result plays, a punch would be no tap at all: the hands say so.
    const bool canPunch = !isAnimating();
    for (const int hand : {kStone, kScissors, kCloth}) button(hand).setEnabled(canPunch);
    // Runs the countdown once per change of the second, not once per frame; at 0 this keeps the
    // punch from being sent again and again.
    if (const auto left = lottery().getGuessSecondsLeft(); std::exchange(m_secondsLeft, left) != left)
        runCountdown();
    if (m_roulette) runRoulette();
}

void GWindowGuessMain::runCountdown() {
    const std::optional<int64_t> left = lottery().getGuessSecondsLeft();
    // Nothing is shown without a countdown or above 9 seconds, as the pictures used are big0 to
    // big9.
    if (!left || *left > kLongestCountdown) return;
    sprite(kCountdown).setPicture(guessPicture(formatText("big%d", *left))).show();
    // Time is up: a random punch is sent for the player.
    if (*left == 0) lottery().sendGuessPunchReq(PUNCH_STONE + engine::randomNumber() % PUNCH_CLOTH);
}

void GWindowGuessMain::startRoulette() {
    m_roulette = Roulette{engine::tickCount(), engine::tickCount()};
}

void GWindowGuessMain::runRoulette() {
    const uint32_t now = engine::tickCount();
    // Unsigned subtraction stays correct when the tick counter wraps round.
    if (now - m_roulette->startedAt >= kRouletteMs) {
        m_roulette.reset();
        return;
    }
    if (now - m_roulette->steppedAt < kRouletteStepMs) return;
    m_roulette->steppedAt = now;

    // Starts at a random slot and moves up to the first card not yet beaten. If there is none from
    // there on, lit ends as kSlots and this step lights no frame.
    int lit = engine::randomNumber() % kSlots;
    while (lit < kSlots && (npcAt(lit).cardId == 0 || npcAt(lit).beaten)) ++lit;
    for (int slot = 0; slot < kSlots; ++slot) node(slotTag(kSlotFrame, slot)).setVisible(slot == lit);
    if (lit < kSlots) showOpponent(npcAt(lit).cardId);
}
