/*
 * Sends the player's requests to compose, collect, rob and upgrade books, and turns the server's
 * answers into the lists and windows he sees. The constructor ties each answer type to its
 * handler. Composing and collecting do not edit the compose list themselves: their answers ask for
 * it anew, and that answer replaces it whole. Robbing keeps one fragment's target list together
 * with its page number and a throttle, which the request and its answer move on in turn. Entering
 * the game scene clears all of this state, so nothing of an earlier role is shown.
 */
#include "gamemain/logic/book/book_logic.h"

#include <algorithm>
#include <functional>

#include "engine/platform/clock.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/book/book_exp.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/hero/growth_results.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/book.h"

namespace {

// A list shorter than this is taken for the last page.
constexpr size_t kTargetsPerPage = 10;
// After this page the next request starts over at page 1, even if the page was full.
constexpr int kLastPage = 4;
constexpr int kFragmentWon = 1;
constexpr int kWorn = 1;

// The nickname is copied into a string of its own, so the target stays valid once the answer is
// gone.
BookRobTarget toTarget(const qk::CRobItem& entry) {
    return {.uid = entry.m_Uid,
            .nick = std::string(entry.m_Nick.view()),
            .vipLevel = entry.m_VipLevel,
            .level = entry.m_Level,
            .picKind = entry.m_Short1,
            .sword = entry.m_Sword,
            .grade = entry.m_Short2,
            .winExp = entry.m_GetExp,
            .winSilver = entry.m_SuccGetSilver,
            .lossExp = entry.m_FailGetExp,
            .lossSilver = entry.m_FailGetSilver};
}

}  // namespace

GameLogic_Book::GameLogic_Book() {
    using Self = GameLogic_Book;
    PacketDispatcher& net = dispatcher();
    using namespace holding;
    // A rob list names its fragment: one that comes late for another fragment is not shown.
    // The answer's fragment is not read, as a server may leave it 0: a list for another fragment waits for
    // the answer before it.
    net.registerAnswerHandler(this, &Self::recvRefreshRobTargetListAns);
    // Robbing names every holding, composing the books and items, and collecting the books and the
    // money, as skipping the wait is paid for.
    net.registerAnswerHandler(this, &Self::recvRobFragAns, {.holds = kAll});
    net.registerAnswerHandler(this, &Self::recvComposeBookAns, {.holds = kBooks | kItems});
    net.registerAnswerHandler(this, &Self::recvOnComposeListAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvGetComposeCompleteBookAns, {.holds = kBooks | kMoney});
    // The book upgraded may be worn, where the formation's equipment lies.
    net.registerAnswerHandler(this, &Self::recvUpgradeBookAns, {.holds = kBooks | kEquipment | kMoney});
    logInfo("GameLogic_Book init..ok");
}

// Composing

void GameLogic_Book::sendOnComposeListReq() const {
    dispatcher().sendMsg(qk::CReqGetComposeList());
}

// Turns each remaining time into a moment on the wall clock, so that nothing has to count it down.
// An entry with 90 seconds left that arrives at 1000 completes at 1090.
void GameLogic_Book::recvOnComposeListAns(const qk::CAnsGetComposeList& answer) {
    logInfo("on compose count : %d ", answer.m_List.size());
    m_composeList.clear();
    for (const qk::CComposeItem& entry : answer.m_List) {
        // The marker is tested before the clamp, because 0 in `completeTime` means idle. Any other
        // negative remainder counts as no time left, so the book is finished now.
        const bool idle = entry.m_LastTime == qk::CComposeItem::kIdle;
        m_composeList.push_back(
            {entry.m_SecretID, idle ? 0 : saturate(engine::wallTime() + std::max(entry.m_LastTime, 0))});
    }
    // The stable form keeps the server's order within the idle books and within the others.
    std::stable_partition(m_composeList.begin(), m_composeList.end(),
                          std::mem_fn(&BookOnComposeItem::isIdle));
    m_composeListTick = engine::tickCount();
    windows().updateWindow(PWN_BOOK_COMPOSE);
}

void GameLogic_Book::sendComposeBookReq(int bookId) const {
    dispatcher().sendMsg(qk::CReqCompose{.m_SecretID = bookId});
}

