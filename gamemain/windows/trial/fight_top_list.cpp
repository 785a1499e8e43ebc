/*
 * Shows the trial's ranking, one section and one day at a time. Opening the window or choosing a
 * tab sends a request for that pair, and `fill` draws rows only if those held by the trial logic
 * belong to it. Sections count from 0 here, while the logic is given the number plus one.
 */
#include "gamemain/windows/trial/fight_top_list.h"

#include "gamemain/data/l10n.h"
#include "gamemain/logic/trial/fight_logic.h"
#include "gamemain/ui/row_list.h"

namespace {

enum Tag {
    kClose = 1001,
    kList = 1002,
    kFirstTab = 1003,
    kOwnRank = 1007,
    kBack = 1009,
    kYesterdayTitle = 1020,
    kTodayTitle = 1022,
    kRow = 10020,
    kPlainTab = 10030,
    kChosenTab = 10031,
};
enum RowTag {
    kRank = 100200,
    kNick = 100201,
    kLevel = 100202,
    kStep = 100203,
    kStars = 100204,
    kGold = 100205,
    kOddGround = 100208,
    kEvenGround = 100209,
};

constexpr TextId kRankNumber{300}, kUnranked{961}, kGoldName{2105};
constexpr int kSections = 3;
constexpr int kTabStep = 10;

}  // namespace

void GWFightTopList_EventListener::btnSectionCallback(int section) {
    window().m_section = section;
    // The redraw does not wait for the server: the list is empty unless the logic already holds
    // this section's rows.
    window().update();
    window().askForRanking();
}

GWFightTopList::GWFightTopList()
    : Screen({.name = "GWFightTopList", .layout = "fighttoplist.layout.xml", .modal = true}) {}

void GWFightTopList::onLoad() {
    for (const int tag : {kClose, kBack}) onTap(tag, [this] { close(); });
    for (int section = 0; section < kSections; ++section)
        onTap(kFirstTab + section, &Listener::btnSectionCallback, section);
    scrollView(kList).setVertical();
    detachTemplate(kRow);
}

bool GWFightTopList::open(int day, GameScene* scene) {
    // Set before the request, which reads it. An argument other than `kYesterday` means today, and
    // the section stays as it was.
    m_yesterday = day == kYesterday;
    askForRanking();
    return open(scene);
}

void GWFightTopList::askForRanking() const {
    logic<GameLogic_Fight>().sendRankTableReq(m_section + 1, m_yesterday);
}

void GWFightTopList::fill() {
    const auto& trial = logic<GameLogic_Fight>();
    showOnly(m_yesterday ? kYesterdayTitle : kTodayTitle, {kYesterdayTitle, kTodayTitle});
    if (trial.getCurrRank() < 0)
        label(kOwnRank).setText(localized(kUnranked));
    else
        label(kOwnRank).setNumber(m_yesterday ? trial.getYesDayRank() : trial.getCurrRank());
    for (int section = 0; section < kSections; ++section) {
        // The tags of neighbouring tabs lie ten apart: section 2 has its plain tab at 10050 and
        // its chosen one at 10051.
        node(kChosenTab + kTabStep * section).setVisible(section == m_section);
        node(kPlainTab + kTabStep * section).setVisible(section != m_section);
    }
    RowList list(scrollView(kList));
    // `getRankTable` is not told a section or day, so without this check the rows of another tab
    // could appear under this one.
    const bool shown = trial.ranksAreOf(m_section + 1, m_yesterday);
    list.addRows(node(kRow), shown ? trial.getRankTable() : std::vector<FightRankItem>{}, &fillRow, 0);
    list.showTop();
}

void GWFightTopList::fillRow(const NodeHandle& row, const FightRankItem& entry) {
    row.showOnly(entry.rank % 2 != 0 ? kOddGround : kEvenGround, {kOddGround, kEvenGround});
    // The loop relies on the tags from `kRank` to `kGold` being consecutive. An entry with uid 0
    // keeps its striped ground but hides its labels, whose texts are still set below.
    for (int tag = kRank; tag <= kGold; ++tag) row.node(tag).setVisible(entry.uid != 0);
    row.label(kRank).setText(localized(kRankNumber, entry.rank));
    row.label(kNick).setText(entry.nick);
    row.label(kLevel).setText(formatText("Lv %d", entry.level));
    row.label(kStep).setNumber(entry.step);
    row.label(kStars).setNumber(entry.stars);
    row.label(kGold).setText(formatText("%d%s", entry.gold, localized(kGoldName)));
}
