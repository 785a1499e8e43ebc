/*
 * Runs a betting ring: the player stakes silver on places, and lamps run round the ring to the
 * places drawn. btnLottCallback() sends the bets; the answer arrives through setUserData(), and
 * open() with TAVERN_PLAY_DRAW starts the lamps. From then on onBeforeFrame() moves the runs,
 * starts the follow-up runs of a lucky draw and finally opens the result window. Silver and souls
 * are held back until that moment. Once the result has been seen, another open() puts the lamps
 * back to rest.
 */
#include "gamemain/windows/lottery/jiuguan.h"

#include <algorithm>
#include <numeric>

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/platform/clock.h"
#include "engine/scene/sprite.h"
#include "gamemain/data/event_tables.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/lottery/lottery_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/lottery/jiuguan_popups.h"

namespace {

// Bet buttons, bet counts and lamps are each addressed as first tag + place, with places counted
// from 0.
enum Tag {
    kInn = 10002,
    kRules = 10003,
    kBackground = 10020,
    kDraw = 1002010,
    kSilverLeft = 1002013,
    kFaceValue = 1002014,
    kFirstBetButton = 1002100,
    kFirstBetCount = 1002110,
    kReset = 1002130,
    kFirstLamp = 10020000,
    kBlueSouls = 100212001,
    kPurpleSouls = 100212101,
    kOrangeSouls = 100212201,
};
constexpr TextId kOneBetCosts{30};

constexpr std::string_view kBackgroundAnimation = "jiuguan_backsplash.ani.xml";
constexpr std::string_view kHitAnimation = "jiuguan_lotteryend.ani.xml";

constexpr int kMostBets = 99;
constexpr int kInnFromTavern = 1;
// How long a request counts as under way when no answer comes.
constexpr uint32_t kAskingMs = 800;
// Whole rounds added to a run. They also keep the step count positive when the lit place lies
// before the start.
constexpr int kRounds = 3;
constexpr int kNeighbours = 3;
// The game starts at most three runs at a time, and the next ones only after all have ended, so
// this limit leaves room to spare.
constexpr size_t kMostRuns = 10;
constexpr int kLitPlaces = std::tuple_size_v<TavernDraw::Places>;

engine::Action loop(std::string_view file) {
    return engine::forever(engine::animate(animationMgr().findAnimation(file)));
}

bool isLucky(const TavernDraw& draw) {
    return draw.luck == TAVERN_THREE_NEIGHBOURS || draw.luck == TAVERN_SERIES;
}

/// The first lamp of a lucky draw wins nothing itself.
std::vector<int> winningPlaceIds(const TavernDraw& draw) {
    // Places count from 0 but ids from 1, so place 4 is returned as 5.
    if (!isLucky(draw)) return {draw.litPlaces[0] + 1};
    std::vector<int> ids;
    for (const int place : std::span(draw.litPlaces).subspan(1)) {
        const JiuguanBetData* row = JiuguanBetTable::instance().get(place + 1);
        // The table's betPlace counts from 1 and winningBets from 0: a row with betPlace 2 wins if
        // 1 is among the winning bets.
        if (row && row->betPlace > 0 && std::ranges::count(draw.winningBets, row->betPlace - 1) > 0)
            ids.push_back(place + 1);
    }
    return ids;
}

}  // namespace

void GWJiuguan_EventListener::btnBetCallback(int place) {
    if (window().isBusy()) return;
    int& bets = window().m_bets[place];
    // The bet is placed first, so that silverLeft() counts it, and taken back if the silver does
    // not reach.
    ++bets;
    if (window().silverLeft() < 0) {
        --bets;
        MsgBox(MSGBOX_MONEY_NOT_ENOUGH);
    }
    bets = std::min(bets, kMostBets);
    window().fill();
}

void GWJiuguan_EventListener::btnResetCallback() {
    if (window().isBusy()) return;
    window().m_bets = {};
    window().fill();
}