// A price of 0 is valid and is stored; only a negative one is ignored. The list is asked for in
// both cases.
void GameLogic_Book::recvComposeBookAns(const qk::CAnsCompose& answer) {
    if (answer.m_PremCost >= 0) {
        // Kept for the role, as the next run would learn it only when the next book is composed.
        nativeData().setBookSkipPrice(serverTable().getCurrServerId(), hero().getUID(), answer.m_PremCost);
    } else {
        logWarn("recvComposeBookAns: a price of %d per minute is ignored", answer.m_PremCost);
    }
    // The new book's completion time comes only with the compose list.
    sendOnComposeListReq();
}

// Reads under the same server and role ids that `recvComposeBookAns` writes under, so the two must
// change together.
std::optional<int> GameLogic_Book::getCfgComposeSkipTime() const {
    return nativeData().getBookSkipPrice(serverTable().getCurrServerId(), hero().getUID());
}

void GameLogic_Book::sendGetComposeCompleteBookReq(bool immediately) const {
    dispatcher().sendMsg(qk::CReqGetSecret{.m_Immediately = immediately});
}

// The collected book keeps its old entry in `m_composeList` until the list requested here arrives.
void GameLogic_Book::recvGetComposeCompleteBookAns(const qk::CAnsGetSecret& answer) {
    windows().openWindow(PWN_BOOK_GET_RESULT, answer.m_SecretID);
    sendOnComposeListReq();
}

// As the index is unsigned, a negative number passed in becomes a huge one and gives null. The
// pointer holds only until the next list answer or scene entry changes the list.
const BookOnComposeItem* GameLogic_Book::getOnComposeBookByIdx(unsigned index) const {
    return index < m_composeList.size() ? &m_composeList[index] : nullptr;
}

int GameLogic_Book::findOnComposeBookCompleteTime(int bookId) const {
    const auto entry = std::ranges::find(m_composeList, bookId, &BookOnComposeItem::bookId);
    return entry == m_composeList.end() ? 0 : entry->completeTime;
}

// Robbing

void GameLogic_Book::checkRefreshrobTargetFirstTime(int materialId) {
    // Another fragment drops the old targets at once and skips the throttle, so that they are not
    // shown under the new fragment. The throttle matters only when the same fragment is opened
    // again.
    if (materialId != m_robMaterialId)
        m_robTargets.clear();
    else if (!m_robListGuard.pass())
        return;
    // The request asks for the page after `m_robPage`, so 0 here makes it ask for page 1.
    m_robPage = 0;
    sendRefreshRobTargetListReq(materialId);
}

// The page and the fragment move on only if the message was accepted; otherwise a retry asks for
// the same page. With `m_robPage` at 2 it asks for page 3 and then keeps 3.
void GameLogic_Book::sendRefreshRobTargetListReq(int materialId, bool isWaitedFor) {
    if (!dispatcher().sendMsg(qk::CReqGetRobList{.m_MateriaID = materialId, .m_Page = m_robPage + 1},
                              {.subject = materialId, .waitedFor = isWaitedFor}))
        return;
    ++m_robPage;
    m_robMaterialId = materialId;
    m_robListGuard.restart();
    logInfo(".. req book rob target list. materail : %d page : %d", materialId, m_robPage);
}

void GameLogic_Book::recvRefreshRobTargetListAns(const qk::CAnsGetRobList& answer) {
    // The subject is the fragment that the request was sent with. If the player has moved on to
    // another fragment since, the targets and the page stay untouched.
    if (dispatcher().answered().subject != m_robMaterialId) return;
    m_robTargets.clear();
    for (const qk::CRobItem& entry : answer.m_List) m_robTargets.push_back(toTarget(entry));
    logInfo("recvRefreshRobTargetListAns size : %d", m_robTargets.size());
    // With 10 targets on page 2 the page stays 2 and the next request asks for page 3. With 7
    // targets, or none, it becomes 0 and the next request asks for page 1.
    if (m_robTargets.size() < kTargetsPerPage || m_robPage >= kLastPage) m_robPage = 0;
    // The list's age counts from its arrival, not just from the request.
    m_robListGuard.restart();
    windows().updateWindow(PWN_BOOK_ROB);
}

void GameLogic_Book::sendRobFragReq(uint64_t uid, int materialId) const {
    // A truce that still runs is ended, and its new end time asked for, before the rob request
    // goes out.
    if (secondsUntil(hero().getPeaceEndTime()) > 0) {
        logic<GameLogic_Hero>().sendClearPeaceTimeReq();
        logic<GameLogic_Hero>().sendPeaceTimeReq();
    }
    dispatcher().sendMsg(qk::CReqRobMateria{.m_Uid = uid, .m_MateriaID = materialId});
}

