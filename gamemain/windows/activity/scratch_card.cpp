/*
 * Runs the scratch cards: a page that shows the free cards left, and the window in which a card is
 * played. A drag over the scratch layer is turned into a cell's index and handed to the logic; a
 * `CellsScratched` record later makes the window redraw itself from the logic's card. Once the
 * whole card is revealed, the winning cells blink and the wallet show runs. onBeforeFrame() waits
 * for that to end, and finishCard() then announces the result and resets the card for the next
 * round.
 */
#include "gamemain/windows/activity/scratch_card.h"

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/shared/awards.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

namespace entry {
// The page's own tags. They have a namespace because the card's layout uses the same names with
// other numbers.
enum Tag { kPlay = 500, kUnused = 600, kFreeCards = 4002 };
}

enum Tag {
    kClose = 300,
    kFreeCards = 600,
    kPriceMark = 601,
    kPrice = 602,
    kGold = 800,
    kScratchLayer = 20000,
    kWallet = 30000,
    kCoinModel = 40000,
    kTryAgain = 50000,
};
// A cell's tags are these plus `kTagsPerCell` times its position.
constexpr int kFace = 0, kHolder = 1, kGoldMark = 2, kGoldAmount = 3, kHighlight = 4, kTagsPerCell = 1000;

constexpr TextId kAskToPay{1805};
constexpr size_t kQuestionBytes = 63;
constexpr int kCardPrice = 20;
constexpr engine::Point kPortraitPlace{5, 5};
// Long enough for the wallet's show: 1 s of waiting, 0.39 s to pop up, and 0.95 s until the last
// coin has landed make 2.34 s.
constexpr uint32_t kWinningPauseMs = 2600;
constexpr uint32_t kLosingPauseMs = 1000;
constexpr float kTryAgainSeconds = 1.5f;
constexpr int kBlinks = 4;

struct Prize {
    int heroId;
    int gold;
};
// The gold that a cell shows beside each hero. A hero that is not listed shows none.
constexpr Prize kPrizes[] = {{29, 10}, {31, 5}, {33, 20}, {34, 188}, {38, 888}, {281, 88}};

GameLogic_GuaGuaLe& cards() {
    return logic<GameLogic_GuaGuaLe>();
}

const GuaGuaLeInfo& card() {
    return cards().getGuaGuaLeInfo();
}

void askToPay() {
    const std::string question(engine::utf8::cutToBytes(localized(kAskToPay, kCardPrice), kQuestionBytes));
    MsgBoxWith(MSGBOX_NO_PROMPT, {.text = question, .detail = msgbox::NoPromptAsker{PWN_GUAGUALE}});
}

}  // namespace

// The page

void GWActiveGuaGuaLe_EventListener::btnGuaGuakan() {
    windows().openWindow(PWN_GUAGUALE);
}

GWindowActiveGuaGuaLe::GWindowActiveGuaGuaLe()
    : Screen({.name = "GWindowActiveGuaGuaLe", .layout = "activeguaguale.layout.xml"}) {}

void GWindowActiveGuaGuaLe::onLoad() {
    onTap(entry::kPlay, &Listener::btnGuaGuakan);
    optionalNode(entry::kUnused).hide();
}

void GWindowActiveGuaGuaLe::fill() {
    label(entry::kFreeCards).setNumber(card().lastFreeTimes);
}

// A cell

void GWindowGuaGuaLe::Cell::show(const GuaGuaLeInfo::Cell& state) {
    const bool revealed = state.isRevealed();
    // The portrait is a copy of the face, so it is made before the face is hidden.
    if (revealed) setHeroCard(state.heroId);
    face.setVisible(!revealed);
    holder.setVisible(revealed);
    // A covered cell passes 0, which matches no prize, so its mark is hidden and its text emptied.
    setGoldNum(revealed ? state.heroId : 0);
}

void GWindowGuaGuaLe::Cell::setHeroCard(int heroId) {
    if (!portrait) {
        // The copy gives up the face's tag, so that a search by tag cannot find it in the face's
        // stead. It is made once and only changes its icon for later cards.
        portrait = holder.addCopy(face).setTag(engine::kNoTag).setPosition(kPortraitPlace);
        portrait.removeAllChildren();
    }
    showItemIcon(portrait, heroId);
}

void GWindowGuaGuaLe::Cell::setGoldNum(int heroId) const {
    const Prize* prize = std::ranges::find(kPrizes, heroId, &Prize::heroId);
    const bool pays = prize != std::end(kPrizes);
    goldMark.setVisible(pays);
    gold.show().setText(pays ? std::to_string(prize->gold) : "");
}

// The card

void GWGuaGuaLe_EventListener::btnCancelCallback() {
    window().close();
    // The page beneath shows the number of free cards, which may have changed during play.
    windows().updateWindow(PWN_ACTIVE_GUAGUALE);
}