TapSound GWJiuguan_EventListener::btnLottCallback() {
    GWindowJiuguan& tavern = window();
    // An empty bet is reported before anything else. The silver is checked again because bets can
    // also come from a record, and the silver or the price may have changed since they were
    // placed.
    if (tavern.betCount() == 0) {
        windows().openWindow(PWN_JIUGUAN_NO_BET);
    } else if (tavern.isBusy()) {
        logInfo("btnLottCallback cancel actiontotal:%d running:%d", tavern.m_runs.size(),
                int{tavern.m_askedAt.has_value()});
    } else if (tavern.silverLeft() < 0) {
        MsgBox(MSGBOX_MONEY_NOT_ENOUGH);
    } else {
        // The time is cleared by open(), by showResult(), or by onBeforeFrame() after 800 ms, so a
        // lost answer does not block the next draw for good.
        tavern.m_askedAt = engine::tickCount();
        logic<GameLogic_Lottery>().setCurrBetNum(tavern.m_bets);
        logic<GameLogic_Lottery>().sendGetGambleInfoReq(tavern.betCount());
        return TapSound::Click;
    }
    return TapSound::None;
}

void GWJiuguan_EventListener::btnKezhanCallback() {
    window().close();
    windows().openWindow(PWN_KEZHAN, kInnFromTavern);
}

GWindowJiuguan::GWindowJiuguan() : Screen({.name = "GWindowJiuguan", .layout = "jiuguan.layout.xml"}) {}

void GWindowJiuguan::onLoad() {
    for (int place = 0; place < kTavernBetPlaces; ++place)
        onTap(kFirstBetButton + place, &Listener::btnBetCallback, place);
    onTap(kReset, &Listener::btnResetCallback);
    onTap(kDraw, &Listener::btnLottCallback);
    onTap(kInn, &Listener::btnKezhanCallback);
    onTap(kRules, [] { windows().openWindow(PWN_JIUGUAN_RULE); });
    // Kept from the first lamp before any hit animation has run; resetLamps() gives this one frame
    // to all lamps.
    with<engine::Sprite>(kFirstLamp, [this](auto& first) { m_restingLamp = first.spriteFrame(); });
}

void GWindowJiuguan::setUserData(const TavernRecord& record) {
    TakesRecord::setUserData(record);
    // A record holds either bets or a draw. Bets replace the stakes and leave the last draw alone.
    if (const auto* bets = std::get_if<TavernBets>(&record)) {
        m_bets = *bets;
        return;
    }
    // The draw has to be stored before open() is called with TAVERN_PLAY_DRAW, because startDraw()
    // reads it at once.
    m_draw = std::get<TavernDraw>(record);
    const auto& lit = m_draw.litPlaces;
    const auto& won = m_draw.winningBets;
    logInfo(
        ".GWindowJiuguan setUserData  lott pos:%d %d %d %d  soulNum:%d soulType:%d back money:%d lucky:%d "
        "winbet:%d %d %d ",
        lit[0], lit[1], lit[2], lit[3], m_draw.soulCount, m_draw.soulKind, m_draw.silverBack, m_draw.luck,
        won[0], won[1], won[2]);
}

bool GWindowJiuguan::open(int mode, GameScene* scene) {
    // The result window is done: the lamps are put right without a redraw, and nothing else is
    // touched.
    if (mode == TAVERN_RESULT_SEEN) {
        resetLamps();
        return true;
    }
    if (mode == TAVERN_PLAY_DRAW) startDraw();
    m_askedAt.reset();
    // Set before the redraw, as fill() reads it. Holdings stay as they were while the lamps run,
    // so changed numbers do not give the result away.
    m_hidesHoldings = mode != TAVERN_BETTING;
    return open(scene);
}

bool GWindowJiuguan::open(GameScene* scene) {
    // Refreshes come through here too and must not ask again.
    if (!isRefreshing()) logic<GameLogic_Lottery>().askTavernConfigUnlessKnown();
    // Needed before Screen::open(), since the redraw shows the price and works out the silver left
    // with it.
    m_faceValue = logic<GameLogic_Lottery>().getJiuguanCfgFaceValue(SOUL_BLUE);
    for (const std::string_view file : {kBackgroundAnimation, kHitAnimation})
        animationMgr().loadAnimateEntity(file);
    // Paired with close(), which lets the music go on.
    sound().pauseBackgroundMusic();
    return Screen::open(scene);
}

