/*
 * Keeps the achievement top list, the player's own achievements and the title worn, all as the
 * server last sent them. The send methods only queue requests with the dispatcher; the state
 * changes when the matching answer reaches a recv method, which then refreshes the window if there
 * is something new. A claimed reward leads back to a request for the lists, so that answer is the
 * one path by which both lists are filled.
 */
#include "gamemain/logic/achievement/achive_logic.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/achievement.h"

namespace {

std::vector<AchiveTopN> toTopList(std::span<const qk::CAchieveHeroInfo> players) {
    std::vector<AchiveTopN> list;
    for (const qk::CAchieveHeroInfo& player : players) {
        logInfo("m_uid =  %d , m_name = %s,  m_title = %d m_type = %d ,m_num = %d", player.m_Uid,
                player.m_Name.Get(), player.m_Title, player.m_Type, player.m_Num);
        list.push_back({player.m_Uid, player.m_Name.Get(), player.m_Title, player.m_Type, player.m_Num});
    }
    return list;
}

std::vector<AchiveDate> toAchievements(std::span<const qk::CAchievementsInfo> entries) {
    std::vector<AchiveDate> list;
    for (const qk::CAchievementsInfo& entry : entries) {
        logInfo("id = %d, AchivePercent = %d , RewardState = %d ", entry.m_AchievementID, entry.m_Rate,
                entry.m_Status);
        list.push_back({entry.m_AchievementID, entry.m_Rate, entry.m_Status});
    }
    return list;
}

// A player whose name alone differs counts as unchanged, so the stored list keeps the name it had.
bool sameButForName(const AchiveTopN& a, const AchiveTopN& b) {
    return a.uid == b.uid && a.title == b.title && a.kind == b.kind && a.number == b.number;
}

}  // namespace

GameLogic_Achive::GameLogic_Achive() {
    dispatcher().registerAnswerHandler(this, &GameLogic_Achive::recvAchiveTopListAns, {.refresh = true});
    dispatcher().registerAnswerHandler(this, &GameLogic_Achive::recvAchiveRewardAns,
                                       {.holds = holding::kAwards});
    dispatcher().registerAnswerHandler(this, &GameLogic_Achive::recvAdormTitleAns);
}

void GameLogic_Achive::sendAchiveTopListReq() {
    dispatcher().sendMsg(qk::CReqInAchievements{});
}

void GameLogic_Achive::askTopListUnlessKnown() {
    // The flag is set by the answer, not by the request, so a call made while the answer is still
    // on its way sends another request.
    if (!m_listsKnown) dispatcher().sendMsg(qk::CReqInAchievements{}, {.atOnce = true});
}

void GameLogic_Achive::recvAchiveTopListAns(const qk::CAnsInAchievements& answer) {
    std::vector<AchiveTopN> topList = toTopList(answer.m_Heroes);
    std::vector<AchiveDate> achievements = toAchievements(answer.m_Achieve);
    m_AdorTitleID = answer.m_Title;
    m_listsKnown = true;
    logInfo("open the achivement... recve m_AdorTitleId = %d", m_AdorTitleID);

    // Length and order count too: the same players in another order are a change. Both comparisons
    // have to come before the moves below, which empty the new lists.
    const bool topListChanged = !std::ranges::equal(topList, m_topList, sameButForName);
    const bool achievementsChanged = achievements != m_achievements;
    if (topListChanged) m_topList = std::move(topList);
    if (achievementsChanged) {
        m_achievements = std::move(achievements);
        // A change of the top list alone leaves this time as it is.
        m_updateTime = engine::wallTime();
    }
    if (topListChanged || achievementsChanged)
        windows().updateWindow(PWN_ACHIVEMENT);
    else
        logInfo("recvAchiveTopListAns no modify");
}

const AchiveTopN* GameLogic_Achive::getTopListUnit(unsigned index) const {
    // The pointer leads into the vector, so it must not be kept past the next list answer or scene
    // entry. A negative index turns into a huge unsigned one and gives null.
    return index < m_topList.size() ? &m_topList[index] : nullptr;
}

const AchiveDate* GameLogic_Achive::getAchiveListUnit(unsigned index) const {
    return index < m_achievements.size() ? &m_achievements[index] : nullptr;
}

void GameLogic_Achive::sendAchiveRewardReq(int achievementId) {
    dispatcher().sendMsg(qk::CReqGetAward{.m_AchievementID = achievementId});
}

void GameLogic_Achive::recvAchiveRewardAns(const qk::CAnsGetAward& answer) {
    // Only the coins are read from this answer; the new reward state comes with the fresh lists.
    sendAchiveTopListReq();
    ShowTip(TIP_MONEY, answer.m_Coin);
}

void GameLogic_Achive::sendAdormTitleReq(int achievementId) {
    logInfo("sendAdormTitleReq choiceTitleId = %d", achievementId);
    dispatcher().sendMsg(qk::CReqAdornTitle{.m_AchievementID = achievementId});
}

void GameLogic_Achive::recvAdormTitleAns(const qk::CAnsAdornTitle& answer) {
    // The title changes here and not on sending, so the old one stays until the server has
    // answered.
    m_AdorTitleID = answer.m_CurTitleID;
    logInfo("recvAdormTitleAns m_AdorTitleID = %d", m_AdorTitleID);
    windows().updateWindow(PWN_ACHIVEMENT);
}

void GameLogic_Achive::onEnterGameScene() {
    m_topList.clear();
    m_achievements.clear();
    m_AdorTitleID = 0;
    m_updateTime = 0;
    // Without this reset the achievement screen would open after a new login without asking for
    // the lists, which were just cleared.
    m_listsKnown = false;
}
