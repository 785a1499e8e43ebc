/*
 * Runs the arena screen and its list of top players. Taps are checked against the module's state
 * first and end in a tip, a question box, a request or a fight; whatever has a price goes through
 * a box. `fill` rewrites the labels and rebuilds the opponents' rows, while the frame hook renews
 * only the countdowns, once a second. Rows of both lists are made from a template row that
 * `onLoad` detaches from the layout.
 */
#include "gamemain/windows/arena/arena_window.h"

#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kCloseTopList = 1001,
    kList = 1002,
    kCooldownPanel = 1004,
    kRank = 10001,
    kYesterdayRank = 10002,
    kAwardMoney = 10003,
    kAwardName = 10004,
    kAwardCount = 10005,
    kChallengesLeft = 10006,
    kBuyChallenges = 10007,
    kSkipRanks = 10008,
    kTopList = 10009,
    kAwardCountdown = 10010,
    kGetAward = 10011,
    kAwardTable = 10012,
    kMan = 10016,
    kWoman = 10017,
    kRow = 10020,
    kClearCooldown = 10040,
    kCooldown = 10041,
};

enum RowTag { kRowRank = 100200, kRowName = 100201, kRowLevel = 100202, kRowChallenge = 100204 };
enum TopRowTag {
    kSword = 100203,
    kRising = 100204,
    kFalling = 100205,
    kSteady = 100206,
    kOddGround = 100208,
    kEvenGround = 100209,
};

constexpr TextId kRankNumber{300};
constexpr TextId kAskBuy{312};
constexpr TextId kAskClearCooldown{313};
constexpr TextId kAskRevenge{317};
constexpr TextId kCoolingDown{318};
constexpr TextId kAskSkipRanks{320};
constexpr TextId kNoMoreToday{321};
constexpr TextId kNoChallengesLeft{322};

constexpr int kSecondsPerMinute = 60;

/// `RowList` puts the first item on top; the module's lists have theirs lowest.
template <class Entry>
std::vector<Entry> fromTheTop(const std::vector<Entry>& list) {
    // A reversed copy, so the module's own list keeps its order.
    return {list.rbegin(), list.rend()};
}

// Serves both lists, whose entries are of different types but share `rank`, `nickName` and
// `level`. The row tags must be the same in both layouts.
template <class Player>
void showPlayer(const NodeHandle& row, const Player& player) {
    row.label(kRowRank).setText(localized(kRankNumber, player.rank));
    row.label(kRowName).setText(player.nickName);
    row.label(kRowLevel).setText(formatText("Lv %d", player.level));
}

void fillTopRow(const NodeHandle& row, const ArenaRankListPlayer& player) {
    row.showOnly(player.rank % 2 != 0 ? kOddGround : kEvenGround, {kOddGround, kEvenGround});
    // A uid of 0 marks a place that nobody holds: the row keeps its ground and loses all the rest.
    if (player.uid == 0) {
        // The unary plus turns the enumerators into `int`; they come from two enums, and the list
        // needs a single type.
        for (const int tag : {+kRowRank, +kRowName, +kRowLevel, +kSword, +kRising, +kFalling, +kSteady})
            row.node(tag).hide();
        return;
    }
    showPlayer(row, player);
    row.label(kSword).setNumber(player.sword);
    // Only the sign of the mark counts: above 0 is rising, below 0 falling, and 0 steady.
    const int trend = player.mark > 0 ? kRising : player.mark < 0 ? kFalling : kSteady;
    row.showOnly(trend, {kRising, kFalling, kSteady});
}

}  // namespace

void GWArena_EventListener::btnChallengeCallback(uint64_t uid) {
    if (arena().isCoolingDown())
        ShowTip(kCoolingDown);
    else if (arena().mChallengeTimes == 0)
        ShowTip(kNoChallengesLeft);
    else
        logic<GameLogic_Combat>().runCombatVSTable(uid, GameLogic_Arena::keyOf(uid), COMBAT_TYPE_ARENA);
}

void GWArena_EventListener::btnAddChallcntCallback() {
    // The cooldown is tested first, so during it the player is told to wait even when no purchases
    // are left either.
    if (arena().isCoolingDown())
        ShowTip(kCoolingDown);
    else if (arena().mRemainBuyTimes == 0)
        ShowTip(kNoMoreToday);
    else
        MsgBox(MSGBOX_ARENA_BUY_CHALLENGE, localized(kAskBuy, arena().mBuyChallengeCost));
}

void GWArena_EventListener::btnSkipRankChallCallback() {
    if (arena().isCoolingDown()) return;
    if (arena().mSkipRankTimes == 0)
        ShowTip(kNoMoreToday);
    else
        MsgBox(MSGBOX_ARENA_SKIP_RANK, localized(kAskSkipRanks, arena().mSkipRankCost));
}

void GWArena_EventListener::btnClearCDCallback() {
    // Each minute begun is charged in full: 60 seconds give 119 / 60 = 1, and 61 seconds give 120
    // / 60 = 2. A cooldown that ran out in the meantime gives 0.
    const int64_t minutes =
        (secondsUntil(arena().mChallengeCDEnd) + kSecondsPerMinute - 1) / kSecondsPerMinute;
    // The product is formed in 64 bits, as `minutes` is an `int64_t`, and is limited by `saturate`
    // only afterwards.
    MsgBox(MSGBOX_ARENA_RESET_CD, localized(kAskClearCooldown, saturate(minutes * arena().mClearCDCost)));
}

void GWArena_EventListener::btnTopListCallback() {
    // Only sends the request; until the answer is in, the list shows the entries that the module
    // already has.
    arena().sendTopRankListReq();
    windows().openWindow(PWN_ARENA_TOP_LIST);
}

