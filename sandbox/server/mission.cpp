// The story at normal difficulty. A scenario is passed when its last chest or enemy is.

#include "netpackets/messages/mission.h"

#include <algorithm>
#include <compare>
#include <deque>

#include "sandbox/server/encounters.h"

namespace sandbox {
namespace {

constexpr std::string_view kChapters = "config/etc/mission0.csv";
constexpr int kScenarios = 10;
constexpr uint8_t kNormal = 1;
constexpr uint8_t kBestScore = 3;
constexpr uint8_t kClaimed = 2;
constexpr int kScenarioUnfinished = 2025;

// Chapter and scenario both count from 1. The defaulted comparison goes by the order of the
// fields, so chapter must stay first for positions to sort by the story.
struct Position {
    int chapter = 1;
    int scenario = 1;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the comparison category for a pointer.
    auto operator<=>(const Position&) const = default;
    // Ten scenarios to a chapter, from 0: chapter 2, scenario 3 is (2 - 1) * 10 + 3 - 1 = 12.
    size_t index() const { return static_cast<size_t>((chapter - 1) * kScenarios + scenario - 1); }
    Position next() const {
        // After {1, 10} comes {2, 1}, the scenario falling back to its default. The chapter may
        // not exist, which advance checks.
        return scenario < kScenarios ? Position{chapter, scenario + 1} : Position{chapter + 1};
    }
    qk::CTaskData record() const {
        return {.m_TaskPos = static_cast<int16_t>(chapter), .m_TaskSubPos = static_cast<int16_t>(scenario)};
    }
};

/// The scenario that is being played.
struct Attempt {
    Position position;
    std::deque<qk::CArray<int32_t, 2>> steps = {};  ///< Those that are left, each a kind and a parameter.
    bool paid = false;
};

// Lengthens the list with zeros up to the index, and never shortens it: asking a list of 9 for
// index 12 leaves 13 entries. The reference holds until the same list grows again.
uint8_t& grownAt(std::vector<uint8_t>& list, size_t index) {
    list.resize(std::max(list.size(), index + 1));
    return list[index];
}

// Leads the player through the story. choose or attempt() sets up the steps of a scenario;
// openChest and fight each go to their step with reach and end it with pass; advance moves on once
// no step is left. The lasting progress is in player().story, where a score above 0 means passed,
// while m_attempt holds only the scenario in play.
class Missions : public Feature {
public:
    explicit Missions(GameServer& owner) : Feature(owner) {
        handle(&Missions::progress, &Missions::whereabouts, &Missions::choose, &Missions::steps,
               &Missions::openChest, &Missions::fight, &Missions::advance, &Missions::claimExtraAward);
        handle([](const qk::CReqGetTalkDownInfo&) {});
    }

    void makeVeteran() override {
        // The last chapter is taken from the number of rows, so chapter ids must run from 1
        // without gaps.
        moveTo({static_cast<int>(content().rows(kChapters).size()), kScenarios / 2});
        // Fills in the scores before the furthest scenario, which itself stays unpassed: at
        // chapter 12, scenario 5 that is 114 scores. It reads the story, so moveTo comes first.
        player().story.scores.assign(furthest().index(), kBestScore);
    }

private:
    qk::CAnsGetTaskInfo progress(const qk::CReqGetTaskInfo&) {
        const Position position = attempt().position;
        const qk::CTaskData current = position.record();
        return {.m_TaskMap = current.m_TaskMap,
                .m_TaskPos = current.m_TaskPos,
                .m_TaskSubPos = current.m_TaskSubPos,
                .m_NotReached = !attempt().steps.empty(),
                .m_Model = kNormal,
                .m_Score = score(position),
                .m_MaxTaskData = furthest().record()};
    }

    qk::CAnsGetTaskCurMinInfo whereabouts(const qk::CReqGetTaskCurMinInfo&) {
        return {.m_Model = kNormal, .m_TaskInfo = attempt().position.record()};
    }