bool GWindowJiuguan::close() {
    sound().resumeBackgroundMusic();
    return Screen::close();
}

// Betting

void GWindowJiuguan::fill() {
    for (int place = 0; place < kTavernRingPlaces; ++place) lamp(place).hide();
    if (!m_hidesHoldings) showHoldings();
    for (int place = 0; place < kTavernBetPlaces; ++place)
        label(kFirstBetCount + place).setNumber(m_bets[place]);
    label(kFaceValue).setText(localized(kOneBetCosts, m_faceValue));
    logic<GameLogic_Guide>().reportJiuguanBetData(m_bets);
}

void GWindowJiuguan::showHoldings() {
    // The silver can fall below the stakes already placed; the label then shows 0 instead of a
    // huge unsigned number.
    label(kSilverLeft)
        .setText(MiscUtils::printMoneyString(static_cast<uint64_t>(std::max<int64_t>(silverLeft(), 0))));
    label(kBlueSouls).setNumber(hero().getCardSoul(SOUL_BLUE));
    label(kPurpleSouls).setNumber(hero().getCardSoul(SOUL_PURPLE));
    label(kOrangeSouls).setNumber(hero().getCardSoul(SOUL_ORANGE));
}

int GWindowJiuguan::betCount() const {
    return std::reduce(m_bets.begin(), m_bets.end());
}

int64_t GWindowJiuguan::silverLeft() const {
    // The cap keeps an amount above INT64_MAX from turning negative in the cast.
    const auto silver = static_cast<int64_t>(std::min<uint64_t>(hero().getMoney(), INT64_MAX));
    // With 1000 silver, a price of 100 and three bets, 700 are left. A negative price counts as 0,
    // and the 64-bit factor keeps the product from overflowing an int.
    return silver - int64_t{std::max(m_faceValue, 0)} * betCount();
}

// The lamps

SpriteHandle GWindowJiuguan::lamp(int place) const {
    return sprite(kFirstLamp + place);
}

void GWindowJiuguan::resetLamps() {
    for (int place = 0; place < kTavernRingPlaces; ++place) {
        // Stopping the hit animation leaves a lamp on whatever frame it had reached, hence the
        // resting frame.
        if (auto* picture = lamp(place).stopActions().as<engine::Sprite>())
            picture->setSpriteFrame(m_restingLamp);
    }
}

void GWindowJiuguan::startDraw() {
    // What the last draw left has to go before the first run starts, or its hits would stay lit
    // and its runs would move on.
    m_resultIndex = 0;
    m_runs.clear();
    m_hits.reset();
    doLottResultNextAction(1);
    node(kBackground).stopActions().run(loop(kBackgroundAnimation));
}

void GWindowJiuguan::doLottResultNextAction(int runCount) {
    const int first = engine::randomNumber() % kTavernRingPlaces;
    // For lit place 2 and start 5 the run takes three rounds less 3 steps, which ends on place 2.
    const int steps = m_draw.litPlaces[m_resultIndex] - first + kRounds * kTavernRingPlaces;
    // Parallel runs start on adjacent places and take equally many steps, so they also end side by
    // side, the first on the lit place at m_resultIndex.
    for (int run = 0; run < runCount && m_resultIndex + run < kLitPlaces; ++run)
        startLotteryAction((first + run) % kTavernRingPlaces, steps);
}

void GWindowJiuguan::startLotteryAction(int startPlace, int totalSteps) {
    if (m_runs.size() >= kMostRuns) {
        logError("GWindowJiuguan::startLotteryAction no enough pos! start:%d dicenum:%d", startPlace,
                 totalSteps);
        return;
    }
    // The reference is good until the next emplace_back(), which may move the runs.
    const LampRun& run = m_runs.emplace_back(startPlace, totalSteps, engine::tickCount());
    logInfo("startLotteryAction idx:%d dicenum:%d startpos:%d end pos:%d", m_runs.size() - 1, totalSteps,
            startPlace, run.finalPlace());
    lamp(run.place()).show();
}

