#include "gamemain/logic/activity/all_active_logic.h"

#include <algorithm>
#include <array>

#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/data/saturate.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/window_groups.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity_bar.h"
#include "netpackets/messages/activity_games.h"

namespace {

constexpr size_t kLongestName = 31;

/// What a list request is for: a rebuild, or only the counts of the activities shown.
constexpr int kRebuild = 1;
constexpr int kCountRefresh = 2;

bool ActivePosCmpAsc(const sActiveInfo& a, const sActiveInfo& b) {
    return a.position < b.position;
}

bool ActiveNumCmpDesc(const sActiveInfo& a, const sActiveInfo& b) {
    return (a.count > 0) == (b.count > 0) ? ActivePosCmpAsc(a, b) : a.count > 0;
}

/// The first entry whose `key` has that value, or null.
template <class List, class Key>
auto* findBy(List& list, Key key, int value) {
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? nullptr : &*found;
}

int countOf(const sActiveInfo* active) {
    return active ? active->count : 0;
}

/// What entering the game opens, which a login's first list may find open since it was asked.
constexpr std::array kHomeScreens{PWN_HOME_PAGE, PWN_MAIN_TOP_BAR, PWN_HERO_BAR,       PWN_ACTIVE_BAR,
                                  PWN_MAIN_BBS,  PWN_MAIN_BOTTOM,  PWN_DRAG_CHAT_LAYER};

/// The screens open that are places of the game: not tips, boxes or overlays.
std::vector<WindowId> openPlaces() {
    std::vector<WindowId> places = windows().openWindowIds();
    std::erase_if(places, [](WindowId id) { return windows().getWindow(id)->belongsEverywhere(); });
    return places;
}

bool setCount(sActiveInfo* active, int count) {
    if (active) active->count = std::max(count, 0);
    return active != nullptr;
}

}  // namespace

GameLogic_AllActive::GameLogic_AllActive() {
    using Self = GameLogic_AllActive;
    PacketDispatcher& net = dispatcher();
    // A rebuild and a count refresh may cross: each answer serves the purpose of its own request.
    net.registerAnswerHandler(this, &Self::recvAllActivesAns, {.refresh = true, .each = true});
    net.registerAnswerHandler(this, &Self::recvExchangeActivesAns, {.refresh = true, .each = true});
    net.registerAnswerHandler(this, &Self::recvExchangeAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::recvFirstRechargeInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetFirstRechargeAwardAns, {.holds = holding::kAwards});
    net.registerPacketHandler(this, &Self::handleFirstRechargeSuccAns);
    // Asked at each opening until it comes, also while a lost one stands: any answer is the standing.
    net.registerAnswerHandler(this, &Self::recvAthleticsSortInfoAns, {.refresh = true, .each = true});
    net.registerAnswerHandler(this, &Self::recvAthleticsAwardAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::recvAthleticsSortAwardInfo, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetShootActiveInfo, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetShootMainInfo, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvShootRep, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::recvGetTurnCardsInfo, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvTurnCardsAwardRep, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::recvTurnCardsRep, {.holds = holding::kAwards});
    net.registerErrorMsgHandler(qk::kMsgSevenDaysGetAward, this, &Self::recvTurnCardsErr);
    net.registerAnswerHandler(this, &Self::recvGetKickbackInfo, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetKickback, {.holds = holding::kAwards});
    net.registerErrorMsgHandler(qk::kMsgMommonGetAward, this, &Self::recvGetKickbackErr);
    net.registerErrorMsgHandler(qk::kMsgShoot, this, &Self::recvShootErr);
    logInfo("GameLogic_AllActive init..ok");
}

sItemData GameLogic_AllActive::getItemIdAndCountByCAwards(const qk::CAward& award) {
    qk::CAward one = award;
    one.m_ItemCount = 1;
    return {MiscUtils::toAwardItem(one).itemId, static_cast<int32_t>(award.m_ItemCount)};
}

void GameLogic_AllActive::sendAllActivesReq(bool rebuild, bool playerWaits) {
    // A list in flight brings the counts too, and the whole list: a rebuild wanted meanwhile is served by it.
    // Otherwise the dispatcher asks again once the list in flight has come, or beside it when it is late. One
    // that the player waits for is asked in any case, so that he sees it on its way.
    if (rebuild && !playerWaits &&
        dispatcher().repurposeRequest(qk::kMsgGetAllActive, kCountRefresh, kRebuild))
        return;
    m_placesWhenAsked = openPlaces();
    dispatcher().sendMsg(qk::CReqGetAllActive{},
                         {.purpose = rebuild ? kRebuild : kCountRefresh, .waitedFor = playerWaits});
    logInfo("----------------sendAllActivesReq()-------------------");
}

void GameLogic_AllActive::checkSendAllActiveReq() {
    if (m_refreshTime == 0 || engine::wallTime() < m_refreshTime) return;
    // Asked once for each refresh time: the rebuild sets the next one. An empty or lost answer
    // sets none, so the list waits for the bar to be opened or the game entered again, instead of
    // being asked each second.
    m_refreshTime = 0;
    sendAllActivesReq(true);
}

