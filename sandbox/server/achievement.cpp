// Achievements, which follow from the player as it is now, and the title.

#include "netpackets/messages/achievement.h"

#include <algorithm>
#include <set>

#include "sandbox/server/kit/feature.h"
#include "sandbox/server/rivals.h"

namespace sandbox {
namespace {

// The rows of this table define the achievements: `condition` holds a kind and a target, and
// `reward` the silver that a claim pays.
constexpr const char* kTable = "config/etc/achivement.csv";
constexpr int kDone = 100;
constexpr int kTopLevel = 100;
// The first number of a row's `condition`; it picks the player's value that the second number is
// measured against.
enum Condition { kLevel = 1, kCards = 2, kSilver = 3, kChapter = 4, kVip = 5 };

class Achievements : public Feature {
public:
    explicit Achievements(GameServer& owner) : Feature(owner) {
        handle(&Achievements::list, &Achievements::claim, &Achievements::wear);
        keep("achievements.claimed", m_claimed);
        keep("achievements.title", m_title);
    }

private:
    int64_t reached(int condition) const {
        switch (condition) {
        case kLevel: return player().level;
        case kCards: return std::ssize(player().cards);
        case kSilver: return player().silver;
        case kChapter: return player().story.chapter;
        case kVip: return player().vip;
        default: return 0;
        }
    }

    // Gives 0 to 100. The result is recomputed from the player at each call, but a claimed
    // achievement stays at 100 even if the value behind it, such as silver, falls again.
    int progress(const Row& achievement) const {
        const std::vector<int> condition = achievement.numbers("condition");
        // The product is 64-bit, since reached() is, and a target below 1 counts as 1, which
        // avoids dividing by zero. Level 30 against a target of 40 gives 100 * 30 / 40 = 75. The
        // division rounds down, so 100 appears only once the target is met.
        const int64_t percent = kDone * reached(entryAt(condition, 0)) / std::max(entryAt(condition, 1), 1);
        return m_claimed.contains(achievement.id()) ? kDone
                                                    : static_cast<int>(std::min<int64_t>(percent, kDone));
    }

    qk::CAnsInAchievements list(const qk::CReqInAchievements&) const {
        qk::CAnsInAchievements answer{.m_Title = m_title};
        for (const Row& achievement : content().rows(kTable)) {
            answer.m_Achieve.AddOneItem({.m_AchievementID = achievement.id(),
                                         .m_Rate = progress(achievement),
                                         .m_Status = m_claimed.contains(achievement.id())});
        }
        // The rivals' numbers are made up from the length of the list: with 10 achievements the
        // first rival shows 10, the next 9, and so on.
        int done = answer.m_Achieve.size();
        for (const Rival& rival : feature<Rivals>().around(kTopLevel, answer.m_Heroes.capacity())) {
            answer.m_Heroes.AddOneItem(
                {.m_Uid = rival.uid, .m_Name = rival.name, .m_Title = done, .m_Num = done});
            --done;
        }
        return answer;
    }

    qk::CAnsGetAward claim(const qk::CReqGetAward& request) {
        const Row& achievement = content().row(kTable, request.m_AchievementID);
        // A claimed achievement also reports kDone, so a second claim passes this check and is
        // stopped by the next one.
        require(progress(achievement) == kDone, kNotYet);
        // The insertion tests and records in one step: it yields false for an id that is already
        // in the set.
        require(m_claimed.insert(achievement.id()).second, kAlreadyTaken);
        player().gain(award::silver(achievement.number("reward")));
        return {.m_AchievementID = achievement.id(), .m_Status = 1, .m_Coin = achievement.number("reward")};
    }

    // Wearing needs the achievement to be reached, not claimed. It is tested only at this moment;
    // the title stays on if the value drops later.
    qk::CAnsAdornTitle wear(const qk::CReqAdornTitle& request) {
        require(progress(content().row(kTable, request.m_AchievementID)) == kDone, kNotYet);
        m_title = request.m_AchievementID;
        return {.m_CurTitleID = m_title};
    }

    std::set<int> m_claimed;
    int m_title = 0;
};

const Enrol<Achievements> kAchievements;

}  // namespace
}  // namespace sandbox