TapSound GWGuaGuaLe_EventListener::btnGuaLayerMoveCallback() {
    const std::optional<size_t> cell = window().getTouchCardIndex();
    // Drags do nothing outside the cells, under the combat result, or once the card has awards,
    // which are shown before a new card begins.
    if (!cell || windows().isOpenWindow(PWN_COMBAT_WIN) || !card().awards.empty()) return TapSound::None;
    // The question comes only before the first scratch of a card that must be paid for, and only
    // while the player has not turned it off. The drag that raises it scratches nothing.
    if (card().lastFreeTimes == 0 && cards().isNewCard() && !nativeData().getGuaGuaLeNoPrompt())
        askToPay();
    else
        cards().handTouchEvent(*cell);
    return TapSound::None;
}

GWindowGuaGuaLe::GWindowGuaGuaLe() : Screen({.name = "GWindowGuaGuaLe", .layout = "guaguale.layout.xml"}) {}

void GWindowGuaGuaLe::onLoad() {
    for (size_t i = 0; i < m_cells.size(); ++i) {
        // Cells count from 1 in the layout: the first has its face at 1000 and its holder at 1001,
        // the second at 2000 and 2001.
        const int tags = static_cast<int>(i + 1) * kTagsPerCell;
        m_cells[i] = {.face = node(tags + kFace),
                      .holder = node(tags + kHolder),
                      .goldMark = node(tags + kGoldMark),
                      .gold = label(tags + kGoldAmount),
                      .highlight = node(tags + kHighlight),
                      .portrait = {}};
    }
    onTap(kClose, &Listener::btnCancelCallback);
    onEvent(kScratchLayer, LAYER_EVENT_DRAG_INSIDE, &Listener::btnGuaLayerMoveCallback);
    m_wallet.attach(node(kWallet), node(kScratchLayer), node(kCoinModel));
    node(kTryAgain).hide();
    // Needs the cells and the wallet set up above, as it stops and hides both.
    setArardSpritSelected(false);
}

void GWindowGuaGuaLe::fill() {
    cards().forgetRequests();
    if (!card().isRevealed()) {
        // The last card may have been left in the middle of its show.
        m_revealedAt.reset();
        setArardSpritSelected(false);
    }
    updateWindowContent();
}

// The record serves only as a signal: what is drawn comes from the logic's card. The cells are
// redrawn before the winners among them start to blink.
void GWindowGuaGuaLe::setUserData(const CellsScratched&) {
    updateWindowContent();
    if (card().isRevealed()) setArardSpritSelected(true);
}

std::optional<size_t> GWindowGuaGuaLe::getTouchCardIndex() const {
    const engine::Point touch = layer(kScratchLayer).touchPoint();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        // The face's place counts even while the face is hidden, so a revealed cell is still
        // found.
        if (engine::Rect{m_cells[i].face.position(), m_cells[i].face.size()}.contains(touch)) return i;
    }
    return {};
}

void GWindowGuaGuaLe::updateWindowContent() {
    const int freeCards = card().lastFreeTimes;
    label(kFreeCards).setNumber(freeCards);
    activities().showActiveNum(ACTIVE_ID_GUAGUALE, freeCards);
    node(kPriceMark).setVisible(freeCards == 0);
    node(kPrice).setVisible(freeCards == 0);
    label(kGold).setNumber(hero().getGold());
    for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i].show(card().cells[i]);
}

void GWindowGuaGuaLe::setArardSpritSelected(bool selected) const {
    // A winner of 0 means that there is nothing to celebrate, either because the show is being
    // ended or because the card lost. Everything is then stopped and hidden.
    const int winner = selected ? card().winningHero() : 0;
    m_wallet.reset();
    if (winner != 0) m_wallet.runWalletAnimation();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const NodeHandle highlight = m_cells[i].highlight.stopActions().hide();
        if (winner != 0 && card().cells[i].heroId == winner) highlight.show().run(engine::blink(1, kBlinks));
    }
}

void GWindowGuaGuaLe::onBeforeFrame() {
    if (!isOpen() || !card().isRevealed()) return;
    // The pause runs from the first frame that finds the card revealed. finishCard() clears this
    // time, so that the next card gets a full pause.
    if (!m_revealedAt) m_revealedAt = engine::tickCount();
    if (engine::tickCount() - *m_revealedAt >= (card().awards.empty() ? kLosingPauseMs : kWinningPauseMs))
        finishCard();
}

void GWindowGuaGuaLe::finishCard() {
    const NodeHandle tryAgain = node(kTryAgain).stopActions().hide();
    if (card().awards.empty())
        tryAgain.run(engine::sequence(popUp(), engine::delay(kTryAgainSeconds), engine::hide()));
    else
        MiscUtils::showQKCAwardListDetail(card().awards);
    setArardSpritSelected(false);
    // The awards are read above, before this clears the card. Without the reset, onBeforeFrame()
    // would find the card still revealed and finish it again.
    cards().resetGuaGuaLeInfo();
    m_revealedAt.reset();
    updateWindowContent();
}