void GameLogic_AllActive::recvAllActivesAns(const qk::CAnsGetAllActive& answer) {
    logInfo("----------------recvAllActivesAns(size = %d,oldsize = %d)-------------------",
            answer.m_Actives.size(), m_actives.size());
    if (answer.m_Actives.empty()) return;
    const bool wasShown = getActiveById(m_selectActiveId) != nullptr;
    if (dispatcher().answered().purpose == kRebuild) {
        rebuildActives(answer);
        m_clearOldActives = true;
    } else {
        refreshActiveNums(answer);
    }
    windows().closeWindow(PWN_LOADING);
    if (!windows().isOpenWindow(PWN_ACTIVE_BAR)) return;
    // The selected activity's screen stays as the player left it, unless the list did not hold it before
    // (the first list of a login) or holds it no longer. It opens only where the list was asked for: a
    // player who has gone on from the home page meanwhile, which leaves the bar open below, is not called
    // back.
    const bool selectionKept = wasShown && getActiveById(m_selectActiveId) != nullptr;
    const bool hasGoneOn = std::ranges::any_of(openPlaces(), [this](WindowId id) {
        return std::ranges::find(m_placesWhenAsked, id) == m_placesWhenAsked.end() &&
               std::ranges::find(kHomeScreens, id) == kHomeScreens.end() &&
               std::ranges::find(window_groups::kActivities, id) == window_groups::kActivities.end();
    });
    windows().openWindow(PWN_ACTIVE_BAR,
                         selectionKept || hasGoneOn ? ACTIVE_BAR_LIST_ONLY : ACTIVE_BAR_KEEP_SELECTION);
}

void GameLogic_AllActive::rebuildActives(const qk::CAnsGetAllActive& answer) {
    const int64_t now = engine::wallTime();
    m_actives.clear();
    m_refreshTime = 0;
    for (const qk::CActiveHeaderItem& record : answer.m_Actives) {
        const int64_t due = now + record.m_NextFreshTime;
        m_actives.push_back({.id = record.m_ActiveID,
                             .type = record.m_Type,
                             .position = record.m_OrderID,
                             .name = std::string(engine::utf8::cutToBytes(record.m_Name, kLongestName)),
                             .count = std::max(record.m_Count, 0),
                             .nextRefreshTime = due});
        logInfo(
            "-----------recvAllActivesAns::title = %s,num = %d,rep->m_Actives[i].m_NextFreshTime = %d,"
            "pos = %d------------",
            m_actives.back().name, record.m_Count, record.m_NextFreshTime, record.m_OrderID);
        if (due > now && (m_refreshTime == 0 || due < m_refreshTime)) m_refreshTime = due;
    }
    m_activeNum = sumActiveNums();
    std::ranges::stable_sort(m_actives, ActivePosCmpAsc);
}

void GameLogic_AllActive::refreshActiveNums(const qk::CAnsGetAllActive& answer) {
    for (sActiveInfo& active : m_actives) {
        const auto* record = findBy(answer.m_Actives, &qk::CActiveHeaderItem::m_ActiveID, active.id);
        if (!record) continue;
        setCount(&active, record->m_Count);
        if (record->m_NextFreshTime <= 0) continue;
        active.nextRefreshTime = engine::wallTime() + record->m_NextFreshTime;
        m_refreshTime = std::min(m_refreshTime, active.nextRefreshTime);
    }
}

const sActiveInfo* GameLogic_AllActive::getActiveById(int id) const {
    return findBy(m_actives, &sActiveInfo::id, id);
}

int GameLogic_AllActive::getActiveNumById(int id) const {
    return countOf(getActiveById(id));
}

int GameLogic_AllActive::getActiveNumByPos(int position) const {
    return countOf(findBy(m_actives, &sActiveInfo::position, position));
}

bool GameLogic_AllActive::setActiveNumById(int id, int count) {
    return setCount(findBy(m_actives, &sActiveInfo::id, id), count);
}

bool GameLogic_AllActive::setActiveNumByPos(int position, int count) {
    return setCount(findBy(m_actives, &sActiveInfo::position, position), count);
}

void GameLogic_AllActive::showActiveNum(int id, int count) {
    setActiveNumById(id, count);
    windows().updateWindow(PWN_ACTIVE_BAR);
}

int GameLogic_AllActive::sumActiveNums() const {
    int64_t sum = 0;
    for (const sActiveInfo& active : m_actives) sum += active.count;
    return saturate(sum);
}

void GameLogic_AllActive::sortActivesByNum() {
    std::ranges::stable_sort(m_actives, ActiveNumCmpDesc);
}

void GameLogic_AllActive::printfActiveContent() const {
    for (const sActiveInfo& active : m_actives) {
        logInfo("----------printfActiveContent::title = %s,num = %d,pos = %d---------", active.name,
                active.count, active.position);
    }
}

void GameLogic_AllActive::onEnterGameScene() {
    m_actives.clear();
    m_activeNum = 0;
    m_refreshTime = 0;
    m_selectActiveId = 1;
    m_clearOldActives = true;
    m_exchange = {};
    m_rechargeStatus = FIRST_RECHARGE_NOT_YET;
    m_rechargeAwards.clear();
    m_athletics = {};
    m_athleticsKnown = false;
    m_athleticsAwards.clear();
    m_turn = {};
    m_shoot = {};
    m_kickback = {};
}
