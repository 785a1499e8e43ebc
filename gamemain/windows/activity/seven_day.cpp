/*
 * Runs a game of turning one card after a shuffle. The cards first lie open with their awards; a
 * shuffle turns them down, gathers them into two piles, plays a riffle and sends them home, and
 * then the player may turn one. The logic holds the awards and what has been turned, and open()
 * redraws or shuffles according to its mode. During a shuffle control passes from runShuffle()
 * through the effect's callback to one callback for each card, which gives the taps back after a
 * short guard time.
 */
#include "gamemain/windows/activity/seven_day.h"

#include <fmt/core.h>

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/scene/sprite.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/node_copy.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/turn_card_sprite.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/activity/activity_parts.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag {
    kPeriod = 5,
    kShuffle = 6,
    kFirstCard = 10,
    kCover = 101,
    kFace = 102,
    kIcon = 1021,
    kAwardText = 1022,
    kMarker = 10211,
};

constexpr TextId kAlreadyTurned{2290};
constexpr TextId kShuffleFirst{2291};
constexpr const char* kShuffleAnimation = "shuffle.ani.xml";
constexpr int kTenThousand = 10'000;

constexpr float kFlipSeconds = 0.6f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kRestSeconds = 0.15f;
constexpr float kGuardSeconds = 0.6f;
/// The action that holds a card's taps back for a moment after it came back from a shuffle.
constexpr int kGuardAction = 1;
constexpr int kRiffles = 3;
constexpr int kCardsInLeftPile = 4;
constexpr float kPileDrop = 50;
constexpr float kCardThickness = 2;

std::string dateText(int date) {
    const ActivityDate parts(date);
    return fmt::format("{:04}.{:02}.{:02}", parts.year, parts.month, parts.day);
}

// Counts from 10,000 on are shortened and rounded down: 9999 stays as it is, while 25,000 becomes
// "2w". No item gives an empty text.
std::string awardText(const sItemData& award) {
    if (award.itemId == item::kNone) return {};
    const std::string name = itemTable().getItemName(award.itemId);
    return award.count < kTenThousand ? fmt::format("{}*{}", name, award.count)
                                      : fmt::format("{}*{}w", name, award.count / kTenThousand);
}

// The turn award has no item until the logic has received it. Both the shuffle and the turning of
// a card depend on this.
bool isAwardKnown() {
    return activities().getTurnAward().itemId != item::kNone;
}

}  // namespace

void GWSevenDay_EventListener::btnShuffleCallback() {
    if (activities().getTurned()) {
        ShowTip(kAlreadyTurned);
    } else if (isAwardKnown()) {
        window().runShuffle();
    } else {
        // Nothing moves yet: the shuffle starts when open() is called with `SEVEN_DAY_SHUFFLE`.
        activities().sendTurnCardsAwardReq();
    }
}

TapSound GWSevenDay_EventListener::btnTurnCardsCallback(int index) {
    if (!isAwardKnown()) {
        ShowTip(kShuffleFirst);
        return TapSound::None;
    }
    const GWindowSevenDay::Card& card = window().m_cards[index];
    if (window().ignoresTouchOn(card)) return TapSound::None;
    if (activities().getTurned()) {
        ShowTip(kAlreadyTurned);
    } else if (!card.isOpen()) {
        // The award is settled before the tap, so whichever card is chosen shows it at once,
        // without waiting for the answer.
        card.setAward(activities().getTurnAward(), true);
        card.turn(true);
        // Blocks the other cards, so that a second tap cannot send another request. The next
        // open() lifts it.
        window().m_awaitsTurnAnswer = true;
        // The request counts cards from 1, the window from 0.
        activities().sendTurnCardsReq(index + 1);
    }
    return TapSound::Click;
}

bool GWindowSevenDay::Card::isOpen() const {
    // A card whose sides were never made counts as closed, and turn() does nothing to it.
    const auto* turning = sides.as<TurnCardSprite>();
    return turning && turning->isOpen();
}

