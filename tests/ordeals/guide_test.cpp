// A new player who follows the guide by chance: random taps and drags, holdings sold, spent and used behind
// its back, reconnects and restarts at any step. Whenever the guide masks the screen, something under the
// mask can still be touched. QORVEX_MINUTES=15 plays one seed for that long in real time, and prints what it
// did; tools/guide-ordeal runs several seeds so.

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/guide_table.h"
#include "gamemain/data/item_ids.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/shared/parse_number.h"
#include "netpackets/messages/player_status.h"
#include "tags/account.h"
#include "tests/support/ordeal.h"

namespace {

constexpr int kMovesInARound = 100;
/// A role that the guide leaves waiting for the story makes way for another after so many moves.
constexpr int kMovesOfARole = 400;
/// How often, 100 ms apart, a mask may be found over nothing while the screens change under it.
constexpr int kPatientLooks = 20;
constexpr int kHighestModalPriority = -1'000'000;
/// The route's lesson after the story's first fights, and what a role has by then.
constexpr int kSecondLesson = 1208, kTeaGirl = 2, kIronSword = 1001;
/// The console lines that a long run keeps, for the report of a failure.
constexpr size_t kConsoleKept = 2000;

using RealClock = std::chrono::steady_clock;

/// The end of a run that QORVEX_MINUTES times, if it is set.
std::optional<RealClock::time_point> deadline() {
    const char* minutes = std::getenv("QORVEX_MINUTES");
    if (!minutes) return std::nullopt;
    return RealClock::now() + std::chrono::minutes(parseInt(minutes));
}

/// Whether a finger can reach some control of the subtree that only modal handlers may take touches from.
bool offersAModalControl(const engine::Node& node) {
    if (!node.isSelfVisible()) return false;
    const auto* handler = dynamic_cast<const engine::TouchHandler*>(&node);
    const std::optional<int> priority = handler ? engine::touches().priorityOf(*handler) : std::nullopt;
    if (priority && *priority <= kHighestModalPriority) {
        const engine::Rect shown =
            node.worldBoundingBox().intersection({{}, engine::director().screenSize()});
        if (!shown.empty() && handler->wouldClaim(shown.center()) &&
            engine::touches().reaches(*handler, shown.center(), *priority))
            return true;
    }
    return std::ranges::any_of(node.children(),
                               [](const auto& child) { return offersAModalControl(*child); });
}

struct GuideMonkey : Ordeal, testing::WithParamInterface<int> {
    GuideMonkey() : Ordeal(Ordeal::kNewcomer) { enableGuide(); }

    void startAfresh() {
        launchToLogin();
        tap(PWN_LOGIN, tags::login::kEnter);
        tap(PWN_CREATE_ROLE, tags::createrole::kJoin);
    }

    /// Or a role that has played up to the second chapter, and comes back in the middle of a later step;
    /// the monkey alone seldom gets so far in the story. Needs the running client's table.
    void startLater() {
        std::vector<int> steps;
        for (int step = kSecondLesson; step != 0; step = guideTable().getNextId(step)) steps.push_back(step);
        sandbox::Player& player = server.player();
        player = {};
        player.name = "Li Feng";
        player.level = 8;
        player.story = {.chapter = 2, .scenario = 2, .backgroundId = 2};
        player.story.scores.assign(11, 2);
        player.cards = {{.id = kTeaGirl}, {.id = static_cast<int>(kTeaGirl + 5 + below(15))}};
        player.equipment = {{.id = kIronSword}};
        player.gain(sandbox::award::goods(item::kLittleStone, static_cast<int>(below(6))));
        player.silver = static_cast<int>(below(3000));
        player.customData[0] = anyOf(steps) * 10 + GUIDE_STATE_RUNNING;
        enterGame();
    }

    /// What the player may do elsewhere in the game: it sells, spends and uses what it holds.
    void changeHoldings() {
        sandbox::Player& player = server.player();
        switch (below(6)) {
        case 0:
            std::erase_if(player.items, [](const sandbox::Stack& stack) {
                return stack.id >= item::kLittleStone && stack.id <= item::kGreatStone;
            });
            break;
        case 1: player.silver = static_cast<int>(below(300)); break;
        case 2: player.cards.clear(); break;
        case 3:
            if (!player.items.empty()) player.items.erase(player.items.begin() + below(player.items.size()));
            break;
        case 4:
            if (!player.equipment.empty())
                player.equipment.erase(player.equipment.begin() + below(player.equipment.size()));
            break;
        default: player.gold += static_cast<int>(below(200)); break;
        }
    }

    void disturb() {
        if (oneIn(40)) {
            ++figures.holdingsChanged;
            changeHoldings();
        }
        if (oneIn(250)) {
            ++figures.reconnects;
            server.dropLink();
        }
        if (oneIn(300)) restart();
    }

    void restart() {
        ++figures.restarts;
        enterGame();
    }

