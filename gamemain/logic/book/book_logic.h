#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gamemain/logic/game_logic.h"
#include "gamemain/ui/timing.h"

class ItemObject;

namespace qk {
struct CAnsCompose;
struct CAnsGetComposeList;
struct CAnsGetRobList;
struct CAnsGetSecret;
struct CAnsRobMateria;
struct CAnsUpSecret;
}  // namespace qk

/// A book that the player may compose.
struct BookOnComposeItem {
    bool isIdle() const { return completeTime == 0; }
    bool isFinished() const { return !isIdle() && secondsUntil(completeTime) == 0; }
    bool operator==(const BookOnComposeItem&) const = default;

    int32_t bookId = 0;
    int32_t completeTime = 0;  ///< Seconds since the epoch; 0 while it is not being composed.
};

/// A player who holds the wanted fragment.
struct BookRobTarget {
    uint64_t uid = 0;
    std::string nick;
    int32_t vipLevel = 0;
    int32_t level = 0;
    int32_t picKind = 0;
    int32_t sword = 0;
    int32_t grade = 0;  ///< Picks a verdict's text and colour.
    int32_t winExp = 0;
    int32_t winSilver = 0;
    int32_t lossExp = 0;
    int32_t lossSilver = 0;
};

/// Secret books: composing them from fragments, robbing fragments, and feeding books to a book.
class GameLogic_Book : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_BOOK;
    /// A list that is no older is not asked for again when its screen opens.
    static constexpr uint32_t kListFreshMs = 1000;

    GameLogic_Book();
    void onEnterGameScene() override;

    // Composing

    void sendOnComposeListReq() const;
    void sendComposeBookReq(int bookId) const;
    /// Names no book: the server knows which. `immediately` pays for the time that is left.
    void sendGetComposeCompleteBookReq(bool immediately) const;

    /// The idle books come first.
    const std::vector<BookOnComposeItem>& composeList() const { return m_composeList; }
    int getOnComposeBookCount() const { return static_cast<int>(m_composeList.size()); }
    /// Null beyond the list.
    const BookOnComposeItem* getOnComposeBookByIdx(unsigned index) const;
    /// 0 for a book that is idle or not listed.
    int findOnComposeBookCompleteTime(int bookId) const;
    /// The tick at which the list arrived.
    uint32_t getLastOnComposeListTime() const { return m_composeListTick; }
    /// The gold that skipping costs for each minute begun, as the server last told this role, in this run or
    /// an earlier one; none until it has.
    std::optional<int> getCfgComposeSkipTime() const;

    // Robbing

    /// Asks for the next page of targets; `isWaitedFor` where the player's tap shows nothing before it comes.
    void sendRefreshRobTargetListReq(int materialId, bool isWaitedFor = false);
    /// Asks for the first page, unless this fragment's list is fresh.
    void checkRefreshrobTargetFirstTime(int materialId);
    /// Ends the player's own truce.
    void sendRobFragReq(uint64_t uid, int materialId) const;
    const std::vector<BookRobTarget>& robTargets() const { return m_robTargets; }

    // Upgrading

    /// `materials` are positions in the book field, of which the first 20 are sent.
    void sendUpgradeBookReq(int unifiedIndex, std::span<const int> materials) const;
    /// The experience from the book's level to the next.
    static int calcBookUpgradeNeedExp(const ItemObject& book);
    /// The experience, counted from zero, at which the book reached its level.
    static int calcBookUpgradeCurrLevTotalExp(const ItemObject& book);

private:
    void recvOnComposeListAns(const qk::CAnsGetComposeList& answer);
    void recvComposeBookAns(const qk::CAnsCompose& answer);
    void recvGetComposeCompleteBookAns(const qk::CAnsGetSecret& answer);
    void recvRefreshRobTargetListAns(const qk::CAnsGetRobList& answer);
    void recvRobFragAns(const qk::CAnsRobMateria& answer);
    void recvUpgradeBookAns(const qk::CAnsUpSecret& answer);

    std::vector<BookOnComposeItem> m_composeList;
    uint32_t m_composeListTick = 0;

    std::vector<BookRobTarget> m_robTargets;
    int m_robMaterialId = 0;
    /// The page last asked for; 0 when the next is the first.
    int m_robPage = 0;
    Throttle m_robListGuard{kListFreshMs};
};
