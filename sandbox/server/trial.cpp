// The trial: runs of up to ten stages, buffs, and the rankings among the rivals.

#include "netpackets/messages/trial.h"

#include <algorithm>

#include "sandbox/server/rivals.h"

namespace sandbox {
namespace {

constexpr int kTries = 3;
constexpr uint32_t kTryReturnsMs = 120'000;  ///< Nobody leaves a sandbox running until the next day.
constexpr int kStages = 10;
constexpr int kStagesPerPrize = 3;
constexpr int kHardest = 3;  ///< A way to attack is also the stars that it earns.
constexpr int kBuffTypes = 9;
constexpr int kMostBuffs = 3;
constexpr int kSections = 3;
constexpr int kLevelsPerSection = 20;
constexpr int kSilverPerStar = 300;
constexpr int kGoldForFirst = 300;
constexpr int kUnranked = -1;

// Sent to the client as m_type, so the numbers must not change.
enum Verdict : uint8_t { kStageWon = 0, kPrizeWon = 1, kRunLost = 2, kRunComplete = 3 };

// Levels below 20 give section 1, 20 to 39 give section 2, and everything from 40 on is capped at
// section 3.
int sectionOf(int level) {
    return std::min(level / kLevelsPerSection + 1, kSections);
}

// The value falls by 75 with each type, from 1200 for type 1 to 600 for type 9.
qk::CBufItem buff(int type) {
    return {.m_BufType = static_cast<uint8_t>(type), .m_Value = 1275 - 75 * type};
}

// A run goes from setBuffs() or ownBuffs() through one attack() for each stage. A try is used up
// when the run ends, not when it starts, and comes back by a timer.
class Trial : public Feature {
public:
    explicit Trial(GameServer& owner) : Feature(owner) {
        handle(&Trial::info, &Trial::buffChoices, &Trial::setBuffs, &Trial::ownBuffs, &Trial::enemy,
               &Trial::attack, &Trial::rankList);
        keep("trial.tries", m_tries);
        keep("trial.run", m_run);
        keep("trial.best", m_best);
    }

    void makeVeteran() override { m_best = {.today = 18, .yesterday = 24, .ever = 27}; }
    void note(Records& records) const override { records["trial tries"] = m_tries; }

private:
    // The stage is the one to be fought next, and the stars are the sum over the stages won so
    // far.
    struct Run {
        int stage = 1;
        int stars = 0;
        std::vector<int> buffTypes = {};

        void fields(auto& io) {
            io("stage", stage);
            io("stars", stars);
            io("buffTypes", buffTypes);
        }
    };
    struct Best {
        int today = 0;
        int yesterday = 0;
        int ever = 0;

        void fields(auto& io) {
            io("today", today);
            io("yesterday", yesterday);
            io("ever", ever);
        }
    };

    qk::CAnsBloodyGetInfo info(const qk::CReqBloodyGetInfo&) const {
        // Without a run the client is told stage 0, which no real run has, since stages begin at
        // 1.
        return {.m_lastTimes = m_tries,
                .m_historyTop = m_best.ever,
                .m_todayTop = m_best.today,
                .m_curStep = m_run ? m_run->stage : 0,
                .m_curHasGet = m_run ? m_run->stars : 0};
    }

    qk::CAnsGetBufInfo buffChoices(const qk::CReqGetBufInfo&) const {
        qk::CAnsGetBufInfo answer{.m_Byte1 = m_best.yesterday > 0};
        for (int type = 1; type <= kBuffTypes; ++type) answer.m_BufInfo.AddOneItem(buff(type));
        return answer;
    }

    qk::CAnsBloodySetBuf setBuffs(const qk::CReqBloodySetBuf& request) {
        require(m_tries > 0, kNoTriesLeft);
        require(request.m_bufType.size() <= kMostBuffs);
        // Replaces a run already under way, so stage and stars start over.
        m_run = Run{.buffTypes = {request.m_bufType.begin(), request.m_bufType.end()}};
        return {};
    }

    /// The client asks this as it comes before a guardian, so a run without buffs starts here.
    qk::CAnsGetBloodyCurBuff ownBuffs(const qk::CReqGetBloodyCurBuff&) {
        // A run under way is left alone, with its buffs. With no tries left none is started, and
        // the answer is an empty list.
        if (!m_run && m_tries > 0) {
            m_run = Run();
            push(info({}));
        }
        qk::CAnsGetBloodyCurBuff answer;
        for (const int type : m_run.value_or(Run()).buffTypes) answer.m_BufInfo.AddOneItem(buff(type));
        return answer;
    }

    /// Later stages send later, and so stronger, cards of the pack.
    int guardianOf(int stage) const {
        // An empty pack would make the next line divide by zero.
        require(!content().cards().empty());
        // The index wraps around in a small pack: with 20 cards, stage 6 takes index 18 and stage
        // 7 index 21 % 20 = 1.
        return std::next(content().cards().begin(), 3 * stage % std::ssize(content().cards()))->first;
    }

    qk::CAnsGetBloodyEnemyData enemy(const qk::CReqGetBloodyEnemyData&) const {
        // Without a run, the guardian of stage 1 is shown.
        qk::CAnsGetBloodyEnemyData answer{.m_heroID = guardianOf(m_run.value_or(Run()).stage)};
        for (uint8_t way = 1; way <= kHardest; ++way)
            answer.m_diffInfo.AddOneItem({.m_Difficulty = way, .m_star = way});
        return answer;
    }

