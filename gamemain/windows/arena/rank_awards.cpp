/*
 * Fills two modal tables that list rank ranges with their awards. Each window's fill hands its
 * ranges and a function that words an award to showRanges, which drops the ranges without a
 * displayable award and builds a row for each of the rest. The arena's table states the count of
 * every award, while the athletics table states it in words for experience, money and ingots
 * alone.
 */
#include "gamemain/windows/arena/rank_awards.h"

#include <algorithm>
#include <cstddef>

#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/placeholder.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

// Slot tags run from 100500 to 100502 and kRange follows directly, so a fourth slot would collide
// with it. A slot's icon is its tag times ten and its text one more: slot 1 has 1005010 and
// 1005011.
enum Tag { kOk = 1004, kList = 1005, kClose = 1007, kRow = 10050, kFirstSlot = 100500, kRange = 100503 };
constexpr int kSlots = 3;

constexpr TextId kRanks{2180};
constexpr TextId kOneRank{2181};
constexpr TextId kRankAndBelow{2182};
constexpr int kOpenEndedRank = 501;
constexpr engine::Color kRangeColor{246, 225, 3};

/// The items above it are book fragments, whose icons carry their count.
constexpr int kLastPlainIcon = 4000;
constexpr float kGapsPerRow = 20;

bool isAmount(int itemId) {
    return itemId == item::kExperience || itemId == item::kMoney || itemId == item::kIngots;
}

std::string countedAwardText(const AwardItem& award) {
    // Amounts already carry their count in front, so it is appended just for other items: two of
    // one give the name followed by "*2".
    return isAmount(award.itemId) ? rankAwardText(award)
                                  : formatText("%s*%d", rankAwardText(award), award.count);
}

LocalizedText rangeText(const ArenaRankAward& range) {
    // A range 11 to 20 names both ranks and 1 to 1 names one. A range that begins at 501 and ends
    // no higher reads as that rank and below.
    if (range.rankBegin < range.rankEnd) return localized(kRanks, range.rankBegin, range.rankEnd);
    return localized(range.rankBegin == kOpenEndedRank ? kRankAndBelow : kOneRank, range.rankBegin);
}

void showIcon(NodeHandle icon, const AwardItem& award) {
    // Id 4001 with a count of 2 gets a numbered icon; id 4000 with any count, or 4001 with a count
    // of 1, keeps the plain one.
    if (award.itemId > kLastPlainIcon && award.count > 1) {
        const auto counted = std::make_shared<NumberImageButton>();
        counted->setTouchEnabled(false);
        counted->setPreferredSize(icon.size());
        counted->setNumberValue(award.count);
        // The handle must move to the new node, because the picture is set through it afterwards.
        icon = replaceNode(icon, counted);
    }
    showItemIcon(icon, award.itemId);
}

}  // namespace

std::string rankAwardText(const AwardItem& award) {
    const std::string name = itemTable().getItemName(award.itemId);
    return isAmount(award.itemId) ? formatText("%d*%s", award.count, name) : name;
}

RankAwardTable::RankAwardTable(std::string_view name, std::string_view layout)
    : Screen({.name = name, .layout = layout, .modal = true}) {}

void RankAwardTable::onLoad() {
    for (const int tag : {kOk, kClose}) onTap(tag, [this] { close(); });
    detachTemplate(kRow);
}

// The ranges come by value, so removing some here leaves the logic's own table untouched.
void RankAwardTable::showRanges(std::vector<ArenaRankAward> ranges, Describe describe) {
    // A range with nothing to show would be an empty panel without its rank.
    std::erase_if(ranges, [](const ArenaRankAward& range) {
        // The bound keeps the iterator inside lists shorter than three. Only the slots that can be
        // shown count: a range whose sole known item is its fourth is dropped, as is one without
        // awards.
        const auto shown = range.awards.begin() + std::min<std::ptrdiff_t>(std::ssize(range.awards), kSlots);
        return std::none_of(range.awards.begin(), shown,
                            [](const AwardItem& award) { return itemTable().hasItem(award.itemId); });
    });
    const auto fillRow = [describe](const NodeHandle& row, const ArenaRankAward& range) {
        row.label(kRange).setText(rangeText(range)).setColor(kRangeColor);
        for (int slot = 0; slot < kSlots; ++slot) {
            const int tag = kFirstSlot + slot;
            const AwardItem award = slot < std::ssize(range.awards) ? range.awards[slot] : AwardItem{};
            const bool isKnown = itemTable().hasItem(award.itemId);
            row.node(tag).setVisible(isKnown);
            if (!isKnown) continue;
            showIcon(row.node(tag * 10), award);
            row.label(tag * 10 + 1).setText(describe(award));
        }
    };
    RowList list(scrollView(kList).setVertical());
    // The gap is a twentieth of the row's height, so a row 100 high is followed by 5.
    list.addRows(node(kRow), std::move(ranges), fillRow, node(kRow).size().height / kGapsPerRow);
    list.showTop();
}

void GWindowArenaRankAward::fill() {
    showRanges(arena().mRankAwards, countedAwardText);
}

void GWindowAthleticsAward::fill() {
    logInfo("award size = %d", activities().getAthleticsSortAwardSize());
    showRanges(activities().getAthleticsSortAward(), rankAwardText);
}