    qk::CAnsSetUserTaskInfo choose(const qk::CReqSetUserTaskInfo& request) {
        const Position position{request.m_TaskPos, request.m_TaskSubPos};
        require(request.m_Model == kNormal && position.scenario >= 1 && position.scenario <= kScenarios);
        // Earlier scenarios may be played again, later ones not yet.
        require(position <= furthest(), kNotYet);
        // Replaces the attempt even for the same scenario, so its steps start over and its energy
        // is due again.
        m_attempt = attemptAt(position);
        return {};
    }

    qk::CAnsGetTaskStageInfo steps(const qk::CReqGetTaskStageInfo&) {
        qk::CAnsGetTaskStageInfo answer{.m_NotReached = !attempt().steps.empty()};
        answer.m_TaskStage.assign(attempt().steps);
        return answer;
    }

    qk::CAnsOpenStageBox openChest(const qk::CReqOpenStageBox&) {
        qk::CAnsOpenStageBox answer;
        answer.m_Awards.assign(feature<Encounters>().openChest(reach(Encounters::kChest)));
        // No cards can be lost to a chest, so it earns the best score.
        pass(kBestScore);
        return answer;
    }

    qk::CAnsCombatTaskStage fight(const qk::CReqCombatTaskStage&) {
        auto [outcome, awards] = feature<Encounters>().fight(reach(Encounters::kEnemy));
        // A lost fight leaves its step in front, to be tried again. A won one gives 3 stars less
        // one for each card lost, but at least 1, since a score of 0 would read as not passed.
        if (outcome.won) {
            for (const qk::CAward& pay : pass(std::max(1, kBestScore - outcome.cardsLost)))
                awards.push_back(pay);
        }
        qk::CAnsCombatTaskStage answer{.m_CombatID = outcome.id};
        // The victory shows one entry of each currency, so a prize's silver joins the scenario's pay.
        answer.m_Awards.assign(award::merged(awards));
        return answer;
    }

    qk::CAnsPlayerAdvance advance(const qk::CReqPlayerAdvance&) {
        require(attempt().steps.empty(), kScenarioUnfinished);
        // Dropped before the move, so that progress below builds a fresh attempt at the new place
        // instead of reporting the old one.
        m_attempt.reset();
        const Position next = furthest().next();
        // After replaying an older scenario the furthest may still be unpassed, and after the last
        // chapter there is no next row; in both cases the player stays.
        if (score(furthest()) > 0 && content().findRow(kChapters, next.chapter)) {
            moveTo(next);
            push(progress({}));  // Only this moves the position by which the client opens the forge.
        }
        const qk::CTaskData reached = furthest().record();
        return {.m_TaskMap = reached.m_TaskMap,
                .m_TaskPos = reached.m_TaskPos,
                .m_TaskSubPos = reached.m_TaskSubPos,
                .m_TaskBackgroundID = player().story.backgroundId};
    }

    qk::CAnsTaskGetExAward claimExtraAward(const qk::CReqTaskGetExAward& request) {
        const Row& chapter = content().row(kChapters, request.m_taskPos);
        const Position last{chapter.id(), kScenarios};
        // Being past the tenth scenario proves that it was passed. The score covers a player who
        // still stands on it, as at the end of the last chapter.
        require(last < furthest() || score(last) > 0, kNotYet);
        uint8_t& state = grownAt(player().story.extraAwards, static_cast<size_t>(chapter.id() - 1));
        // Checks and marks in one step: the first claim finds another value and leaves kClaimed,
        // and the next one is refused.
        require(std::exchange(state, kClaimed) != kClaimed, kAlreadyTaken);

        qk::CAnsTaskGetExAward answer{.m_taskPos = chapter.id()};
        answer.m_Awards.assign(player().gain(chapter.awards("extra_award")));
        return answer;
    }

    Position furthest() const { return {player().story.chapter, player().story.scenario}; }
    // Reading a score may lengthen the player's list, though the method is const.
    uint8_t& score(Position position) const { return grownAt(player().story.scores, position.index()); }