    /// Fails when the guide's mask stays over a screen in which nothing can be touched.
    void expectAWayOn() {
        const auto isHeld = [] {
            const engine::Scene* scene = engine::director().runningScene();
            return windows().isOpenWindow(PWN_GUIDE_MASKINPUT) && scene && !offersAModalControl(*scene);
        };
        if (!isPlaying() || !isHeld()) return;
        for (int look = 0; look < kPatientLooks; ++look) {
            pass(100ms);
            if (!client.isRunning() || !isHeld()) return;
        }
        const auto& guide = logic<GameLogic_Guide>();
        fail(fmt::format("the guide's mask lies over nothing at step {} in state {}, at move {} of {}",
                         guide.getGuideStepNo(), guide.getGuideStepState(), m_move, run));
    }

    /// Whether the guide has nothing more to show this role.
    bool isGuideOver() const {
        const auto& guide = logic<GameLogic_Guide>();
        const int step = guide.getGuideStepNo();
        return step == GUIDE_FINISHED_STEP ||
               (step >= guideTable().getMaxStepId() && guide.getGuideStepState() == GUIDE_STATE_PAUSED);
    }

    /// Plays fresh roles one after another, and gives the step that each reached, in order. With a deadline,
    /// whole rounds go on until it has passed.
    std::vector<int> play(int roundCount, std::optional<RealClock::time_point> until = {}) {
        const auto goesOn = [&] {
            if (m_move % kMovesInARound != 0) return true;
            return until ? RealClock::now() < *until : m_move < roundCount * kMovesInARound;
        };
        std::vector<int> reached{0};
        startAfresh();
        int movesOfRole = 0;
        for (m_move = 0; goesOn(); ++m_move, ++movesOfRole) {
            if (!client.isRunning()) restart();
            disturb();
            if (client.isRunning()) doSomething();
            expectAWayOn();
            if (!isPlaying()) continue;
            reached.back() = std::max(reached.back(), logic<GameLogic_Guide>().getGuideStepNo());
            if (isGuideOver() || movesOfRole >= kMovesOfARole) {
                movesOfRole = 0;
                keepPositions();
                reached.push_back(0);
                if (oneIn(2)) {
                    startLater();
                } else {
                    server.player() = {};
                    startAfresh();
                }
            }
        }
        keepPositions();
        return reached;
    }

    void keepPositions() {
        for (const auto& request : server.received<qk::CReqSetClientData>()) {
            const int position = request.m_ClientData1;
            const bool wasUnderWay = !positions.empty() && positions.back() / 10 == position / 10 &&
                                     (positions.back() % 10 == GUIDE_STATE_RUNNING ||
                                      positions.back() % 10 == GUIDE_STATE_SECOND_PHASE);
            if (position % 10 == GUIDE_STATE_READY && wasUnderWay) ++figures.stepsPassed;
            positions.push_back(position);
        }
        server.forgetRequests();
        keepConsoleTail(kConsoleKept);
    }

    /// One line of what the run did.
    std::string report(const std::vector<int>& reached, RealClock::duration took) const {
        std::map<int, int> furthest;
        for (const int step : reached) ++furthest[step];
        std::vector<std::string> counted;
        for (const auto& [step, roles] : furthest) counted.push_back(fmt::format("{}x{}", step, roles));
        const auto minutes = std::chrono::duration_cast<std::chrono::seconds>(took).count() / 60.0;
        return fmt::format(
            "{}: {:.1f} min, {} moves, {} roles, furthest steps {}; {} taps, {} drags, {} "
            "typings, {} back keys, {} waits; {} restarts, {} reconnects, {} holdings changed; "
            "{} guide steps passed, {} positions sent",
            run, minutes, m_move, reached.size(), fmt::join(counted, " "), m_tally.taps, m_tally.drags,
            m_tally.typings, m_tally.backKeys, m_tally.waits, figures.restarts, figures.reconnects,
            figures.holdingsChanged, figures.stepsPassed, positions.size());
    }

    /// Every guide position that the server was sent.
    std::vector<int> positions;
    struct {
        int restarts = 0;
        int reconnects = 0;
        int holdingsChanged = 0;
        int stepsPassed = 0;
    } figures;
    /// Which run this is, for a failure to name.
    std::string run;

private:
    int m_move = 0;
};

TEST_P(GuideMonkey, NeverLeavesAMaskOverATargetThatCannotBeTouched) {
    run = fmt::format("QORVEX_SEED={} /{}", seedSetting(), GetParam());
    const auto started = RealClock::now();
    m_random.seed(m_random() + GetParam());
    const std::vector<int> reached = play(rounds(8), deadline());
    fmt::print("{}\n", report(reached, RealClock::now() - started));
}

INSTANTIATE_TEST_SUITE_P(, GuideMonkey, testing::Range(0, 3));

struct GuideMonkeyRun : GuideMonkey {
    explicit GuideMonkeyRun(uint32_t seed) {
        m_random.seed(seed);
        run = fmt::format("seed {}", seed);
    }
    void TestBody() override {}

    std::vector<int> play() {
        GuideMonkey::play(kRounds);
        return positions;
    }

    static constexpr int kRounds = 6;
};

TEST(GuideMonkeyReplay, OneSeedLeadsTheGuideThroughTheSamePositions) {
    constexpr uint32_t kSeed = 3;
    const std::vector<int> first = GuideMonkeyRun(kSeed).play();
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(GuideMonkeyRun(kSeed).play(), first);
}

}  // namespace