bool GWindowSevenDay::Card::isMoving() const {
    const engine::Node* moved = button.get();
    // The guard is an action too but moves nothing, so it is left out: a guard alone gives 1 > 1,
    // false, and a guard with a move 2 > 1, true.
    return moved && moved->runningActionCount() > (moved->isRunningAction(kGuardAction) ? 1 : 0);
}

// A card that would not take a tap is greyed, so that a tap on it is not lost with no word.
void GWindowSevenDay::Card::takeTaps(bool takes) const {
    ButtonHandle(button.get()).setEnabled(takes);
    sides.sprite(kCover).setGray(!takes);
    sides.sprite(kFace).setGray(!takes);
}

void GWindowSevenDay::Card::turn(bool faceUp) const {
    if (auto* turning = sides.as<TurnCardSprite>()) turning->openTurnCard(faceUp);
}

void GWindowSevenDay::Card::setAward(const sItemData& award, bool marked) const {
    showAwardIcon(sides.node(kIcon), award.itemId);
    sides.node(kMarker).setVisible(marked);
    setShrinkingText(sides.label(kAwardText), awardText(award));
}

GWindowSevenDay::GWindowSevenDay() : Screen({.name = "GWindowSevenDay", .layout = "sevenday.layout.xml"}) {}

void GWindowSevenDay::onLoad() {
    // Hidden in the template, before it is detached and copied, so that each card starts without a
    // mark.
    node(kMarker).hide();
    const NodeHandle cover = detachTemplate(kCover);
    const NodeHandle face = detachTemplate(kFace);
    onTap(kShuffle, &Listener::btnShuffleCallback);
    for (int index = 0; index < kCards; ++index) {
        Card& card = m_cards[index];
        card.button = onTap(kFirstCard + index, &Listener::btnTurnCardsCallback, index);
        // Kept before any shuffle moves the card, as the place to which it returns.
        card.home = card.button.position();
        // Without both templates the cards have no sides, but their buttons and homes are still
        // set.
        if (!cover || !face) continue;
        const auto sides =
            TurnCardSprite::create(copyNode(*face.get()), copyNode(*cover.get()), kFlipSeconds);
        card.sides = card.button.add(sides).setPosition(face.position());
    }
}

bool GWindowSevenDay::open(int mode, GameScene* scene) {
    if (!Screen::open(mode, scene)) return false;
    if (!isRefreshing()) activities().askTurnCardsUnlessKnown();
    // Each successful opening, a refresh included, ends the wait for an answer to a turned card.
    m_awaitsTurnAnswer = false;
    if (mode == SEVEN_DAY_REFRESH) showCards();
    if (mode == SEVEN_DAY_SHUFFLE) runShuffle();
    return true;
}

void GWindowSevenDay::showCards() const {
    const GameLogic_AllActive& game = activities();
    label(kPeriod).setText(dateText(game.getTurnCardBeginTime()) + " - " +
                           dateText(game.getTurnCardEndTime()));
    for (int index = 0; index < kCards; ++index) {
        const sTurnCardUnit* unit = game.getTurnCardUnitByIndex(index);
        if (!unit) continue;
        logInfo("---------_setCardContent(id = %d,count = %d,bTurned = %d)-----------", unit->award.itemId,
                unit->award.count, unit->turned);
        m_cards[index].setAward(unit->award, unit->turned);
        // The faces show before the shuffle and again once a card has been turned. In between,
        // only a card that is itself marked as turned lies open.
        m_cards[index].turn(game.getTurned() || !game.getbShuffled() || unit->turned);
    }
}

// While its answer is awaited, "One moment..." stands over the cards.
bool GWindowSevenDay::ignoresTouchOn(const Card& card) const {
    return m_awaitsTurnAnswer || !ButtonHandle(card.button.get()).isEnabled();
}

