#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsAdornTitle;
struct CAnsGetAward;
struct CAnsInAchievements;
}  // namespace qk

/// One player of the top list.
struct AchiveTopN {
    uint64_t uid = 0;
    std::string name;
    int title = 0;  ///< An achievement's id; 0 or less for none.
    int kind = 0;
    int number = 0;
};

/// How far the player is with one achievement.
struct AchiveDate {
    enum RewardState : int { kNotTaken = 0, kTaken = 1 };

    bool isDone() const { return percent >= 100; }
    bool operator==(const AchiveDate&) const = default;

    int id = 0;
    int percent = 0;
    int rewardState = kNotTaken;
};

/// Achievements, their rewards, and the one that the player wears as a title.
class GameLogic_Achive : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_ACHIVE;

    GameLogic_Achive();
    void onEnterGameScene() override;

    /// Asks for both lists and the title.
    void sendAchiveTopListReq();
    /// For the screen as it opens: asks for the lists at once unless they came since the login.
    void askTopListUnlessKnown();
    void sendAchiveRewardReq(int achievementId);
    void sendAdormTitleReq(int achievementId);

    // Both lookups give null for an index out of range.
    unsigned getTopListCount() const { return static_cast<unsigned>(m_topList.size()); }
    const AchiveTopN* getTopListUnit(unsigned index) const;
    unsigned getAchiveListCount() const { return static_cast<unsigned>(m_achievements.size()); }
    const AchiveDate* getAchiveListUnit(unsigned index) const;

    int getAdorTitleID() const { return m_AdorTitleID; }
    /// The wall-clock time at which the achievements last changed; 0 before.
    int64_t getAchiveListUpdateTime() const { return m_updateTime; }

private:
    void recvAchiveTopListAns(const qk::CAnsInAchievements& answer);
    void recvAchiveRewardAns(const qk::CAnsGetAward& answer);
    void recvAdormTitleAns(const qk::CAnsAdornTitle& answer);

    std::vector<AchiveTopN> m_topList;
    std::vector<AchiveDate> m_achievements;
    int m_AdorTitleID = 0;
    int64_t m_updateTime = 0;
    bool m_listsKnown = false;  ///< the lists came since the login
};