void GameLogic_Book::recvRobFragAns(const qk::CAnsRobMateria& answer) {
    // The cost becomes a negative gain: 300 silver spent is shown as -300. It is widened first,
    // because the smallest 32-bit number has no positive counterpart.
    const int money = saturate(-int64_t{answer.m_CostSilver});
    if (money != 0) logInfo("recvRobFragAns rob dedu money: %d", money);
    auto& combat = logic<GameLogic_Combat>();
    // The fragment's outcome is handed over under the same combat id before the playback starts,
    // so that it is already there when the fight is shown.
    combat.setCombatAssignBookFrag(answer.m_CombatID, answer.m_Uid, answer.m_MateriaID,
                                   answer.m_Ret == kFragmentWon);
    combat.playCombat(answer.m_CombatID, COMBAT_TYPE_BOOK_ROB,
                      {.money = money, .items = MiscUtils::toAwardList(answer.m_Awards)});
}

// Upgrading

void GameLogic_Book::sendUpgradeBookReq(int unifiedIndex, std::span<const int> materials) const {
    // The unified index is split, as the request carries a flag for worn equipment and a position
    // within that field.
    const ItemPlace place = Hero::convert2ItemTypeIndex(unifiedIndex);
    qk::CReqUpSecret request{.m_PosType = place.field == HERO_FIELD_COMBAT_EQUIP,
                             .m_Pos = static_cast<uint16_t>(place.position)};
    for (const int position : materials) {
        request.m_Src.AddOneItem(static_cast<uint16_t>(position));
        logInfo("upgrade book push material : %d", position);
    }
    logInfo("upgrade book : %d  postype : %d material count : %d", request.m_Pos, request.m_PosType,
            materials.size());
    dispatcher().sendMsg(request);
    // Records the book as it is before the answer comes, for the result to be compared with. An
    // empty place records nothing.
    if (const ItemObject* book = hero().getItemByUnifiedIdx(unifiedIndex))
        logic<GameLogic_Hero>().setIntensifyPreData(*book);
}

void GameLogic_Book::recvUpgradeBookAns(const qk::CAnsUpSecret& answer) {
    // Without gained experience, or once the player has closed the upgrade window, no result is
    // opened.
    if (answer.m_Exp == 0 || !windows().isOpenWindow(PWN_BOOK_UPGRADE)) return;
    // The server counts grid places from 1 and the client from 0, so grid 5 is position 4.
    const ItemPlace place{answer.m_FieldType == kWorn ? HERO_FIELD_COMBAT_EQUIP : HERO_FIELD_BOOK,
                          saturate(int64_t{answer.m_Dest.m_GridID} - 1)};
    logInfo("upgrade book field : %d pos : %d  exp:%d", place.field, place.position, answer.m_Exp);
    // The window is opened again with the book's unified index, the reverse of the split made in
    // `sendUpgradeBookReq`.
    windows().openWindow(PWN_BOOK_UPGRADE, Hero::convert2ItemUnifiedIndex(place.field, place.position));
    if (const ItemObject* book = hero().getItem(place.field, place.position))
        windows().openWindowWith<PWN_INTENSIFY_RESULT>(StoredItem{place, book->itemId},
                                                       INTENSIFY_RESULT_BOOK_UPGRADE);
}

// A book of 4 stars at level 3 needs 3 * (4 * 60 - 150) = 270.
int GameLogic_Book::calcBookUpgradeNeedExp(const ItemObject& book) {
    return bookNeedExp(itemTable().getItemStar(book.itemId), book.getEquipAttrEx().level);
}

// Sums the steps below the current level. For 4 stars at level 3 these are 90 + 180 = 270, and at
// level 1 the sum is 0.
int GameLogic_Book::calcBookUpgradeCurrLevTotalExp(const ItemObject& book) {
    return bookTotalExp(itemTable().getItemStar(book.itemId), book.getEquipAttrEx().level);
}

// With the fragment back at 0, a late answer for a real fragment no longer matches and is dropped.
// The skip price needs no reset, as it is stored per server and role.
void GameLogic_Book::onEnterGameScene() {
    m_composeList.clear();
    m_composeListTick = 0;
    m_robTargets.clear();
    m_robMaterialId = 0;
    m_robPage = 0;
    m_robListGuard.reset();
}
