/*
 * Keeps the player's egg counts for a festival with two lists and turns complete sets in for
 * awards. Requests go out through the dispatcher, and each answer lands in a recv method that
 * updates the state and refreshes the egg window. An exchange changes no counts here; it only
 * raises mJustExchanged, which stands until the next request, list answer or scene entry.
 */
#include "gamemain/logic/activity/egg_logic.h"

#include <algorithm>

#include "gamemain/data/item_ids.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/egg.h"

namespace {

bool isChristmasEgg(int32_t itemId) {
    return itemId >= item::kFirstChristmasEgg && itemId <= item::kLastChristmasEgg;
}

}  // namespace

int EggActiveInfo::completeSets(EggList list) const {
    // The scarcest kind limits the sets: with eleven kinds at 3 and one at 1 the result is 1, and
    // a kind at 0 gives 0.
    return std::ranges::min(eggsOf(list), {}, &AwardItem::count).count;
}

GameLogic_ActiveEgg::GameLogic_ActiveEgg() {
    dispatcher().registerAnswerHandler(this, &GameLogic_ActiveEgg::recvEggExchangeAns,
                                       {.holds = holding::kAwards});
    // Both lists go out at once: the answer does not name its list, but its entries' items tell it.
    dispatcher().registerAnswerHandler(
        this, &GameLogic_ActiveEgg::recvGetEggListAns, {.refresh = true, .each = true},
        std::function([](const qk::CAnsEggGetCurHaveList& answer) -> int64_t {
            // An empty answer has no item to tell its list by, so it serves whichever request is
            // waiting.
            if (answer.m_curCond.empty()) return Asked::kAnySubject;
            const auto first = static_cast<int32_t>(answer.m_curCond[0].m_Award.m_ItemID);
            return isChristmasEgg(first) ? EGG_LIST_CHRISTMAS : EGG_LIST_NEW_YEAR;
        }));
}

bool GameLogic_ActiveEgg::sendGetEggListReq(int16_t list, bool playerWaits) {
    mJustExchanged = false;
    return dispatcher().sendMsg(qk::CReqEggGetCurHaveList{.m_ListType = list},
                                {.subject = list, .waitedFor = playerWaits});
}

// The answer does not name its list: each entry's item tells where it belongs.
void GameLogic_ActiveEgg::recvGetEggListAns(const qk::CAnsEggGetCurHaveList& answer) {
    mEggInfo.begin = answer.m_Begin;
    mEggInfo.end = answer.m_End;
    mJustExchanged = false;
    // An entry's index in the answer is also its slot: five entries of one list write slots 0 to
    // 4, and the other seven keep what they had.
    for (int slot = 0; slot < answer.m_curCond.size(); ++slot) {
        const qk::CAwardWithCurCount& entry = answer.m_curCond[slot];
        const auto id = static_cast<int32_t>(entry.m_Award.m_ItemID);
        (isChristmasEgg(id) ? mEggInfo.christmasEggs : mEggInfo.newYearEggs)[slot] = {id, entry.m_CurCount};
    }
    windows().updateWindow(PWN_ACTIVE_EGG);
}

bool GameLogic_ActiveEgg::sendGetExchangeReq(int16_t list, int32_t count) {
    mJustExchanged = false;
    return dispatcher().sendMsg(qk::CReqEggExchange{.m_ListType = list, .m_Count = count});
}

void GameLogic_ActiveEgg::recvEggExchangeAns(const qk::CAnsEggExchange& answer) {
    if (answer.m_Awards.empty()) return;
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    // Set before the window is told, so that a refresh which reads getUpgrate finds the counts
    // marked stale.
    mJustExchanged = true;
    windows().updateWindow(PWN_ACTIVE_EGG);
}

void GameLogic_ActiveEgg::onEnterGameScene() {
    mJustExchanged = false;
    mEggInfo = {};
}