// The cards are turned down and gathered into two piles, which an animation riffles in their place.
void GWindowSevenDay::runShuffle() {
    const NodeHandle first = m_cards[0].button;
    // The first card stands for all of them, since they leave and return together.
    if (!first.isVisible() || m_cards[0].isMoving()) return;
    // Looked up before the loop turns the cards down: if one is open, all wait the 0.6 s that its
    // flip takes.
    const float wait = std::ranges::any_of(m_cards, &Card::isOpen) ? kFlipSeconds : 0;
    // A second shuffle waits for the cards to come back.
    button(kShuffle).setEnabled(false);
    const float halfWidth = first.size().width / 2;
    // The left pile lies half a card to the right of the first card and 50 lower, the right one
    // half a card to the left of the third, at the same height.
    const engine::Point leftPile = first.position() + engine::Point{halfWidth, -kPileDrop};
    const engine::Point rightPile{m_cards[2].button.position().x - halfWidth, leftPile.y};

    for (int index = 0; index < kCards; ++index) {
        const engine::Point pile = index < kCardsInLeftPile ? leftPile : rightPile;
        // Each card of a pile lies 2 higher than the one before. Index 3 is raised by 6, and index
        // 4 starts the right pile at 0.
        const engine::Point raised{0, kCardThickness * static_cast<float>(index % kCardsInLeftPile)};
        m_cards[index].turn(false);
        m_cards[index].takeTaps(false);
        // A guard left from the last shuffle would otherwise give the taps back in the middle of
        // this one.
        if (engine::Node* moved = m_cards[index].button.get()) moved->stopAction(kGuardAction);
        m_cards[index].button.run(engine::sequence(engine::delay(wait),
                                                   engine::moveTo(kMoveSeconds, pile + raised),
                                                   engine::delay(kRestSeconds), engine::hide()));
    }
    // The effect appears just as the cards vanish: after 0.45 s, or 1.05 s if a flip comes first.
    addShuffleEffect(leftPile + engine::Point{0, kCardThickness * kCardsInLeftPile},
                     wait + kMoveSeconds + kRestSeconds);
}

void GWindowSevenDay::addShuffleEffect(engine::Point place, float wait) {
    const auto effect = std::make_shared<engine::Sprite>();
    effect->setIgnoreAnchor(true);
    // The riffled cards are greyed as the gathered ones are: none takes a tap.
    effect->setProgram(engine::ShaderProgram::Gray);
    const engine::Action riffle = engine::animate(animationMgr().findAnimation(kShuffleAnimation));
    // The effect shares this card's parent, so the piles' coordinates hold for it as well, and it
    // takes the card's size.
    const NodeHandle beside = m_cards[kCardsInLeftPile].button;
    beside.parent()
        .add(effect)
        .setSize(beside.size())
        .setPosition(place)
        .hide()
        .run(engine::sequence(engine::delay(wait), engine::show(), engine::repeat(riffle, kRiffles),
                              engine::call([this] { _ShuffleAniEndCallback(); }), engine::removeSelf()));
}

// The cards are still in their piles, so each one reappears there and slides home.
void GWindowSevenDay::_ShuffleAniEndCallback() {
    logInfo("-------------_ShuffleAniEndCallback------------");
    for (int index = 0; index < kCards; ++index) {
        const Card& card = m_cards[index];
        card.button.run(engine::sequence(engine::show(), engine::moveTo(kMoveSeconds, card.home),
                                         engine::call([this, index] { _RestroeAniEndCallback(index); })));
    }
}

// Runs once for each card. One that the logic does not know is treated as an empty unit.
void GWindowSevenDay::_RestroeAniEndCallback(int index) {
    const sTurnCardUnit* known = activities().getTurnCardUnitByIndex(index);
    const sTurnCardUnit unit = known ? *known : sTurnCardUnit{};
    logInfo("-------------_RestroeAniEndCallback(id = %d,cout = %d,bTurned = %d)------------",
            unit.award.itemId, unit.award.count, unit.turned);
    const Card& card = m_cards[index];
    card.turn(unit.turned);
    // The first card to arrive already frees the button. Taps on the cards stay off for another
    // 0.6 s, as long as a flip takes.
    button(kShuffle).setEnabled(true);
    if (engine::Node* moved = card.button.get())
        moved->run(
            engine::sequence(engine::delay(kGuardSeconds), engine::call([&card] { card.takeTaps(true); })),
            kGuardAction);
}