    void moveTo(Position position) const {
        Story& story = player().story;
        story.chapter = position.chapter;
        story.scenario = position.scenario;
        // The background belongs to the chapter, so chapter, scenario and background are changed
        // together here.
        story.backgroundId = content().row(kChapters, position.chapter).number("background");
    }

    Attempt attemptAt(Position position) const {
        const auto numbers =
            content().row(kChapters, position.chapter).numbers("steps" + std::to_string(position.scenario));
        Attempt fresh{position};
        // The column is a flat list of pairs: 1, 7, 2, 9 gives the steps (1, 7) and (2, 9).
        // Testing at + 1 ends an empty list at once and leaves out a lone last number.
        for (size_t at = 0; at + 1 < numbers.size(); at += 2)
            fresh.steps.push_back({numbers[at], numbers[at + 1]});
        return fresh;
    }

    /// Until the player chooses, it is the furthest scenario.
    Attempt& attempt() {
        // A furthest scenario that is already passed gets no steps, so it can't be fought or paid
        // for again without choosing it.
        if (!m_attempt) m_attempt = score(furthest()) > 0 ? Attempt{furthest()} : attemptAt(furthest());
        return *m_attempt;
    }

    /// Skips the steps that the client plays by itself, and gives the parameter of the next one of that kind.
    int reach(Encounters::Kind kind) {
        Attempt& now = attempt();
        const auto step = std::ranges::find(now.steps, kind, [](const auto& each) { return each[0]; });
        require(step != now.steps.end());
        // A tenth of the chapter's energy, rounded down: 65 gives 6.
        const int energy = content().row(kChapters, now.position.chapter).number("energy") / kScenarios;
        // Due once an attempt, at the first chest or fight, so trying again after a defeat costs
        // nothing more.
        if (!now.paid) player().spend(award::health(energy));
        now.paid = true;
        // Leaves the step found at the front, where pass expects it. Erasing invalidates the
        // iterator, hence front() below.
        now.steps.erase(now.steps.begin(), step);
        return now.steps.front()[1];
    }

    /// Ends the step that was reached. The last one earns the scenario's pay, which the formation shares in.
    Awards pass(int stars) {
        // Removes the front step, so reach must have run before.
        attempt().steps.pop_front();
        if (!attempt().steps.empty()) return {};

        const Position position = attempt().position;
        const Row& chapter = content().row(kChapters, position.chapter);
        // Has to come before the score is written: 0 is what shows a first pass, and a replay of
        // the tenth scenario must not pay for the chapter again.
        if (position == furthest() && position.scenario == kScenarios && score(position) == 0)
            passChapter(chapter);
        // A worse replay doesn't lower the score: 2 stars after 3 leave 3.
        score(position) = std::max(score(position), static_cast<uint8_t>(stars));
        qk::CAnsTaskGetScoreList scores;
        scores.m_ScoreList.assign(player().story.scores);
        push(scores);
        // Each filled slot gets the full amount, not a part of it; card id 0 marks an empty one.
        for (Slot& slot : player().formation) slot.card.exp += slot.card.id != 0 ? chapter.number("exp") : 0;
        return player().gain(
            Awards{award::experience(chapter.number("exp")), award::silver(chapter.number("silver"))});
    }

    void passChapter(const Row& chapter) {
        const qk::CNoticePassChapter notice{
            .m_Awards = {player().gain(award::experience(chapter.number("chapter_exp"))),
                         player().gain(award::silver(chapter.number("chapter_silver")))}};
        // The awards are gained at once and only the notice waits. It is captured by copy, because
        // the local one is gone by then.
        server().later(0, [this, notice] { push(notice); });
    }

    // Empty until choose or attempt() fills it, so read it through attempt().
    std::optional<Attempt> m_attempt;
};

const Enrol<Missions> kMissions;

}  // namespace
}  // namespace sandbox
