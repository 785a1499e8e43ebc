/*
 * Runs the trial's entry screen, one layout in which the opening argument decides which of two
 * groups of nodes is shown. Taps in the buff grid flip bits of `m_ticked`, and `showTick` carries
 * a bit over to its cell. Confirming turns the ticked cells into a list of buff types, sends it
 * and moves on to the challenge window; the begin button goes there directly while tries remain. A
 * cell number counts from 0 and means the same cell in the tags, the bitset and the trial logic's
 * buff index.
 */
#include "gamemain/windows/trial/fight.h"

#include "gamemain/logic/trial/fight_logic.h"
#include "gamemain/logic/trial/trial_result.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/trial/fight_top_list.h"

namespace {

enum Tag {
    kCounters = 100,
    kBuffChoice = 200,
    kTodayBest = 1004,
    kBestEver = 1007,
    kTodayRanking = 1008,
    kYesterdayRanking = 1010,
    kFirstCell = 2002,
    kConfirm = 2011,
    kRankedYesterday = 2020,
    kFirstTry = 10011,
    kBegin = 10014,
};
enum CellPart { kTick = 2, kPicture = 3, kValue = 4 };

constexpr TextId kNoTriesLeft{322}, kTooManyBuffs{408};
constexpr int kTryMarkers = 3;
constexpr size_t kMostTicks = 3;
constexpr int kLastBuffType = 10;
constexpr float kTickedScale = 1.2f;

// The parts of a cell carry the cell's own tag with one more digit: cell 4 has tag 2006, so its
// tick is 20062, its picture 20063 and its value 20064.
int tagOf(int cell, CellPart part) {
    return (kFirstCell + cell) * 10 + part;
}

/// Null for a cell without a buff of a known type.
const sBuffData* buffOf(int cell) {
    const sBuffData* buff = logic<GameLogic_Fight>().getBuffByIndex(cell);
    return buff && buff->type >= 1 && buff->type <= kLastBuffType ? buff : nullptr;
}

}  // namespace

void GWFight_EventListener::btnBeginCallback() {
    if (logic<GameLogic_Fight>().getRemainTimes() > 0)
        window().goToChallenge();
    else
        ShowTip(kNoTriesLeft);
}

void GWFight_EventListener::btnSelectBuffCallback(int cell) {
    auto& ticked = window().m_ticked;
    // Only a new tick is refused at the limit. Unticking has to work with three cells ticked, or
    // the choice could not be changed any more.
    if (!ticked[cell] && ticked.count() >= kMostTicks) return ShowTip(kTooManyBuffs);
    ticked.flip(cell);
    window().showTick(cell);
}

void GWFight_EventListener::btnChallengeCallback() {
    std::vector<int> types;
    // Ticking does not check that a cell holds a known buff, so that is checked here. The list may
    // be empty and is sent all the same.
    for (int cell = 0; cell < GWindowFight::kBuffCells; ++cell)
        if (const sBuffData* buff = buffOf(cell); buff && window().m_ticked[cell])
            types.push_back(buff->type);
    // The choice goes out before the challenge window opens, because that opening asks for the
    // buff list.
    logic<GameLogic_Fight>().sendSetBuffReq(types);
    window().goToChallenge();
}

GWindowFight::GWindowFight() : Screen({.name = "GWindowFight", .layout = "fight.layout.xml"}) {}

void GWindowFight::onLoad() {
    onTap(kBegin, &Listener::btnBeginCallback);
    onTap(kTodayRanking, [] { windows().openWindow(PWN_FIGHT_TOP_LIST, GWFightTopList::kToday); });
    onTap(kYesterdayRanking, [] { windows().openWindow(PWN_FIGHT_TOP_LIST, GWFightTopList::kYesterday); });
    onTap(kConfirm, &Listener::btnChallengeCallback);
    m_ticked.reset();
    for (int cell = 0; cell < kBuffCells; ++cell) {
        onTap(kFirstCell + cell, &Listener::btnSelectBuffCallback, cell);
        with<engine::Node>(tagOf(cell, kPicture), [](engine::Node& picture) {
            // A ticked picture is scaled about its anchor, so with x at one half it widens equally
            // to both sides.
            picture.setAnchor({0.5f, 0});
        });
        showTick(cell);
    }
}

bool GWindowFight::open(GameScene* scene) {
    node(kCounters).setVisible(openArgument() == TRIAL_COUNTERS);
    node(kBuffChoice).setVisible(openArgument() == TRIAL_BUFF_CHOICE);
    if (!GameWindow::open(scene)) return false;
    if (!isRefreshing()) logic<GameLogic_Fight>().askFightInfoUnlessKnown();
    windows().openWindow(PWN_HERO_BAR);
    windows().openWindow(PWN_MAIN_BOTTOM);
    return true;
}

void GWindowFight::fill() {
    if (openArgument() == TRIAL_COUNTERS) showCounters();
    if (openArgument() == TRIAL_BUFF_CHOICE) showBuffs();
}

void GWindowFight::showCounters() const {
    const auto& trial = logic<GameLogic_Fight>();
    for (int marker = 0; marker < kTryMarkers; ++marker) {
        // With two tries left, markers 0 and 1 get the first picture and marker 2 the second. More
        // than three tries look the same as three.
        const char* file = marker < trial.getRemainTimes() ? "cishu1.png" : "cishu2.png";
        sprite(kFirstTry + marker).setPicture(formatText("%sfight/%s", WindowManager::getImagePath(), file));
    }
    label(kTodayBest).setNumber(trial.getTodayHighest());
    label(kBestEver).setNumber(trial.getHistoryHighest());
}

void GWindowFight::showBuffs() const {
    // A rank of 0 hides the node; any other value shows it.
    node(kRankedYesterday).setVisible(logic<GameLogic_Fight>().getYestodayRank());
    for (int cell = 0; cell < kBuffCells; ++cell) {
        const sBuffData* buff = buffOf(cell);
        // Values are in hundredths of a percent: 1250 reads +12.50%. A cell without a buff gets an
        // empty text, so nothing stays from an earlier fill.
        label(tagOf(cell, kValue)).setText(buff ? formatText("+%.2f%%", buff->value / 100.0) : "");
    }
}

void GWindowFight::showTick(int cell) const {
    node(tagOf(cell, kTick)).setVisible(m_ticked[cell]);
    node(tagOf(cell, kPicture)).setScale(m_ticked[cell] ? kTickedScale : 1);
}

void GWindowFight::goToChallenge() {
    close();
    windows().openWindow(PWN_FIGHT_CHALLENGE, kOpenChallengeAfresh);
}