void GWindowJiuguan::onBeforeFrame() {
    if (m_askedAt && engine::tickCount() - *m_askedAt >= kAskingMs) m_askedAt.reset();
    // The end of the draw is looked for just in frames in which a lamp moved. Otherwise an idle
    // ring, which has no runs either, would open the result in every frame.
    if (!stepLamps()) return;
    if (m_tickSound.pass()) {
        sound().playSoundEffect(static_cast<SoundId>(SOUND_LOTTERY_TICK + m_nextTickSound));
        // Successive ticks go through the tick sounds in turn and then start over.
        m_nextTickSound = (m_nextTickSound + 1) % kLotteryTickSounds;
    }
    if (m_runs.empty() && !startNextRuns()) showResult();
}

/// False when no lamp moved.
bool GWindowJiuguan::stepLamps() {
    bool moved = false;
    for (LampRun& run : m_runs) {
        const int left = run.place();
        if (!run.step(engine::tickCount())) continue;
        moved = true;
        // The first lamp of a lucky draw only triggers the runs that follow, so it is not kept as
        // a hit.
        if (run.hasEnded() && !(isLucky(m_draw) && m_resultIndex == 0)) markHit(run.finalPlace());
        // A lamp that a run leaves goes dark unless it is a hit, so later runs can pass over
        // earlier hits without putting them out.
        lamp(left).setVisible(m_hits[static_cast<size_t>(left)]);
    }
    std::erase_if(m_runs, [](const LampRun& run) { return run.hasEnded(); });
    // Only now, or a run would put out the lamp that its neighbour has just lit.
    for (const LampRun& run : m_runs) lamp(run.place()).show();
    return moved;
}

void GWindowJiuguan::markHit(int place) {
    m_hits.set(static_cast<size_t>(place));
    for (int index = 0; index < kLitPlaces; ++index) {
        const int bet = m_draw.winningBets[index];
        // The hit stays recorded in any case, but it is animated only if the player has a bet on
        // the place.
        if (m_draw.litPlaces[index] == place && bet != TavernDraw::kNone && m_bets[bet] > 0)
            lamp(place).stopActions().run(loop(kHitAnimation));
    }
}

/// False when the draw has been played to its end.
bool GWindowJiuguan::startNextRuns() {
    const int next = m_resultIndex + 1;
    // The three neighbours run together from index 1. When they end, m_resultIndex is 1, so this
    // is false and the draw is over.
    const bool neighboursFollow = m_draw.luck == TAVERN_THREE_NEIGHBOURS && m_resultIndex == 0;
    // A series lights its places one after another: with places 5, 9, 12 and kNone it makes three
    // runs and stops.
    const bool seriesGoesOn =
        m_draw.luck == TAVERN_SERIES && next < kLitPlaces && m_draw.litPlaces[next] != TavernDraw::kNone;
    if (!neighboursFollow && !seriesGoesOn) return false;
    m_resultIndex = next;
    doLottResultNextAction(neighboursFollow ? kNeighbours : 1);
    return true;
}

void GWindowJiuguan::showResult() {
    // No souls count as a loss, even when silver comes back; the losing window is given that
    // amount.
    if (m_draw.soulCount < 1) {
        windows().openWindowWith<PWN_JIUGUAN_LOTT_LOSE>(m_draw.silverBack);
    } else {
        windows().openWindowWith<PWN_JIUGUAN_LOTT_SUCC>(
            {winningPlaceIds(m_draw), m_draw.soulKind, m_draw.soulCount, m_draw.silverBack});
        sound().playSoundEffect(SOUND_LOTTERY_WIN);
    }
    node(kBackground).stopActions();
    // Cleared first, so that later redraws show the holdings as well.
    m_hidesHoldings = false;
    showHoldings();
    m_askedAt.reset();
}