    Awards prizeOf(int stage, int stars) const {
        Awards prize{award::silver(stars * kSilverPerStar)};
        // Stage 6 won with 2 stars pays 600 silver and a stone. Stage 10 isn't a multiple of 3, so
        // it brings no stone but two of each item below.
        if (stage % kStagesPerPrize == 0) prize.push_back(award::goods(item::kNormalStone));
        if (stage == kStages) {
            for (const int itemId :
                 {item::kGreatStone, item::kHealthRefill, item::kStaminaRefill, item::kIngots})
                prize.push_back(award::goods(itemId, 2));
        }
        return prize;
    }

    qk::CAnsBloodyCombat attack(const qk::CReqBloodyCombat& request) {
        require(m_tries > 0, kNoTriesLeft);
        require(request.m_Select >= 1 && request.m_Select <= kHardest);
        // Works on a copy, and only the assignment near the end decides whether it is stored.
        // Without a run, the attack counts as one on stage 1.
        Run run = m_run.value_or(Run());
        // The guardian reaches the player's level at stage 8 and passes it after that: at level 40
        // it has level 20 in stage 4 and 50 in stage 10. The lower bound matters for beginners, as
        // level 3 in stage 1 would give 0.
        const Card guardian{.id = guardianOf(run.stage),
                            .level = std::max(player().level * run.stage / 8, 1)};
        // The harder way means more guardians, but no more than the player has open slots. The
        // stars still follow the way chosen.
        const auto guardians = static_cast<size_t>(std::min<int>(request.m_Select, player().openSlots));
        const FightOutcome fight =
            feature<Combats>().fight({content().card(guardian.id).name, std::vector(guardians, guardian)});

        qk::CAnsBloodyCombat answer{.m_CombatID = static_cast<int32_t>(fight.id),
                                    .m_type = kRunLost,
                                    .m_enemyID = guardian.id,
                                    .m_curStage = run.stage};
        if (fight.won) {
            answer.m_getStar = request.m_Select;
            // True only if the run goes on, so it is false after a defeat and also after winning
            // the last stage.
            answer.m_combatRet = run.stage < kStages;
            answer.m_type = run.stage == kStages               ? kRunComplete
                            : run.stage % kStagesPerPrize == 0 ? kPrizeWon
                                                               : kStageWon;
        }
        // A lost fight still pays for one star.
        for (const qk::CAward& prize : fight.won ? prizeOf(run.stage, request.m_Select) : prizeOf(1, 1))
            answer.m_awards.AddOneItem(player().gain(prize));

        run.stars += answer.m_getStar;
        ++run.stage;
        // The records must be updated before ownRank() is asked below, because the ranking reads
        // today's best from them.
        m_best.today = std::max(m_best.today, run.stars);
        m_best.ever = std::max(m_best.ever, run.stars);
        // A defeat or the last stage drops the run, and that is what costs the try.
        m_run = answer.m_combatRet ? std::optional(run) : std::nullopt;
        if (!m_run) useTry();
        answer.m_curStar = run.stars;
        answer.m_currRank = std::max(ownRank(false), 0);
        return answer;
    }

    void useTry() {
        --m_tries;
        // Each try used has a timer of its own, so tries come back one by one, two minutes after
        // each was spent. The push tells the client, which hasn't asked.
        server().later(kTryReturnsMs, [this] {
            ++m_tries;
            push(info({}));
        });
    }

    std::vector<qk::CBloodyRankItem> ranking(int section, bool yesterday) const {
        std::vector<qk::CBloodyRankItem> rows;
        const auto enter = [&](uint64_t uid, const std::string& name, int level, int stars) {
            // Players without stars are left out altogether, which is how the player can be
            // unranked.
            if (sectionOf(level) != section || stars == 0) return;
            rows.push_back({.m_Uid = uid,
                            .m_Nick = name,
                            .m_Level = level,
                            .m_Star = stars,
                            .m_Step = stars / kHardest});
        };
        // The player is entered before the rivals, and the stable sort keeps that order, so the
        // player wins every tie.
        enter(player().uid, player().name, player().level, yesterday ? m_best.yesterday : m_best.today);
        // A rival's stars are made up from the level, so they stay the same from call to call.
        // Level 25 gives 3 * (5 + 1) = 18 today and 3 * (8 + 1) = 27 yesterday.
        for (const Rival& rival : feature<Rivals>().all())
            enter(rival.uid, rival.name, rival.level,
                  kHardest * ((rival.level + 3 * yesterday) % kStages + 1));
        std::ranges::stable_sort(rows, std::greater(), &qk::CBloodyRankItem::m_Star);
        for (int rank = 0; qk::CBloodyRankItem & row : rows) {
            row.m_Rank = ++rank;
            // Integer division gives 300, 150, 100 and 75 gold for the first four ranks.
            row.m_Gold = kGoldForFirst / rank;
        }
        return rows;
    }

    int ownRank(bool yesterday) const {
        for (const qk::CBloodyRankItem& row : ranking(sectionOf(player().level), yesterday))
            if (row.m_Uid == player().uid) return row.m_Rank;
        return kUnranked;
    }

    qk::CAnsGetBloodyRankList rankList(const qk::CReqGetBloodyRankList& request) const {
        // Both of the player's ranks refer to the player's own section, even when another one is
        // listed. Unranked is sent as -1 for today but as 0 for yesterday.
        qk::CAnsGetBloodyRankList answer{.m_Rank = ownRank(false),
                                         .m_YesdayRank = std::max(ownRank(true), 0)};
        for (const qk::CBloodyRankItem& row : ranking(request.m_Section, request.m_ListType == 1))
            answer.m_List.AddOneItem(row);
        return answer;
    }

    int m_tries = kTries;
    std::optional<Run> m_run;
    Best m_best;
};

const Enrol<Trial> kTrial;

}  // namespace
}  // namespace sandbox