void GWArena_EventListener::btnGetAwardCallback() {
    arena().sendRankAwardReq();
}

void GWArena_EventListener::btnAwardTableCallback() {
    windows().openWindow(PWN_ARENA_RANK_AWARD);
}

void GWArena_EventListener::btnRevengeCallback(int index) {
    const std::vector<ArenaRecord>& records = arena().mWarRecords;
    // The index comes from a list shown earlier, and the records may have become fewer since.
    // `std::ssize` keeps the comparison signed.
    if (index < 0 || index >= std::ssize(records)) return;
    if (arena().isCoolingDown()) return ShowTip(kCoolingDown);
    constexpr size_t kQuestionBytes = 127;
    const LocalizedText question = localized(kAskRevenge, arena().mRevengeCost);
    // Without its text the question could not state the price, so no box is opened.
    if (question.isMissing()) return;
    // The box names the player, as the reports may be listed anew before OK.
    const ArenaRecord& report = records[index];
    MsgBoxWith(MSGBOX_ARENA_REVENGE, {.text = std::string(engine::utf8::cutToBytes(question, kQuestionBytes)),
                                      .detail = msgbox::TargetPlayer{report.nickName, report.uid}});
}

GWArena::GWArena() : Screen({.name = "GWArena", .layout = "arena.layout.xml"}) {}

void GWArena::onLoad() {
    // Taken before the first fill overwrites both labels; later the layout's wording for an
    // unranked player could no longer be read from them.
    m_unranked = {label(kRank).text(), label(kYesterdayRank).text()};
    onTap(kBuyChallenges, &Listener::btnAddChallcntCallback);
    onTap(kSkipRanks, &Listener::btnSkipRankChallCallback);
    onTap(kTopList, &Listener::btnTopListCallback);
    onTap(kGetAward, &Listener::btnGetAwardCallback);
    onTap(kAwardTable, &Listener::btnAwardTableCallback);
    onTap(kClearCooldown, &Listener::btnClearCDCallback);
    // The row is a model for `resetScrollView` to copy, not an entry of the list.
    detachTemplate(kRow);
}

bool GWArena::open(GameScene* scene) {
    // Answers refresh an open arena; only an opening asks again.
    if (!isOpen()) arena().refreshIfStale();
    return Screen::open(scene);
}

void GWArena::fill() {
    updateWindowContent();
    resetScrollView();
}

void GWArena::onBeforeFrame() {
    // Leaves the rows alone: a full fill every second would rebuild them and throw the player's
    // scrolling back to the top.
    if (m_second.changed()) showCountdowns();
}

void GWArena::updateWindowContent() {
    const GameLogic_Arena& module = arena();
    showOnly(hero().getSex() == 0 ? kMan : kWoman, {kMan, kWoman});
    // Rank 0 is no rank: the layout says so in its own words.
    const auto showRank = [](const LabelHandle& rank, int number, const std::string& none) {
        rank.setText(number > 0 ? std::to_string(number) : none);
    };
    showRank(label(kRank), module.mRank, m_unranked[0]);
    showRank(label(kYesterdayRank), module.mYesterdayRank, m_unranked[1]);
    label(kAwardMoney).setNumber(module.mAwardMoney);
    // An item that the table does not know gets an empty name, and a count of 0 an empty label, so
    // no award shows as blank rather than as "0".
    const bool isKnown = itemTable().hasItem(module.mAwardItemId);
    label(kAwardName).setText(isKnown ? itemTable().getItemName(module.mAwardItemId) : "");
    label(kAwardCount).setText(module.mAwardItemCount == 0 ? "" : std::to_string(module.mAwardItemCount));
    label(kChallengesLeft).setNumber(module.mChallengeTimes);
    showCountdowns();
}

void GWArena::showCountdowns() {
    const int64_t cooldown = secondsUntil(arena().mChallengeCDEnd);
    node(kCooldownPanel).setVisible(cooldown > 0);
    label(kCooldown).setText(countdownText(cooldown));

    const int64_t untilAward = secondsUntil(arena().mAwardTime);
    // Countdown and claim button exclude each other. The button appears as soon as the time is
    // reached, without an answer from the server.
    showOnly(untilAward > 0 ? kAwardCountdown : kGetAward, {kAwardCountdown, kGetAward});
    label(kAwardCountdown).setText(countdownText(untilAward));
}

void GWArena::resetScrollView() {
    RowList list(scrollView(kList).setVertical());
    // Each button carries the uid of its player and not a row number, so a tap still means the
    // player shown in the row even if the module's list has changed.
    list.addRows(node(kRow), fromTheTop(arena().mChallPlayers),
                 [this](const NodeHandle& row, const ArenaChallPlayer& player) {
                     showPlayer(row, player);
                     onTap(row.button(kRowChallenge), &Listener::btnChallengeCallback, player.uid);
                 });
    list.showTop();
}

// The top list

GWArenaTopList::GWArenaTopList()
    : Screen({.name = "GWArenaTopList", .layout = "arenatoplist.layout.xml", .modal = true}) {}

void GWArenaTopList::onLoad() {
    onTap(kCloseTopList, [this] { close(); });
    detachTemplate(kRow);
}

// Builds the rows anew from the module's list at every fill and returns to the top, so an answer
// that comes in after the opening replaces the earlier entries.
void GWArenaTopList::fill() {
    RowList list(scrollView(kList).setVertical());
    list.addRows(node(kRow), fromTheTop(arena().mRankListPlayers), fillTopRow, 0.0f);
    list.showTop();
}
